// The main window against other programs on a real X11 clipboard (run under Xvfb with the xcb
// platform): an owner that never answers is "Cannot open clipboard" within half a second for a
// paste, a right click and the menu's paste, keys pressed meanwhile run afterwards in order, and
// owners that answer (slowly, without text, or in chunks) are read as before. An owner that keeps
// sending without end, or too slowly, is given up at the bounds of a read, and its memory comes
// back; so is a read for which the X server has no room for another connection.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "input_steps.h"
#include "platform/desktop.h"
#include "resident_memory.h"
#include "tambrit.h"
#include "window_fixture.h"

using tambrit::test_support::kResidentSizeTells;
using tambrit::test_support::PeakResidentMiB;
using tambrit::test_support::ResetPeakResident;
using tambrit::test_support::ResidentMiB;
using tambrit::window::TForm1;

namespace {

// How soon the fault box must be on screen after the key or click, for an owner that is silent
// and for one that keeps sending, which is given up 2 s after the request.
constexpr qint64 kFaultBoxLimitMs = 500;
constexpr qint64 kBoundedReadLimitMs = 2000 + kFaultBoxLimitMs;

// Connections to the X server, opened until it refuses one: the server is then at its limit of
// clients until they are closed.
class FullServer {
  public:
    FullServer() {
        for (int n = 0; n < 4096; ++n) {
            xcb_connection_t* xcb = xcb_connect(nullptr, nullptr);
            if (xcb_connection_has_error(xcb)) {
                xcb_disconnect(xcb);
                full_ = true;
                break;
            }
            connections_.push_back(xcb);
        }
    }
    ~FullServer() {
        for (xcb_connection_t* xcb : connections_)
            xcb_disconnect(xcb);
    }
    FullServer(const FullServer&) = delete;
    FullServer& operator=(const FullServer&) = delete;
    bool Full() const { return full_; }

  private:
    std::vector<xcb_connection_t*> connections_;
    bool full_ = false;
};

// Records each fault with the time since the clock was started and the entry at that moment;
// with `realBox` it shows the real message box and measures when it is on screen, then closes it.
class RecordingDesktop final : public tambrit::window::Desktop {
  public:
    struct Fault {
        QString title, message;
        qint64 ms = 0;
        QString entry;
    };
    QList<Fault> faults;
    QElapsedTimer clock;
    const TForm1* form = nullptr;
    bool realBox = false;

    void ShowFault(QWidget* owner, const QString& title, const QString& message) override {
        Fault fault{title, message, clock.elapsed(),
                    QString::fromStdString(form->Engine().State().EntryText)};
        if (!realBox) {
            faults.append(fault);
            return;
        }
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
            fault.ms = clock.elapsed();
            box->accept();
        });
        look.start(2);
        Desktop::ShowFault(owner, title, message);
        faults.append(fault);
    }
    QString DecimalSeparator() override { return QStringLiteral(","); }
};

// Another program that holds the clipboard, answering as its mode says (x11_clipboard_owner.cpp).
class ClipboardOwner {
  public:
    explicit ClipboardOwner(const QStringList& arguments) {
        process_.setProgram(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/x11_clipboard_owner"));
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        started_ = process_.waitForReadyRead(5000) && process_.readLine() == "ready\n";
    }
    ~ClipboardOwner() { Stop(); }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    bool Started() const { return started_; }
    // Whether it has left on its own, as it does when another program takes the clipboard.
    bool Left() {
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(2000);
    }
    void Stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        process_.waitForFinished(2000);
    }

  private:
    QProcess process_;
    bool started_ = false;
};

}  // namespace

class X11ClipboardTest : public QObject, WindowFixture<RecordingDesktop> {
    Q_OBJECT

  public:
    // Xvfb has no window manager to make the window active.
    X11ClipboardTest() : WindowFixture(ShownUntil::Exposed) {}

  private:
    const tambrit::CalcState& State() const { return Form().Engine().State(); }
    QAction* Item(const char* name) const { return Control<QAction>(QString::fromLatin1(name)); }

