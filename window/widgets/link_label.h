// A text label that acts as a link: blue, underlined, a hand cursor, and a clicked() signal. It
// takes the focus by Tab and a click, shows it with a focus frame, and Space opens it.
#pragma once

#include <QLabel>

namespace tambrit::window {

class LinkLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(QWidget* parent);

    // Opens the link as a click does: the keyboard's Space and a screen reader's press.
    void Activate() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace tambrit::window
