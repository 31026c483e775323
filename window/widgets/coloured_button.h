// A push button whose caption has a colour of its own (the red operator keys).
#pragma once

#include <QPushButton>

namespace tambrit::window {

// The colour is in the button's palette, as for any button. The style caches each button's drawing
// by the palette it is drawn with, and every palette set on a widget is a copy of its own, so each
// coloured button would render its bevel afresh; these draw with one palette shared by all of the
// same colours instead, and buttons of one size share one cached bevel. No Q_OBJECT: to the rest of
// the program it is a QPushButton.
class ColouredButton final : public QPushButton {
  public:
    ColouredButton(const QString& caption, const QColor& captionColour, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tambrit::window
