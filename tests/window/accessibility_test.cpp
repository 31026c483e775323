// The main window as a screen reader sees and works it, through the toolkit's accessibility
// interfaces: roles, names, states and descriptions, the selectors' group and their activation.
// The toolkit hands out its change events, such as the one for a new result, only while a screen
// reader is listening: screen_reader_test.py sees them over AT-SPI.
#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "input_steps.h"
#include "tambrit.h"
#include "window_fixture.h"

using tambrit::window::TForm1;

namespace {

// The toolkit creates the interface on demand and keeps it in its own cache, so callers must not
// delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

// Works the main window through the interfaces a screen reader uses and compares what they report
// with the window's own texts and the engine's state. Each test starts with a fresh window from
// Start(), brings it to the wanted state with Play() and then reads the interfaces. Selector() and
// Heard() serve most tests of the radio buttons: they turn seven sets of state flags into one
// short string, for the fixture's window or for a second one given as `form`.
class AccessibilityTest : public QObject, WindowFixture<> {
    Q_OBJECT

    QAccessibleInterface* Selector(int n, TForm1* form = nullptr) const {
        // Without a form the fixture's own window is meant; a form is passed to read a twin window
        // in the same way.
        return Accessible(ControlIn(form ? *form : Form(), QStringLiteral("RadioButton%1").arg(n)));
    }
    // Per selector as a screen reader hears it: x checked, o enabled, - disabled, X both.
    QString Heard(TForm1* form = nullptr) const {
        QString marks;
        // The marks follow the numbers in the buttons' names, not their order on the screen.
        // "-x-oo-o" means that 2 is checked, 1, 3 and 6 are disabled, and 4, 5 and 7 can still be
        // chosen.
        for (int n = 1; n <= 7; ++n) {
            const QAccessible::State state = Selector(n, form)->state();
            marks += state.checked ? (state.disabled ? 'X' : 'x') : (state.disabled ? '-' : 'o');
        }
        return marks;
    }

  private slots:
    void init() { Start(); }
    void cleanup() { Finish(); }

    void frameAndStatusBar() {
        QAccessibleInterface* frame = Accessible(&Form());
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Тамбрит"));
        auto* status = Control<QStatusBar>("StatusBar1");
        // The bar has to pass on the text of the label inside it, so that a reader hears the
        // message and not an unnamed bar.
        QCOMPARE(Accessible(status)->text(QAccessible::Name), status->findChild<QLabel*>()->text());
    }

    // Seven radio buttons in one group of their own, in the panel where the other controls are.
    void selectorsAreOneGroupOfRadioButtons() {
        // The group is reached from a selector upwards, as a reader does when it announces where
        // the focus is.
        QAccessibleInterface* group = Selector(1)->parent();
        QVERIFY(group);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->childCount(), 7);
        QStringList read;
        for (int i = 0; i < group->childCount(); ++i) {
            QAccessibleInterface* selector = group->child(i);
            QCOMPARE(selector->role(), QAccessible::RadioButton);
            QCOMPARE(selector->parent(), group);
            // child() and indexOfChild() have to be each other's inverse, and parent() has to lead
            // back to the same group; a reader that walks the tree relies on both directions.
            QCOMPARE(group->indexOfChild(selector), i);
            read << selector->text(QAccessible::Name);
        }
        // In the numbers of the buttons' names this order is 1, 5, 6, 7, 2, 3, 4, so children
        // listed by number would be read out in the wrong order.
        QCOMPARE(read, (QStringList{"Время", "Скорость", "Расстояние", "Число", "Сумма", "Топливо",
                                    "Расход"}));  // from the top down, as they stand
        QAccessibleInterface* panel = group->parent();
        QCOMPARE(panel, Accessible(Control("Panel2")));
        QVERIFY(panel->indexOfChild(group) >= 0);
        // The group has to be found from above as well as from below, or a reader coming down from
        // the panel would miss the selectors.
        QCOMPARE(panel->child(panel->indexOfChild(group)), group);
        int radios = 0, buttons = 0;
        for (int i = 0; i < panel->childCount(); ++i) {
            // Each comparison adds 1 or 0. The selectors must not appear as direct children of the
            // panel too, or they would be read twice, hence no radio buttons and only the 18 push
            // buttons.
            radios += panel->child(i)->role() == QAccessible::RadioButton;
            buttons += panel->child(i)->role() == QAccessible::Button;
        }
        QCOMPARE(radios, 0);
        QCOMPARE(buttons, 18);
    }

