#include "widgets/coloured_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tambrit::window {
namespace {

// The one palette that all coloured buttons with these colours draw with.
const QPalette& Shared(const QPalette& palette) {
    static QPalette shared;
    if (!(shared == palette)) shared = palette;
    return shared;
}

}  // namespace

ColouredButton::ColouredButton(const QString& caption, const QColor& captionColour, QWidget* parent)
    : QPushButton(caption, parent) {
    QPalette coloured = palette();
    coloured.setColor(QPalette::ButtonText, captionColour);
    setPalette(coloured);
}

// As QPushButton draws itself, with the shared palette.
void ColouredButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = Shared(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace tambrit::window
