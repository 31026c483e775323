/*
 * Reduces argv to a decision that main acts on: print a text and exit, or go on to the window. The
 * scan stops at the first argument that settles the matter, so of "--version --help" only the
 * version is answered. Nothing is printed here and argv is not changed, so the toolkit still finds
 * its own options there.
 */
#include "command_line.h"

#include <string_view>

namespace tambrit::startup {
namespace {

// The toolkit's options that take a value and are worth passing through to it.
constexpr std::string_view kToolkitOptions[] = {"-platform", "-display", "-style"};

// Matches whole words only: "-platform=xcb" is not recognised and ends up refused as an unknown
// option.
bool IsToolkitOption(std::string_view argument) {
    for (std::string_view option : kToolkitOptions)
        if (argument == option) return true;
    return false;
}

std::string ProgramName(int argc, const char* const* argv) {
    // The order matters: argv[0] is read only once argc allows it, and its first character only
    // once the pointer is known not to be null.
    if (argc < 1 || argv[0] == nullptr || *argv[0] == '\0') return "PTambrit";
    const std::string_view path = argv[0];
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Usage(const std::string& program) {
    return "Usage: " + program + " [--help | --version]\n" + VersionLine() +
           ": a calculator for hours, rates and distances.\n"
           "  --help, -h     print this help and exit\n"
           "  --version, -v  print the version and exit\n"
           "The calculator reads nothing else from the command line. The toolkit's options\n"
           "-platform NAME, -display NAME and -style NAME choose where and how the window opens.\n";
}

CommandLine Refuse(const std::string& program, const std::string& what) {
    // Status 2 sets a wrong command line apart from the 1 that main returns when there is no
    // display.
    return {false, 2, true, program + ": " + what + " (see " + program + " --help)\n"};
}

}  // namespace

std::string VersionLine() {
    return std::string("Тамбрит ") + TAMBRIT_VERSION;
}

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    const std::string program = ProgramName(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return {false, 0, false, Usage(program)};
        if (argument == "--version" || argument == "-v")
            return {false, 0, false, VersionLine() + "\n"};
        if (IsToolkitOption(argument)) {
            if (i + 1 >= argc)
                return Refuse(program, "option " + std::string(argument) + " needs a value");
            // The value is skipped unread, so in "-style --help" the second word is the style's
            // name and prints no help.
            ++i;
            continue;
        }
        if (argument.starts_with('-'))
            return Refuse(program, "unknown option '" + std::string(argument) + "'");
        return Refuse(program, "unexpected argument '" + std::string(argument) + "'");
    }
    return {};
}

}  // namespace tambrit::startup
