#include "platform/stay_on_top.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace tambrit::window {

bool CanKeepAboveOthers() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void KeepAboveOthers(QWidget& window, bool above) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    // QWidget::setWindowFlags() would hide the window and create it anew; the flags are changed on
    // the widget in place and handed to its window, which asks the desktop while it stays shown.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) handle->setFlags(flags);
}

}  // namespace tambrit::window
