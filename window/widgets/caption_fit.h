// Keeps every caption whole where the typeface is wider than the one the fixed widths were
// measured in: a control whose caption would be cut takes a smaller pixel size of the same font.
#pragma once

#include <QString>

class QAbstractButton;
class QFont;
class QLabel;
class QWidget;

namespace tambrit::window {

// The width a push button, radio button or check box has for its caption: its width less the
// frame, margins and indicator that its style draws.
int CaptionRoom(const QAbstractButton& control);

// `design` at its own pixel size if `text` fits into `room` pixels in it, or else at the largest
// smaller pixel size in which it fits (at least a few pixels high, even if the text is still cut).
QFont FontToFit(const QFont& design, const QString& text, int room);

// Gives a label its text and the largest pixel size, up to that of `design`, at which the text
// fits into `room` pixels.
void SetTextToFit(QLabel& label, const QString& text, const QFont& design, int room);

// Gives a button its caption and the largest pixel size, up to that of `design`, at which the
// caption fits the button.
void SetCaptionToFit(QAbstractButton& control, const QString& text, const QFont& design);

}  // namespace tambrit::window
