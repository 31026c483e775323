// A status bar that shows one fixed line and never a message. It is a QStatusBar to its style, to
// screen readers and to code that looks for one, but its line is placed where the bar's own layout
// would stretch a single item, instead of being added as an item: adding one lays the bar out and
// measures the line's text while the window is being made, which the first frame does not need.
#pragma once

#include <QStatusBar>

class QLabel;

namespace tambrit::window {

// No Q_OBJECT of its own: its class is QStatusBar's for styles, tests and accessibility.
class OneLineStatusBar final : public QStatusBar {
  public:
    OneLineStatusBar(const QString& line, QWidget* parent);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* line_;
};

}  // namespace tambrit::window
