// The key mapping as a table: physical keys to the virtual-key codes of the key dispatch, from the
// xkb keycodes of X11 and Wayland and, where a platform gives no native code, from the Qt key.
#include <QKeyEvent>
#include <QTest>

#include "keys/virtual_keys.h"

using tambrit::window::VirtualKeyFromQtKey;
using tambrit::window::VirtualKeyFromXkbKeycode;
using tambrit::window::VirtualKeyOf;

namespace {

// Qt has no named constants for Cyrillic letters: the key code of such a letter is the Unicode
// value of its capital. They are ints to match the qtKey columns.
constexpr int kCyrillicEs = 0x0421;  // С, on the C key of the Russian layout
constexpr int kCyrillicEm = 0x041C;  // М, on the V key
constexpr int kCyrillicYu = 0x042E;  // Ю, on the "." key

// xkb keycodes are evdev codes plus 8.
constexpr std::uint32_t Xkb(std::uint32_t evdev) {
    return evdev + 8;
}

}  // namespace

// Checks the mapping at three levels: from a keycode with a Qt key, from a Qt key with modifiers,
// and from a whole QKeyEvent. QTest runs each _data method first and then the test of the same
// name once per row. An expected code of 0 means that the key has no mapping.
class VirtualKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void fromXkbKeycode_data() {
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        // Takes the keycode as it reaches the function, so rows wrap evdev codes in Xkb(): C is
        // evdev 46, passed as 54.
        auto row = [](const char* tag, std::uint32_t keycode, int qtKey, int code) {
            QTest::newRow(tag) << uint{keycode} << qtKey << code;
        };
        row("C", Xkb(46), Qt::Key_C, 67);
        // Same keycode 54 as the row above but another Qt key: the result must stay 67, whatever
        // letter the layout puts there.
        row("C, Russian layout (С)", Xkb(46), kCyrillicEs, 67);
        row("V, Russian layout (М)", Xkb(47), kCyrillicEm, 86);
        row("1, Russian layout", Xkb(2), Qt::Key_1, 49);
        row("0", Xkb(11), Qt::Key_0, 48);
        row("Shift+8 (*)", Xkb(9), Qt::Key_Asterisk, 56);
        row("Shift with = (+)", Xkb(13), Qt::Key_Plus, 187);
        row("=", Xkb(13), Qt::Key_Equal, 187);
        row("main-row -", Xkb(12), Qt::Key_Minus, 189);
        row("main-row /", Xkb(53), Qt::Key_Slash, 191);
        // The Qt key alone would suggest 190, the code of the "." key. Keycode 61 has to win and
        // give 191.
        row("main-row / on the Russian layout (.)", Xkb(53), Qt::Key_Period, 191);
        row("main-row ,", Xkb(51), Qt::Key_Comma, 188);
        row("main-row .", Xkb(52), Qt::Key_Period, 190);
        row("main-row . on the Russian layout (Ю)", Xkb(52), kCyrillicYu, 190);
        // Keypad digits count up from 96, so 7 gives 96 + 7 = 103, apart from the main-row digits,
        // which start at 48.
        row("keypad 0, Num Lock on", Xkb(82), Qt::Key_0, 96);
        row("keypad 7, Num Lock on", Xkb(71), Qt::Key_7, 103);
        row("keypad 9, Num Lock on", Xkb(73), Qt::Key_9, 105);
        // Keycode 79 is the same as in the "keypad 7, Num Lock on" row. Only the Qt key tells the
        // two states apart: Key_7 gives 103, Key_Home gives 36.
        row("keypad 7, Num Lock off (Home)", Xkb(71), Qt::Key_Home, 36);
        row("keypad 1, Num Lock off (End)", Xkb(79), Qt::Key_End, 35);
        row("keypad 5, Num Lock off", Xkb(76), Qt::Key_Clear, 12);
        row("keypad 0, Num Lock off (Insert)", Xkb(82), Qt::Key_Insert, 45);
        // The decimal key gives 110 whether the layout types a period or a comma; only Key_Delete,
        // with Num Lock off, turns it into 46.
        row("keypad decimal, Num Lock on", Xkb(83), Qt::Key_Period, 110);
        row("keypad decimal, Num Lock on, comma layout", Xkb(83), Qt::Key_Comma, 110);
        row("keypad decimal, Num Lock off (Delete)", Xkb(83), Qt::Key_Delete, 46);
        row("keypad *", Xkb(55), Qt::Key_Asterisk, 106);
        row("keypad +", Xkb(78), Qt::Key_Plus, 107);
        row("keypad -", Xkb(74), Qt::Key_Minus, 109);
        row("keypad /", Xkb(98), Qt::Key_Slash, 111);
        // Both Enter keys share code 13, although their keycodes and Qt keys differ.
        row("keypad Enter", Xkb(96), Qt::Key_Enter, 13);
        row("Enter", Xkb(28), Qt::Key_Return, 13);
        row("Escape", Xkb(1), Qt::Key_Escape, 27);
        row("Backspace", Xkb(14), Qt::Key_Backspace, 8);
        row("Tab", Xkb(15), Qt::Key_Tab, 9);
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, yet the physical key and so the
        // code stay those of Tab.
        row("Shift+Tab", Xkb(15), Qt::Key_Backtab, 9);
        row("Space", Xkb(57), Qt::Key_Space, 32);
        row("Left", Xkb(105), Qt::Key_Left, 37);
        row("Up", Xkb(103), Qt::Key_Up, 38);
        row("Right", Xkb(106), Qt::Key_Right, 39);
        row("Down", Xkb(108), Qt::Key_Down, 40);
        row("Delete", Xkb(111), Qt::Key_Delete, 46);
        row("Print Screen", Xkb(99), Qt::Key_Print, 44);
        row("F1", Xkb(59), Qt::Key_F1, 112);
        row("F12", Xkb(88), Qt::Key_F12, 123);
        row("left Shift", Xkb(42), Qt::Key_Shift, 16);
        row("right Ctrl", Xkb(97), Qt::Key_Control, 17);
        row("left Alt", Xkb(56), Qt::Key_Alt, 18);
        row("unknown keycode", Xkb(240), Qt::Key_unknown, 0);
        // Passed without Xkb(), since no evdev code maps below 8; taking 8 from an unsigned 3
        // would wrap around to a huge number. Key_C is given and 0 still expected, so this
        // function must not fall back to the Qt key.
        row("keycode below 8", 3, Qt::Key_C, 0);
    }
    void fromXkbKeycode() {
        QFETCH(uint, keycode);
        QFETCH(int, qtKey);
        QFETCH(int, code);
        // QCOMPARE needs both sides of one type. The braces widen the result to int and would not
        // compile for a type that could lose values.
        QCOMPARE(int{VirtualKeyFromXkbKeycode(keycode, qtKey)}, code);
    }

    void fromQtKey_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        // Typing the parameter as KeyboardModifiers converts single enumerators such as
        // Qt::ControlModifier, so the cell matches the column's type.
        auto row = [](const char* tag, int qtKey, Qt::KeyboardModifiers modifiers, int code) {
            QTest::newRow(tag) << qtKey << modifiers << code;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        row("C", Qt::Key_C, none, 67);
        row("Ctrl+C", Qt::Key_C, Qt::ControlModifier, 67);
        row("V", Qt::Key_V, none, 86);
        // Without a keycode the letter has to be traced back to its key on the Russian layout: С
        // to the C key, 67.
        row("Russian С", kCyrillicEs, none, 67);
        row("Russian М", kCyrillicEm, Qt::ControlModifier, 86);
        row("Russian Ю is the . key", kCyrillicYu, none, 190);
        row("digit 0", Qt::Key_0, none, 48);
        row("digit 9", Qt::Key_9, none, 57);
        // The shifted character stands for its digit key: "*" is on 8, hence 56, and ")" below is
        // on 0, hence 48.
        row("Shift+8 (*)", Qt::Key_Asterisk, Qt::ShiftModifier, 56);
        row("Shift+0 ())", Qt::Key_ParenRight, Qt::ShiftModifier, 48);
        row("Shift with = (+)", Qt::Key_Plus, Qt::ShiftModifier, 187);
        row("main-row -", Qt::Key_Minus, none, 189);
        row("main-row /", Qt::Key_Slash, none, 191);
        row("main-row ,", Qt::Key_Comma, none, 188);
        row("main-row .", Qt::Key_Period, none, 190);
        // KeypadModifier is all that separates this row from "digit 0": the same Key_0 gives 96
        // here and 48 there.
        row("keypad 0", Qt::Key_0, keypad, 96);
        row("keypad 9", Qt::Key_9, keypad, 105);
        row("keypad *", Qt::Key_Asterisk, keypad, 106);
        row("keypad +", Qt::Key_Plus, keypad, 107);
        row("keypad -", Qt::Key_Minus, keypad, 109);
        row("keypad .", Qt::Key_Period, keypad, 110);
        row("keypad , (comma layout)", Qt::Key_Comma, keypad, 110);
        row("keypad /", Qt::Key_Slash, keypad, 111);
        row("keypad Enter", Qt::Key_Enter, keypad, 13);
        row("keypad 7, Num Lock off (Home)", Qt::Key_Home, keypad, 36);
        // Navigation keys keep their code with the keypad modifier set: Delete is 46, not the 110
        // of the decimal key.
        row("keypad decimal, Num Lock off (Delete)", Qt::Key_Delete, keypad, 46);
        row("keypad 5, Num Lock off", Qt::Key_Clear, keypad, 12);
        row("Enter", Qt::Key_Return, none, 13);
        row("Escape", Qt::Key_Escape, none, 27);
        row("Backspace", Qt::Key_Backspace, none, 8);
        row("F1", Qt::Key_F1, none, 112);
        // Function keys run on from F1 = 112, so F24 is 112 + 23 = 135.
        row("F24", Qt::Key_F24, none, 135);
        row("Shift", Qt::Key_Shift, Qt::ShiftModifier, 16);
        row("unknown key", Qt::Key_VolumeUp, none, 0);
    }
    void fromQtKey() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        QCOMPARE(int{VirtualKeyFromQtKey(qtKey, modifiers)}, code);
    }

    // Whole events: the platform's native code wins where there is one, the Qt key otherwise.
    void ofEvent_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<uint>("virtualKey");
        QTest::addColumn<int>("code");
        // Values are streamed here without a helper, and QTest checks each one's type against its
        // column at run time, hence the explicit int{}, KeyboardModifiers() and 0u.
        QTest::newRow("no native code: the Qt key")
            << int{Qt::Key_Asterisk} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0u << 0u
            << 106;
