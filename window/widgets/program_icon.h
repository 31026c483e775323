// The program's 32×32 icon: the main window's, the about box's picture, the desktop entry's.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tambrit::window {

QPixmap ProgramPixmap();
QIcon ProgramIcon();

}  // namespace tambrit::window
