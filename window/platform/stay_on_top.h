// Keeping a window above the other windows, where a program may ask for that itself: on X11 (the
// window manager keeps it there) and on Windows. A Wayland compositor alone decides how windows
// stack, so there the window offers nothing of the kind.
#pragma once

class QWidget;

namespace tambrit::window {

// Whether this desktop lets a window keep itself above the others.
bool CanKeepAboveOthers();

// Keeps `window` above the other windows from now on, or no longer. Nothing is remembered beyond
// the window's life.
void KeepAboveOthers(QWidget& window, bool above);

}  // namespace tambrit::window
