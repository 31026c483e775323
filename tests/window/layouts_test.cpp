// The calculator's symbols on a keyboard without a keypad, under the US, Russian, German and
// French layouts. The key events are those Qt 6 delivers on X11 (recorded under Xvfb with
// setxkbmap and xdotool): the Qt key and text of the active layout, the xkb keycode of the
// physical key as the native scan code, and the modifiers, for the press and for the release.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QRadioButton>
#include <QTest>

#include <cstdint>

#include "keys/typed_symbols.h"
#include "window_fixture.h"

using tambrit::window::HeldKeys;
using tambrit::window::KeyCodeOfPress;

namespace {

// A key of the main rows: its xkb keycode and the characters it types without and with Shift.
struct LayoutKey {
    std::uint32_t keycode;
    const char* plain;
    const char* shifted;
};
using Layout = QList<LayoutKey>;

// The digit row is keycodes 10 (1) to 19 (0); 20 and 21 follow it. 35 is right of P, 51 left of
// Enter (or of Backspace), 59 to 61 left of the right Shift, 58 is M, 54 C, 55 V and 27 R.
const Layout kUs = {
    {10, "1", "!"}, {11, "2", "@"}, {12, "3", "#"}, {13, "4", "$"}, {14, "5", "%"}, {15, "6", "^"},
    {16, "7", "&"}, {17, "8", "*"}, {18, "9", "("}, {19, "0", ")"}, {20, "-", "_"}, {21, "=", "+"},
    {59, ",", "<"}, {60, ".", ">"}, {61, "/", "?"}, {54, "c", "C"}, {55, "v", "V"}, {27, "r", "R"},
};
const Layout kRussian = {
    {10, "1", "!"}, {11, "2", "\""}, {12, "3", "№"},  {13, "4", ";"}, {14, "5", "%"},
    {15, "6", ":"}, {16, "7", "?"},  {17, "8", "*"},  {18, "9", "("}, {19, "0", ")"},
    {20, "-", "_"}, {21, "=", "+"},  {51, "\\", "/"}, {59, "б", "Б"}, {60, "ю", "Ю"},
    {61, ".", ","}, {54, "с", "С"},  {55, "м", "М"},  {27, "к", "К"},
};
const Layout kGerman = {
    {10, "1", "!"}, {11, "2", "\""}, {12, "3", "§"}, {13, "4", "$"}, {14, "5", "%"}, {15, "6", "&"},
    {16, "7", "/"}, {17, "8", "("},  {18, "9", ")"}, {19, "0", "="}, {20, "ß", "?"}, {35, "+", "*"},
    {59, ",", ";"}, {60, ".", ":"},  {61, "-", "_"}, {54, "c", "C"}, {55, "v", "V"},
};
const Layout kFrench = {
    {10, "&", "1"}, {11, "é", "2"}, {12, "\"", "3"}, {13, "'", "4"}, {14, "(", "5"}, {15, "-", "6"},
    {16, "è", "7"}, {17, "_", "8"}, {18, "ç", "9"},  {19, "à", "0"}, {20, ")", "°"}, {21, "=", "+"},
    {51, "*", "µ"}, {58, ",", "?"}, {59, ";", "."},  {60, ":", "/"}, {54, "c", "C"}, {55, "v", "V"},
};

constexpr std::uint32_t kShiftKeycode = 50;
constexpr std::uint32_t kControlKeycode = 37;
constexpr std::uint32_t kReturnKeycode = 36;
constexpr std::uint32_t kF1Keycode = 67;  // F1 to F10 are 67 to 76 under every layout

// Qt names a printable key by its character, capitals for letters.
int QtKeyOf(const QString& text) {
    return QChar(text.front()).toUpper().unicode();
}

// One key typed: which key, at which level, and how the modifiers go down and up around it.
struct Stroke {
    std::uint32_t keycode = 0;
    bool shift = false;
    bool control = false;
    bool shiftUpFirst = false;  // Shift is let go while the key is still down
};

// A key event as data, since Qt's events cannot be copied.
struct KeyRecord {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::uint32_t scanCode;
    QString text;

