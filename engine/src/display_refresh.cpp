// The display refresh: the six lines, and in the same pass the quantity selectors.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "entry_codes.h"
#include "short_bytes.h"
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
    MakeRoom(s.ShownEntry, s.EntryText.size());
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

namespace {

// Sets `line` to `parts` joined. Most refreshes leave most lines as they were (a digit changes only
// the first line, and a refresh nested in a selector change writes what the outer one writes), so
// a line that already reads so is left alone, which takes a few word compares; any other is
// overwritten in the storage it keeps from one refresh to the next, which allocates nothing once
// it has grown to its usual length. No part may view `line` itself. Built into the refresh that
// calls it: as a call of its own it costs a twentieth more instructions.
template <std::size_t N>
TAMBRIT_ALWAYS_INLINE void SetLine(std::string& line, const std::string_view (&parts)[N]) {
    std::size_t length = 0;
    for (const std::string_view part : parts)
        length += part.size();
    if (line.size() == length) {
        const char* at = line.data();
        bool same = true;
        for (const std::string_view part : parts) {
            same = same && SameBytes(at, part.data(), part.size());
            at += part.size();
        }
        if (same) return;
    }
    if (length > line.capacity()) {
        // New storage is filled from the parts, not zeroed first (a million digits, on a paste).
        line.clear();
        MakeRoom(line, length);
        for (const std::string_view part : parts)
            line.append(part);
        return;
    }
    ResizeForOverwrite(line, length);
    char* out = line.data();
    for (const std::string_view part : parts) {
        CopyBytes(out, part.data(), part.size());
        out += part.size();
    }
}

}  // namespace

void Calculator::WriteLines() {
    const CalcState& s = state_;
    const std::string_view op = SimDe(s.PendingOp);
    auto line = [this](int n) -> std::string& {
        return controls_.Labels[static_cast<std::size_t>(n - 1)];
    };
    switch (s.Stage) {
        case 1:
            SetLine(line(1), {s.EntryText, s.Unit1});
            line(2).clear();
            line(3).clear();
            SetLine(line(4), {s.Quantity});
            line(5).clear();
            line(6).clear();
            break;
        case 2:
            SetLine(line(1), {FirstOperandStage2(), s.Unit1});
            SetLine(line(2), {op, s.EntryText, s.Unit2});
            line(3).clear();
            SetLine(line(4), {s.Quantity1});
            SetLine(line(5), {op, s.Quantity});
            line(6).clear();
            break;
        case 3:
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
