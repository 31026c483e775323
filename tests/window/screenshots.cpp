// Draws the README's pictures of the real windows: the main window in the middle of a time times
// tariff calculation, and the about box. Usage: window_screenshots <folder>
// Needs no display. The fonts are those of a fresh system with the program's packages unless
// FONTCONFIG_FILE names other ones.
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cstdio>

#include "about.h"
#include "platform/desktop.h"
#include "tambrit.h"

using namespace tambrit::window;

namespace {

bool Save(QWidget& window, const QString& path) {
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// A decimal comma, whatever the machine's regional settings.
struct CommaDesktop final : Desktop {
    QString DecimalSeparator() override { return QStringLiteral(","); }
};

}  // namespace

int main(int argc, char** argv) {
    // The same pictures on every machine: drawn off screen, so that neither a display nor a
    // desktop's theme and scaling take part, in the fonts of a fresh system with the program's
    // packages, drawn the same way everywhere.
    for (const char* setting : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(setting);
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TAMBRIT_SCREENSHOT_FONTS
    qputenv("FONTCONFIG_FILE",
            qEnvironmentVariable("FONTCONFIG_FILE", QStringLiteral(TAMBRIT_SCREENSHOT_FONTS))
                .toLocal8Bit());
#endif
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    CommaDesktop desktop;
    TForm1 form1(desktop);
    // 1.30 hours times 150 per hour, the tariff still being typed.
    for (const char* button : {"Button1", "Button11", "Button3", "Button10", "Button13", "Button1",
                               "Button5", "Button10"})
        form1.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    TAboutBox aboutBox(desktop, &form1);

    const bool saved = Save(form1, folder.filePath(QStringLiteral("window.png"))) &&
                       Save(aboutBox, folder.filePath(QStringLiteral("about.png")));
    return saved ? 0 : 1;
}
