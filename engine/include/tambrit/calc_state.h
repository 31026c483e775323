// The calculator's whole state: one record that lives as long as the main window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tambrit/key_codes.h"
#include "tambrit/quantities.h"

namespace tambrit {

// Marks the entry as changed so that the next refresh redraws; no entry text ever equals it.
inline constexpr std::string_view kForceRefresh = "!";

// The values of Stage: where a calculation stands. No other value occurs.
namespace stage {
inline constexpr std::uint8_t FirstOperand = 1;   // the first operand is being typed
inline constexpr std::uint8_t SecondOperand = 2;  // an operator is pending, the second is typed
inline constexpr std::uint8_t ResultShown = 3;    // "=" has been pressed, the result is shown
}  // namespace stage

struct CalcState {
    bool PointEntered = false;  // EntryText contains "."
    bool OpLatch = false;       // operator entry ignores every key while set
    std::uint8_t Stage = stage::FirstOperand;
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
