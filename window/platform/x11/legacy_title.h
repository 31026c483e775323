// The legacy X11 title of every window, right under every locale.
#pragma once

class QApplication;

namespace tambrit::window {

// On X11, keeps the legacy title WM_NAME of each top-level window equal to its modern title
// _NET_WM_NAME, in UTF-8, whatever the locale. Does nothing on other platforms.
void KeepLegacyTitlesInUtf8(QApplication& application);

}  // namespace tambrit::window
