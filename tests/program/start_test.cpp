// Before the application object exists: the command line, and whether there is a display to open
// the window on.
#include <QTest>

#include <chrono>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "command_line.h"
#include "display_check.h"

namespace {

// An empty value in a data row means that the variable is not set at all. The environment belongs
// to the whole process, so what one row sets stays for later rows and tests until another call
// replaces or removes it.
void SetOrUnset(const char* name, const QByteArray& value) {
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// The pointers lead into the byte arrays of `arguments`, so that list must outlive the result and
// stay unchanged while it is used. No null pointer is added at the end; callers pass the size as
// the count.
std::vector<const char*> Argv(const QByteArrayList& arguments) {
    std::vector<const char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    return argv;
}

// An empty `part` is found in every text, so a row whose expected text is empty puts no condition
// on the message through this function.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// An X server that accepts connections on TCP and never answers (a frozen server, a hung tunnel):
// a listening socket on 127.0.0.1:6000+N whose connections nobody accepts.
class SilentXServer {
  public:
    // Tries display numbers 150 to 399, which are ports 6150 to 6399, and keeps the first one that
    // can be bound and listened on. If none is free, the name stays empty, and the test checks for
    // that before it goes on.
    SilentXServer() {
        for (int n = 150; n < 400 && display_.isEmpty(); ++n) {
            socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Listening is enough: the system completes connections into the backlog by itself, so
            // a client's connect succeeds although accept is never called, and its wait for an
            // answer brings nothing.
            if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(socket_, 8) == 0) {
                display_ = "127.0.0.1:" + QByteArray::number(n);
            } else {
                ::close(socket_);
                // Forgotten once closed, so that the destructor does not close the same descriptor
                // number again after the last attempt has failed.
                socket_ = -1;
            }
        }
    }
    ~SilentXServer() {
        if (socket_ >= 0) ::close(socket_);
    }
    // The object owns its descriptor; a copy would close it a second time.
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;
    QByteArray Display() const { return display_; }

  private:
    int socket_ = -1;
    QByteArray display_;
};
#endif

}  // namespace

// Qt Test calls each private slot as a test and runs it once for every row that the slot of the
// same name with _data adds. The rows hold plain values, and the test slot turns them into an
// environment and an argument vector before it calls the startup function.
class StartTest : public QObject {
    Q_OBJECT

  private slots:
    // The column `says` is a part of the expected text, not all of it. In the rows that start the
    // window it is empty and so leaves the text unchecked.
    void commandLine_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("startWindow");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("nothing") << QByteArrayList{"PTambrit"} << true << 0 << "";
        QTest::newRow("--help") << QByteArrayList{"PTambrit", "--help"} << false << 0
                                << "Usage: PTambrit";
        QTest::newRow("-h from a path")
            << QByteArrayList{"build/bin/PTambrit", "-h"} << false << 0 << "Usage: PTambrit";
        QTest::newRow("--version") << QByteArrayList{"PTambrit", "--version"} << false << 0
                                   << "Тамбрит " TAMBRIT_VERSION "\n";
        // The values "offscreen" and "fusion" must be taken together with the options before them;
        // read alone, each would be an unexpected argument like the file name below.
        QTest::newRow("the toolkit's option and its value")
            << QByteArrayList{"PTambrit", "-platform", "offscreen", "-style", "fusion"} << true << 0
            << "";
        QTest::newRow("the toolkit's option without its value")
            << QByteArrayList{"PTambrit", "-platform"} << false << 2 << "needs a value";
        QTest::newRow("unknown option") << QByteArrayList{"PTambrit", "--frobnicate"} << false << 2
                                        << "unknown option '--frobnicate'";
        QTest::newRow("a file") << QByteArrayList{"PTambrit", "sums.txt"} << false << 2
                                << "unexpected argument 'sums.txt'";
        // The unknown option comes after --help and no longer matters: the status is 0, not the 2
        // it gives by itself.
        QTest::newRow("help wins over what follows")
            << QByteArrayList{"PTambrit", "--help", "--frobnicate"} << false << 0 << "Usage:";
    }
    void commandLine() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, startWindow);
        QFETCH(int, status);
        QFETCH(QString, says);
        const std::vector<const char*> argv = Argv(arguments);
        // `argv` points into `arguments`, which QFETCH has copied into this function, so the
        // pointers hold for the whole call.
        const auto command =
            tambrit::startup::ReadCommandLine(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(command.startWindow, startWindow);
        QCOMPARE(command.exitStatus, status);
        // Help and version end with status 0 and belong on standard output; only the errors, with
        // status 2, go to standard error.
        QCOMPARE(command.toStderr, status != 0);
        QVERIFY2(Contains(command.text, says.toStdString().c_str()), command.text.c_str());
        // An error is one line.
        if (status != 0) QCOMPARE(std::count(command.text.begin(), command.text.end(), '\n'), 1);
    }

    void noDisplayMessage_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("runtimeDir");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("refused");
        const QByteArrayList none = {"PTambrit"};
        QTest::newRow("X11 display")
            << QByteArray(":0") << QByteArray() << QByteArray() << QByteArray() << none << false;
        // A plain socket name is looked up in the runtime directory, so this row sets both
        // variables. The next row gives an absolute path and needs no directory.
        QTest::newRow("Wayland display")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("/run/user/1000")
            << QByteArray() << none << false;
        QTest::newRow("Wayland socket path")
            << QByteArray() << QByteArray("/run/user/1000/wayland-0") << QByteArray()
            << QByteArray() << none << false;
        // The offscreen platform draws on no display, so choosing it, here or by the option in the
        // next row, is enough to go on with no display variable set.
        QTest::newRow("platform chosen by QT_QPA_PLATFORM")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("offscreen") << none
            << false;
        QTest::newRow("platform chosen by -platform")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray()
            << QByteArrayList{"PTambrit", "-platform", "offscreen"} << false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        QTest::newRow("nothing: refused")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << none << true;
        // The name alone does not lead to a socket, so this counts as having no display, although
        // WAYLAND_DISPLAY is set.
        QTest::newRow("Wayland socket name without XDG_RUNTIME_DIR: refused")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray() << none
            << true;
