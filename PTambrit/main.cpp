// Start-up: the application and its title, the main window (whose creation sets the calculator's
// initial state), the hidden about box, then the event loop until the main window closes.
// Nothing is saved at exit.
#include <QApplication>

#include <cstdio>
#include <string>

#include "about.h"
#include "desktop.h"
#include "display_check.h"
#include "program_icon.h"
#include "tambrit.h"
#include "x11_legacy_title.h"

int main(int argc, char** argv) {
    using namespace tambrit::window;
    if (const std::string message = NoDisplayMessage(argc, argv); !message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle());
    QApplication::setDesktopFileName(QStringLiteral("tambrit"));
    QApplication::setWindowIcon(ProgramIcon());
    KeepLegacyTitlesInUtf8(application);

    Desktop desktop;
    TForm1 form1(desktop);
    TAboutBox aboutBox(desktop, &form1);
    form1.SetAboutBox(&aboutBox);

    form1.show();
    return QApplication::exec();
}
