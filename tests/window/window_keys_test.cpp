// The keys and menu items that work the window's own controls, through real key events under the
// offscreen platform: F2 to F8 the quantity selectors from the top, F9 the check box, Ctrl+R and
// "Скопировать результат", the Menu key and Shift+F10 the context menu, and "Поверх всех окон".
// The same keys as X11 delivers them under the US and Russian layouts are in layouts_test.cpp.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "input_steps.h"
#include "tambrit.h"
#include "window_fixture.h"

using tambrit::window::TForm1;

namespace {

// Per radio button, by designer number: x checked, o enabled, - disabled, X checked and disabled.
QString SelectorsOf(const QWidget& form) {
    QString marks;
    for (int n = 1; n <= 7; ++n) {
        auto* radio = ControlIn<QRadioButton>(form, QStringLiteral("RadioButton%1").arg(n));
        marks += radio->isChecked() ? (radio->isEnabled() ? 'x' : 'X')
                                    : (radio->isEnabled() ? 'o' : '-');
    }
    return marks;
}

// What the engine holds of the value being typed and of the calculation, for comparing two windows.
QString EngineOf(const TForm1& form) {
    const tambrit::CalcState& s = form.Engine().State();
    return QStringList{QString::fromStdString(s.EntryText),
                       QString::fromStdString(s.Quantity),
                       QString::fromStdString(s.Quantity1),
                       QString::fromStdString(s.Unit1),
                       QString::fromStdString(s.Unit2),
                       QString::number(s.Stage),
                       QString::number(form.Engine().Controls().CheckBox1)}
        .join(QLatin1Char('|'));
}

// The three stages: typing the first operand, after "time *", and a result shown, by keys and
// by mouse (a twin window gets its clicks, not the keys of the active window).
const Steps kStage1 = {};
Steps Stage2() {
    return Typed("1") << Keypad(Qt::Key_Asterisk);
}
Steps Stage3() {
    return Typed("1.30") << Keypad(Qt::Key_Asterisk) << Typed("150") << Key(Qt::Key_Return);
}
const Steps kStage2ByMouse = {Click("Button1"), Click("Button13")};
const Steps kStage3ByMouse = {Click("Button1"), Click("Button13"), Click("Button2"),
                              Click("Button16")};

}  // namespace

class WindowKeysTest : public QObject, WindowFixture<> {
    Q_OBJECT