#endif
    }
    void noDisplayMessage() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, runtimeDir);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, refused);
        // All four are written for every row, also the empty ones, so that neither the desktop
        // running the test nor the row before decides the result.
        SetOrUnset("DISPLAY", display);
        SetOrUnset("WAYLAND_DISPLAY", wayland);
        SetOrUnset("XDG_RUNTIME_DIR", runtimeDir);
        SetOrUnset("QT_QPA_PLATFORM", platform);
        const std::vector<const char*> argv = Argv(arguments);

        const std::string message =
            tambrit::startup::NoDisplayMessage(static_cast<int>(argv.size()), argv.data());
        // An empty message means that the program may go on; any text is a refusal.
        QCOMPARE(!message.empty(), refused);
        if (refused) {
            QVERIFY(!Contains(message, "\n"));
            // The suggested command repeats the name the program was started with, taken from the
            // first argument.
            QVERIFY(Contains(message, "xvfb-run -a PTambrit"));
        }
    }

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // An X server that never answers is reported where the toolkit would connect to it over X11,
    // and only there: a platform other than xcb, or a Wayland session that the toolkit may choose
    // instead, is not asked. A name with no server behind it is left to the toolkit.
    void silentX11Display_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("says");
        const QByteArray silent = "silent";  // the silent server's name
        const QByteArrayList none = {"PTambrit"};
        const QString notAnswering = "DISPLAY=silent accepts the connection but does not answer";
        QTest::newRow("DISPLAY") << silent << QByteArray() << QByteArray() << QByteArray() << none
                                 << notAnswering;
        QTest::newRow("QT_QPA_PLATFORM=xcb")
            << silent << QByteArray("xcb") << QByteArray() << QByteArray() << none << notAnswering;
        // Qt takes such a list in order of preference, so xcb in front means that the X server is
        // the one to ask.
        QTest::newRow("xcb first in a list of platforms")
            << silent << QByteArray("xcb;wayland") << QByteArray() << QByteArray() << none
            << notAnswering;
        // The option outweighs the variable: offscreen alone would leave the server unasked, as a
        // later row shows.
        QTest::newRow("-platform xcb over QT_QPA_PLATFORM")
            << silent << QByteArray("offscreen") << QByteArray() << QByteArray()
            << QByteArrayList{"PTambrit", "-platform", "xcb"} << notAnswering;
        // DISPLAY names a different display, and the expected message names the option, so the row
        // shows both which name was used and where it came from.
        QTest::newRow("-display over DISPLAY")
            << QByteArray(":7919") << QByteArray() << QByteArray() << QByteArray()
            << QByteArrayList{"PTambrit", "-display", "silent"}
            << "-display silent accepts the connection but does not answer";
        // WAYLAND_DISPLAY is the same here as in the Wayland session row below; only the session
        // type differs, and it decides whether the X server is asked.
        QTest::newRow("an X11 session that has Wayland too")
            << silent << QByteArray() << QByteArray("wayland-0") << QByteArray("x11") << none
            << notAnswering;
        QTest::newRow("offscreen: not asked")
            << silent << QByteArray("offscreen") << QByteArray() << QByteArray() << none << "";
        QTest::newRow("wayland: not asked")
            << silent << QByteArray("wayland") << QByteArray() << QByteArray() << none << "";
        QTest::newRow("-platform offscreen: not asked")
            << silent << QByteArray() << QByteArray() << QByteArray()
            << QByteArrayList{"PTambrit", "-platform", "offscreen"} << "";
        QTest::newRow("a Wayland session: not asked")
            << silent << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << none
            << "";
        QTest::newRow("no server: left to the toolkit")
            << QByteArray(":7919") << QByteArray() << QByteArray() << QByteArray() << none << "";
    }
    void silentX11Display() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, says);
        // Lives until the end of the function, so the port stays open and silent throughout the
        // check; each row gets a new one.
        const SilentXServer server;
        QVERIFY(!server.Display().isEmpty());
        // The port is known only now, so the rows carry the word "silent" in its place. Only an
        // exact match is replaced: ":7919", "xcb" and the option names pass through as they are.
        const auto named = [&](QByteArray name) {
            return name == "silent" ? server.Display() : name;
        };
        SetOrUnset("DISPLAY", named(display));
        SetOrUnset("QT_QPA_PLATFORM", platform);
        SetOrUnset("WAYLAND_DISPLAY", wayland);
        SetOrUnset("XDG_SESSION_TYPE", session);
        // Must come before Argv, because assigning to an element can free the bytes that a pointer
        // taken earlier leads to.
        for (QByteArray& argument : arguments)
            argument = named(argument);
        const std::vector<const char*> argv = Argv(arguments);

        // The wait is limited to 300 milliseconds; with a server that never answers, the time
        // limit is what ends it.
        const std::string message = tambrit::startup::X11DisplayMessage(
            static_cast<int>(argv.size()), argv.data(), std::chrono::milliseconds(300));
        const std::string expected =
            says.replace(QStringLiteral("silent"), QString::fromLatin1(server.Display()))
                .toStdString();
        // An empty expectation is compared by itself, because Contains would find an empty part in
        // any message and let a wrong report pass.
        QVERIFY2(expected.empty() ? message.empty() : Contains(message, expected.c_str()),
                 message.c_str());
        QVERIFY(!Contains(message, "\n"));
    }