    void selectorsTellCaptionAndState() {
        // A new window has time selected and every other quantity open to choice.
        QCOMPARE(Heard(), QStringLiteral("xoooooo"));
        QVERIFY(Selector(1)->state().checkable);
        // After a time and "*" the second selector is chosen and takes the caption of a tariff in
        // place of "Сумма"; a reader has to hear the new caption at once.
        QVERIFY(Play(Form(), Typed("1") << Keypad(Qt::Key_Asterisk)));
        QCOMPARE(Selector(2)->text(QAccessible::Name), QStringLiteral("Тариф"));
        QCOMPARE(Heard(), QStringLiteral("-x-oo-o"));
        // With the result on show no selector can be used, but the chosen one stays checked, so
        // its mark becomes the capital X.
        QVERIFY(Play(Form(), Typed("2") << Key(Qt::Key_Return)));
        QCOMPARE(Heard(), QStringLiteral("-X-----"));
    }

    // A screen reader's press or toggle of a selector does what a click does, on a twin window
    // that gets the same input before it.
    void activationRunsTheSelectionAsAClick_data() {
        // `before` is played on both windows, `selector` is the number in the button's name, and
        // `heard` is the marks expected afterwards, in the form Heard() gives.
        QTest::addColumn<Steps>("before");
        QTest::addColumn<int>("selector");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heard");
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QTest::newRow("toggle Число") << Steps{} << 7 << toggle << "oooooox";
        QTest::newRow("press Число") << Steps{} << 7 << press << "oooooox";
        QTest::newRow("the selected one again") << Steps{} << 1 << toggle << "xoooooo";
        // Button13 is the "*" key. It leaves the marks at "-x-oo-o", so 5 can be chosen next and 3
        // cannot, which the last two rows use.
        const Steps timeTimes = {Click("Button1"), Click("Button13")};
        QTest::newRow("a typed number becomes a distance")
            << Steps{Click("Button1"), Click("Button2")} << 6 << toggle << "oooooxo";
        QTest::newRow("speed after time times") << timeTimes << 5 << toggle << "-o-ox-o";
        QTest::newRow("a disabled one does nothing") << timeTimes << 3 << toggle << "-x-oo-o";
    }
    void activationRunsTheSelectionAsAClick() {
        QFETCH(Steps, before);
        QFETCH(int, selector);
        QFETCH(QString, action);
        QFETCH(QString, heard);
        // The twin stands on the same desktop and is gone when the test function returns. It gets
        // a real mouse click where the fixture's window gets the accessibility action.
        TForm1 clicked(Desktop());
        clicked.show();
        QVERIFY(Play(clicked, before));
        QTest::mouseClick(ControlIn(clicked, QStringLiteral("RadioButton%1").arg(selector)),
                          Qt::LeftButton);

        QVERIFY(Play(Form(), before));
        QAccessibleActionInterface* actions = Selector(selector)->actionInterface();
        QVERIFY(actions);
        // doAction() returns nothing, so whether it worked is judged only by the state of the two
        // windows below.
        actions->doAction(action);

        QCOMPARE(Heard(), Heard(&clicked));
        // Agreement with the twin would also hold if neither window had reacted, so the marks are
        // compared with a written value as well.
        QCOMPARE(Heard(), heard);
        QCOMPARE(Lines(), LinesOf(clicked));
        // The marks and lines are what the windows display; comparing the engines' states shows
        // that they agree beneath the display too.
        const tambrit::CalcState& a = Form().Engine().State();
        const tambrit::CalcState& b = clicked.Engine().State();
        QCOMPARE(a.Quantity, b.Quantity);
        QCOMPARE(a.Unit1, b.Unit1);
        QCOMPARE(a.Unit2, b.Unit2);
        QCOMPARE(a.EntryText, b.EntryText);
    }

