#include "widgets/bevel_panel.h"

#include <QPainter>

namespace tambrit::window {
namespace {

constexpr int kBorderWidth = 2;

// A one-pixel frame: the top and left edges in one colour, the bottom and right edges (which own
// the corners they share with the others) in another. Drawn as filled rectangles, which cost far
// less than stroked lines: these are the pixels of the classic sunken and raised frames.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
    if (rect.width() < 1 || rect.height() < 1) return;
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

void DrawBevel(QPainter& painter, const QRect& rect, const QPalette& palette,
               BevelPanel::Bevel bevel) {
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    switch (bevel) {
        case BevelPanel::Bevel::None:
            return;
        case BevelPanel::Bevel::Raised:
            return DrawFrame(painter, rect, light, dark);
        case BevelPanel::Bevel::Lowered:
            return DrawFrame(painter, rect, dark, light);
    }
}

// The two-pixel sunken border of a field.
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette) {
    DrawFrame(painter, rect, palette.color(QPalette::Dark), palette.color(QPalette::Light));
    DrawFrame(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
              palette.color(QPalette::Midlight));
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent, Border border, Bevel outer, Bevel inner)
    : QWidget(parent), border_(border), outer_(outer), inner_(inner) {
    setAutoFillBackground(true);
}

QPoint BevelPanel::ClientOrigin() const {
    const int offset = border_ == Border::Single ? kBorderWidth : 0;
    return {offset, offset};
}

void BevelPanel::Place(QWidget* child, const QRect& designRect) const {
    child->setGeometry(designRect.translated(ClientOrigin()));
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect client = rect();
    if (border_ == Border::Single) {
        DrawSunkenBorder(painter, client, palette());
        client.adjust(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    }
    DrawBevel(painter, client, palette(), outer_);
    DrawBevel(painter, client.adjusted(1, 1, -1, -1), palette(), inner_);
}

}  // namespace tambrit::window