    // Waits until the window has seen that another program owns the clipboard now.
    static bool TakenOver(ClipboardOwner& owner) {
        return owner.Started() &&
               QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 2000);
    }
    // Gives the window the X server's present time, as a real key press or click would: Qt takes
    // the clipboard over with the time of the last event it has seen, and the server refuses a
    // time earlier than the present owner's.
    void InputNow() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* xcb = x11->connection();
        const char name[] = "TAMBRIT_TEST_TICK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, sizeof name - 1, name), nullptr);
        QVERIFY(atom);
        xcb_change_property(xcb, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(Form().winId()),
                            atom->atom, XCB_ATOM_STRING, 8, 0, nullptr);
        std::free(atom);
        xcb_flush(xcb);
        QTest::qWait(100);  // the property's change reaches Qt with the server's time
    }
    // A right click on the buttons' panel; the menu if it opened. The pointer is moved there
    // first, as a real click's is: a menu that opens while the toolkit has never seen the pointer
    // takes the first click on one of its items for the click that opened it, and closes on it
    // (Qt 6.8; Qt 6.4 triggers the item).
    QMenu* RightClick() {
        QWidget* panel = Control("Panel2");
        const QPoint pos = panel->rect().center();
        QTest::mouseMove(panel, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, panel->mapToGlobal(pos));
        QApplication::sendEvent(panel, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void Choose(QMenu* menu, const char* item) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item(item)).center());
    }
    bool Press(const Steps& steps) {
        Desktop().clock.start();
        return Play(Form(), steps);
    }
    void ExpectClipboardFault(int count, const char* what, qint64 limitMs = kFaultBoxLimitMs) {
        QCOMPARE(Desktop().faults.size(), count);
        const RecordingDesktop::Fault& fault = Desktop().faults.last();
        QCOMPARE(fault.title, QStringLiteral("Тамбрит"));
        QCOMPARE(fault.message, QStringLiteral("Cannot open clipboard"));
        qInfo("%s: fault box after %lld ms", what, fault.ms);
        QVERIFY2(fault.ms < limitMs, qPrintable(QString::number(fault.ms) + " ms"));
    }

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        QGuiApplication::clipboard()->clear();
        Start();
        Desktop().form = &Form();
    }

    void cleanup() { Finish(); }

    // V and a right click each fail at once; the paste has emptied the entry, which the next
    // refresh shows, and the menu stays shut with paste disabled. Once the owner is gone, a paste
    // works again.
    void silentOwnerCannotBeOpened() {
        QVERIFY(Play(Form(), Typed("12")));
        ClipboardOwner silent({"silent"});
        QVERIFY(TakenOver(silent));

        QVERIFY(Press({Key(Qt::Key_V)}));
        ExpectClipboardFault(1, "paste (V), silent owner");
        QCOMPARE(State().EntryText, "");
        QCOMPARE(Line(1), QStringLiteral("12`"));  // no refresh ran

        QVERIFY(Press({Key(Qt::Key_V, Qt::ControlModifier)}));
        ExpectClipboardFault(2, "paste (Ctrl+V), silent owner");

        Desktop().clock.start();
        QVERIFY(!RightClick());
        ExpectClipboardFault(3, "right click, silent owner");
        QVERIFY(!Item("N3")->isEnabled());

        QVERIFY(Play(Form(), Typed("3")));
        QCOMPARE(Line(1), QStringLiteral("3`"));

        silent.Stop();
        ClipboardOwner text({"text", "12,5"});
        QVERIFY(TakenOver(text));
        QVERIFY(Play(Form(), {Key(Qt::Key_V)}));
        QCOMPARE(Line(1), QStringLiteral("12.5`"));
        QCOMPARE(Desktop().faults.size(), 3);
    }

    // The real message box, not only the call that shows it, is on screen within the limit.
    void faultBoxIsOnScreenWithinTheLimit() {
        Desktop().realBox = true;
        ClipboardOwner silent({"silent"});
        QVERIFY(TakenOver(silent));
        QVERIFY(Press({Key(Qt::Key_V)}));
        ExpectClipboardFault(1, "paste (V), silent owner, real message box");
    }

    // The menu opened while the owner still answered; it has gone silent when paste is chosen.
    void menuPasteAfterTheOwnerFellSilent() {
        ClipboardOwner text({"text", "7"});
        QVERIFY(TakenOver(text));
        QVERIFY(Play(Form(), Typed("12")));
        QMenu* menu = RightClick();
        QVERIFY(menu);
        QVERIFY(Item("N3")->isEnabled());

        ClipboardOwner silent({"silent"});
        QVERIFY(silent.Started());
        QVERIFY(text.Left());
        Desktop().clock.start();
        Choose(menu, "N3");
        ExpectClipboardFault(1, "menu paste, silent owner");
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(State().EntryText, "");
        QCOMPARE(Line(1), QStringLiteral("12`"));
    }

    // The clipboard is read without an event loop: real key presses that wait in the window's
    // queue while the owner is being waited for run after the fault, in order, and none is lost,
    // also when the real message box has blocked the window in between. A shifted symbol keeps
    // the character it typed.
    void keysPressedMeanwhileRunAfterwardsInOrder_data() {
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<bool>("realBox");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        const QStringList silent{"silent"}, trickle{"chunks", "100", "1", "250"};
        const QStringList digits{"1", "2"}, symbol{"1", "asterisk", "2"};
        QTest::newRow("digits") << silent << false << digits << QStringList{"12`", "", ""};
        QTest::newRow("digits, real message box")
            << silent << true << digits << QStringList{"12`", "", ""};
        QTest::newRow("shifted symbol")
            << silent << false << symbol << QStringList{"1,00`", "* 2р/ч", ""};
        QTest::newRow("shifted symbol, real message box")
            << silent << true << symbol << QStringList{"1,00`", "* 2р/ч", ""};
        QTest::newRow("digits, owner trickling, real message box")
            << trickle << true << digits << QStringList{"12`", "", ""};
    }
    void keysPressedMeanwhileRunAfterwardsInOrder() {
        QFETCH(QStringList, owner);
        QFETCH(bool, realBox);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Desktop().realBox = realBox;
        ClipboardOwner silent(owner);
        QVERIFY(TakenOver(silent));
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
        // Through the X server, as a keyboard types them; Qt has them queued but not yet handled
        // when the V below is.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), QStringList{"key"} + typed), 0);
        QVERIFY(Press({Key(Qt::Key_V)}));
        QTRY_COMPARE((QStringList{Line(1), Line(2), Line(3)}), shown);
        QCOMPARE(Desktop().faults.size(), 1);
        QCOMPARE(Desktop().faults[0].entry, QString());  // nothing typed had run during the wait
    }

    // A copy only takes the clipboard over, so a silent owner does not stop it; the window's own
    // text is then read back without asking anyone.
    void copyTakesTheClipboardFromASilentOwner() {
        ClipboardOwner silent({"silent"});
        QVERIFY(TakenOver(silent));
        QVERIFY(Play(Form(), Typed("4.5")));
        InputNow();
        QVERIFY(Press({Key(Qt::Key_C)}));
        QVERIFY(Desktop().clock.elapsed() < kFaultBoxLimitMs);
        QVERIFY(Desktop().faults.isEmpty());
        QVERIFY(silent.Left());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4.5"));
        QVERIFY(Play(Form(), {Key(Qt::Key_Escape), Key(Qt::Key_V)}));
        QCOMPARE(Line(1), QStringLiteral("4.5`"));
        QVERIFY(Desktop().faults.isEmpty());
    }

    // Owners that answer: a slow one within the bound still pastes, one without text (an image,
    // or nobody at all) is "no text": the paste empties the entry and the menu offers no paste.
    // When the owner has gone, the next one's text pastes.
    void answeringOwners_data() {
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("pasteOffered");
        QTest::newRow("text") << QStringList{"text", "12,5"} << "12.5`" << true;
        QTest::newRow("text 150 ms late") << QStringList{"text", "12,5", "150"} << "12.5`" << true;
        QTest::newRow("text as text/plain")
            << QStringList{"typed", "text/plain", "12,5"} << "12.5`" << true;
        QTest::newRow("text as TEXT") << QStringList{"typed", "TEXT", "12,5"} << "12.5`" << true;
        QTest::newRow("image only") << QStringList{"image"} << "`" << false;
        QTest::newRow("digits in a property of an image type")
            << QStringList{"typed", "image/png", "12,5"} << "`" << false;
        QTest::newRow("digits under a notify for another target")
            << QStringList{"retarget", "12,5"} << "`" << false;
        QTest::newRow("no owner") << QStringList{} << "`" << false;
    }
    void answeringOwners() {
        QFETCH(QStringList, owner);
        QFETCH(QString, pasted);
        QFETCH(bool, pasteOffered);
        std::unique_ptr<ClipboardOwner> program;
        if (!owner.isEmpty()) {
            program = std::make_unique<ClipboardOwner>(owner);
            QVERIFY(TakenOver(*program));
        }
        QVERIFY(Play(Form(), Typed("3")));
        QVERIFY(Play(Form(), {Key(Qt::Key_V)}));
        QCOMPARE(Line(1), pasted);
        QMenu* menu = RightClick();
        QVERIFY(menu);
        QCOMPARE(Item("N3")->isEnabled(), pasteOffered);
        menu->close();

        program.reset();
        ClipboardOwner next({"text", "7,25"});
        QVERIFY(TakenOver(next));
        QVERIFY(Play(Form(), {Key(Qt::Key_V)}));
        QCOMPARE(Line(1), QStringLiteral("7.25`"));
        QVERIFY(Desktop().faults.isEmpty());
    }

    // A transfer that keeps coming within the bounds of a read is read whole: 10 MB in 40
    // chunks, each after a pause below the silence bound, and 50 MB as fast as it comes. Escape
    // gives back the memory the paste took.
    void longTransferInChunksIsReadWhole_data() {
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<int>("size");
        QTest::newRow("10 MB, 40 chunks after pauses")
            << QStringList{"chunks", "40", "262144", "20"} << 40 * 262144;
        QTest::newRow("50 MB, 200 chunks")
            << QStringList{"chunks", "200", "262144", "0"} << 200 * 262144;
        QTest::newRow("50 MB, 50 chunks")
            << QStringList{"chunks", "50", "1048576", "0"} << 50 * 1048576;
    }
    void longTransferInChunksIsReadWhole() {
        QFETCH(QStringList, owner);
        QFETCH(int, size);
        ClipboardOwner chunks(owner);
        QVERIFY(TakenOver(chunks));
        QVERIFY(Play(Form(), {Click("RadioButton7")}));  // a number: no limit on the decimals
        const double before = ResidentMiB();
        QVERIFY(Press({Key(Qt::Key_V)}));
        qInfo("%d bytes read and pasted in %lld ms", size, Desktop().clock.elapsed());
        QVERIFY(Desktop().faults.isEmpty());
        QCOMPARE(State().EntryText.size(), static_cast<std::size_t>(size));
        QVERIFY(Line(1).endsWith(QStringLiteral("777 ")));
        const double pasted = ResidentMiB();

        QVERIFY(Play(Form(), {Key(Qt::Key_Escape)}));
        QCOMPARE(Line(1), QStringLiteral(" "));
        const double after = ResidentMiB();
        qInfo("resident %.1f MiB before, %.1f MiB with the paste, %.1f MiB after Escape", before,
              pasted, after);
        if (kResidentSizeTells)
            QVERIFY2(after - before < 8, qPrintable(QString::number(after - before) + " MiB kept"));
    }

    // An owner that answers and never ends, or ends too slowly, is given up within the bounds of
    // a read (64 MiB, 2 s from the request), as a silent owner is: the paste has emptied the
    // entry and shown nothing, the right click has changed nothing and the menu stays shut. The
    // window goes on at once, and what the read had taken is given back.
    void endlessOrSlowOwnerIsGivenUp_data() {
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<bool>("rightClick");
        QTest::addColumn<QString>("typedAfter");
        QTest::newRow("endless INCR, paste") << QStringList{"endless", "262144"} << false << "3`";
        QTest::newRow("endless INCR, right click")
            << QStringList{"endless", "1048576"} << true << "123`";
        QTest::newRow("a byte every 0.25 s, paste")
            << QStringList{"chunks", "100", "1", "250"} << false << "3`";
    }
    void endlessOrSlowOwnerIsGivenUp() {
        QFETCH(QStringList, owner);
        QFETCH(bool, rightClick);
        QFETCH(QString, typedAfter);
        QVERIFY(Play(Form(), Typed("12")));
        ClipboardOwner endless(owner);
        QVERIFY(TakenOver(endless));
        const double before = ResidentMiB();
        ResetPeakResident();

        if (rightClick) {
            Desktop().clock.start();
            QVERIFY(!RightClick());
            QVERIFY(!Item("N3")->isEnabled());
            QCOMPARE(State().EntryText, "12");
        } else {
            QVERIFY(Press({Key(Qt::Key_V)}));
            QCOMPARE(State().EntryText, "");
        }
        QCOMPARE(Line(1), QStringLiteral("12`"));
        ExpectClipboardFault(1, qPrintable(owner.join(' ')), kBoundedReadLimitMs);
        const double peak = PeakResidentMiB(), after = ResidentMiB();
        qInfo("resident %.1f MiB before, %.1f MiB at most during the read, %.1f MiB after", before,
              peak, after);
        if (kResidentSizeTells) {
            QVERIFY2(after - before < 8, qPrintable(QString::number(after - before) + " MiB kept"));
            QVERIFY2(peak - before < 200,
                     qPrintable(QString::number(peak - before) + " MiB taken"));
        }

        QVERIFY(Play(Form(), Typed("3")));
        QCOMPARE(Line(1), typedAfter);
    }

    // Where the X server has no room for the reader's own connection, the read fails at once as
    // a silent owner's does, instead of waiting on the owner through the window's connection.
    // Once there is room again, the owner is read.
    void fullServerCannotBeRead() {
        QVERIFY(Play(Form(), Typed("12")));
        ClipboardOwner text({"text", "7,25"});
        QVERIFY(TakenOver(text));
        {
            FullServer full;
            QVERIFY(full.Full());
            QVERIFY(Press({Key(Qt::Key_V)}));
            ExpectClipboardFault(1, "paste (V), no room on the X server");
            QCOMPARE(State().EntryText, "");
            QVERIFY(Play(Form(), Typed("3")));
            QCOMPARE(Line(1), QStringLiteral("3`"));
        }
        QVERIFY(Play(Form(), {Key(Qt::Key_V)}));
        QCOMPARE(Line(1), QStringLiteral("7.25`"));
        QCOMPARE(Desktop().faults.size(), 1);
    }
};

QTEST_MAIN(X11ClipboardTest)
#include "x11_clipboard_test.moc"
