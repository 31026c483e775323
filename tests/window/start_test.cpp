// Before the application object exists: whether there is a display to open the window on.
#include <QTest>

#include <vector>

#include "display_check.h"

// Runs NoDisplayMessage against a table of environments and command lines, before any application
// object exists. Each row of noDisplayMessage_data holds values for three environment variables,
// an argument list and whether a refusal is expected. noDisplayMessage writes the variables into
// the real process environment, builds an argv from the list and takes a non-empty message as a
// refusal. All three variables are set or unset for every row, so nothing carries over from the
// row before.
class StartTest : public QObject {
    Q_OBJECT

  private slots:
    void noDisplayMessage_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("refused");
        const QByteArrayList none = {"PTambrit"};
        QTest::newRow("X11 display")
            << QByteArray(":0") << QByteArray() << QByteArray() << none << false;
        QTest::newRow("Wayland display")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << none << false;
        QTest::newRow("platform chosen by QT_QPA_PLATFORM")
            << QByteArray() << QByteArray() << QByteArray("offscreen") << none << false;
        QTest::newRow("platform chosen by -platform")
            << QByteArray() << QByteArray() << QByteArray()
            << QByteArrayList{"PTambrit", "-platform", "offscreen"} << false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // With all three variables unset and no -platform argument a message is due. The row
        // exists only on Unix other than Darwin, so elsewhere no row expects a refusal.
        QTest::newRow("nothing: refused")
            << QByteArray() << QByteArray() << QByteArray() << none << true;
#endif
    }
    void noDisplayMessage() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, refused);
        // An empty cell means the variable is absent, not present with an empty value.
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        set("QT_QPA_PLATFORM", platform);
        // These pointers borrow from arguments, which lives until the end of the method. No
        // closing null pointer is added, so the count alone bounds the array.
        std::vector<const char*> argv;
        for (const QByteArray& argument : arguments)
            argv.push_back(argument.constData());

        const std::string message =
            tambrit::window::NoDisplayMessage(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(!message.empty(), refused);
        if (refused) {
            QVERIFY(message.find('\n') == std::string::npos);
            QVERIFY(message.find("xvfb-run") != std::string::npos);
        }
    }
};

QTEST_APPLESS_MAIN(StartTest)
#include "start_test.moc"
