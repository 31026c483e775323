/*
 * Runs a child process on a given input and collects what it prints as lines. The input goes into
 * a temporary file that the child opens as its standard input, so the parent has a single pipe to
 * serve and the two cannot block each other on full pipes. RunDriver spawns, reads, waits and
 * cleans up in that order; SplitWords can supply the wrapper words of its command, and
 * ExitedCleanly interprets the status it hands back.
 */
#include "driver_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

extern char** environ;

namespace tambrit::replay {

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// Adds to `lines` without clearing it. True says that the child was started, not that it
// succeeded; `status` tells that.
bool RunDriver(const std::vector<std::string>& command, const std::string& input,
               std::vector<std::string>& lines, int& status) {
    if (command.empty()) return false;
    std::string inputPath = (std::filesystem::temp_directory_path() / "tambrit-driver-XXXXXX");
    // mkstemp writes the unique name over the X's, so the string must be writable and holds the
    // real path afterwards.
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
    // These run in the child in the order added: the pipe is copied to standard output before its
    // own descriptors are closed.
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // argv needs writable, null-terminated strings, so it points into a copy that must outlive the
    // spawn call.
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Searched on PATH, so that a wrapper can be named without its folder.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write end open, read would never return 0 and the loop below would
    // not end.
    close(pipeFds[1]);
    if (spawned != 0) {
        std::cerr << "cannot start " << command[0] << ": " << std::strerror(spawned) << '\n';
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
    // Comes after the pipe is drained: a child with more output than the pipe holds would
    // otherwise block in its write and never exit.
    waitpid(pid, &status, 0);
    std::filesystem::remove(inputPath);
    std::size_t start = 0;
    // "a\r\n\nb" gives "a", "" and "b"; a final newline adds no empty line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;  // a last line without its newline
        if (last) end = text.size();
        std::size_t lineEnd = end;
        // A Windows driver writes "\r\n".
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        lines.push_back(text.substr(start, lineEnd - start));
        if (last) break;
        start = end + 1;
    }
    return true;
}

bool ExitedCleanly(int status) {
    // WEXITSTATUS has a meaning just for a normal exit, so a child killed by a signal must fail
    // the first test.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tambrit::replay
