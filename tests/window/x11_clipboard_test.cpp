// The main window against other programs on a real X11 clipboard (run under Xvfb with the xcb
// platform): an owner that never answers is "Cannot open clipboard" within half a second for a
// paste, a right click and the menu's paste, keys pressed meanwhile run afterwards in order, and
// owners that answer (slowly, without text, or in chunks) are read as before.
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

#include "input_steps.h"
#include "platform/desktop.h"
#include "tambrit.h"
#include "window_fixture.h"

using tambrit::window::TForm1;

namespace {

// How soon the fault box must be on screen after the key or click.
constexpr qint64 kFaultBoxLimitMs = 500;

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
    void ExpectClipboardFault(int count, const char* what) {
        QCOMPARE(Desktop().faults.size(), count);
        const RecordingDesktop::Fault& fault = Desktop().faults.last();
        QCOMPARE(fault.title, QStringLiteral("Тамбрит"));
        QCOMPARE(fault.message, QStringLiteral("Cannot open clipboard"));
        qInfo("%s against a silent owner: fault box after %lld ms", what, fault.ms);
        QVERIFY2(fault.ms < kFaultBoxLimitMs, qPrintable(QString::number(fault.ms) + " ms"));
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
        ExpectClipboardFault(1, "paste (V)");
        QCOMPARE(State().EntryText, "");
        QCOMPARE(Line(1), QStringLiteral("12`"));  // no refresh ran

        QVERIFY(Press({Key(Qt::Key_V, Qt::ControlModifier)}));
        ExpectClipboardFault(2, "paste (Ctrl+V)");

        Desktop().clock.start();
        QVERIFY(!RightClick());
        ExpectClipboardFault(3, "right click");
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
        ExpectClipboardFault(1, "paste (V), real message box");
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
        ExpectClipboardFault(1, "menu paste");
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(State().EntryText, "");
        QCOMPARE(Line(1), QStringLiteral("12`"));
    }

    // The clipboard is read without an event loop: real key presses that wait in the window's
    // queue while the owner is being waited for run after the fault, in order, and none is lost,
    // also when the real message box has blocked the window in between. A shifted symbol keeps
    // the character it typed.
    void keysPressedMeanwhileRunAfterwardsInOrder_data() {
        QTest::addColumn<bool>("realBox");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        const QStringList digits{"1", "2"}, symbol{"1", "asterisk", "2"};
        QTest::newRow("digits") << false << digits << QStringList{"12`", "", ""};
        QTest::newRow("digits, real message box") << true << digits << QStringList{"12`", "", ""};
        QTest::newRow("shifted symbol") << false << symbol << QStringList{"1,00`", "* 2р/ч", ""};
        QTest::newRow("shifted symbol, real message box")
            << true << symbol << QStringList{"1,00`", "* 2р/ч", ""};
    }
    void keysPressedMeanwhileRunAfterwardsInOrder() {
        QFETCH(bool, realBox);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Desktop().realBox = realBox;
        ClipboardOwner silent({"silent"});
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
        QTest::newRow("image only") << QStringList{"image"} << "`" << false;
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

    // A transfer that keeps coming is not cut off however long it takes in all: 10 MB in 40
    // chunks, each after a pause below the bound.
    void longTransferInChunksIsReadWhole() {
        ClipboardOwner chunks({"chunks", "40", "262144", "40"});
        QVERIFY(TakenOver(chunks));
        QVERIFY(Play(Form(), {Click("RadioButton7")}));  // a number: no limit on the decimals
        QVERIFY(Press({Key(Qt::Key_V)}));
        qInfo("10 MB in 40 chunks read in %lld ms", Desktop().clock.elapsed());
        QVERIFY(Desktop().faults.isEmpty());
        QCOMPARE(State().EntryText.size(), std::size_t{40 * 262144});
        QVERIFY(Line(1).endsWith(QStringLiteral("777 ")));
    }
};

QTEST_MAIN(X11ClipboardTest)
#include "x11_clipboard_test.moc"
