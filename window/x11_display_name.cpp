#include "x11_display_name.h"

#include <QGuiApplication>

// After Qt's headers, which refuse to follow Xlib's macros (Status, None, Bool); alone in this
// file so that those macros reach nothing else.
#include <X11/Xlib.h>

namespace tambrit::window {

std::string X11DisplayName() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? XDisplayString(display) : std::string();
}

}  // namespace tambrit::window
