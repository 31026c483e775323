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

// The quantity fields hold a quantity's name text and the unit fields its unit symbol (the
// quantities table). Each pair normally agrees, but they are written by separate steps and may
// disagree: the rules say which of the two they read.
struct CalcState {
    bool PointEntered = false;                 // EntryText contains "."
    bool OpLatch = false;                      // operator entry ignores every key while set
    std::uint8_t Stage = stage::FirstOperand;  // where the calculation stands (stage:: above)
    // The code of the pending operator (key::Multiply, Add, Subtract or Divide); key::Blank before
    // the first operator, key::NoOperator once a value has been recalled into the entry.
    std::uint8_t PendingOp = key::Blank;
    // Characters after the "." in EntryText. Wider than a byte so that an entry with more than
    // 255 decimals (possible for the quantities without a limit) is still counted exactly.
    std::size_t FracDigits = 0;
    // The code of the key last released (the low byte of the window's code) or of the button last
    // pressed; number entry turns a keypad digit into the main row's.
    std::uint8_t LastKey = 0;
    std::string EntryText;   // the number being typed, "." as its decimal separator
    std::string ShownEntry;  // EntryText as last drawn; "!" forces the next refresh
    // What the number being typed is: the quantity selected, or the one that operator entry
    // expects next.
    std::string Quantity{NameOf(QuantityKind::Time)};
    std::string Quantity1;  // the first operand's quantity, in a chain the running result's
    std::string Quantity2;  // the second operand's quantity
    std::string QuantityR;  // the result's quantity
    std::string Unit1{kTimeSymbol};  // the first operand's unit; at stage 1 shown after the entry
    std::string Unit2;               // the second operand's unit; at stage 2 shown after the entry
    std::string UnitR;               // the result's unit
    double LastDigit = 0;            // the value of the digit last typed, 0 to 9
    double Operand1 = 0;             // the first operand; in a chain the running result
    double Operand2 = 0;             // the second operand
    double ResultValue = 0;          // the result of the last calculation
};

}  // namespace tambrit