    QKeyEvent Event() const { return QKeyEvent(type, key, modifiers, scanCode, 0, 0, text); }
};

class X11Keyboard {
  public:
    explicit X11Keyboard(const Layout& layout) : layout_(layout) {}

    // The strokes that type `characters`, each with the key (and level) that gives it: the plain
    // level first, so a French "2" is typed with the "é" key and Shift. "\r" is Enter.
    QList<Stroke> StrokesFor(const QString& characters) const {
        QList<Stroke> strokes;
        for (const QChar c : characters) {
            if (c == u'\r') {
                strokes << Stroke{kReturnKeycode};
                continue;
            }
            const LayoutKey* plain = Find(c, false);
            const LayoutKey* shifted = plain ? nullptr : Find(c, true);
            if (!plain && !shifted) qFatal("layout has no key for %s", qPrintable(QString(c)));
            strokes << Stroke{plain ? plain->keycode : shifted->keycode, !plain};
        }
        return strokes;
    }

    // The press of the stroke's key, with the modifiers that are down at that moment.
    KeyRecord Press(const Stroke& stroke) const {
        return Key(QEvent::KeyPress, stroke.keycode, Modifiers(stroke), stroke.shift);
    }

    // The events of the stroke in the order X11 delivers them.
    QList<KeyRecord> Events(const Stroke& stroke) const {
        QList<KeyRecord> events;
        Qt::KeyboardModifiers down;
        if (stroke.shift) {
            down |= Qt::ShiftModifier;
            events << KeyRecord{QEvent::KeyPress, Qt::Key_Shift, down, kShiftKeycode, {}};
        }
        if (stroke.control) {
            down |= Qt::ControlModifier;
            events << KeyRecord{QEvent::KeyPress, Qt::Key_Control, down, kControlKeycode, {}};
        }
        events << Press(stroke);
        if (stroke.shiftUpFirst) {
            events << KeyRecord{QEvent::KeyRelease, Qt::Key_Shift, {}, kShiftKeycode, {}};
            events << Key(QEvent::KeyRelease, stroke.keycode, {}, false);
            return events;
        }
        events << Key(QEvent::KeyRelease, stroke.keycode, down, stroke.shift);
        if (stroke.control)
            events << KeyRecord{QEvent::KeyRelease, Qt::Key_Control, {}, kControlKeycode, {}};
        if (stroke.shift)
            events << KeyRecord{QEvent::KeyRelease, Qt::Key_Shift, {}, kShiftKeycode, {}};
        return events;
    }

  private:
    const LayoutKey* Find(QChar c, bool shifted) const {
        for (const LayoutKey& key : layout_)
            if (QString::fromUtf8(shifted ? key.shifted : key.plain) == QString(c)) return &key;
        return nullptr;
    }

    static Qt::KeyboardModifiers Modifiers(const Stroke& stroke) {
        Qt::KeyboardModifiers modifiers;
        if (stroke.shift) modifiers |= Qt::ShiftModifier;
        if (stroke.control) modifiers |= Qt::ControlModifier;
        return modifiers;
    }

    KeyRecord Key(QEvent::Type type, std::uint32_t keycode, Qt::KeyboardModifiers modifiers,
                  bool shifted) const {
        if (keycode == kReturnKeycode)
            return {type, Qt::Key_Return, modifiers, keycode, QStringLiteral("\r")};
        if (keycode >= kF1Keycode && keycode < kF1Keycode + 10)
            return {type, int(Qt::Key_F1 + (keycode - kF1Keycode)), modifiers, keycode, {}};
        for (const LayoutKey& key : layout_) {
            if (key.keycode != keycode) continue;
            const QString text = QString::fromUtf8(shifted ? key.shifted : key.plain);
            return {type, QtKeyOf(text), modifiers, keycode, text};
        }
        qFatal("layout has no keycode %u", keycode);
    }

