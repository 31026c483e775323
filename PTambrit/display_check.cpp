/*
 * Finds out in stages whether a display can be opened, and words each failure as one line. The
 * environment and arguments are judged first, then an X server is probed within a time bound, and
 * last the toolkit makes its own attempt under DisplayGuard. A Qt message handler is a plain
 * function with no object behind it, so the guard shares its state with HoldOrFail through
 * file-level variables; hence only one guard may live at a time.
 */
#include "display_check.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(TAMBRIT_X11_PROBE)
#include "x11_display_probe.h"
#endif

namespace tambrit::startup {
namespace {

// A variable set to nothing counts as unset, so "DISPLAY=" is treated like no DISPLAY at all.
const char* Value(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string Advice(std::string_view argv0) {
    return "start it from a desktop session, or under a virtual display: " +
           VirtualDisplayCommand(argv0);
}

// The toolkit's messages while the guard lives, to be passed on if the display opens.
struct HeldMessage {
    QtMsgType type;
    // A copy, because the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
std::string guardedProgram;

// Must not return from a fatal message: Qt aborts the process once the handler comes back from
// one.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit's warnings before its fatal error tell which platform failed.
        QString everything;
        for (const HeldMessage& held : heldMessages)
            everything += held.text + '\n';
        everything += text;
        const std::string line = DisplayFailureMessage(everything.toStdString(), guardedProgram);
        std::fprintf(stderr, "%s\n", line.c_str());
        // _Exit is not bound to flush open streams, so the line is pushed out first.
        std::fflush(stderr);
        std::_Exit(1);  // in the middle of the toolkit's start-up: nothing to tidy
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

}  // namespace

std::string NoDisplayMessage([[maybe_unused]] int argc, [[maybe_unused]] const char* const* argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform") return {};
    // A platform chosen by variable may need no display, as "offscreen" does, so the choice is
    // left to the toolkit.
    if (Value("DISPLAY") || Value("QT_QPA_PLATFORM")) return {};
    // "wayland-0" passes only with XDG_RUNTIME_DIR set, while an absolute path such as
    // "/run/user/1000/wayland-0" passes without it.
    if (const char* wayland = Value("WAYLAND_DISPLAY")) {
        // A socket name is looked up in XDG_RUNTIME_DIR; without it the Wayland library would
        // print its own complaint before the toolkit's.
        if (*wayland == '/' || Value("XDG_RUNTIME_DIR")) return {};
        return "Cannot open a display: WAYLAND_DISPLAY=" + std::string(wayland) +
               " needs XDG_RUNTIME_DIR, which is not set; " + Advice(argc > 0 ? argv[0] : "");
    }
    return "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): " +
           Advice(argc > 0 ? argv[0] : "");
#else
    return {};
#endif
}

std::string X11DisplayMessage([[maybe_unused]] int argc, [[maybe_unused]] const char* const* argv,
                              [[maybe_unused]] std::chrono::milliseconds bound) {
#if defined(TAMBRIT_X11_PROBE)
    const char* platform = Value("QT_QPA_PLATFORM");
    std::string display, source = "DISPLAY=";
    if (const char* value = Value("DISPLAY")) display = value;
    // Arguments are read after the environment and so override it, and the last of several wins.
    // The bound i + 1 < argc keeps the read of the value inside argv.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform") platform = argv[i + 1];
        if (argument == "-display") {
            display = argv[i + 1];
            source = "-display ";
        }
    }
    if (display.empty()) return {};
    if (platform) {
        // "xcb", perhaps with options ("xcb:..."), or a list of platforms that tries xcb first.
        const std::string_view name = platform;
        // "xcb", "xcb:..." and "xcb;wayland" go on to the probe; "wayland;xcb" and "xcbfoo" do
        // not. The size test comes before name[3] is read.
        if (!name.starts_with("xcb") || (name.size() > 3 && name[3] != ':' && name[3] != ';'))
            return {};
    } else if (Value("WAYLAND_DISPLAY")) {
        // With both kinds of display on offer and no platform named, X11 is assumed only if the
        // session calls itself "x11"; otherwise no probe is made.
        const char* session = Value("XDG_SESSION_TYPE");
        if (!session || std::string_view(session) != "x11") return {};
    }

    const std::string where = "the X server at " + source + display;
    switch (ProbeX11Display(display, bound)) {
        case X11Probe::Answers:
        case X11Probe::Refused:
            return {};
        case X11Probe::Silent:
            // A bound of whole seconds is shown as such: 5000 ms gives "5 s", 1500 ms gives "1500
            // ms".
            return "Cannot open a display: " + where +
                   " accepts the connection but does not answer (waited " +
                   (bound.count() % 1000 == 0 ? std::to_string(bound.count() / 1000) + " s"
                                              : std::to_string(bound.count()) + " ms") +
                   "); " + Advice(argc > 0 ? argv[0] : "");
        case X11Probe::NoScreen: {
            // host:display.screen; the first screen is .0
            const auto colon = display.rfind(':');
            const auto dot = display.find('.', colon == std::string::npos ? 0 : colon);
            const std::string screen = dot == std::string::npos ? "" : display.substr(dot + 1);
            return "Cannot open a display: " + where + " has no screen " + screen +
                   "; its first screen is " + source + display.substr(0, dot) + ".0";
        }
    }
#endif
    // Reached in builds without the probe, where the toolkit's own attempt is the only test of the
    // server.
    return {};
}

std::string VirtualDisplayCommand(std::string_view argv0) {
    // A name without a slash was found on PATH; a path works from where it was typed.
    const bool onPath = argv0.empty() || argv0.find('/') == std::string_view::npos;
    // With -a, xvfb-run picks a free server number itself, so the command also works beside
    // another virtual server.
    return "xvfb-run -a " + std::string(onPath ? std::string_view("PTambrit") : argv0);
}

std::string DisplayFailureMessage(std::string_view toolkitMessage, std::string_view argv0) {
    // The toolkit names a platform it has no plugin for in quotes after this.
    constexpr std::string_view kUnknown = "Could not find the Qt platform plugin \"";
    // Tested before the display variables, since a platform name without a plugin fails whatever
    // DISPLAY holds, and blaming the server would mislead.
    if (const auto at = toolkitMessage.find(kUnknown); at != std::string_view::npos) {
        std::string_view name = toolkitMessage.substr(at + kUnknown.size());
        // Cuts at the closing quote; if there is none, find gives npos and the rest of the text is
        // kept.
        name = name.substr(0, name.find('"'));
        const char* source = Value("QT_QPA_PLATFORM") ? "QT_QPA_PLATFORM" : "-platform";
        return "No display platform named \"" + std::string(name) + "\" (" + source +
               "): choose xcb, wayland or offscreen";
    }
    std::string what;
    if (const char* wayland = Value("WAYLAND_DISPLAY"))
        what = "no Wayland compositor answers at WAYLAND_DISPLAY=" + std::string(wayland);
    if (const char* x11 = Value("DISPLAY")) {
        if (!what.empty()) what += " and ";
        what += "no X server answers at DISPLAY=" + std::string(x11);
    }
    // The platform is named only when neither display variable is set; otherwise the displays that
    // were set are reported, joined by "and" if there are two.
    if (what.empty()) {
        if (const char* platform = Value("QT_QPA_PLATFORM"))
            what = "the display platform \"" + std::string(platform) + "\" cannot start";
        else
            what = "no display can be opened";
    }
    return "Cannot open a display: " + what + "; " + Advice(argv0);
}

DisplayGuard::DisplayGuard(const char* argv0) {
    // Stored before the handler is installed, because a fatal message may need the name from then
    // on.
    guardedProgram = argv0 ? argv0 : "";
    previousHandler = qInstallMessageHandler(HoldOrFail);
}

DisplayGuard::~DisplayGuard() {
    // The earlier handler goes back first: with HoldOrFail still installed, the replay below would
    // only put the messages on hold again.
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    for (const HeldMessage& message : held) {
        // File, line and function were not kept, so they are passed as null; the category pointer
        // stays valid because `held` outlives the loop.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace tambrit::startup
