// Both windows open centred on the screen they belong to.
#pragma once

class QWidget;

namespace tambrit::window {

// Moves the top-level `window` so that it stands in the middle of its screen's work area.
void CentreOnScreen(QWidget& window);

}  // namespace tambrit::window
