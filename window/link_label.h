// A text label that acts as a link: blue, underlined, a hand cursor, and a clicked() signal.
#pragma once

#include <QLabel>

namespace tambrit::window {

class LinkLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace tambrit::window
