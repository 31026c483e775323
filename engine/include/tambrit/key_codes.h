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

constexpr std::uint8_t Digit(int n) {
    return static_cast<std::uint8_t>(Digit0 + n);
}
constexpr std::uint8_t KeypadDigit(int n) {
    return static_cast<std::uint8_t>(Keypad0 + n);
}

}  // namespace tambrit::key
