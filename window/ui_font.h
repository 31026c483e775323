// The one place that chooses the typeface of both windows.
#pragma once

#include <QFont>

class QWidget;

namespace tambrit::window {

enum class Weight { Normal, Bold };

// The designed typeface at a character height in pixels (96 per inch; high-DPI scaling enlarges
// it). The fixed widths of the designs' captions were measured in "MS Sans Serif"; where the system
// lacks it, a typeface of the same narrow proportions is taken if there is one, since wider ones
// cut off captions such as "Расстояние", and only then the platform's sans-serif typeface.
QFont UiFont(int pixelHeight, Weight weight = Weight::Normal);

// The family that UiFont() uses on this system.
QString UiFontFamily();

// Keeps the designed place and width of a one-line text control, and grows its height to the line
// height of its typeface where the design, measured for a smaller one, would cut the text off.
void FitHeightToFont(QWidget& control);

}  // namespace tambrit::window