    const Layout& layout_;
};

const Layout& LayoutNamed(const QString& name) {
    if (name == "us") return kUs;
    if (name == "ru") return kRussian;
    if (name == "de") return kGerman;
    if (name == "fr") return kFrench;
    qFatal("no layout %s", qPrintable(name));
}

}  // namespace

class LayoutsTest : public QObject, WindowFixture<> {
    Q_OBJECT

  private:
    void Send(const KeyRecord& record) {
        QKeyEvent event = record.Event();
        QWidget* focus = QApplication::focusWidget();
        QApplication::sendEvent(focus ? focus : &Form(), &event);
    }

  private slots:
    void init() { Start(); }
    void cleanup() { Finish(); }

    // One key press and the code it stands for.
    void codeOfPress_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("code");
        auto row = [](const char* tag, const char* layout, std::uint32_t keycode, bool shift,
                      bool control, int code) {
            QTest::newRow(tag) << QString::fromLatin1(layout) << uint{keycode} << shift << control
                               << code;
        };
        row("US Shift+8 (*) multiplies", "us", 17, true, false, 106);
        row("US Shift with = (+) adds", "us", 21, true, false, 107);
        row("US = is equals", "us", 21, false, false, 187);
        row("US - subtracts", "us", 20, false, false, 109);
        row("US / divides", "us", 61, false, false, 111);
        row("US Shift+2 (@) is the digit key", "us", 11, true, false, 50);
        row("US Shift with - (_) keeps its code", "us", 20, true, false, 189);
        row("US Shift with , (<) keeps its code, a point", "us", 59, true, false, 188);
        row("US Ctrl+Shift+8 types no character: the digit key", "us", 17, true, true, 56);
        row("US Ctrl with - keeps its code", "us", 20, false, true, 189);
        row("US Ctrl+C copies", "us", 54, false, true, 67);
        row("Russian Shift+8 (*) multiplies", "ru", 17, true, false, 106);
        row("Russian Shift+7 (?) is the digit key", "ru", 16, true, false, 55);
        row("Russian . left of the right Shift is a point", "ru", 61, false, false, 190);
        row("Russian Shift with that key (,) is a point", "ru", 61, true, false, 188);
        row("Russian Shift with \\ (/) divides", "ru", 51, true, false, 111);
        row("Russian б keeps its code, a point", "ru", 59, false, false, 188);
        row("Russian ю keeps its code, a point", "ru", 60, false, false, 190);
        row("Russian с is C", "ru", 54, false, false, 67);
        row("Russian Ctrl with м pastes", "ru", 55, false, true, 86);
        row("German + adds", "de", 35, false, false, 107);
        row("German Shift with + (*) multiplies", "de", 35, true, false, 106);
        row("German - subtracts", "de", 61, false, false, 109);
        row("German Shift+7 (/) divides", "de", 16, true, false, 111);
        row("German Shift+0 (=) is equals", "de", 19, true, false, 187);
        row("German Shift+8 (() is the digit key", "de", 17, true, false, 56);
        row("German ß keeps its code", "de", 20, false, false, 189);
        row("French & is the digit 1", "fr", 10, false, false, 49);
        row("French - on the 6 key is the digit 6", "fr", 15, false, false, 54);
        row("French Shift with é is the digit 2", "fr", 11, true, false, 50);
        row("French * multiplies", "fr", 51, false, false, 106);
        row("French Shift with = (+) adds", "fr", 21, true, false, 107);
        row("French , on the M key is a point", "fr", 58, false, false, 188);
        row("French Shift with ; (.) is a point", "fr", 59, true, false, 190);
        row("French Shift with : (/) divides", "fr", 60, true, false, 111);
    }
    void codeOfPress() {
        QFETCH(QString, layout);
        QFETCH(uint, keycode);
        QFETCH(bool, shift);
        QFETCH(bool, control);
        QFETCH(int, code);
        const X11Keyboard keyboard(LayoutNamed(layout));
        const QKeyEvent press = keyboard.Press(Stroke{keycode, shift, control}).Event();
        QCOMPARE(int{KeyCodeOfPress(press)}, code);
    }

    // The keypad and the editing keys type characters too; they keep their own codes.
    void keypadAndEditingKeysKeepTheirCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("keypad .") << int{Qt::Key_Period} << "." << 91u << true << 110;
        QTest::newRow("keypad , (Russian, German)")
            << int{Qt::Key_Comma} << "," << 91u << true << 110;
        QTest::newRow("keypad *") << int{Qt::Key_Asterisk} << "*" << 63u << true << 106;
        QTest::newRow("keypad -") << int{Qt::Key_Minus} << "-" << 82u << true << 109;
        QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << "\r" << 104u << true << 13;
        QTest::newRow("Enter") << int{Qt::Key_Return} << "\r" << 36u << false << 13;
        QTest::newRow("Backspace") << int{Qt::Key_Backspace} << "\b" << 22u << false << 8;
        QTest::newRow("Escape") << int{Qt::Key_Escape} << "\x1b" << 9u << false << 27;
        QTest::newRow("Delete") << int{Qt::Key_Delete} << "\x7f" << 119u << false << 46;
        QTest::newRow("F1") << int{Qt::Key_F1} << "" << 67u << false << 112;
    }
    void keypadAndEditingKeysKeepTheirCodes() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(uint, keycode);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        const QKeyEvent press(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier,
                              keycode, 0, 0, text);
        QCOMPARE(int{KeyCodeOfPress(press)}, code);
    }

    // A release delivers what the key's press stood for; a release without a press seen here
    // (Enter that closed the about box) its own physical code.
    void releaseDeliversThePressCode() {
        const X11Keyboard keyboard(kUs);
        HeldKeys held;
        const QList<KeyRecord> events = keyboard.Events(Stroke{17, true, false, true});
        held.Press(events[1].Event());  // Shift+8 goes down, Shift goes up, then the 8
        QCOMPARE(int{held.Release(events[3].Event())}, 106);
        QCOMPARE(int{held.Release(events[3].Event())}, 56);  // forgotten after the release
        const QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, {}, kReturnKeycode, 0, 0, "\r");
        QCOMPARE(int{held.Release(enter)}, 13);
    }

    // Whole calculations typed character by character on each layout.
    void typedCalculation_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shiftUpFirst");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line3");
        auto row = [](const char* layout, const char* typed, const char* line1, const char* line3,
                      bool shiftUpFirst = false) {
            QString tag = QString::fromUtf8(typed).replace(u'\r', QStringLiteral(" Enter"));
            tag =
                QString::fromLatin1(layout) + ": " + tag + (shiftUpFirst ? ", Shift up first" : "");
            QTest::newRow(qPrintable(tag))
                << QString::fromLatin1(layout) << QString::fromUtf8(typed) << shiftUpFirst
                << QString::fromUtf8(line1) << QString::fromUtf8(line3);
        };
        for (const char* layout : {"us", "ru", "de", "fr"})
            row(layout, "2*3=", "2,00`", "=6,00р");
        for (const char* layout : {"us", "ru", "de"}) {
            row(layout, "7-2\r", "7,00`", "=5,00`");
            row(layout, "9/3\r", "9,00`", "=3,00`");
        }
        row("us", "4+4\r", "4,00`", "=8,00`");
        row("us", "2*3=", "2,00`", "=6,00р", true);
        row("ru", "2*3=", "2,00`", "=6,00р", true);
        row("ru", "1.3", "1.3`", "");
        row("ru", "1ю3", "1.3`", "");
        row("fr", "&é\"'(", "12345`", "");
        row("fr", "-è_çà", "67890`", "");
        row("fr", "1*2=", "1,00`", "=2,00р");
    }
    void typedCalculation() {
        QFETCH(QString, layout);
        QFETCH(QString, typed);
        QFETCH(bool, shiftUpFirst);
        QFETCH(QString, line1);
        QFETCH(QString, line3);
        const X11Keyboard keyboard(LayoutNamed(layout));
        for (Stroke stroke : keyboard.StrokesFor(typed)) {
            stroke.shiftUpFirst = shiftUpFirst && stroke.shift;
            for (const KeyRecord& event : keyboard.Events(stroke))
                Send(event);
        }
        QCOMPARE(Line(1), line1);
        QCOMPARE(Line(3), line3);
        QVERIFY(Desktop().faults.isEmpty());
    }

    // The window's own keys go by their place: F3 and F9 whatever the layout, and Ctrl with the key
    // of R (К under the Russian layout) copies the result, also when Ctrl is let go first, as a
    // fast hand (or xdotool) does; the key alone copies nothing.
    void windowKeysByTheirPlace_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("controlUpFirst");
        QTest::addColumn<QString>("selectors");  // checked radio buttons by designer number
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("clipboard");
        for (const char* layout : {"us", "ru"}) {
            const QString name = QString::fromLatin1(layout);
            auto row = [&name](const char* tag, const char* typed, std::uint32_t keycode,
                               bool control, bool controlUpFirst, const char* checked, bool ticked,
                               const char* clipboard) {
                QTest::newRow(qPrintable(name + ": " + tag))
                    << name << QString::fromLatin1(typed) << uint{keycode} << control
                    << controlUpFirst << QString::fromLatin1(checked) << ticked
                    << QString::fromLatin1(clipboard);
            };
            row("F3 chooses Скорость", "", kF1Keycode + 2, false, false, "5", false, "before");
            row("F9 ticks the check box", "", kF1Keycode + 8, false, false, "1", true, "before");
            row("F3 at stage 3 does nothing", "2*3=", kF1Keycode + 2, false, false, "2", false,
                "before");
            row("Ctrl+R copies the result", "2*3=", 27, true, false, "2", false, "6,00");
            row("Ctrl+R, Ctrl up first", "2*3=", 27, true, true, "2", false, "6,00");
            row("R alone copies nothing", "2*3=", 27, false, false, "2", false, "before");
            row("Ctrl+R before a result copies nothing", "2*3", 27, true, false, "2", false,
                "before");
        }
    }
    void windowKeysByTheirPlace() {
        QFETCH(QString, layout);
        QFETCH(QString, typed);
        QFETCH(uint, keycode);
        QFETCH(bool, control);
        QFETCH(bool, controlUpFirst);
        QFETCH(QString, selectors);
        QFETCH(bool, ticked);
        QFETCH(QString, clipboard);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const X11Keyboard keyboard(LayoutNamed(layout));
        for (const Stroke& stroke : keyboard.StrokesFor(typed))
            for (const KeyRecord& event : keyboard.Events(stroke))
                Send(event);
        QList<KeyRecord> events = keyboard.Events(Stroke{keycode, false, control});
        if (controlUpFirst) events.swapItemsAt(2, 3);  // Ctrl's release before the key's
        for (const KeyRecord& event : events)
            Send(event);
        QString checked;
        for (int n = 1; n <= 7; ++n)
            if (Control<QRadioButton>(QStringLiteral("RadioButton%1").arg(n))->isChecked())
                checked += QString::number(n);
        QCOMPARE(checked, selectors);
        QCOMPARE(Control<QCheckBox>("CheckBox1")->isChecked(), ticked);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(Desktop().faults.isEmpty());
    }
};

QTEST_MAIN(LayoutsTest)
#include "layouts_test.moc"
