// The seven quantity selectors: what the value being typed is.
#include "entry_codes.h"
#include "tambrit/calculator.h"
#include "tambrit/hmm.h"
#include "tambrit/number_forms.h"
#include "tambrit/parse_decimal.h"
#include "text_fields.h"

namespace tambrit {
namespace {

using Q = QuantityKind;

// The unit goes to the operand being typed: the first at stage 1, the second otherwise.
void SetTypedUnit(CalcState& s, std::string_view unit) {
    SetText(s.Stage == stage::FirstOperand ? s.Unit1 : s.Unit2, unit);
}

}  // namespace

void Calculator::SelectQuantity(int button, QuantityKind kind) {
    MarkSelected(button);
    SetText(state_.Quantity, NameOf(kind));
    SetTypedUnit(state_, UnitOf(kind));
    SetText(state_.ShownEntry, kForceRefresh);
    ObnavEk();
}

void Calculator::SmenReg1() {
    CalcState& s = state_;
    MarkSelected(1);
    SetText(s.Quantity, NameOf(Q::Time));
    if (!s.EntryText.empty()) {
        // A fraction above .59 cannot be minutes: the value was typed in decimal hours.
        double v = Store(ParseDecimal(s.EntryText));
        v = CoerceToHmm(v);
        v = Store(RoundHundredths(v));
        ReplaceEntry(s, FormatGeneral(v, "."));
    }
    SetTypedUnit(s, kTimeSymbol);
    SetText(s.ShownEntry, kForceRefresh);
    ObnavEk();
}

void Calculator::SmenReg2() {
    CalcState& s = state_;
    MarkSelected(2);
    // One selector serves both: a tariff is meant when one is expected. The first operand and its
    // operator speak for the second operand only while that calculation is pending; after a result
    // or a clear they are left-overs of a finished one.
    const bool pending = s.Stage == stage::SecondOperand;
    const bool tariffMeant =
        Is(s.Quantity, Q::Tariff) ||
        (pending && Is(s.Quantity1, Q::Time) && s.PendingOp == key::Multiply) ||
        (pending && Is(s.Quantity1, Q::Sum) && s.PendingOp == key::Divide);
    if (tariffMeant) {
        // The quantity itself follows from the unit in the refresh.
        SetTypedUnit(s, UnitOf(Q::Tariff));
    } else {
        SetText(s.Quantity, NameOf(Q::Sum));
        SetTypedUnit(s, UnitOf(Q::Sum));
    }
    SetText(s.ShownEntry, kForceRefresh);
    ObnavEk();
}

void Calculator::SmenReg3() {
    SelectQuantity(3, Q::Fuel);
}
void Calculator::SmenReg4() {
    SelectQuantity(4, Q::Consumption);
}
void Calculator::SmenReg5() {
    SelectQuantity(5, Q::Speed);
}
void Calculator::SmenReg6() {
    SelectQuantity(6, Q::Distance);
}
void Calculator::SmenReg7() {
    SelectQuantity(7, Q::Number);
}

}  // namespace tambrit
