// Whether there is a display to open the window on, and one line that says what is wrong where
// there is none, instead of the toolkit's abort.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tambrit::startup {

// Empty when the program may try to open its window; otherwise one line that says why not and how
// to run it. Only on Linux and the other X11/Wayland systems can the answer be no: no DISPLAY, no
// usable WAYLAND_DISPLAY, and no platform chosen through QT_QPA_PLATFORM or a -platform argument.
std::string NoDisplayMessage(int argc, const char* const* argv);

// Empty unless the window is to open on X11 and the X server there cannot serve it, which is
// asked with a bound of `bound` before the toolkit connects; then one line that says why: the
// server accepts the connection but does not answer, or it has no screen of the number that the
// display's name gives. A name with no server behind it, or a refused connection, is left to the
// toolkit, whose failure DisplayGuard reports. The display is that of a -display argument, or
// DISPLAY; the toolkit is taken to use X11 when QT_QPA_PLATFORM or a -platform argument names
// xcb, or names nothing and no Wayland session may be chosen instead.
std::string X11DisplayMessage(int argc, const char* const* argv, std::chrono::milliseconds bound);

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