#if defined(Q_OS_WIN)
        // The expected 67 is the native virtual key itself; the scan code 0x2E, which is 46, is
        // not the answer.
        QTest::newRow("Windows: its own virtual key, Russian С")
            << kCyrillicEs << Qt::KeyboardModifiers() << 0x2Eu << 67u << 67;
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // On xkb platforms the native virtual key, 0x6C3 here, is not the code wanted; the scan
        // code field carries the keycode, 54, which maps to 67.
        QTest::newRow("xkb: the physical key, Russian С")
            << kCyrillicEs << Qt::KeyboardModifiers() << uint{Xkb(46)} << 0x6C3u << 67;
        QTest::newRow("xkb: Num Lock off, keypad decimal")
            << int{Qt::Key_Delete} << Qt::KeyboardModifiers(Qt::KeypadModifier) << uint{Xkb(83)}
            << 0u << 46;
        // Keycode 248 maps to 0 in fromXkbKeycode; for a whole event that 0 must lead on to the Qt
        // key, and F1 gives 112.
        QTest::newRow("xkb: a keycode outside the table falls back to the Qt key")
            << int{Qt::Key_F1} << Qt::KeyboardModifiers() << uint{Xkb(240)} << 0u << 112;
#endif
    }
    void ofEvent() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(uint, scanCode);
        QFETCH(uint, virtualKey);
        QFETCH(int, code);
        // The last three arguments are the native scan code, virtual key and modifiers; the native
        // modifiers stay 0 in every row.
        const QKeyEvent event(QEvent::KeyRelease, qtKey, modifiers, scanCode, virtualKey, 0);
        QCOMPARE(int{VirtualKeyOf(event)}, code);
    }
};

QTEST_MAIN(VirtualKeysTest)
#include "virtual_keys_test.moc"
