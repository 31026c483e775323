// tambrit-compare [--wrapper COMMAND] DRIVER-A DRIVER-B [SESSIONS [COMMANDS]]: feeds the same long
// random sessions to two replay drivers (the engine on the hardware and on the software extended
// type) and reports the first output line where they differ. Exit status 0 when none does.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "driver_process.h"
#include "random_session.h"

namespace {

// The output lines of one driver for one session; false when it did not run to its end.
bool Outputs(std::vector<std::string> command, const std::string& driver, const std::string& input,
             std::vector<std::string>& lines) {
    command.push_back(driver);
    int status = 0;
    if (!tambrit::replay::RunDriver(command, input, lines, status)) return false;
    if (!tambrit::replay::ExitedCleanly(status)) {
        std::cerr << driver << " did not end normally\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wrapper;
    if (argc >= 3 && std::string(argv[1]) == "--wrapper") {
        wrapper = tambrit::replay::SplitWords(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 3 || argc > 5) {
        std::cerr << "usage: tambrit-compare [--wrapper COMMAND] DRIVER-A DRIVER-B [SESSIONS "
                     "[COMMANDS]]\n";
        return 2;
    }
    const int sessions = argc > 3 ? std::atoi(argv[3]) : 12;
    const int commands = argc > 4 ? std::atoi(argv[4]) : 5000;
    long compared = 0;
    for (int s = 0; s < sessions; ++s) {
        const std::string input = tambrit::replay::RandomSession(1000 + s, commands);
        std::vector<std::string> a, b;
        if (!Outputs(wrapper, argv[1], input, a) || !Outputs(wrapper, argv[2], input, b)) return 2;
        if (a.size() != b.size()) {
            std::cerr << "session " << s << ": " << a.size() << " lines against " << b.size()
                      << '\n';
            return 1;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                std::cerr << "session " << s << ", output line " << i + 1 << " differs:\n"
                          << argv[1] << ": " << a[i] << '\n'
                          << argv[2] << ": " << b[i] << '\n';
                return 1;
            }
        }
        compared += static_cast<long>(a.size());
    }
    std::cout << compared << " output lines of " << sessions << " sessions alike\n";
    return 0;
}
