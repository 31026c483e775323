// Start-up: the command line (--help and --version answer without a display), the check that
// there is a display and that it answers, the application and its title, the main window (whose
// creation sets the calculator's initial state), then the event loop until the main window closes.
// The about box is made the first time it is shown. Nothing is saved at exit.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "about.h"
#include "command_line.h"
#include "display_check.h"
#include "font_config_warm_up.h"
#include "platform/desktop.h"
#include "platform/x11/legacy_title.h"
#include "readability_check.h"
#include "tambrit.h"
#include "widgets/program_icon.h"

int main(int argc, char** argv) {
    using namespace tambrit::startup;
    using namespace tambrit::window;
    if (const CommandLine command = ReadCommandLine(argc, argv); !command.startWindow) {
        std::fputs(command.text.c_str(), command.toStderr ? stderr : stdout);
        return command.exitStatus;
    }
    if (const std::string message = NoDisplayMessage(argc, argv); !message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }

    FontConfigWarmUp fontConfig;
    // An X server that accepts the connection and never answers would hold the toolkit for ever.
    if (const std::string message = X11DisplayMessage(argc, argv, std::chrono::seconds(5));
        !message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        std::_Exit(1);  // a thread may still wait on that server: nothing to tidy
    }
    // Where the toolkit finds no display after all, one line of ours instead of its abort.
    std::optional<DisplayGuard> guard(std::in_place, argv[0]);
    QApplication application(argc, argv);
    guard.reset();
    // No application display name: X11 would append it to every window title ("О программе —
    // Тамбрит"); the main window is titled "Тамбрит" itself.
    // The window class that the desktop entry's StartupWMClass names, whatever the program's
    // file is called, and the entry's id, which Wayland compositors match the window against.
    QApplication::setApplicationName(QStringLiteral("Tambrit"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tambrit.Tambrit"));
    QApplication::setWindowIcon(ProgramIcon());
    KeepLegacyTitlesInUtf8(application);

    Desktop desktop;
    fontConfig.Wait();
    for (const std::string& message : ReadabilityMessages())
        std::fprintf(stderr, "%s\n", message.c_str());
    TForm1 form1(desktop);
    AboutBoxOnDemand aboutBox(desktop, &form1);
    form1.SetAboutBox(&aboutBox);

    form1.show();
    return QApplication::exec();
}
