// Whether there is a screen to open a window on, asked before the application object exists.
#pragma once

#include <string>

namespace tambrit::window {

// Empty when the program can open its window; otherwise one line that says why not and how to
// run it. Only on Linux and the other X11/Wayland systems can the answer be no: no DISPLAY, no
// WAYLAND_DISPLAY, and no platform chosen through QT_QPA_PLATFORM or a -platform argument.
std::string NoDisplayMessage(int argc, const char* const* argv);

}  // namespace tambrit::window
