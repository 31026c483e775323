/*
 * Paints a panel's optional sunken border with two one-pixel bevels nested inside it, and places
 * children by coordinates counted from the border's inner edge. Painting and placing share
 * kBorderWidth.
 */
#include "bevel_panel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace tambrit::window {
namespace {

constexpr int kBorderWidth = 2;

void DrawBevel(QPainter& painter, const QRect& rect, const QPalette& palette,
               BevelPanel::Bevel bevel) {
    if (bevel == BevelPanel::Bevel::None) return;
    qDrawShadePanel(&painter, rect, palette, bevel == BevelPanel::Bevel::Lowered, 1);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent, Border border, Bevel outer, Bevel inner)
    : QWidget(parent), border_(border), outer_(outer), inner_(inner) {
    // Without this a child widget shows its parent's background, since paintEvent() draws only
    // edges.
    setAutoFillBackground(true);
}

QPoint BevelPanel::ClientOrigin() const {
    const int offset = border_ == Border::Single ? kBorderWidth : 0;
    return {offset, offset};
}

// With a single border, a design position of (10, 5) becomes (12, 7); without one it is unchanged.
void BevelPanel::Place(QWidget* child, const QRect& designRect) const {
    child->setGeometry(designRect.translated(ClientOrigin()));
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect client = rect();
    if (border_ == Border::Single) {
        qDrawWinPanel(&painter, client, palette(), true);
        client.adjust(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    }
    DrawBevel(painter, client, palette(), outer_);
    // Inset by one pixel even when the outer bevel is None.
    DrawBevel(painter, client.adjusted(1, 1, -1, -1), palette(), inner_);
}

}  // namespace tambrit::window
