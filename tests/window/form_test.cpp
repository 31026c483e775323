// The main window under the offscreen platform: its design picture, whole calculations by mouse
// and keyboard, the keyboard's special keys, the clipboard, the context menu, a fault and the
// about box, each through the real widgets and the real engine.
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <string>
#include <type_traits>

#include "about.h"
#include "input_steps.h"
#include "tambrit.h"
#include "tambrit/calc_state_fields.h"
#include "widgets/bevel_panel.h"
#include "window_fixture.h"

using tambrit::window::BevelPanel;
using tambrit::window::TAboutBox;

namespace {

const QString kTime = QStringLiteral("`");

// The road of one calculation: 1.45 + 0.30 = 2.15, all in time.
const QStringList kRoadLines = {"1,45`", "+ 0,30`", "=2,15`", "время", "+ время", "= время"};

// The decimal part of a time is minutes: 45 + 30 = 75 minutes carry one hour, which is why the sum
// is 2,15 and not 1,75. Button11 is the decimal comma, Button10 the zero, Button15 the plus and
// Button16 the equals key.
Steps RoadByMouse() {
    return {Click("Button1"),  Click("Button11"), Click("Button4"),  Click("Button5"),
            Click("Button15"), Click("Button10"), Click("Button11"), Click("Button3"),
            Click("Button10"), Click("Button16")};
}

// Typed gives a list of steps and each << appends to it, so the order of the chain is the order of
// the keys. The point typed here and the comma clicked in RoadByMouse must lead to the same lines.
Steps RoadByKeys() {
    return Typed("1.45") << Keypad(Qt::Key_Plus) << Typed("0.30") << Key(Qt::Key_Return);
}

// Every field of the calculator's state, for comparing before and after.
QString Describe(const tambrit::CalcState& s, bool withLastKey = true) {
    // The result is one line of name=value pairs, so a failed comparison prints which field has
    // changed.
    QString text;
    tambrit::ForEachStateField([&](const auto& field) {
        // A key that opens or closes the about box leaves its code in LastKey, so a caller that
        // compares the state across such a key has this field left out.
        if (!withLastKey && field.name == "LastKey") return;
        const auto& value = s.*field.member;
        QString shown;
        // Strings are quoted so that an empty one, or one that ends in a blank, can be told from
        // its neighbours. Doubles get 17 significant digits, enough to tell any two different
        // values apart; what remains is shown as an unsigned number.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            shown = QLatin1Char('\'') + QString::fromStdString(value) + QLatin1Char('\'');
        else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
            shown = QString::number(value, 'g', 17);
        else
            shown = QString::number(static_cast<qulonglong>(value));
        // The name is passed with its length, so it need not end in a null character.
        text += QString::fromLatin1(field.name.data(), qsizetype(field.name.size())) +
                QLatin1Char('=') + shown + QLatin1Char(' ');
    });
    return text;
}

}  // namespace

// QObject has to stay the first base, because moc requires it. The fixture is a private base: its
// window is started in init() and ended in cleanup(), so no data row sees the entry or the
// selectors of the row before.
class FormTest : public QObject, WindowFixture<> {
    Q_OBJECT

