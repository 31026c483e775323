#include "widgets/one_line_status_bar.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tambrit::window {

OneLineStatusBar::OneLineStatusBar(const QString& line, QWidget* parent)
    : QStatusBar(parent), line_(new QLabel(line, this)) {
    setSizeGripEnabled(false);
    line_->setTextFormat(Qt::PlainText);
}

// Where the bar's layout puts one stretched item: 3 pixels below its top, 2 above its bottom and
// 2 from its left edge, to its right edge.
void OneLineStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    line_->setGeometry(2, 3, width() - 2, height() - 5);
}

// As the bar paints itself when it shows no message: its panel, then the frame it draws around
// each of its items, here around the line.
void OneLineStatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    const QRect item = line_->geometry().adjusted(-2, -1, 2, 1);
    if (!line_->isVisible() || !event->rect().intersects(item)) return;
    QStyleOption frame(0);
    frame.rect = item;
    frame.palette = palette();
    frame.state = QStyle::State_None;
    style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, line_);
}

}  // namespace tambrit::window
