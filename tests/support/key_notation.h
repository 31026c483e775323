// The tests' key notation: a sequence of key releases written as names separated by blanks,
//
//   "1 . 4 5 KP+ 0 , 3 0 Enter"
//
// one name per key code:
//
//   0 ... 9        the main row's digits, 48 ... 57
//   KP0 ... KP9    the keypad's digits, 96 ... 105
//   KP+ KP- KP* KP/ KP.   the keypad's operators and point, 107 109 106 111 110
//   = , .          the main row's "=", "," and "." keys, 187 188 190
//   Enter Esc BS Del F1   13 27 8 46 112
//   C V            copy and paste, 67 and 86
//   #N             any other code N from 0 to 65535, in decimal: #44
//
// Scenario files write it after "keys"; the engine and hard-input tests, the engine's benchmark and
// the fuzzer's seed writer pass it to KeyCodes().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrit::test_support {

// The code one name stands for, or nothing for a name the notation does not know.
std::optional<std::uint16_t> KeyCode(std::string_view name);

// The codes of the names in `notation`. When a name is unknown, or there is none, returns
// nothing and says why in `error`.
std::optional<std::vector<std::uint16_t>> ParseKeys(std::string_view notation, std::string& error);

// The same for keys written in a test's code, where a wrong name is a mistake in the test:
// throws std::invalid_argument with the reason.
std::vector<std::uint16_t> KeyCodes(std::string_view notation);

// The keys that type `entry`, digits and points, for entries too long to write out:
// Typed("0.01") is "0 Del 0 1" (Delete enters a point as the keypad's point does). Throws
// std::invalid_argument for any other character.
std::string Typed(std::string_view entry);

}  // namespace tambrit::test_support
