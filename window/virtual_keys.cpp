#include "virtual_keys.h"

#include <QKeyEvent>

#include <cstddef>
#include <utility>

namespace tambrit::window {
namespace {

// Windows virtual-key codes by name.
enum Vk : std::uint16_t {
    kBack = 8,
    kTab = 9,
    kClear = 12,
    kReturn = 13,
    kShift = 16,
    kControl = 17,
    kMenu = 18,  // Alt
    kPause = 19,
    kCapital = 20,
    kEscape = 27,
    kSpace = 32,
    kPrior = 33,
    kNext = 34,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kSnapshot = 44,
    kInsert = 45,
    kDelete = 46,
    k0 = 48,
    kA = 65,
    kLWin = 91,
    kRWin = 92,
    kApps = 93,
    kNumpad0 = 96,
    kMultiply = 106,
    kAdd = 107,
    kSubtract = 109,
    kDecimal = 110,
    kDivide = 111,
    kF1 = 112,
    kNumLock = 144,
    kScroll = 145,
    kOem1 = 186,       // ;:
    kOemPlus = 187,    // =+
    kOemComma = 188,   // ,<
    kOemMinus = 189,   // -_
    kOemPeriod = 190,  // .>
    kOem2 = 191,       // /?
    kOem3 = 192,       // `~
    kOem4 = 219,       // [{
    kOem5 = 220,       // \|
    kOem6 = 221,       // ]}
    kOem7 = 222,       // '"
    kOem102 = 226,     // the extra key beside left Shift on 102-key keyboards
};

constexpr std::uint16_t Letter(char c) {
    return static_cast<std::uint16_t>(kA + (c - 'A'));
}
constexpr std::uint16_t Digit(int d) {
    return static_cast<std::uint16_t>(k0 + d);
}

// Linux evdev key codes (input-event-codes.h) and the key at the same place on a Windows keyboard.
// The keypad's digit and decimal keys are not here: they depend on Num Lock (kKeypadKeys).
constexpr std::pair<std::uint16_t, std::uint16_t> kEvdevKeys[] = {
    {1, kEscape},      {2, Digit(1)},     {3, Digit(2)},     {4, Digit(3)},     {5, Digit(4)},
    {6, Digit(5)},     {7, Digit(6)},     {8, Digit(7)},     {9, Digit(8)},     {10, Digit(9)},
    {11, Digit(0)},    {12, kOemMinus},   {13, kOemPlus},    {14, kBack},       {15, kTab},
    {16, Letter('Q')}, {17, Letter('W')}, {18, Letter('E')}, {19, Letter('R')}, {20, Letter('T')},
    {21, Letter('Y')}, {22, Letter('U')}, {23, Letter('I')}, {24, Letter('O')}, {25, Letter('P')},
    {26, kOem4},       {27, kOem6},       {28, kReturn},     {29, kControl},    {30, Letter('A')},
    {31, Letter('S')}, {32, Letter('D')}, {33, Letter('F')}, {34, Letter('G')}, {35, Letter('H')},
    {36, Letter('J')}, {37, Letter('K')}, {38, Letter('L')}, {39, kOem1},       {40, kOem7},
    {41, kOem3},       {42, kShift},      {43, kOem5},       {44, Letter('Z')}, {45, Letter('X')},
    {46, Letter('C')}, {47, Letter('V')}, {48, Letter('B')}, {49, Letter('N')}, {50, Letter('M')},
    {51, kOemComma},   {52, kOemPeriod},  {53, kOem2},       {54, kShift},      {55, kMultiply},
    {56, kMenu},       {57, kSpace},      {58, kCapital},    {59, kF1},         {60, kF1 + 1},
    {61, kF1 + 2},     {62, kF1 + 3},     {63, kF1 + 4},     {64, kF1 + 5},     {65, kF1 + 6},
    {66, kF1 + 7},     {67, kF1 + 8},     {68, kF1 + 9},     {69, kNumLock},    {70, kScroll},
    {74, kSubtract},   {78, kAdd},        {86, kOem102},     {87, kF1 + 10},    {88, kF1 + 11},
    {96, kReturn},     {97, kControl},    {98, kDivide},     {99, kSnapshot},   {100, kMenu},
    {102, kHome},      {103, kUp},        {104, kPrior},     {105, kLeft},      {106, kRight},
    {107, kEnd},       {108, kDown},      {109, kNext},      {110, kInsert},    {111, kDelete},
    {119, kPause},     {125, kLWin},      {126, kRWin},      {127, kApps},      {183, kF1 + 12},
};

// The keypad keys that Num Lock switches: evdev code, code with Num Lock on, code with it off.
struct KeypadKey {
    std::uint16_t evdev;
    std::uint16_t numLockOn;
    std::uint16_t numLockOff;
};
constexpr KeypadKey kKeypadKeys[] = {
    {82, kNumpad0 + 0, kInsert}, {79, kNumpad0 + 1, kEnd},  {80, kNumpad0 + 2, kDown},
    {81, kNumpad0 + 3, kNext},   {75, kNumpad0 + 4, kLeft}, {76, kNumpad0 + 5, kClear},
    {77, kNumpad0 + 6, kRight},  {71, kNumpad0 + 7, kHome}, {72, kNumpad0 + 8, kUp},
    {73, kNumpad0 + 9, kPrior},  {83, kDecimal, kDelete},
};

// The keypad key gave its digit or decimal point, so Num Lock is on. A decimal key gives "." or,
// in some layouts, ",".
bool GivesKeypadCharacter(int qtKey) {
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Period ||
           qtKey == Qt::Key_Comma;
}

// Keys of the main rows and the function, editing and modifier keys, by the Qt key they give with
// or without Shift.
constexpr std::pair<int, std::uint16_t> kQtKeys[] = {
    {Qt::Key_Backspace, kBack},
    {Qt::Key_Tab, kTab},
    {Qt::Key_Backtab, kTab},
    {Qt::Key_Clear, kClear},
    {Qt::Key_Return, kReturn},
    {Qt::Key_Enter, kReturn},
    {Qt::Key_Shift, kShift},
    {Qt::Key_Control, kControl},
    {Qt::Key_Alt, kMenu},
    {Qt::Key_AltGr, kMenu},
    {Qt::Key_Pause, kPause},
    {Qt::Key_CapsLock, kCapital},
    {Qt::Key_Escape, kEscape},
    {Qt::Key_Space, kSpace},
    {Qt::Key_PageUp, kPrior},
    {Qt::Key_PageDown, kNext},
    {Qt::Key_End, kEnd},
    {Qt::Key_Home, kHome},
    {Qt::Key_Left, kLeft},
    {Qt::Key_Up, kUp},
    {Qt::Key_Right, kRight},
    {Qt::Key_Down, kDown},
    {Qt::Key_Print, kSnapshot},
    {Qt::Key_SysReq, kSnapshot},
    {Qt::Key_Insert, kInsert},
    {Qt::Key_Delete, kDelete},
    {Qt::Key_Meta, kLWin},
    {Qt::Key_Menu, kApps},
    {Qt::Key_NumLock, kNumLock},
    {Qt::Key_ScrollLock, kScroll},
    {Qt::Key_Exclam, Digit(1)},
    {Qt::Key_At, Digit(2)},
    {Qt::Key_NumberSign, Digit(3)},
    {Qt::Key_Dollar, Digit(4)},
    {Qt::Key_Percent, Digit(5)},
    {Qt::Key_AsciiCircum, Digit(6)},
    {Qt::Key_Ampersand, Digit(7)},
    {Qt::Key_Asterisk, Digit(8)},
    {Qt::Key_ParenLeft, Digit(9)},
    {Qt::Key_ParenRight, Digit(0)},
    {Qt::Key_Semicolon, kOem1},
    {Qt::Key_Colon, kOem1},
    {Qt::Key_Equal, kOemPlus},
    {Qt::Key_Plus, kOemPlus},
    {Qt::Key_Comma, kOemComma},
    {Qt::Key_Less, kOemComma},
    {Qt::Key_Minus, kOemMinus},
    {Qt::Key_Underscore, kOemMinus},
    {Qt::Key_Period, kOemPeriod},
    {Qt::Key_Greater, kOemPeriod},
    {Qt::Key_Slash, kOem2},
    {Qt::Key_Question, kOem2},
    {Qt::Key_QuoteLeft, kOem3},
    {Qt::Key_AsciiTilde, kOem3},
    {Qt::Key_BracketLeft, kOem4},
    {Qt::Key_BraceLeft, kOem4},
    {Qt::Key_Backslash, kOem5},
    {Qt::Key_Bar, kOem5},
    {Qt::Key_BracketRight, kOem6},
    {Qt::Key_BraceRight, kOem6},
    {Qt::Key_Apostrophe, kOem7},
    {Qt::Key_QuoteDbl, kOem7},
};

// The keypad's own keys, when the Qt key carries the keypad modifier; its navigation keys (Num
// Lock off) give the same codes as the editing keys and are found in kQtKeys.
constexpr std::pair<int, std::uint16_t> kQtKeypadKeys[] = {
    {Qt::Key_Asterisk, kMultiply}, {Qt::Key_Plus, kAdd},      {Qt::Key_Minus, kSubtract},
    {Qt::Key_Period, kDecimal},    {Qt::Key_Comma, kDecimal}, {Qt::Key_Slash, kDivide},
    {Qt::Key_Enter, kReturn},
};

// The Russian layout: each capital letter (its Unicode code point, which Qt gives as the key) and
// the Latin letter on the same key.
constexpr std::pair<char32_t, char> kRussianLetters[] = {
    {U'Й', 'Q'}, {U'Ц', 'W'},  {U'У', 'E'}, {U'К', 'R'}, {U'Е', 'T'}, {U'Н', 'Y'}, {U'Г', 'U'},
    {U'Ш', 'I'}, {U'Щ', 'O'},  {U'З', 'P'}, {U'Ф', 'A'}, {U'Ы', 'S'}, {U'В', 'D'}, {U'А', 'F'},
    {U'П', 'G'}, {U'Р', 'H'},  {U'О', 'J'}, {U'Л', 'K'}, {U'Д', 'L'}, {U'Я', 'Z'}, {U'Ч', 'X'},
    {U'С', 'C'}, {U'М', 'V'},  {U'И', 'B'}, {U'Т', 'N'}, {U'Ь', 'M'}, {U'Х', '['}, {U'Ъ', ']'},
    {U'Ж', ';'}, {U'Э', '\''}, {U'Б', ','}, {U'Ю', '.'}, {U'Ё', '`'},
};

// The value for `key` in a table of pairs, or zero.
template <typename From, typename To, std::size_t N>
To Find(const std::pair<From, To> (&table)[N], From key) {
    for (const auto& [from, to] : table)
        if (from == key) return to;
    return To{};
}

}  // namespace

std::uint16_t VirtualKeyFromXkbKeycode(std::uint32_t keycode, int qtKey) {
    if (keycode < 8 || keycode - 8 > 0xFFFF) return 0;
    const std::uint32_t evdev = keycode - 8;
    for (const KeypadKey& k : kKeypadKeys)
        if (k.evdev == evdev) return GivesKeypadCharacter(qtKey) ? k.numLockOn : k.numLockOff;
    return Find(kEvdevKeys, static_cast<std::uint16_t>(evdev));
}

std::uint16_t VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return static_cast<std::uint16_t>(kNumpad0 + (qtKey - Qt::Key_0));
        if (const std::uint16_t code = Find(kQtKeypadKeys, qtKey)) return code;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return Digit(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return Letter(static_cast<char>(qtKey));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(kF1 + (qtKey - Qt::Key_F1));
    if (const char latin = Find(kRussianLetters, static_cast<char32_t>(qtKey))) {
        if (latin >= 'A' && latin <= 'Z') return Letter(latin);
        return Find(kQtKeys, static_cast<int>(latin));  // punctuation keys: Qt keys are ASCII
    }
    return Find(kQtKeys, qtKey);
}

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    if (event.nativeVirtualKey() != 0) return static_cast<std::uint16_t>(event.nativeVirtualKey());
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (event.nativeScanCode() != 0) {
        if (const std::uint16_t code =
                VirtualKeyFromXkbKeycode(event.nativeScanCode(), event.key()))
            return code;
    }
#endif
    return VirtualKeyFromQtKey(event.key(), event.modifiers());
}

}  // namespace tambrit::window
