// The display refresh: the six lines, and in the same pass the quantity selectors.
#include "entry_codes.h"
#include "tambrit/calculator.h"
#include "tambrit/number_forms.h"

namespace tambrit {

void Calculator::SimDe(std::uint8_t code, std::string& text) {
    switch (code) {
        case key::Multiply:
            text = "*";
            break;
        case key::Add:
            text = "+";
            break;
        case key::Subtract:
            text = "-";
            break;
        case key::Divide:
            text = "/";
            break;
    }
}

void Calculator::ObnavEk() {
    CalcState& s = state_;
    if (s.EntryText == s.ShownEntry) return;
    // Before anything else, so that a nested refresh runs only when a selection forces it again.
    s.ShownEntry = s.EntryText;
    switch (s.Stage) {
        case 1:
            WriteLines();
            RefreshSelectorsStage1();
            break;
        case 2:
            RefreshSelectorsStage2();
            WriteLines();
            break;
        case 3:
            DisableAllSelectors();
            WriteLines();
            break;
    }
}

std::string Calculator::FormatFirstOperandStage2() const {
    // At stage 2 only time and sum take two decimals; a tariff shows as typed.
    const std::string& unit = state_.Unit1;
    const bool twoDecimals = IsUnit(unit, QuantityKind::Time) || IsUnit(unit, QuantityKind::Sum);
    return twoDecimals ? FormatTwoDecimals(state_.Operand1, separator_)
                       : FormatGeneral(state_.Operand1, separator_);
}

std::string Calculator::FormatShown(double value, std::string_view unit) const {
    return IsTimeOrMoneyUnit(unit) ? FormatTwoDecimals(value, separator_)
                                   : FormatGeneral(value, separator_);
}

void Calculator::WriteLines() {
    const CalcState& s = state_;
    FormControls& c = controls_;
    std::string symbol;
    SimDe(s.PendingOp, symbol);
    switch (s.Stage) {
        case 1:
            c.Label(1) = s.EntryText + s.Unit1;
            c.Label(2).clear();
            c.Label(3).clear();
            c.Label(4) = s.Quantity;
            c.Label(5).clear();
            c.Label(6).clear();
            break;
        case 2:
            c.Label(1) = FormatFirstOperandStage2() + s.Unit1;
            c.Label(2) = symbol + " " + s.EntryText + s.Unit2;
            c.Label(3).clear();
            c.Label(4) = s.Quantity1;
            c.Label(5) = symbol + " " + s.Quantity;
            c.Label(6).clear();
            break;
        case 3:
            c.Label(1) = FormatShown(s.Operand1, s.Unit1) + s.Unit1;
            c.Label(2) = symbol + " " + FormatShown(s.Operand2, s.Unit2) + s.Unit2;
            c.Label(3) = "=" + FormatShown(s.ResultValue, s.UnitR) + s.UnitR;
            c.Label(4) = s.Quantity1;
            c.Label(5) = symbol + " " + s.Quantity2;
            c.Label(6) = "= " + s.QuantityR;
            break;
    }
}

}  // namespace tambrit
