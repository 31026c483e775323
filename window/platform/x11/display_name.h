// The X display the application is connected to.
#pragma once

#include <string>

namespace tambrit::window {

// The name of the display that Qt's xcb platform opened: DISPLAY, or the one given with the
// -display argument. Empty when the application is not on X11.
std::string X11DisplayName();

}  // namespace tambrit::window
