// Start-up: the application and its title, the main window (whose creation sets the calculator's
// initial state), then the event loop until the main window closes. The about box is made the
// first time it is shown. Nothing is saved at exit.
#include <QApplication>

#include <cstdio>
#include <string>

#include "about.h"
#include "desktop.h"
#include "display_check.h"
#include "program_icon.h"
#include "tambrit.h"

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

    Desktop desktop;
    TForm1 form1(desktop);
    AboutBoxOnDemand aboutBox(desktop, &form1);
    form1.SetAboutBox(&aboutBox);

    form1.show();
    return QApplication::exec();
}
