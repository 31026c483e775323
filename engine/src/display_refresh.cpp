// The display refresh: the six lines, and in the same pass the quantity selectors.
#include <bit>
#include <cstdint>
#include <string_view>

#include "entry_codes.h"
#include "tambrit/calculator.h"
#include "tambrit/number_forms.h"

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

// A number's text depends on its value's bits, the form and the separator alone, so a number
// written from the same three is the text written last time.
std::string_view Calculator::ShownNumber(int line, double value, bool twoDecimals) {
    ShownNumberText& shown = shownNumbers_.at(static_cast<std::size_t>(line - 1));
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!shown.written || shown.valueBits != bits || shown.twoDecimals != twoDecimals ||
        shown.separatorChanges != separatorChanges_) {
        shown.text.clear();
        if (twoDecimals)
            AppendTwoDecimals(shown.text, value, separator_);
        else
            AppendGeneral(shown.text, value, separator_);
        shown.valueBits = bits;
        shown.twoDecimals = twoDecimals;
        shown.separatorChanges = separatorChanges_;
        shown.written = true;
    }
    return shown.text;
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

// Every line is rebuilt in its own storage, which it keeps from one refresh to the next: a refresh
// on every key then allocates nothing once the lines have grown to their usual lengths.
void Calculator::WriteLines() {
    const CalcState& s = state_;
    const std::string_view op = SimDe(s.PendingOp);
    auto line = [this](int n) -> std::string& {
        std::string& text = controls_.Labels[static_cast<std::size_t>(n - 1)];
        text.clear();
        return text;
    };
    switch (s.Stage) {
        case 1:
            line(1).append(s.EntryText).append(s.Unit1);
            line(2);
            line(3);
            line(4).append(s.Quantity);
            line(5);
            line(6);
            break;
        case 2:
            line(1).append(FirstOperandStage2()).append(s.Unit1);
            line(2).append(op).append(s.EntryText).append(s.Unit2);
            line(3);
            line(4).append(s.Quantity1);
            line(5).append(op).append(s.Quantity);
            line(6);
            break;
        case 3:
            line(1).append(Shown(1, s.Operand1, s.Unit1)).append(s.Unit1);
            line(2).append(op).append(Shown(2, s.Operand2, s.Unit2)).append(s.Unit2);
            line(3).append("=").append(Shown(3, s.ResultValue, s.UnitR)).append(s.UnitR);
            line(4).append(s.Quantity1);
            line(5).append(op).append(s.Quantity2);
            line(6).append("= ").append(s.QuantityR);
            break;
    }
}

}  // namespace tambrit
