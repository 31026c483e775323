// Which key codes number entry takes, and the entry's flags derived from a written text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "short_bytes.h"
#include "tambrit/calc_state.h"

namespace tambrit {

// Delete, the keypad's decimal key, the main "," and ".".
constexpr bool IsPointCode(std::uint8_t code) {
    return code == key::Delete || code == key::KeypadPoint || code == key::Comma ||
           code == key::Period;
}
constexpr bool IsMainDigitCode(std::uint8_t code) {
    return code >= key::Digit0 && code <= key::Digit9;
}
constexpr bool IsKeypadDigitCode(std::uint8_t code) {
    return code >= key::Keypad0 && code <= key::Keypad9;
}

// Print Screen and the unassigned 58 are dispatched to number entry too; they enter nothing.
constexpr bool IsNumberEntryCode(std::uint8_t code) {
    return code == key::PrintScreen || code == key::Unassigned58 || IsPointCode(code) ||
           IsMainDigitCode(code) || IsKeypadDigitCode(code);
}

// Sets PointEntered and FracDigits to describe EntryText as it now stands.
inline void DescribeEntry(CalcState& s) {
    const std::size_t point = s.EntryText.find('.');
    s.PointEntered = point != std::string::npos;
    s.FracDigits = s.PointEntered ? s.EntryText.size() - point - 1 : 0;
}

inline void EmptyEntry(CalcState& s) {
    s.EntryText.clear();
    GiveBackSpareRoom(s.EntryText);
    s.PointEntered = false;
    s.FracDigits = 0;
}

// Makes `text` the entry and describes it. A short text would be copied into the storage of a long
// entry, which is then given back.
inline void ReplaceEntry(CalcState& s, std::string&& text) {
    s.EntryText = std::move(text);
    GiveBackSpareRoom(s.EntryText);
    DescribeEntry(s);
}

// Time, sum and tariff take at most two digits after the point.
inline bool HasTwoDecimalLimit(std::string_view quantity) {
    return Is(quantity, QuantityKind::Time) || Is(quantity, QuantityKind::Sum) ||
           Is(quantity, QuantityKind::Tariff);
}

// The units whose values are written with two decimals when recalled: time, sum and tariff.
inline bool IsTimeOrMoneyUnit(std::string_view unit) {
    return IsUnit(unit, QuantityKind::Time) || IsUnit(unit, QuantityKind::Sum) ||
           IsUnit(unit, QuantityKind::Tariff);
}

}  // namespace tambrit
