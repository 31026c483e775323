// The display refresh: the six lines, and in the same pass the quantity selectors.
#include <string>
#include <string_view>

#include "entry_codes.h"
#include "refresh_speed.h"
#include "short_bytes.h"
#include "tambrit/calculator.h"

namespace tambrit {

// A pending operator's symbol with the blank that follows it on a line; a blank alone for any
// other code, whose line shows no symbol.
std::string_view Calculator::SimDe(std::uint8_t code) {
    switch (code) {
        case key::Multiply:
            return "* ";
        case key::Add:
            return "+ ";
        case key::Subtract:
            return "- ";
        case key::Divide:
            return "/ ";
        default:
            return " ";
    }
}

void Calculator::ObnavEk() {
    CalcState& s = state_;
    if (s.EntryText == s.ShownEntry) return;
    // Before anything else, so that a nested refresh runs only when a selection forces it again.
    MakeRoom(s.ShownEntry, s.EntryText.size());
    s.ShownEntry = s.EntryText;
    GiveBackSpareRoom(s.ShownEntry);
    switch (s.Stage) {
        case stage::FirstOperand:
            WriteLines();
            RefreshSelectorsStage1();
            break;
        case stage::SecondOperand:
            RefreshSelectorsStage2();
            WriteLines();
            break;
        case stage::ResultShown:
            DisableAllSelectors();
            WriteLines();
            break;
    }
}

std::string_view Calculator::FirstOperandStage2() {
    // At stage 2 only time and sum take two decimals; a tariff shows as typed.
    const std::string& unit = state_.Unit1;
    const bool twoDecimals = IsUnit(unit, QuantityKind::Time) || IsUnit(unit, QuantityKind::Sum);
    return ShownNumber(1, state_.Operand1, twoDecimals);
}

std::string_view Calculator::Shown(int line, double value, std::string_view unit) {
    return ShownNumber(line, value, IsTimeOrMoneyUnit(unit));
}

void Calculator::WriteLines() {
    const CalcState& s = state_;
    const std::string_view op = SimDe(s.PendingOp);
    auto line = [this](int n) -> std::string& {
        return controls_.Labels[static_cast<std::size_t>(n - 1)];
    };
    switch (s.Stage) {
        case stage::FirstOperand:
            SetLine(line(1), {s.EntryText, s.Unit1});
            line(2).clear();
            line(3).clear();
            SetLine(line(4), {s.Quantity});
            line(5).clear();
            line(6).clear();
            break;
        case stage::SecondOperand:
            SetLine(line(1), {FirstOperandStage2(), s.Unit1});
            SetLine(line(2), {op, s.EntryText, s.Unit2});
            line(3).clear();
            SetLine(line(4), {s.Quantity1});
            SetLine(line(5), {op, s.Quantity});
            line(6).clear();
            break;
        case stage::ResultShown:
            SetLine(line(1), {Shown(1, s.Operand1, s.Unit1), s.Unit1});
            SetLine(line(2), {op, Shown(2, s.Operand2, s.Unit2), s.Unit2});
            SetLine(line(3), {"=", Shown(3, s.ResultValue, s.UnitR), s.UnitR});
            SetLine(line(4), {s.Quantity1});
            SetLine(line(5), {op, s.Quantity2});
            SetLine(line(6), {"= ", s.QuantityR});
            break;
    }
}

}  // namespace tambrit
