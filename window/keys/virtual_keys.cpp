#include "keys/virtual_keys.h"

#include <QKeyEvent>

#include <cstddef>
#include <utility>

#include "tambrit/key_codes.h"

namespace tambrit::window {
namespace {

using key::Digit;
using key::Letter;

// Linux evdev key codes (input-event-codes.h) and the key at the same place on a Windows keyboard.
// The keypad's digit and decimal keys are not here: they depend on Num Lock (kKeypadKeys).
// clang-format off
constexpr std::pair<std::uint16_t, std::uint16_t> kEvdevKeys[] = {
    {1, key::Escape},       {2, Digit(1)},          {3, Digit(2)},          {4, Digit(3)},
    {5, Digit(4)},          {6, Digit(5)},          {7, Digit(6)},          {8, Digit(7)},
    {9, Digit(8)},          {10, Digit(9)},         {11, Digit(0)},         {12, key::Minus},
    {13, key::Equals},      {14, key::Backspace},   {15, key::Tab},         {16, Letter('Q')},
    {17, Letter('W')},      {18, Letter('E')},      {19, Letter('R')},      {20, Letter('T')},
    {21, Letter('Y')},      {22, Letter('U')},      {23, Letter('I')},      {24, Letter('O')},
    {25, Letter('P')},      {26, key::LeftBracket}, {27, key::RightBracket}, {28, key::Enter},
    {29, key::Control},     {30, Letter('A')},      {31, Letter('S')},      {32, Letter('D')},
    {33, Letter('F')},      {34, Letter('G')},      {35, Letter('H')},      {36, Letter('J')},
    {37, Letter('K')},      {38, Letter('L')},      {39, key::Semicolon},   {40, key::Apostrophe},
    {41, key::Grave},       {42, key::Shift},       {43, key::Backslash},   {44, Letter('Z')},
    {45, Letter('X')},      {46, Letter('C')},      {47, Letter('V')},      {48, Letter('B')},
    {49, Letter('N')},      {50, Letter('M')},      {51, key::Comma},       {52, key::Period},
    {53, key::Slash},       {54, key::Shift},       {55, key::Multiply},    {56, key::Alt},
    {57, key::Space},       {58, key::CapsLock},    {59, key::F1},          {60, key::Function(2)},
    {61, key::Function(3)}, {62, key::Function(4)}, {63, key::Function(5)}, {64, key::Function(6)},
    {65, key::Function(7)}, {66, key::Function(8)}, {67, key::Function(9)}, {68, key::Function(10)},
    {69, key::NumLock},     {70, key::ScrollLock},  {74, key::Subtract},    {78, key::Add},
    {86, key::Extra102},    {87, key::Function(11)}, {88, key::Function(12)}, {96, key::Enter},
    {97, key::Control},     {98, key::Divide},      {99, key::PrintScreen}, {100, key::Alt},
    {102, key::Home},       {103, key::Up},         {104, key::PageUp},     {105, key::Left},
    {106, key::Right},      {107, key::End},        {108, key::Down},       {109, key::PageDown},
    {110, key::Insert},     {111, key::Delete},     {119, key::Pause},      {125, key::LeftMeta},
    {126, key::RightMeta},  {127, key::Menu},       {183, key::Function(13)},
};
// clang-format on

// The keypad keys that Num Lock switches: evdev code, code with Num Lock on, code with it off.
struct KeypadKey {
    std::uint16_t evdev;
    std::uint16_t numLockOn;
    std::uint16_t numLockOff;
};
// clang-format off
constexpr KeypadKey kKeypadKeys[] = {
    {82, key::KeypadDigit(0), key::Insert},      {79, key::KeypadDigit(1), key::End},
    {80, key::KeypadDigit(2), key::Down},        {81, key::KeypadDigit(3), key::PageDown},
    {75, key::KeypadDigit(4), key::Left},        {76, key::KeypadDigit(5), key::Clear},
    {77, key::KeypadDigit(6), key::Right},       {71, key::KeypadDigit(7), key::Home},
    {72, key::KeypadDigit(8), key::Up},          {73, key::KeypadDigit(9), key::PageUp},
    {83, key::KeypadPoint, key::Delete},
};
// clang-format on

// The keypad key gave its digit or decimal point, so Num Lock is on. A decimal key gives "." or,
// in some layouts, ",".
bool GivesKeypadCharacter(int qtKey) {
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Period ||
           qtKey == Qt::Key_Comma;
}

// Keys of the main rows and the function, editing and modifier keys, by the Qt key they give with
// or without Shift.
constexpr std::pair<int, std::uint16_t> kQtKeys[] = {
    {Qt::Key_Backspace, key::Backspace},
    {Qt::Key_Tab, key::Tab},
    {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Clear, key::Clear},
    {Qt::Key_Return, key::Enter},
    {Qt::Key_Enter, key::Enter},
    {Qt::Key_Shift, key::Shift},
    {Qt::Key_Control, key::Control},
    {Qt::Key_Alt, key::Alt},
    {Qt::Key_AltGr, key::Alt},
    {Qt::Key_Pause, key::Pause},
    {Qt::Key_CapsLock, key::CapsLock},
    {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},
    {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown},
    {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},
    {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},
    {Qt::Key_Print, key::PrintScreen},
    {Qt::Key_SysReq, key::PrintScreen},
    {Qt::Key_Insert, key::Insert},
    {Qt::Key_Delete, key::Delete},
    {Qt::Key_Meta, key::LeftMeta},
    {Qt::Key_Menu, key::Menu},
    {Qt::Key_NumLock, key::NumLock},
    {Qt::Key_ScrollLock, key::ScrollLock},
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
    {Qt::Key_Semicolon, key::Semicolon},
    {Qt::Key_Colon, key::Semicolon},
    {Qt::Key_Equal, key::Equals},
    {Qt::Key_Plus, key::Equals},
    {Qt::Key_Comma, key::Comma},
    {Qt::Key_Less, key::Comma},
    {Qt::Key_Minus, key::Minus},
    {Qt::Key_Underscore, key::Minus},
    {Qt::Key_Period, key::Period},
    {Qt::Key_Greater, key::Period},
    {Qt::Key_Slash, key::Slash},
    {Qt::Key_Question, key::Slash},
    {Qt::Key_QuoteLeft, key::Grave},
    {Qt::Key_AsciiTilde, key::Grave},
    {Qt::Key_BracketLeft, key::LeftBracket},
    {Qt::Key_BraceLeft, key::LeftBracket},
    {Qt::Key_Backslash, key::Backslash},
    {Qt::Key_Bar, key::Backslash},
    {Qt::Key_BracketRight, key::RightBracket},
    {Qt::Key_BraceRight, key::RightBracket},
    {Qt::Key_Apostrophe, key::Apostrophe},
    {Qt::Key_QuoteDbl, key::Apostrophe},
};

// The keypad's own keys, when the Qt key carries the keypad modifier; its navigation keys (Num
// Lock off) give the same codes as the editing keys and are found in kQtKeys.
constexpr std::pair<int, std::uint16_t> kQtKeypadKeys[] = {
    {Qt::Key_Asterisk, key::Multiply}, {Qt::Key_Plus, key::Add},
    {Qt::Key_Minus, key::Subtract},    {Qt::Key_Period, key::KeypadPoint},
    {Qt::Key_Comma, key::KeypadPoint}, {Qt::Key_Slash, key::Divide},
    {Qt::Key_Enter, key::Enter},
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
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return key::KeypadDigit(qtKey - Qt::Key_0);
        if (const std::uint16_t code = Find(kQtKeypadKeys, qtKey)) return code;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return Digit(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return Letter(static_cast<char>(qtKey));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return key::Function(1 + (qtKey - Qt::Key_F1));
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