    // The window shows the engine's choice on the selectors without a click of its own.
    void mirroringRunsNoSelection() {
        QList<QSignalSpy*> spies;
        for (int n = 1; n <= 7; ++n)
            spies << new QSignalSpy(Control<QRadioButton>(QStringLiteral("RadioButton%1").arg(n)),
                                    &QAbstractButton::clicked);
        QVERIFY(Play(Form(), Typed("1.30") << Keypad(Qt::Key_Asterisk) << Typed("150")));
        QCOMPARE(Heard(), QStringLiteral("-x-oo-o"));  // the engine chose the tariff
        // Return and Escape make the window update the selectors again, so the counts below cover
        // more than the first choice.
        QVERIFY(Play(Form(), Steps{Key(Qt::Key_Return), Key(Qt::Key_Escape)}));
        for (QSignalSpy* spy : spies) {
            QCOMPARE(spy->count(), 0);
            delete spy;
        }
    }

    void namesAndDescriptions_data() {
        // The row's tag is the object name of the control. The name is the caption it shows, and
        // the description adds what the caption leaves out: a shortcut key for the selectors and
        // the check box, a word for the signs.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("CheckBox1") << "пошаговое округление"
                                   << "клавиша F9";
        QTest::newRow("RadioButton1") << "Время"
                                      << "клавиша F2";
        QTest::newRow("RadioButton5") << "Скорость"
                                      << "клавиша F3";
        QTest::newRow("RadioButton2") << "Сумма"
                                      << "клавиша F6";
        QTest::newRow("RadioButton4") << "Расход"
                                      << "клавиша F8";
        QTest::newRow("Button17") << "Стир."
                                  << "стереть последний знак";
        QTest::newRow("Button18") << "Очис."
                                  << "очистить";
        QTest::newRow("Button13") << "*"
                                  << "умножить";
        QTest::newRow("Button12") << "/"
                                  << "разделить";
        QTest::newRow("Button15") << "+"
                                  << "прибавить";
        QTest::newRow("Button14") << "-"
                                  << "вычесть";
        QTest::newRow("Button16") << "="
                                  << "вычислить";
        QTest::newRow("Button11") << ","
                                  << "десятичная запятая";
        // A digit explains itself, so its description has to be empty.
        QTest::newRow("Button7") << "7"
                                 << "";
    }
    void namesAndDescriptions() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* control =
            Accessible(Control(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(control->text(QAccessible::Name), name);
        QCOMPARE(control->text(QAccessible::Description), description);
    }

    // The lines are read by their text and say what they hold.
    void linesReadTheirText() {
        // Time is the quantity of a new window, so the entries are hours and minutes: 45 + 30 = 75
        // minutes, one hour is carried, and 1.45 + 0.30 gives 2,15 and not 1,75.
        QVERIFY(Play(Form(), Typed("1.45")
                                 << Keypad(Qt::Key_Plus) << Typed("0.30") << Key(Qt::Key_Return)));
        const QStringList descriptions = {"первый операнд",
                                          "операция и второй операнд",
                                          "результат",
                                          "величина первого операнда",
                                          "операция и величина второго операнда",
                                          "величина результата"};
        for (int n = 1; n <= 6; ++n) {
            auto* label = Control<QLabel>(QStringLiteral("Label%1").arg(n));
            QAccessibleInterface* line = Accessible(label);
            QCOMPARE(line->role(), QAccessible::StaticText);
            QVERIFY(label->accessibleName().isEmpty());  // a name would hide the text
            // The name a reader gets has to be the text on display, so a changed line is read with
            // its new content.
            QCOMPARE(line->text(QAccessible::Name), label->text());
            // The labels count from 1 and the list from 0; the order of the descriptions is that
            // of Label1 to Label6.
            QCOMPARE(line->text(QAccessible::Description), descriptions[n - 1]);
        }
        // Compared with a written value, because the loop above would also pass if both sides were
        // empty.
        QCOMPARE(Accessible(Control("Label3"))->text(QAccessible::Name), QStringLiteral("=2,15`"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
