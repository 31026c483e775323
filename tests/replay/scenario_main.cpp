// tambrit-scenario [--wrapper COMMAND] DRIVER FILE: runs the scenario FILE through the replay
// driver DRIVER and reports every expectation that its output does not meet. Exit status 0 when
// all are met. With --wrapper the driver is started through COMMAND (words split at blanks), the
// emulator of a cross build.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "driver_process.h"
#include "scenario.h"

int main(int argc, char** argv) {
    std::vector<std::string> command;
    if (argc == 5 && std::string(argv[1]) == "--wrapper") {
        command = tambrit::replay::SplitWords(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 3) {
        std::cerr << "usage: tambrit-scenario [--wrapper COMMAND] DRIVER SCENARIO-FILE\n";
        return 2;
    }
    command.emplace_back(argv[1]);
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }
    std::vector<std::string> errors;
    const tambrit::replay::Scenario scenario = tambrit::replay::ReadScenario(file, argv[2], errors);
    for (const std::string& e : errors)
        std::cerr << e << '\n';
    if (!errors.empty()) return 1;

    std::vector<std::string> output;
    int status = 0;
    if (!tambrit::replay::RunDriver(command, tambrit::replay::DriverInput(scenario), output,
                                    status))
        return 2;
    const std::vector<std::string> failures = tambrit::replay::CheckScenario(scenario, output);
    for (const std::string& f : failures)
        std::cerr << f << '\n';
    const bool exitedCleanly = tambrit::replay::ExitedCleanly(status);
    if (!exitedCleanly) std::cerr << argv[2] << ": the driver did not end normally\n";
    if (!failures.empty() || !exitedCleanly) return 1;
    std::size_t checks = 0;
    for (const auto& step : scenario.steps)
        checks += step.expectations.size();
    std::cout << argv[2] << ": " << output.size() << " commands, " << checks
              << " expectations met\n";
    return 0;
}
