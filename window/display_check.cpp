/*
 * Decides from the environment and the arguments alone, without any Qt object, whether a display
 * can be expected.
 */
#include "display_check.h"

#include <QtGlobal>

#include <cstdlib>
#include <string_view>

namespace tambrit::window {
namespace {

// A variable set to an empty text counts as not set.
[[maybe_unused]] bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string NoDisplayMessage([[maybe_unused]] int argc, [[maybe_unused]] const char* const* argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return {};
    // Starts after the program's name; the platform named after the option is not looked at.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform") return {};
    return "No display found: start the calculator from a desktop session, or under a virtual "
           "display: xvfb-run -a build/bin/PTambrit";
#else
    return {};
#endif
}

}  // namespace tambrit::window
