// The calculator's whole state: one record that lives as long as the main window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tambrit/quantities.h"

namespace tambrit {

// Operator and equals key codes (Windows virtual-key codes).
namespace key {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;
inline constexpr std::uint8_t Multiply = 106;
inline constexpr std::uint8_t Add = 107;
inline constexpr std::uint8_t Subtract = 109;
inline constexpr std::uint8_t KeypadPoint = 110;
inline constexpr std::uint8_t Divide = 111;
inline constexpr std::uint8_t F1 = 112;
inline constexpr std::uint8_t Equals = 187;
inline constexpr std::uint8_t Blank = 32;  // PendingOp before the first operator
inline constexpr std::uint16_t C = 67;
inline constexpr std::uint16_t V = 86;
}  // namespace key

// Marks the entry as changed so that the next refresh redraws; no entry text ever equals it.
inline constexpr std::string_view kForceRefresh = "!";

struct CalcState {
    bool PointEntered = false;  // EntryText contains "."
    bool OpLatch = false;       // operator entry ignores every key while set
    std::uint8_t Stage = 1;     // 1 first operand, 2 second operand, 3 result shown
    std::uint8_t PendingOp = key::Blank;
    // Characters after the "." in EntryText. Wider than a byte so that an entry with more than
    // 255 decimals (possible for the quantities without a limit) is still counted exactly.
    std::size_t FracDigits = 0;
    std::uint8_t LastKey = 0;
    std::string EntryText;   // the number being typed, "." as its decimal separator
    std::string ShownEntry;  // EntryText as last drawn; "!" forces the next refresh
    std::string Quantity{NameOf(QuantityKind::Time)};
    std::string Quantity1;
    std::string Quantity2;
    std::string QuantityR;
    std::string Unit1{kTimeSymbol};
    std::string Unit2;
    std::string UnitR;
    double LastDigit = 0;
    double Operand1 = 0;
    double Operand2 = 0;
    double ResultValue = 0;
};

}  // namespace tambrit
