// Whether there is a display to open the window on, and one line that says what is wrong where
// there is none, instead of the toolkit's abort.
#pragma once

#include <string>
#include <string_view>

namespace tambrit::startup {

// Empty when the program may try to open its window; otherwise one line that says why not and how
// to run it. Only on Linux and the other X11/Wayland systems can the answer be no: no DISPLAY, no
// usable WAYLAND_DISPLAY, and no platform chosen through QT_QPA_PLATFORM or a -platform argument.
std::string NoDisplayMessage(int argc, const char* const* argv);

// The command that starts the program as it was started (`argv0`), under a virtual X server:
// "xvfb-run -a PTambrit" for a program found on PATH, the path as typed otherwise.
std::string VirtualDisplayCommand(std::string_view argv0);

// The line for a toolkit that could not open a display, from its messages and the environment
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM).
std::string DisplayFailureMessage(std::string_view toolkitMessage, std::string_view argv0);

// Lives while the application object is created: the toolkit's messages are held back, and its
// fatal error (no platform could be opened) becomes DisplayFailureMessage on stderr and exit
// status 1. On success the held messages are passed on as they would have been.
class DisplayGuard {
  public:
    explicit DisplayGuard(const char* argv0);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace tambrit::startup
