#include "display_check.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tambrit::startup {
namespace {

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
    QByteArray category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
std::string guardedProgram;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit's warnings before its fatal error tell which platform failed.
        QString everything;
        for (const HeldMessage& held : heldMessages)
            everything += held.text + '\n';
        everything += text;
        const std::string line = DisplayFailureMessage(everything.toStdString(), guardedProgram);
        std::fprintf(stderr, "%s\n", line.c_str());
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
    if (Value("DISPLAY") || Value("QT_QPA_PLATFORM")) return {};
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

std::string VirtualDisplayCommand(std::string_view argv0) {
    // A name without a slash was found on PATH; a path works from where it was typed.
    const bool onPath = argv0.empty() || argv0.find('/') == std::string_view::npos;
    return "xvfb-run -a " + std::string(onPath ? std::string_view("PTambrit") : argv0);
}

std::string DisplayFailureMessage(std::string_view toolkitMessage, std::string_view argv0) {
    // The toolkit names a platform it has no plugin for in quotes after this.
    constexpr std::string_view kUnknown = "Could not find the Qt platform plugin \"";
    if (const auto at = toolkitMessage.find(kUnknown); at != std::string_view::npos) {
        std::string_view name = toolkitMessage.substr(at + kUnknown.size());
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
    if (what.empty()) {
        if (const char* platform = Value("QT_QPA_PLATFORM"))
            what = "the display platform \"" + std::string(platform) + "\" cannot start";
        else
            what = "no display can be opened";
    }
    return "Cannot open a display: " + what + "; " + Advice(argv0);
}

DisplayGuard::DisplayGuard(const char* argv0) {
    guardedProgram = argv0 ? argv0 : "";
    previousHandler = qInstallMessageHandler(HoldOrFail);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace tambrit::startup
