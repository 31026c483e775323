// The operator stages: taking operands, computing, chaining, recalling a result, and the preset
// of what the next operand is expected to be.
#include <array>

#include "entry_codes.h"
#include "tambrit/calculator.h"
#include "tambrit/number_forms.h"
#include "tambrit/parse_decimal.h"
#include "tambrit/vych.h"
#include "text_fields.h"

namespace tambrit {
namespace {

using Q = QuantityKind;

constexpr bool IsOperator(std::uint8_t code) {
    return code == key::Multiply || code == key::Add || code == key::Subtract ||
           code == key::Divide;
}
constexpr bool IsEquals(std::uint8_t code) {
    return code == key::Enter || code == key::Equals;
}

// The quantity expected for the next operand, by the quantity just taken and the operator.
struct PresetRow {
    Q taken;
    Q afterMultiply;
    Q afterAddOrSubtract;
    Q afterDivide;
};

// clang-format off
constexpr std::array<PresetRow, 7> kPresets{{
    // taken           *               + or -            /
    {Q::Time,        Q::Tariff,      Q::Time,          Q::Number},
    {Q::Speed,       Q::Time,        Q::Speed,         Q::Number},
    {Q::Distance,    Q::Number,      Q::Distance,      Q::Speed},
    {Q::Number,      Q::Number,      Q::Number,        Q::Number},
    {Q::Sum,         Q::Time,        Q::Sum,           Q::Time},
    {Q::Fuel,        Q::Number,      Q::Fuel,          Q::Time},
    {Q::Consumption, Q::Time,        Q::Consumption,   Q::Number},
}};
// clang-format on

const PresetRow* FindPreset(std::string_view quantity) {
    for (const PresetRow& row : kPresets)
        if (Is(quantity, row.taken)) return &row;
    return nullptr;  // a tariff (or anything else) presets nothing
}

// A chain goes on from the result: it becomes the first operand, with its unit and quantity.
void ResultBecomesFirstOperand(CalcState& s) {
    s.Operand1 = s.ResultValue;
    s.Unit1 = s.UnitR;
    s.Quantity1 = s.QuantityR;
}

}  // namespace

void Calculator::VvodDe() {
    const CalcState& s = state_;
    if (s.OpLatch) return;
    const std::uint8_t code = s.LastKey;
    switch (s.Stage) {
        case stage::FirstOperand:
            if (IsOperator(code)) TakeFirstOperand();
            return;
        case stage::SecondOperand:
            if (!IsOperator(code) && !IsEquals(code)) return;
            TakeSecondOperand();
            if (IsEquals(code))
                CompleteEquals();
            else
                ChainFromCalculation();
            return;
        case stage::ResultShown:
            if (IsOperator(code))
                ChainFromResult();
            else if (code == key::Equals)
                RecallResult();
            return;  // the Enter that follows "=" in one press is ignored here
    }
}

void Calculator::TakeFirstOperand() {
    CalcState& s = state_;
    s.OpLatch = true;
    s.Operand1 = Store(ParseDecimal(s.EntryText));
    s.PendingOp = s.LastKey;
    s.Quantity1 = s.Quantity;
    // The first operand carries the unit of the quantity it was typed as (a tariff's "р/ч" too,
    // although a tariff presets nothing for the next operand).
    SetText(s.Unit1, UnitOfName(s.Quantity));
    s.Stage = stage::SecondOperand;
    // The stage-2 picture must appear even when the entry was already empty.
    SetText(s.ShownEntry, kForceRefresh);
    EmptyEntry(s);
    PresetNextOperand();
}

void Calculator::TakeSecondOperand() {
    CalcState& s = state_;
    s.OpLatch = true;
    s.Operand2 = Store(ParseDecimal(s.EntryText));
    SetText(s.Unit2, UnitOfName(s.Quantity));
    s.Quantity2 = s.Quantity;
    Vych(s, controls_.CheckBox1);
}

void Calculator::CompleteEquals() {
    CalcState& s = state_;
    s.Stage = stage::ResultShown;
    s.OpLatch = false;
    SetText(s.ShownEntry, kForceRefresh);
}

void Calculator::ClearOperationLines() {
    controls_.Label(2).clear();
    controls_.Label(3).clear();
    controls_.Label(4) = state_.Quantity1;
    controls_.Label(5).clear();
    controls_.Label(6).clear();
}

void Calculator::ChainFromCalculation() {
    CalcState& s = state_;
    ResultBecomesFirstOperand(s);
    s.PendingOp = s.LastKey;
    // The new calculation's picture must appear even when the entry was already empty.
    SetText(s.ShownEntry, kForceRefresh);
    EmptyEntry(s);
    ClearOperationLines();
    PresetNextOperand();
}

void Calculator::ChainFromResult() {
    CalcState& s = state_;
    s.OpLatch = true;
    ResultBecomesFirstOperand(s);
    s.PendingOp = s.LastKey;
    s.Stage = stage::SecondOperand;
    SetText(s.ShownEntry, kForceRefresh);
    EmptyEntry(s);
    PresetNextOperand();
}

void Calculator::RecallResult() {
    CalcState& s = state_;
    s.Stage = stage::FirstOperand;
    // The result goes back into the entry as the first operand, with its unit; Quantity1 stays.
    s.Operand1 = s.ResultValue;
    s.Unit1 = s.UnitR;
    s.PendingOp = key::NoOperator;
    ReplaceEntry(s, IsTimeOrMoneyUnit(s.Unit1) ? FormatTwoDecimals(s.Operand1, ".")
                                               : FormatGeneral(s.Operand1, "."));
    ClearOperationLines();
    SetText(s.ShownEntry, kForceRefresh);
}

void Calculator::PresetNextOperand() {
    CalcState& s = state_;
    const PresetRow* row = FindPreset(s.Quantity);
    if (!row) return;
    const Q taken = row->taken;
    const std::uint8_t op = s.PendingOp;
    const Q expected = op == key::Multiply ? row->afterMultiply
                       : op == key::Divide ? row->afterDivide
                                           : row->afterAddOrSubtract;
    if (taken == Q::Sum && op == key::Multiply) {
        // Money times a time: the money is a rate.
        SetText(s.Quantity1, NameOf(Q::Tariff));
        SetText(s.Unit1, UnitOf(Q::Tariff));
    }
    SetText(s.Unit2, UnitOf(expected));
    SetText(s.Quantity, NameOf(expected));

    if (taken == Q::Time && op == key::Multiply) {
        // A time times a tariff is expected: the sum selector becomes the tariff selector and is
        // selected, which runs its selection and a refresh right here.
        SetText(controls_.RadioButton(2).Caption, CaptionOf(Q::Tariff));
        SelectRadio(2);
    } else if (taken == Q::Sum && op == key::Divide) {
        // A sum divided by a time is preset, but a tariff may be chosen as the divisor.
        SetText(controls_.RadioButton(2).Caption, CaptionOf(Q::Tariff));
    }
}

}  // namespace tambrit