#endif

    // The path is kept as it was typed, so that the command works from the same folder; with an
    // empty name, PTambrit is put in.
    void virtualDisplayCommand_data() {
        QTest::addColumn<QString>("argv0");
        QTest::addColumn<QString>("command");
        QTest::newRow("found on PATH") << "PTambrit"
                                       << "xvfb-run -a PTambrit";
        QTest::newRow("the build path") << "build/bin/PTambrit"
                                        << "xvfb-run -a build/bin/PTambrit";
        QTest::newRow("from its own folder") << "./PTambrit"
                                             << "xvfb-run -a ./PTambrit";
        QTest::newRow("no name at all") << ""
                                        << "xvfb-run -a PTambrit";
    }
    void virtualDisplayCommand() {
        QFETCH(QString, argv0);
        QFETCH(QString, command);
        QCOMPARE(
            QString::fromStdString(tambrit::startup::VirtualDisplayCommand(argv0.toStdString())),
            command);
    }

    // What the toolkit says when it cannot start, as one line of the program's own.
    void displayFailureMessage_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("says");
        // A sample of the toolkit's text with line breaks and the advice to reinstall, neither of
        // which may reach the program's own message.
        const QString noPlugin = QStringLiteral(
            "This application failed to start because no Qt platform plugin could be initialized. "
            "Reinstalling the application may fix this problem.\n\nAvailable platform plugins "
            "are: offscreen, xcb, wayland.");
        QTest::newRow("no X server")
            << QByteArray(":99") << QByteArray() << QByteArray()
            << "could not connect to display :99\n" + noPlugin
            << "no X server answers at DISPLAY=:99; start it from a desktop session, or under a "
               "virtual display: xvfb-run -a PTambrit";
        // The toolkit's text names no display in this row, so both names in the message have to
        // come from the environment, the Wayland one first.
        QTest::newRow("no compositor, no X server")
            << QByteArray(":99") << QByteArray("wayland-7") << QByteArray() << noPlugin
            << "no Wayland compositor answers at WAYLAND_DISPLAY=wayland-7 and no X server "
               "answers at DISPLAY=:99";
        // DISPLAY is set here too, yet the message must blame the platform name and list the ones
        // to choose from, not report a server that does not answer.
        QTest::newRow("unknown platform")
            << QByteArray(":0") << QByteArray() << QByteArray("foo")
            << "Could not find the Qt platform plugin \"foo\" in \"\"\n" + noPlugin
            << "No display platform named \"foo\" (QT_QPA_PLATFORM): choose xcb, wayland or "
               "offscreen";
    }
    void displayFailureMessage() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platform);
        QFETCH(QString, toolkit);
        QFETCH(QString, says);
        SetOrUnset("DISPLAY", display);
        SetOrUnset("WAYLAND_DISPLAY", wayland);
        SetOrUnset("QT_QPA_PLATFORM", platform);
        // The second argument is the program's name, which comes back in the suggested xvfb-run
        // command of the first row.
        const std::string message =
            tambrit::startup::DisplayFailureMessage(toolkit.toStdString(), "PTambrit");
        QVERIFY2(Contains(message, says.toStdString().c_str()), message.c_str());
        QVERIFY(!Contains(message, "\n"));
        QVERIFY(!Contains(message, "Reinstalling"));
    }
};

// This main creates no application object, which suits functions that run before there is one and
// lets the rows change the platform variables freely. The include after it brings in the
// meta-object code that moc generates for a Q_OBJECT class defined in a .cpp file.
QTEST_APPLESS_MAIN(StartTest)
#include "start_test.moc"
