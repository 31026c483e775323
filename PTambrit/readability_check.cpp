#include "readability_check.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace tambrit::startup {

std::vector<std::string> ReadabilityMessages() {
    std::vector<std::string> messages;
    // Below a scale of 1 Qt 6.4 on X11 draws only parts of the frames and no text, in any window
    // (a plain push button too); it is the toolkit's, not the layout's.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->devicePixelRatio() < 1.0)
        messages.push_back(
            "The window cannot be drawn at a scale below 1 and stays blank: the screen's scale "
            "is " +
            QString::number(screen->devicePixelRatio()).toStdString() +
            " (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS); set 1 or more");
    // The window's texts are Russian; any font that writes them is used, since the toolkit falls
    // back from the window's typeface to whatever covers a character.
    if (!QFontDatabase::writingSystems().contains(QFontDatabase::Cyrillic))
        messages.push_back(
            "No usable font found: the window's texts show as boxes; install fonts-liberation2, "
            "which supplies the window's typeface");
    return messages;
}

}  // namespace tambrit::startup
