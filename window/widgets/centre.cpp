#include "widgets/centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tambrit::window {
namespace {

// Where a window of `length` starts along one direction of an area: in the middle where it fits,
// else at the area's start.
int Start(int areaStart, int areaLength, int length) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QWidget* anchor = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.size();
    if (size.width() <= area.width() && size.height() <= area.height()) {
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
        return;
    }
    // Too big for the screen (a small one, or a large scale): the frame's top-left corner goes to
    // the area's, so that the title, the display and the quantity names are on screen, and the
    // window is centred only along a direction in which it fits. A move before the window is
    // shown places its frame.
    window.move(Start(area.left(), area.width(), size.width()),
                Start(area.top(), area.height(), size.height()));
}

}  // namespace tambrit::window
