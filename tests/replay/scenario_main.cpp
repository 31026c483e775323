// tambrit-scenario DRIVER FILE: runs the scenario FILE through the replay driver DRIVER and
// reports every expectation that its output does not meet. Exit status 0 when all are met.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "scenario.h"

extern char** environ;

namespace {

// Runs `driver` with `input` on its standard input; returns its output lines and exit status.
bool RunDriver(const std::string& driver, const std::string& input, std::vector<std::string>& lines,
               int& status) {
    std::string inputPath = (std::filesystem::temp_directory_path() / "tambrit-scenario-XXXXXX");
    const int inputFd = mkstemp(inputPath.data());
    if (inputFd < 0) {
        std::cerr << "cannot create a temporary file: " << std::strerror(errno) << '\n';
        return false;
    }
    const bool written =
        write(inputFd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
    close(inputFd);
    int pipeFds[2];
    if (!written || pipe(pipeFds) != 0) {
        std::cerr << "cannot prepare the driver's input and output\n";
        std::filesystem::remove(inputPath);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char> program(driver.begin(), driver.end());
    program.push_back('\0');
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        std::cerr << "cannot start " << driver << ": " << std::strerror(spawned) << '\n';
        close(pipeFds[0]);
        std::filesystem::remove(inputPath);
        return false;
    }
    std::string text;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    waitpid(pid, &status, 0);
    std::filesystem::remove(inputPath);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));  // a last line without its newline
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tambrit-scenario DRIVER SCENARIO-FILE\n";
        return 2;
    }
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
    if (!RunDriver(argv[1], tambrit::replay::DriverInput(scenario), output, status)) return 2;
    const std::vector<std::string> failures = tambrit::replay::CheckScenario(scenario, output);
    for (const std::string& f : failures)
        std::cerr << f << '\n';
    const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exitedCleanly) std::cerr << argv[2] << ": the driver did not end normally\n";
    if (!failures.empty() || !exitedCleanly) return 1;
    std::size_t checks = 0;
    for (const auto& step : scenario.steps)
        checks += step.expectations.size();
    std::cout << argv[2] << ": " << output.size() << " commands, " << checks
              << " expectations met\n";
    return 0;
}