  private:
    QString FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    QMenu* Menu() const { return Control<QMenu>("PopupMenu1"); }
    QAction* Item(const char* name) const {
        return Menu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // A right click on the buttons' panel; the menu if it opened. The pointer is moved there
    // first, as a real click's is: a menu that opens while the toolkit has never seen the pointer
    // takes the first click on one of its items for the click that opened it, and closes on it
    // (Qt 6.8; Qt 6.4 triggers the item).
    QMenu* OpenMenuByMouse() {
        QWidget* panel = Control("Panel2");
        const QPoint pos = panel->rect().center();
        QTest::mouseMove(panel, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, panel->mapToGlobal(pos));
        QApplication::sendEvent(panel, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void Choose(QMenu* menu, QAction* action) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

  private slots:
    void init() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Start();
    }
    void cleanup() { Finish(); }

    // F2 to F8 stand for the selectors in their order on screen from the top, F9 for the check
    // box; the tooltips say so.
    void keysFollowTheSelectorsFromTheTop() {
        QList<QRadioButton*> radios = Form().findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 7);
        std::sort(radios.begin(), radios.end(),
                  [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        QStringList tips, expected;
        for (int i = 0; i < 7; ++i) {
            tips << radios[i]->text() + ": " + radios[i]->toolTip();
            expected << radios[i]->text() + ": " + QStringLiteral("Клавиша F%1").arg(i + 2);
        }
        QCOMPARE(tips, expected);
        QCOMPARE(Control("CheckBox1")->toolTip(), QStringLiteral("Клавиша F9"));
    }

    // The key's release reaches the engine (its code, no action there), then the window does what
    // a mouse click on the control does, on a twin window that gets the click, and nothing while
    // the control is disabled; the focus is back on the check box.
    void functionKeyDoesWhatAClickDoes_data() {
        QTest::addColumn<Steps>("before");
        QTest::addColumn<int>("functionKey");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("selectors");
        QTest::addColumn<bool>("ticked");
        auto row = [](const char* tag, const Steps& before, int f, const char* control,
                      const char* selectors, bool ticked = false) {
            QTest::newRow(tag) << before << f << QString::fromLatin1(control)
                               << QString::fromLatin1(selectors) << ticked;
        };
        row("stage 1, F2 Время, already chosen", kStage1, 2, "RadioButton1", "xoooooo");
        row("stage 1, F3 Скорость", kStage1, 3, "RadioButton5", "ooooxoo");
        row("stage 1, F4 Расстояние", kStage1, 4, "RadioButton6", "oooooxo");
        row("stage 1, F5 Число", kStage1, 5, "RadioButton7", "oooooox");
        row("stage 1, F6 Сумма", kStage1, 6, "RadioButton2", "oxooooo");
        row("stage 1, F7 Топливо", kStage1, 7, "RadioButton3", "ooxoooo");
        row("stage 1, F8 Расход", kStage1, 8, "RadioButton4", "oooxooo");
        row("stage 1, F9 ticks the check box", kStage1, 9, "CheckBox1", "xoooooo", true);
        row("stage 1, a typed number becomes a distance", Steps{Click("Button1"), Click("Button2")},
            4, "RadioButton6", "oooooxo");
        row("stage 2, F3 Скорость", kStage2ByMouse, 3, "RadioButton5", "-o-ox-o");
        row("stage 2, F5 Число", kStage2ByMouse, 5, "RadioButton7", "-o-oo-x");
        row("stage 2, F2 Время disabled", kStage2ByMouse, 2, "RadioButton1", "-x-oo-o");
        row("stage 2, F4 Расстояние disabled", kStage2ByMouse, 4, "RadioButton6", "-x-oo-o");
        row("stage 2, F7 Топливо disabled", kStage2ByMouse, 7, "RadioButton3", "-x-oo-o");
        row("stage 2, F9", kStage2ByMouse, 9, "CheckBox1", "-x-oo-o", true);
        row("stage 3, F2 disabled", kStage3ByMouse, 2, "RadioButton1", "-X-----");
        row("stage 3, F6 disabled", kStage3ByMouse, 6, "RadioButton2", "-X-----");
        row("stage 3, F9", kStage3ByMouse, 9, "CheckBox1", "-X-----", true);
        row("F9 twice clears the check box", Steps{Click("CheckBox1")}, 9, "CheckBox1", "xoooooo");
    }
    void functionKeyDoesWhatAClickDoes() {
        QFETCH(Steps, before);
        QFETCH(int, functionKey);
        QFETCH(QString, control);
        QFETCH(QString, selectors);
        QFETCH(bool, ticked);
        TForm1 clicked(Desktop());
        clicked.show();
        QVERIFY(Play(clicked, before));
        QTest::mouseClick(ControlIn(clicked, control), Qt::LeftButton);

        QVERIFY(Play(Form(), before));
        QVERIFY(Play(Form(), {Key(static_cast<Qt::Key>(Qt::Key_F1 + functionKey - 1))}));

        QCOMPARE(SelectorsOf(Form()), SelectorsOf(clicked));
        QCOMPARE(SelectorsOf(Form()), selectors);
        QCOMPARE(Lines(), LinesOf(clicked));
        QCOMPARE(EngineOf(Form()), EngineOf(clicked));
        QCOMPARE(Control<QCheckBox>("CheckBox1")->isChecked(), ticked);
        QCOMPARE(Form().Engine().Controls().CheckBox1, ticked);
        QCOMPARE(int{Form().Engine().State().LastKey}, 111 + functionKey);  // F1 is 112
        QCOMPARE(FocusName(), QStringLiteral("CheckBox1"));
        QVERIFY(Desktop().faults.isEmpty());
    }

    // The keys are plain function keys: with Ctrl, Alt or the logo key they are other chords, and
    // F10 alone is nothing.
    void chordsOfTheFunctionKeysDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+F5") << int{Qt::Key_F5} << int{Qt::ControlModifier};
        QTest::newRow("Alt+F5") << int{Qt::Key_F5} << int{Qt::AltModifier};
        QTest::newRow("Meta+F9") << int{Qt::Key_F9} << int{Qt::MetaModifier};
        QTest::newRow("F10") << int{Qt::Key_F10} << int{Qt::NoModifier};
        QTest::newRow("Ctrl+Shift+F10")
            << int{Qt::Key_F10} << int{Qt::ControlModifier | Qt::ShiftModifier};
    }
    void chordsOfTheFunctionKeysDoNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(Play(Form(), {Key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers))}));
        QCOMPARE(SelectorsOf(Form()), QStringLiteral("xoooooo"));
        QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Ctrl+R and "Скопировать результат" copy the result line's number as it reads, only while a
    // result is shown; at stages 1 and 2 the key does nothing and the item is disabled.
    void copyResult_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("copied");
        for (const char* separator : {",", "."}) {
            const QString sep = QString::fromLatin1(separator);
            QTest::newRow(qPrintable("stage 1, " + sep)) << sep << Typed("12") << "before";
            QTest::newRow(qPrintable("stage 2, " + sep))
                << sep << (Stage2() << Typed("3")) << "before";
            QTest::newRow(qPrintable("stage 3, " + sep)) << sep << Stage3() << "225" + sep + "00";
        }
    }
    void copyResult() {
        QFETCH(QString, separator);
        QFETCH(Steps, steps);
        QFETCH(QString, copied);
        Desktop().separator = separator;
        ShowNewForm();
        QVERIFY(Play(Form(), steps));
        const QStringList lines = Lines();

        QVERIFY(Play(Form(), {Key(Qt::Key_R, Qt::ControlModifier)}));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QMenu* menu = OpenMenuByMouse();
        QVERIFY(menu);
        QAction* item = Item("CopyResult");
        QCOMPARE(item->isEnabled(), copied != "before");
        if (item->isEnabled())
            Choose(menu, item);
        else
            menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(Lines(), lines);

        // Pasting the copied number back reads the same number.
        if (item->isEnabled()) {
            QVERIFY(Play(Form(), {Key(Qt::Key_Escape), Key(Qt::Key_V)}));
            QCOMPARE(QString::fromStdString(Form().Engine().State().EntryText),
                     QStringLiteral("225.00"));
        }
    }

    // R without Ctrl, and Ctrl with Alt, copy nothing; C and Ctrl+C still copy the number being
    // typed, after "=" the second one; Ctrl may be let go before the R.
    void resultKeys_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("copied");
        QTest::newRow("R") << "R"
                           << "before";
        QTest::newRow("Ctrl+Alt+R") << "Ctrl+Alt+R"
                                    << "before";
        QTest::newRow("C") << "C"
                           << "150";
        QTest::newRow("Ctrl+C") << "Ctrl+C"
                                << "150";
        QTest::newRow("Ctrl+R, Ctrl let go first") << "Ctrl up first"
                                                   << "225,00";
    }
    void resultKeys() {
        QFETCH(QString, how);
        QFETCH(QString, copied);
        QVERIFY(Play(Form(), Stage3()));
        QWidget* target = KeyboardTarget(Form());
        if (how == "R") QTest::keyClick(target, Qt::Key_R);
        if (how == "Ctrl+Alt+R")
            QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
        if (how == "C") QTest::keyClick(target, Qt::Key_C);
        if (how == "Ctrl+C") QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        if (how == "Ctrl up first") {
            QTest::keyPress(target, Qt::Key_Control);
            QTest::keyPress(target, Qt::Key_R, Qt::ControlModifier);
            QTest::keyRelease(KeyboardTarget(Form()), Qt::Key_Control);
            QTest::keyRelease(KeyboardTarget(Form()), Qt::Key_R);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(Line(3), QStringLiteral("=225,00р"));
    }

    // The menu's items in order, and which are offered at each stage.
    void menuOrderAndEnabling_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("enabled");  // per item, separators left out: + enabled, - not
        // The clipboard holds no digit, so paste is never offered here.
        QTest::newRow("stage 1, nothing typed") << kStage1 << "---++";
        QTest::newRow("stage 1, a number typed") << Typed("5") << "-+-++";
        QTest::newRow("stage 2") << Stage2() << "---++";
        QTest::newRow("stage 3") << Stage3() << "-++++";
    }
    void menuOrderAndEnabling() {
        QFETCH(Steps, steps);
        QFETCH(QString, enabled);
        QVERIFY(Play(Form(), steps));
        QMenu* menu = OpenMenuByMouse();
        QVERIFY(menu);
        QStringList items;
        QString offered;
        for (QAction* action : menu->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator()) offered += action->isEnabled() ? '+' : '-';
        }
        QCOMPARE(items, (QStringList{"Вставить значение из буфера", "&Скопировать в буфер",
                                     "Скопировать результат", "-", "Поверх всех окон", "-",
                                     "О программе"}));
        QCOMPARE(offered, enabled);
        QCOMPARE(Item("CopyResult")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(Item("StayOnTop")->isCheckable());
        QVERIFY(Item("StayOnTop")->isVisible());
        QVERIFY(!Item("StayOnTop")->isChecked());
        menu->close();
    }

    // The Menu key and Shift+F10 open the menu on their release, at the check box, after the
    // release has reached the engine; the platform's own request at the press opens nothing more.
    void menuFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("lastKey");
        QTest::newRow("Menu") << int{Qt::Key_Menu} << int{Qt::NoModifier} << 93;
        // Shift goes up after F10, into the window behind the open menu.
        QTest::newRow("Shift+F10") << int{Qt::Key_F10} << int{Qt::ShiftModifier} << 16;
    }
    void menuFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, lastKey);
        QVERIFY(Play(Form(), Typed("5") << Stage2()));
        QWidget* target = KeyboardTarget(Form());
        QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, target->mapToGlobal(QPoint()));
        QApplication::sendEvent(target, &request);
        QVERIFY(!QApplication::activePopupWidget());

        QTest::keyPress(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyRelease(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("PopupMenu1"));
        QCOMPARE(int{Form().Engine().State().LastKey}, lastKey);
        QWidget* checkBox = Control("CheckBox1");
        QCOMPARE(menu->pos(), checkBox->mapToGlobal(QPoint(0, checkBox->height())));
        QVERIFY(!Item("CopyResult")->isEnabled());
        menu->close();
    }

    // "Поверх всех окон" keeps the window above the others while it is ticked; the window stays
    // shown, as it was, and the calculator does not notice.
    void stayOnTop() {
        QVERIFY(Play(Form(), Typed("12")));
        QWindow* window = Form().windowHandle();
        const QString engine = EngineOf(Form());
        for (const bool above : {true, false}) {
            QMenu* menu = OpenMenuByMouse();
            QVERIFY(menu);
            Choose(menu, Item("StayOnTop"));
            QCOMPARE(Item("StayOnTop")->isChecked(), above);
            QCOMPARE(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint), above);
            QCOMPARE(Form().windowHandle(), window);  // not created anew
            QCOMPARE(window->flags().testFlag(Qt::WindowStaysOnTopHint), above);
            QVERIFY(Form().isVisible());
            QVERIFY(window->flags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!window->flags().testFlag(Qt::WindowMaximizeButtonHint));
            QCOMPARE(EngineOf(Form()), engine);
        }
    }
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
