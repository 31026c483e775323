// Starting the replay driver as a child process: the input given as a file on its standard input,
// its standard output read back as lines. A cross build's driver runs through a wrapper, the
// emulator that starts a foreign program ("qemu-aarch64 -L /usr/aarch64-linux-gnu", "wine").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tambrit::replay {

// The words of a wrapper command, split at blanks; an empty text gives none.
std::vector<std::string> SplitWords(std::string_view text);

// Runs `command` (wrapper words, then the driver) with `input`. Returns false when it cannot be
// started; otherwise its output lines, each without its line ending ("\n" or "\r\n"), and the
// wait status.
bool RunDriver(const std::vector<std::string>& command, const std::string& input,
               std::vector<std::string>& lines, int& status);

// Whether a wait status is a normal exit with status 0.
bool ExitedCleanly(int status);

}  // namespace tambrit::replay
