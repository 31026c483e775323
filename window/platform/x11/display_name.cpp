#include "platform/x11/display_name.h"

#include <QGuiApplication>

// After Qt's headers, which refuse to follow Xlib's macros (Status, None, Bool); alone in this
// file so that those macros reach nothing else.
#include <X11/Xlib.h>

namespace tambrit::window {

std::string X11DisplayName() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    // Xlib's own macro reads the name from the display, where XDisplayString() would make the
    // program load libX11 as one of its own libraries, ahead of every symbol lookup at start.
    return display ? DisplayString(display) : std::string();
}

}  // namespace tambrit::window
