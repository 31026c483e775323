// The one place that chooses the typeface of both windows.
#pragma once

#include <QFont>

class QWidget;

namespace tambrit::window {

enum class Weight { Normal, Bold };

// The designed typeface at a character height in pixels (96 per inch; high-DPI scaling enlarges
// it). The fixed widths of the designs' captions were measured in a narrow sans-serif typeface;
// "Liberation Sans" (installed with the program) has its proportions, and so do a few others taken
// where it is missing. Only then the platform's sans-serif typeface, which may be wider: the
// captions then shrink where they would be cut (caption_fit.h).
QFont UiFont(int pixelHeight, Weight weight = Weight::Normal);

// The family that UiFont() uses on this system.
QString UiFontFamily();

// Whether `family` (as UiFontFamily() names it, perhaps with its foundry) is the designed typeface
// itself, the one the fixed caption widths were measured in.
bool IsDesignTypeface(const QString& family);

// Keeps the designed place and width of a one-line text control, and grows its height to the line
// height of its typeface where the design, measured for a smaller one, would cut the text off.
void FitHeightToFont(QWidget& control);

}  // namespace tambrit::window
