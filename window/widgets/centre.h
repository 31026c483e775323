// Both windows open centred on the screen they belong to, and on it.
#pragma once

class QWidget;

namespace tambrit::window {

// Moves the top-level `window` so that it stands in the middle of its screen's work area, or,
// where it is larger than that area, so that its top-left corner is at the area's.
void CentreOnScreen(QWidget& window);

}  // namespace tambrit::window
