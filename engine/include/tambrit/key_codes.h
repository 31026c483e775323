// The calculator's key alphabet: every key arrives as the Windows virtual-key code of the key that
// was released (or of the key a push button stands for). The engine, the window's key mapping, the
// fuzzer and the tests all name codes from here.
#pragma once

#include <cstdint>

namespace tambrit::key {

inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;
inline constexpr std::uint8_t Blank = 32;  // PendingOp before the first operator
// No key's code: PendingOp once a value has been recalled into the entry.
inline constexpr std::uint8_t NoOperator = 0;
inline constexpr std::uint8_t PrintScreen = 44;
inline constexpr std::uint8_t Delete = 46;  // enters a point, as the keypad's decimal key
inline constexpr std::uint8_t Digit0 = 48;  // the main row's "0" ... "9" are 48 ... 57
inline constexpr std::uint8_t Digit9 = 57;
inline constexpr std::uint8_t Unassigned58 = 58;  // reaches number entry and enters nothing
inline constexpr std::uint8_t C = 67;             // copy
inline constexpr std::uint8_t V = 86;             // paste
inline constexpr std::uint8_t Keypad0 = 96;       // the keypad's "0" ... "9" are 96 ... 105
inline constexpr std::uint8_t Keypad9 = 105;
inline constexpr std::uint8_t Multiply = 106;
inline constexpr std::uint8_t Add = 107;
inline constexpr std::uint8_t Subtract = 109;
inline constexpr std::uint8_t KeypadPoint = 110;
inline constexpr std::uint8_t Divide = 111;
inline constexpr std::uint8_t F1 = 112;
inline constexpr std::uint8_t Equals = 187;  // the main row's "=" key
inline constexpr std::uint8_t Comma = 188;   // the main row's "," key
inline constexpr std::uint8_t Period = 190;  // the main row's "." key

// The other keys the window delivers. Their codes reach the key dispatch too, which gives them no
// action; the window needs their names to map every physical key to its code.
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Clear = 12;  // the keypad's 5 with Num Lock off
inline constexpr std::uint8_t Shift = 16;
inline constexpr std::uint8_t Control = 17;
inline constexpr std::uint8_t Alt = 18;
inline constexpr std::uint8_t Pause = 19;
inline constexpr std::uint8_t CapsLock = 20;
inline constexpr std::uint8_t Space = 32;
inline constexpr std::uint8_t PageUp = 33;
inline constexpr std::uint8_t PageDown = 34;
inline constexpr std::uint8_t End = 35;
inline constexpr std::uint8_t Home = 36;
inline constexpr std::uint8_t Left = 37;
inline constexpr std::uint8_t Up = 38;
inline constexpr std::uint8_t Right = 39;
inline constexpr std::uint8_t Down = 40;
inline constexpr std::uint8_t Insert = 45;
inline constexpr std::uint8_t LetterA = 65;  // "A" ... "Z" are 65 ... 90
inline constexpr std::uint8_t LeftMeta = 91;
inline constexpr std::uint8_t RightMeta = 92;
inline constexpr std::uint8_t Menu = 93;  // the context-menu key
inline constexpr std::uint8_t NumLock = 144;
inline constexpr std::uint8_t ScrollLock = 145;
inline constexpr std::uint8_t Semicolon = 186;     // ;:
inline constexpr std::uint8_t Minus = 189;         // -_
inline constexpr std::uint8_t Slash = 191;         // /?
inline constexpr std::uint8_t Grave = 192;         // `~
inline constexpr std::uint8_t LeftBracket = 219;   // [{
inline constexpr std::uint8_t Backslash = 220;     // \|
inline constexpr std::uint8_t RightBracket = 221;  // ]}
inline constexpr std::uint8_t Apostrophe = 222;    // '"
inline constexpr std::uint8_t Extra102 = 226;      // beside the left Shift on 102-key keyboards

constexpr std::uint8_t Digit(int n) {
    return static_cast<std::uint8_t>(Digit0 + n);
}
constexpr std::uint8_t KeypadDigit(int n) {
    return static_cast<std::uint8_t>(Keypad0 + n);
}
constexpr std::uint8_t Letter(char capital) {
    return static_cast<std::uint8_t>(LetterA + (capital - 'A'));
}
// F1 ... F24 are 112 ... 135.
constexpr std::uint8_t Function(int n) {
    return static_cast<std::uint8_t>(F1 + (n - 1));
}

}  // namespace tambrit::key
