// The program's command line, read before the application object connects to a display. It
// answers --help and --version and refuses what it does not know; it configures nothing of the
// calculator. The toolkit's own display options (-platform, -display, -style and their values)
// pass through to the toolkit.
#pragma once

#include <string>

namespace tambrit::startup {

struct CommandLine {
    bool startWindow = true;  // false: print `text` and exit with `exitStatus`
    int exitStatus = 0;
    bool toStderr = false;
    std::string text;  // one or more whole lines
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// "Тамбрит 0.5": the product and its version.
std::string VersionLine();

}  // namespace tambrit::startup