  private:
    // Tests read the engine's state for what the window does not show directly, such as LastKey,
    // Stage and the whole EntryText.
    const tambrit::CalcState& State() const { return Form().Engine().State(); }
    // Gives the empty string when no widget of the application has the focus, so a comparison with
    // "CheckBox1" then fails instead of crashing.
    QString FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // The place in the string is the button's number, not its place on the screen. "-x-oo-o" means
    // that RadioButton2 is checked, 4, 5 and 7 can be chosen, and 1, 3 and 6 are greyed.
    QString Selectors() const {  // per radio button: "x" checked, "o" enabled, "-" disabled
        QString marks;
        for (int n = 1; n <= 7; ++n) {
            auto* radio = Control<QRadioButton>(QStringLiteral("RadioButton%1").arg(n));
            // A capital X is kept apart from x because a greyed button can stay checked: after a
            // result the string is "X------".
            marks += radio->isChecked() ? (radio->isEnabled() ? 'x' : 'X')
                                        : (radio->isEnabled() ? 'o' : '-');
        }
        return marks;
    }
    // A right click: the platform turns it into a context-menu event for the control under the
    // mouse, which the control passes up to its parents. The pointer is moved there first, as a
    // real click's is: a menu that opens while the toolkit has never seen the pointer takes the
    // first click on one of its items for the click that opened it, and closes on it (Qt 6.8;
    // Qt 6.4 triggers the item).
    QMenu* OpenMenuOn(QWidget* control) {
        // The same centre point serves for the pointer and for the event, once in the control's
        // own coordinates and once on the screen.
        const QPoint pos = control->rect().center();
        QTest::mouseMove(control, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, control->mapToGlobal(pos));
        // sendEvent returns after the event has been handled, so the menu must be up by then. If
        // no popup is open, or it is not a QMenu, the result is null, which callers check with
        // QVERIFY or pass straight to Choose.
        QApplication::sendEvent(control, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The item is named by the object name of its action, not by its caption. The click goes
    // through the menu's own mouse handling, so a chosen action runs before this returns; for "N1"
    // that means not until the about box has closed.
    void Choose(QMenu* menu, const char* item) {
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(item));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

  private slots:
    // QTest calls this before every test function and again for each data row. The clipboard
    // belongs to the whole process, so text left by an earlier row would otherwise decide whether
    // paste is offered in the next.
    void init() {
        QGuiApplication::clipboard()->clear();
        Start();
    }

    // QTest runs this after a failed row too, so a failure does not leave its window behind for
    // the next row.
    void cleanup() { Finish(); }

    void designPictureBeforeTheFirstKey() {
        QCOMPARE(Form().windowTitle(), QStringLiteral("Тамбрит"));
        // Lines() gives the three display lines first and then the three quantity names, the same
        // order as kRoadLines.
        QCOMPARE(Lines(), (QStringList{kTime, "", "", "время", "", ""}));
        QCOMPARE(Selectors(), QStringLiteral("xoooooo"));
        QStringList captions;
        for (int n = 1; n <= 7; ++n)
            captions << Control<QRadioButton>(QStringLiteral("RadioButton%1").arg(n))->text();
        // "Сумма" is only the starting caption of the second button; it reads "Тариф" while a
        // tariff is expected, which selectors() checks.
        QCOMPARE(captions, (QStringList{"Время", "Сумма", "Топливо", "Расход", "Скорость",
                                        "Расстояние", "Число"}));
        QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
        // Being the default button is what lets Enter click "=" while the focus is on a control
        // that is not a push button.
        QVERIFY(Control<QPushButton>("Button16")->isDefault());
        QVERIFY(!Control<QStatusBar>("StatusBar1")->findChild<QLabel*>()->text().isEmpty());
    }

    void windowFrame() {
        // The height follows from the status bar, which starts at 224 and is 19 high: 224 + 19 =
        // 243.
        QCOMPARE(Form().size(), QSize(312, 243));
        // Equal smallest and largest sizes are what keep the user from resizing the window.
        QCOMPARE(Form().minimumSize(), Form().maximumSize());
        const Qt::WindowFlags flags = Form().windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!Form().windowIcon().isNull());
    }

    // Place and look of every control; positions inside a panel are taken in its client area.
    void controls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        // The place is relative to the parent named in the row. For a child of a panel it starts
        // inside the bevel, so controls() has to subtract the panel's client origin from the
        // widget's geometry.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("sizing");  // fixed, text (sized to it), height (fits the font)
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("red");
        // The values are streamed in the order in which the columns were added; a new column needs
        // its value at the same place here. The row's name is also the object name by which
        // controls() finds the widget.
        auto row = [](const char* name, const char* kind, const char* parent, QRect place,
                      const char* sizing, const QString& caption, int px, bool bold, bool red) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << place
                                << QString::fromLatin1(sizing) << caption << px << bold << red;
        };
        // A label sized to its text depends on the font of the machine, so for the "text" rows the
        // width and height given here are not compared, only the top left corner.
        row("Label4", "QLabel", "Form1", {9, 9, 46, 16}, "text", "время", 13, true, false);
        row("Label5", "QLabel", "Form1", {1, 25, 5, 16}, "text", "", 13, true, false);
        row("Label6", "QLabel", "Form1", {1, 41, 5, 16}, "text", "", 13, true, false);
        row("Panel1", "tambrit::window::BevelPanel", "Form1", {96, 0, 209, 63}, "fixed", "", 11,
            false, false);
        // The three display lines are 19 pixels high and follow each other without a gap at 1, 20
        // and 39, ending at 58 inside the 63 pixels of the panel.
        row("Label1", "QLabel", "Panel1", {1, 1, 203, 19}, "fixed", kTime, 13, true, false);
        row("Label2", "QLabel", "Panel1", {1, 20, 203, 19}, "fixed", "", 13, true, false);
        row("Label3", "QLabel", "Panel1", {1, 39, 203, 19}, "fixed", "", 13, true, false);
        row("StatusBar1", "QStatusBar", "Form1", {0, 224, 312, 19}, "fixed", "", 11, false, false);
        row("Panel2", "tambrit::window::BevelPanel", "Form1", {8, 72, 297, 153}, "fixed", "", 11,
            false, false);
        row("Label7", "QLabel", "Panel2", {122, 126, 58, 13}, "height", "округление", 11, false,
            false);
        // The table must stay in the order of the button numbers, because the loop below derives
        // colour and font size from the index. Button10 is 57 wide so that it reaches from 40 to
        // 97, the right edge of Button3 (72 + 25).
        const struct {
            const char* name;
            QRect place;
            const char* caption;
        } buttons[] = {
            {"Button1", {8, 8, 25, 25}, "1"},        {"Button2", {40, 8, 25, 25}, "2"},
            {"Button3", {72, 8, 25, 25}, "3"},       {"Button4", {8, 42, 25, 25}, "4"},
            {"Button5", {40, 42, 25, 25}, "5"},      {"Button6", {72, 42, 25, 25}, "6"},
            {"Button7", {8, 78, 25, 25}, "7"},       {"Button8", {40, 78, 25, 25}, "8"},
            {"Button9", {8, 112, 25, 25}, "9"},      {"Button10", {40, 112, 57, 25}, "0"},
            {"Button11", {72, 78, 25, 25}, ","},     {"Button12", {152, 42, 41, 25}, "/"},
            {"Button13", {152, 8, 41, 25}, "*"},     {"Button14", {105, 8, 41, 25}, "-"},
            {"Button15", {105, 42, 41, 25}, "+"},    {"Button16", {104, 78, 89, 25}, "="},
            {"Button17", {200, 8, 41, 25}, "Стир."}, {"Button18", {248, 8, 41, 25}, "Очис."},
        };
        for (int i = 0; i < 18; ++i) {
            // The index starts at 0, so i >= 11 means Button12 and up: the operators, "=" and the
            // two erasing keys. From i >= 16, Button17 and Button18, the longer captions use the
            // smaller 11 pixel font.
            const bool red = i >= 11;
            const int px = i >= 16 ? 11 : 13;
            row(buttons[i].name, "QPushButton", "Panel2", buttons[i].place, "fixed",
                QString::fromUtf8(buttons[i].caption), px, true, red);
        }
        // The numbers do not follow the screen. From top to bottom the buttons are 1, 5, 6, 7, 2,
        // 3, 4, at steps of 16 pixels; as each is 17 high, neighbours share one pixel row.
        row("RadioButton1", "tambrit::window::EngineRadioButton", "Panel2", {209, 35, 75, 17},
            "fixed", "Время", 11, false, false);
        row("RadioButton2", "tambrit::window::EngineRadioButton", "Panel2", {209, 99, 65, 17},
            "fixed", "Сумма", 11, false, false);
        row("RadioButton3", "tambrit::window::EngineRadioButton", "Panel2", {209, 115, 65, 17},
            "fixed", "Топливо", 11, false, false);
        row("RadioButton4", "tambrit::window::EngineRadioButton", "Panel2", {209, 131, 65, 17},
            "fixed", "Расход", 11, false, false);
        row("RadioButton5", "tambrit::window::EngineRadioButton", "Panel2", {209, 51, 80, 17},
            "fixed", "Скорость", 11, false, false);
        row("RadioButton6", "tambrit::window::EngineRadioButton", "Panel2", {209, 67, 80, 17},
            "fixed", "Расстояние", 11, false, false);
        row("RadioButton7", "tambrit::window::EngineRadioButton", "Panel2", {209, 83, 75, 17},
            "fixed", "Число", 11, false, false);
        row("CheckBox1", "QCheckBox", "Panel2", {104, 108, 81, 21}, "fixed", "пошаговое", 11, false,
            false);
    }
    void controls() {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, sizing);
        QFETCH(QString, caption);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(bool, red);
        QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        // The class name is compared whole, with its namespace, so a plain QRadioButton in place
        // of EngineRadioButton fails even though it would look the same.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QRect actual = control->geometry();
        // Qt measures geometry from the panel's outer corner, the table from inside its bevel. For
        // a child of the form itself the cast gives null and nothing is shifted.
        if (auto* panel = qobject_cast<BevelPanel*>(control->parentWidget()))
            actual.translate(-panel->ClientOrigin());
        QCOMPARE(actual.topLeft(), place.topLeft());
        // "fixed" pins both width and height, "height" pins the width and lets the font make the
        // label taller but not lower, and "text" pins neither.
        if (sizing != "text") QCOMPARE(actual.width(), place.width());
        if (sizing == "fixed") QCOMPARE(actual.height(), place.height());
        if (sizing == "height") QVERIFY(actual.height() >= place.height());
        // Panels and the status bar have no caption of this kind, so for them the caption column
        // is not compared.
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        QCOMPARE(control->font().pixelSize(), pixelHeight);
        QCOMPARE(control->font().bold(), bold);
        // The two sides are compared as truth values, so a control that should not be red fails
        // when it is, just as a red one fails when it is not.
        QCOMPARE(control->palette().color(QPalette::ButtonText) == QColor(Qt::red), red);
    }

    // Right alignment keeps the unit marks of the three lines under each other.
    void displayLinesAreRightAligned() {
        for (int n = 1; n <= 3; ++n)
            QVERIFY(Control<QLabel>(QStringLiteral("Label%1").arg(n))->alignment() &
                    Qt::AlignRight);
    }

    void tabOrder() {
        const QStringList expected = {
            "Button1",      "Button2",      "Button3",   "Button4",  "Button10",     "Button9",
            "Button8",      "Button7",      "Button6",   "Button5",  "Button11",     "Button12",
            "Button13",     "Button14",     "Button15",  "Button16", "RadioButton1", "RadioButton2",
            "RadioButton3", "RadioButton4", "CheckBox1", "Button17", "Button18",     "RadioButton5",
            "RadioButton6", "RadioButton7"};
        QStringList chain;
        // The focus chain is a ring that also holds widgets such as panels and labels. The walk
        // starts at Button1, skips names that are not expected and ends when it is back at the
        // start, so each of the 26 controls must turn up once and in this order.
        QWidget* first = Control("Button1");
        QWidget* w = first;
        do {
            if (expected.contains(w->objectName())) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        QCOMPARE(chain, expected);
    }

    void calculation_data() {
        // Each row gives the steps and all six lines that must be on the window after them, the
        // quantity names included.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("road by mouse") << RoadByMouse() << kRoadLines;
        QTest::newRow("road by keys") << RoadByKeys() << kRoadLines;
        // The first number uses the keypad's point and the second its comma, to show that both
        // count as the decimal separator.
        QTest::newRow("road on the keypad")
            << Steps{Keypad(Qt::Key_1),     Keypad(Qt::Key_Period), Keypad(Qt::Key_4),
                     Keypad(Qt::Key_5),     Keypad(Qt::Key_Plus),   Keypad(Qt::Key_0),
                     Keypad(Qt::Key_Comma), Keypad(Qt::Key_3),      Keypad(Qt::Key_0),
                     Keypad(Qt::Key_Enter)}
            << kRoadLines;
        // Without native codes (QTest's keys) the typed character counts as well.
        QTest::newRow("Shift+8 (*) multiplies")
            << (Typed("2") << Key(Qt::Key_Asterisk, Qt::ShiftModifier) << Typed("3")
                           << Key(Qt::Key_Return))
            << QStringList{"2,00`", "* 3,00р/ч", "=6,00р", "время", "* тариф", "= сумма"};
        // The plus operator leaves the second operand a time, so the plain 4 is shown as 4,00 with
        // the time mark.
        QTest::newRow("Shift with = (+) adds")
            << (Typed("4") << Key(Qt::Key_Plus, Qt::ShiftModifier) << Typed("4")
                           << Key(Qt::Key_Return))
            << QStringList{"4,00`", "+ 4,00`", "=8,00`", "время", "+ время", "= время"};
        QTest::newRow("main-row - subtracts")
            << (Typed("7") << Key(Qt::Key_Minus) << Typed("2") << Key(Qt::Key_Return))
            << QStringList{"7,00`", "- 2,00`", "=5,00`", "время", "- время", "= время"};
        // After a time and "/", the preset second quantity is a plain number, so 3 is shown
        // without decimals and the result is again a time.
        QTest::newRow("main-row / divides")
            << (Typed("9") << Key(Qt::Key_Slash) << Typed("3") << Key(Qt::Key_Return))
            << QStringList{"9,00`", "/ 3 ", "=3,00`", "время", "/ число", "= время"};
        // End and Home are the keypad's 1 and 7 without Num Lock and must type nothing. The line
        // keeps the point as typed, because the entry is still open; the comma appears once an
        // operator or "=" closes it.
        QTest::newRow("Num Lock off: keypad digits move, keypad decimal is a point")
            << (Typed("1") << Keypad(Qt::Key_Delete) << Keypad(Qt::Key_End) << Keypad(Qt::Key_Home)
                           << Typed("5"))
            << QStringList{"1.5`", "", "", "время", "", ""};
        // Escape empties the entry but leaves the selector on "число". The line is then one blank
        // and not empty, since a blank is the unit mark of a plain number.
        QTest::newRow("Backspace erases, Escape clears")
            << (Typed("12") << Key(Qt::Key_Backspace) << Click("RadioButton7") << Typed("3")
                            << Key(Qt::Key_Escape))
            << QStringList{" ", "", "", "число", "", ""};
        // 1.30 is one hour and thirty minutes, so 1.5 hours at 150 an hour make 225,00.
        QTest::newRow("time times tariff, the selector preset by the operator")
            << (Typed("1.30") << Keypad(Qt::Key_Asterisk) << Typed("150") << Key(Qt::Key_Return))
            << QStringList{"1,30`", "* 150,00р/ч", "=225,00р", "время", "* тариф", "= сумма"};
    }
    void calculation() {
        QFETCH(Steps, steps);
        QFETCH(QStringList, lines);
        // Play reports whether the steps could be carried out, so a row that cannot find its
        // control fails here and not with a puzzling difference in the lines.
        QVERIFY(Play(Form(), steps));
        QCOMPARE(Lines(), lines);
        // Faults are collected by the fake desktop instead of being shown; a row can have the
        // right lines and still fail because of one.
        QVERIFY(Desktop().faults.isEmpty());
    }

    // The radio buttons show the engine's choice: a click asks the engine, which may select
    // another button through its cascade.
    void selectors_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("selectors");  // x checked, o enabled, - disabled, X both
        QTest::addColumn<QString>("caption2");
        // The starting picture is a row of its own, so that the following rows can be read as
        // changes against it.
        QTest::newRow("design") << Steps{} << "xoooooo"
                                << "Сумма";
        QTest::newRow("click Число") << Steps{Click("RadioButton7")} << "oooooox"
                                     << "Сумма";
        QTest::newRow("click the selected button again")
            << Steps{Click("RadioButton7"), Click("RadioButton7")} << "oooooox"
            << "Сумма";
        // The operator alone changes the selectors, before a second operand is typed: it selects
        // button 2, turns its caption to "Тариф" and greys 1, 3 and 6.
        QTest::newRow("time times: tariff expected")
            << (Typed("1") << Keypad(Qt::Key_Asterisk)) << "-x-oo-o"
            << "Тариф";
        QTest::newRow("a disabled button ignores the click")
            << (Typed("1") << Keypad(Qt::Key_Asterisk) << Click("RadioButton1")) << "-x-oo-o"
            << "Тариф";
        // The click goes to RadioButton5, yet button 2 ends up checked: dividing money by a speed
        // makes the engine take the money as a tariff. A widget that simply checked itself would
        // show "o---x--" or similar.
        QTest::newRow("money divided, speed chosen, tariff selected by the cascade")
            << (Steps{Click("RadioButton2")} << Typed("100") << Keypad(Qt::Key_Slash)
                                             << Click("RadioButton5"))
            << "ox--o--"
            << "Тариф";
        // The checked button 1 is the time chosen for the second operand; greying must not uncheck
        // it.
        QTest::newRow("result shown: all greyed, the last choice kept")
            << RoadByMouse() << "X------"
            << "Сумма";
    }
    void selectors() {
        QFETCH(Steps, steps);
        QFETCH(QString, selectors);
        QFETCH(QString, caption2);
        QVERIFY(Play(Form(), steps));
        QCOMPARE(Selectors(), selectors);
        // The caption is checked as well, since the same button stands for a sum or a tariff and
        // its mark alone does not tell which.
        QCOMPARE(Control<QRadioButton>("RadioButton2")->text(), caption2);
    }

    // Enter clicks "=" (187) as it goes down unless a push button has the focus, which it clicks
    // instead; its release delivers 13 and the focus returns to the check box.
    void enterKey_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("display");
        // This is the code of the last key that went up, so with Ctrl+Enter it is 17 for Ctrl and
        // not 13 for Enter.
        QTest::addColumn<int>("lastKey");
        QTest::newRow("Enter on the check box is =")
            << (Typed("5") << Keypad(Qt::Key_Plus) << Typed("3") << Key(Qt::Key_Return))
            << QStringList{"5,00`", "+ 3,00`", "=8,00`"} << 13;
        // The mouse click leaves the focus on Button5, so Enter types a second 5. Only the release
        // of Enter moves the focus to the check box.
        QTest::newRow("Enter after clicking 5 clicks 5 again")
            << Steps{Click("Button5"), Key(Qt::Key_Return)} << QStringList{"55`", "", ""} << 13;
        QTest::newRow("Enter after clicking = clicks = again: the result is recalled")
            << (Typed("5") << Keypad(Qt::Key_Plus) << Typed("3") << Click("Button16")
                           << Key(Qt::Key_Return))
            << QStringList{"8.00`", "", ""} << 13;
        // Ctrl goes up last, and its release is one more (idle) key.
        QTest::newRow("Ctrl+Enter clicks nothing; its release is equals")
            << (Typed("5") << Keypad(Qt::Key_Plus) << Typed("3")
                           << Key(Qt::Key_Return, Qt::ControlModifier))
            << QStringList{"5,00`", "+ 3,00`", "=8,00`"} << 17;
    }
    void enterKey() {
        QFETCH(Steps, steps);
        QFETCH(QStringList, display);
        QFETCH(int, lastKey);
        QVERIFY(Play(Form(), steps));
        // Only the three display lines are compared; the quantity names are covered by
        // calculation().
        QCOMPARE(Lines().mid(0, 3), display);
        QCOMPARE(State().LastKey, lastKey);
        QCOMPARE(FocusName(), QStringLiteral("CheckBox1"));
    }

    void spacePressesNothing_data() {
        QTest::addColumn<Steps>("steps");
        QTest::newRow("on a clicked push button") << Steps{Click("Button5"), Key(Qt::Key_Space)};
        // The release of the first space moves the focus from the button to the check box, so the
        // second space reaches the check box itself, which Qt would normally toggle.
        QTest::newRow("on the check box")
            << Steps{Click("Button5"), Key(Qt::Key_Space), Key(Qt::Key_Space)};
    }
    void spacePressesNothing() {
        QFETCH(Steps, steps);
        QVERIFY(Play(Form(), steps));
        // Qt clicks a focused push button on space. If that got through, the line would read 55
        // and not 5.
        QCOMPARE(Line(1), QStringLiteral("5`"));
        QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
        // The widget and the engine's copy of the option are checked separately, because one could
        // change without the other.
        QVERIFY(!Form().Engine().Controls().CheckBox1);
        // The space is still delivered to the engine as key 32; it just has no effect on the
        // entry.
        QCOMPARE(State().LastKey, 32);
        QCOMPARE(FocusName(), QStringLiteral("CheckBox1"));
    }

    void tabAndArrowsReturnTheFocusToTheCheckBox_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("lastKey");
        QTest::newRow("Tab") << Steps{Click("Button5"), Key(Qt::Key_Tab)} << 9;
        QTest::newRow("Right") << Steps{Click("Button5"), Key(Qt::Key_Right)} << 39;
        // In Qt an arrow key on a radio button moves the choice to a neighbour. That would change
        // the quantity name in the lines, so the comparison of lines shows that it did not happen.
        QTest::newRow("Up") << Steps{Click("RadioButton5"), Key(Qt::Key_Up)} << 38;
    }
    void tabAndArrowsReturnTheFocusToTheCheckBox() {
        QFETCH(Steps, steps);
        QFETCH(int, lastKey);
        // The first step of each row is the click that sets the scene, and the rest is the key
        // under test. A row that needs a longer preparation cannot just put more steps in front,
        // as only one is played before the lines are noted.
        QVERIFY(Play(Form(), steps.mid(0, 1)));
        const QStringList before = Lines();
        QVERIFY(Play(Form(), steps.mid(1)));
        QCOMPARE(Lines(), before);
        QCOMPARE(State().LastKey, lastKey);
        QCOMPARE(FocusName(), QStringLiteral("CheckBox1"));
    }

    // A held key repeats its press; the repeated releases that some platforms send with each
    // repeat are not releases of the key, so it types once.
    void heldKeyIsReleasedOnce() {
        QWidget* target = KeyboardTarget(Form());
        // The events are built by hand because the repeat flag has to be set on chosen presses and
        // releases.
        auto send = [target](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), repeat);
            QApplication::sendEvent(target, &event);
        };
        send(QEvent::KeyPress, false);
        // With the last one there are four releases in all. A window that counted the repeated
        // ones would show 5555.
        for (int i = 0; i < 3; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(Line(1), QStringLiteral("5`"));
    }

    void checkBoxIsTheSteppedRoundingOption() {
        // The mouse is used on the real check box and the result read from the engine, so the test
        // covers the path from the widget to the engine in both directions, on and off.
        QTest::mouseClick(Control("CheckBox1"), Qt::LeftButton);
        QVERIFY(Form().Engine().Controls().CheckBox1);
        QTest::mouseClick(Control("CheckBox1"), Qt::LeftButton);
        QVERIFY(!Form().Engine().Controls().CheckBox1);
    }

    // C copies and V pastes on release, with or without Ctrl, whatever the layout.
    void clipboardKeys_data() {
        // "before" and "after" are the text of the clipboard around the steps, and "line1" is what
        // the entry shows at the end. A paste must leave the clipboard as it was.
        QTest::addColumn<QString>("before");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("line1");
        QTest::newRow("C copies") << "" << (Typed("12") << Key(Qt::Key_C)) << "12"
                                  << "12`";
        QTest::newRow("Ctrl+C copies")
            << "" << (Typed("12") << Key(Qt::Key_C, Qt::ControlModifier)) << "12"
            << "12`";
        // The comma of the pasted text becomes the point that an open entry uses, while the
        // clipboard keeps its comma.
        QTest::newRow("V pastes") << "7,5" << Steps{Key(Qt::Key_V)} << "7,5"
                                  << "7.5`";
        QTest::newRow("Ctrl+V pastes")
            << "7,5" << Steps{Key(Qt::Key_V, Qt::ControlModifier)} << "7,5"
            << "7.5`";
        // The character is the Cyrillic letter that sits on the C key, not a Latin C. With no
        // native code to tell the physical key, the character itself has to be recognised.
        QTest::newRow("Russian С without native codes copies")
            << "" << (Typed("12") << CharacterKey(0x0421, "с")) << "12"
            << "12`";
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // The Russian layout as X11 and Wayland deliver it: Cyrillic characters with the xkb
        // keycodes of the digit row, of C (evdev 46) and of V (evdev 47).
        QTest::newRow("Russian layout: digits type, the C key (С) copies")
            << ""
            << Steps{XkbKey(Qt::Key_1, "1", 10), XkbKey(Qt::Key_2, "2", 11),
                     XkbKey(0x0421, "с", 54)}
            << "12"
            << "12`";
        // An xkb keycode is the evdev code plus 8, so the V key, evdev 47, arrives as 55 and the C
        // key of the row above, 46, as 54.
        QTest::newRow("Russian layout: Ctrl with the V key (М) pastes")
            << "7,5" << Steps{XkbKey(0x041C, "м", 55, Qt::ControlModifier)} << "7,5"
            << "7.5`";
#endif
    }
    void clipboardKeys() {
        QFETCH(QString, before);
        QFETCH(Steps, steps);
        QFETCH(QString, after);
        QFETCH(QString, line1);
        // The text is set for the copying rows too, where it is empty, so that what is found
        // afterwards can only come from the copy.
        QGuiApplication::clipboard()->setText(before);
        QVERIFY(Play(Form(), steps));
        QCOMPARE(QGuiApplication::clipboard()->text(), after);
        QCOMPARE(Line(1), line1);
    }

    void contextMenuOnEveryControl_data() {
        // The rows take controls at different depths, from the form itself to children of both
        // panels, since the event has to travel up from each of them.
        QTest::addColumn<QString>("control");
        for (const char* name : {"Form1", "Panel1", "Label1", "Label4", "Panel2", "Label7",
                                 "Button1", "Button16", "RadioButton3", "CheckBox1", "StatusBar1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void contextMenuOnEveryControl() {
        QFETCH(QString, control);
        // The form is not one of its own children, so it is taken directly and not looked up by
        // name.
        QWidget* widget = control == "Form1" ? &Form() : Control(control);
        QVERIFY(widget);
        QMenu* menu = OpenMenuOn(widget);
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("PopupMenu1"));
        QStringList items;
        // A separator has no text of its own to compare, so it is written as "-" to check its
        // place. The captions are compared with their "&", which marks the shortcut letter.
        for (QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList{"Вставить значение из буфера", "&Скопировать в буфер",
                                     "Скопировать результат", "-", "Поверх всех окон", "-",
                                     "О программе"}));
        // An open popup would remain the active one and take the input of what follows.
        menu->close();
    }

    // A real right click, through the window as the platform delivers it, opens the menu also on
    // a disabled control (the radio buttons the stage does not offer), which takes no mouse events.
    void rightClickOpensTheMenuEverywhere_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Steps>("before");
        QTest::newRow("enabled radio button") << "RadioButton1" << Steps{};
        // Multiplying a time greys RadioButton1, as the "-x-oo-o" row of the selectors shows; no
        // mouse click is needed to get there.
        QTest::newRow("disabled radio button")
            << "RadioButton1" << (Typed("1") << Keypad(Qt::Key_Asterisk));
        QTest::newRow("disabled radio button after a result") << "RadioButton7" << RoadByMouse();
        QTest::newRow("push button") << "Button16" << Steps{};
        QTest::newRow("display line") << "Label2" << Steps{};
    }
    void rightClickOpensTheMenuEverywhere() {
        QFETCH(QString, control);
        QFETCH(Steps, before);
        QVERIFY(Play(Form(), before));
        QWidget* widget = Control(control);
        // The row's name is part of the check: one that begins with "disabled" demands a greyed
        // control and all others an enabled one. A renamed row changes what is tested.
        QCOMPARE(widget->isEnabled(), !QByteArray(QTest::currentDataTag()).startsWith("disabled"));
        const QPoint pos = widget->mapTo(&Form(), widget->rect().center());
        // Makes sure that the point really hits the control and that nothing lies over it,
        // otherwise the menu could open for another widget.
        QCOMPARE(Form().childAt(pos), widget);
        // The press goes to the window handle and not to the widget, so Qt itself finds the target
        // as it does for a real mouse. An event sent straight to the widget would bypass that
        // search.
        QTest::mousePress(Form().windowHandle(), Qt::RightButton, {}, pos);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("PopupMenu1"));
        menu->close();
        // The release ends the press made above, so that no button counts as held down afterwards.
        QTest::mouseRelease(Form().windowHandle(), Qt::RightButton, {}, pos);
    }

    // Paste is offered when the clipboard's text holds a digit, copy when the entry is neither
    // empty nor "0".
    void contextMenuEnabling_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Steps>("entry");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("copy");
        // One digit anywhere in the text is enough to offer paste; letters around it do not
        // matter. Copy stays off because nothing has been typed.
        QTest::newRow("digit in text, no entry") << "abc1" << Steps{} << true << false;
        QTest::newRow("no digit, entry 0") << "abc" << Typed("0") << false << false;
        // The entry is judged by its text and not by its value: "0.0" and "00" are zero as numbers
        // but can be copied, and only a lone "0" cannot.
        QTest::newRow("empty clipboard, entry 0.0") << "" << Typed("0.0") << false << true;
        QTest::newRow("number, entry 00") << "12" << Typed("00") << true << true;
    }
    void contextMenuEnabling() {
        QFETCH(QString, clipboard);
        QFETCH(Steps, entry);
        QFETCH(bool, paste);
        QFETCH(bool, copy);
        QGuiApplication::clipboard()->setText(clipboard);
        QVERIFY(Play(Form(), entry));
        QMenu* menu = OpenMenuOn(Control("Panel2"));
        QVERIFY(menu);
        // N3 is the paste item and N2 the one that copies the entry.
        QCOMPARE(menu->findChild<QAction*>("N3")->isEnabled(), paste);
        QCOMPARE(menu->findChild<QAction*>("N2")->isEnabled(), copy);
        menu->close();
    }

    void contextMenuPastesAndCopiesThroughTheClipboard() {
        // The text has a decimal comma, one decimal too many for a time, and a word behind it, so
        // one paste covers all three.
        QGuiApplication::clipboard()->setText(QStringLiteral("12,345 руб."));
        Choose(OpenMenuOn(Control("Label1")), "N3");
        QCOMPARE(Line(1), QStringLiteral("12.34`"));  // two decimals for a time
        // Erasing one digit makes the entry differ from what was pasted, so the copy below cannot
        // pass just because the old text is still in the clipboard.
        QVERIFY(Play(Form(), {Key(Qt::Key_Backspace)}));
        Choose(OpenMenuOn(Control("Button3")), "N2");
        // The entry is copied without the time mark that the display adds, and with the point of
        // an open entry.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.3"));
    }

    // An entry of megabytes stays in the engine whole; the display line shows its end, and typing
    // on does not lay the whole text out again.
    void hugePasteShowsItsEnd() {
        // Four million digits are pasted and three typed after them, so the entry must hold
        // 4,000,003 characters while the line shows at most 1024.
        QGuiApplication::clipboard()->setText(QString(4'000'000, QLatin1Char('7')));
        QElapsedTimer timer;
        timer.start();
        Choose(OpenMenuOn(Control("Label1")), "N3");
        QVERIFY(Play(Form(), Typed("123")));
        // The limit is generous for a slow machine; laying out the whole text again for each typed
        // key is what it is meant to catch.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed()) + " ms"));
        QCOMPARE(State().EntryText.size(), std::size_t{4'000'003});
        // The end is checked with the typed 123 and the unit mark, as this is the part a user must
        // see while typing.
        QVERIFY(Line(1).endsWith(QStringLiteral("777123`")));
        QVERIFY(Line(1).size() <= 1024);
    }

    void divisionByZeroIsReportedAndTheWindowGoesOn() {
        QVERIFY(Play(Form(), Steps{Click("RadioButton7")} << Typed("5") << Keypad(Qt::Key_Slash)
                                                          << Typed("0") << Key(Qt::Key_Return)));
        // The size is checked before the first element is read, because QCOMPARE leaves the
        // function on failure and so keeps the index from going out of range.
        QCOMPARE(Desktop().faults.size(), 1);
        QCOMPARE(Desktop().faults[0].title, QStringLiteral("Тамбрит"));
        QCOMPARE(Desktop().faults[0].message, QStringLiteral("Floating point division by zero"));
        // The failed division leaves the calculation at the second operand with an empty result
        // line, so the user can go on from there.
        QCOMPARE(State().Stage, 2);
        QCOMPARE(Lines(), (QStringList{"5 ", "/ 0 ", "", "число", "/ число", ""}));

        // A digit releases the latch and is appended to the second operand; "=" then computes.
        QVERIFY(Play(Form(), Typed("2")));
        QCOMPARE(Line(2), QStringLiteral("/ 02 "));
        QVERIFY(Play(Form(), {Key(Qt::Key_Return)}));
        // The count is still 1, so the second "=" brought no new fault. The entry 02 is read as 2,
        // and 5 / 2 gives 2,5.
        QCOMPARE(Desktop().faults.size(), 1);
        QCOMPARE(Lines(), (QStringList{"5 ", "/ 2 ", "=2,5 ", "число", "/ число", "= число"}));
    }

    void decimalSeparatorFollowsTheRegionalSettings() {
        // The separator is set before the new form is made, so the window has the point from its
        // first line on.
        Desktop().separator = QStringLiteral(".");
        ShowNewForm();
        QVERIFY(Play(Form(), RoadByKeys()));
        QCOMPARE(Line(3), QStringLiteral("=2.15`"));

        // Changing the setting alone is not enough; the window learns of it through the
        // LocaleChange event sent next.
        Desktop().separator = QStringLiteral(",");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(&Form(), &change);
        QVERIFY(Play(Form(), {Keypad(Qt::Key_Plus)}));  // chains from the result: line 1 redrawn
        QCOMPARE(Line(1), QStringLiteral("2,15`"));
    }

    // F1's release and "О программе" open the about box modally; Escape leaves it open, and OK,
    // Enter or the close box close it with the calculator as it was.
    void aboutBox_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("closer");
        // Two ways to open and three ways to close give six rows, each with a fresh window.
        for (const char* closer : {"OK", "Enter", "close box"}) {
            QTest::newRow(qPrintable(QStringLiteral("F1, %1").arg(closer)))
                << false << QString::fromLatin1(closer);
            QTest::newRow(qPrintable(QStringLiteral("menu, %1").arg(closer)))
                << true << QString::fromLatin1(closer);
        }
    }
    void aboutBox() {
        QFETCH(bool, fromMenu);
        QFETCH(QString, closer);
        // The box lives on the stack of this test, so the form must let go of it through
        // SetAboutBox(nullptr) before the function ends.
        TAboutBox about(Desktop(), &Form());
        Form().SetAboutBox(&about);
        // The calculation is left half done, with an operator chosen and a second operand typed,
        // so that any key or click leaking through to the calculator would change something.
        QVERIFY(Play(Form(), Typed("1.3") << Keypad(Qt::Key_Plus) << Typed("2")));
        // LastKey is left out because the release of F1 is itself a key that the main window
        // records.
        const QString before = Describe(State(), false);
        const QStringList linesBefore = Lines();

        bool wasModal = false;
        bool openAfterEscape = false;
        // The menu is opened before the timer is started, so that the timer's function cannot run
        // while the menu is still being opened.
        QMenu* menu = fromMenu ? OpenMenuOn(Control("Label2")) : nullptr;
        // Opening the modal box blocks until it is closed, so what happens inside has to be queued
        // first; it then runs in the box's own event loop. The findings go into variables and are
        // checked later, since a QVERIFY that failed in here would only leave the lambda and the
        // box would stay open.
        QTimer::singleShot(0, &about, [&] {
            wasModal = QApplication::activeModalWidget() == &about;
            // Escape comes first and must do nothing, as the box has to be still there for the
            // closer of the row.
            QTest::keyClick(&about, Qt::Key_Escape);
            openAfterEscape = about.isVisible();
            if (closer == "OK")
                QTest::mouseClick(about.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            else if (closer == "Enter")
                QTest::keyPress(&about, Qt::Key_Return);  // its release comes to the main window
            else
                about.close();
        });
        if (fromMenu)
            Choose(menu, "N1");
        else
            QVERIFY(Play(Form(), {Key(Qt::Key_F1)}));

        QVERIFY(wasModal);
        QVERIFY(openAfterEscape);
        QVERIFY(!about.isVisible());
        QCOMPARE(Describe(State(), false), before);
        QCOMPARE(Lines(), linesBefore);
        if (!fromMenu) {
            // 112 is the code of F1. A box opened from the menu involves no key of the main
            // window, so there is nothing to check in that case.
            QCOMPARE(State().LastKey, 112);
            // The form's own focus widget is asked, not the application's, because the main window
            // may not be active again at this point.
            QCOMPARE(Form().focusWidget()->objectName(), QStringLiteral("CheckBox1"));
        }
        if (closer == "Enter") {
            // The release of Enter comes to the main window's focus, once the main window is active
            // again (the offscreen platform does not activate it back): 13, equals at stage 2.
            QWidget* focus = Form().focusWidget();
            // If the form has no focus widget, the form itself takes the key.
            QTest::keyRelease(focus ? focus : &Form(), Qt::Key_Return);
            QCOMPARE(State().LastKey, 13);
            // The entry 1.3 stands for one hour and thirty minutes, so with two hours added the
            // result is 3,30.
            QCOMPARE(Line(3), QStringLiteral("=3,30`"));
        }
        // Takes the pointer back while the box still exists, as the form outlives it until
        // cleanup().
        Form().SetAboutBox(nullptr);
    }
};

// Creates the application object and runs the private slots above. The moc output is included
// after it because a class with Q_OBJECT that is defined in a source file needs its generated code
// in the same file.
QTEST_MAIN(FormTest)
#include "form_test.moc"
