// Typing, erasing and clearing the number being typed.
#include <cmath>

#include "entry_codes.h"
#include "tambrit/calculator.h"
#include "tambrit/hmm.h"
#include "tambrit/number_forms.h"
#include "text_fields.h"

namespace tambrit {

void Calculator::VvodCif() {
    CalcState& s = state_;
    if (s.Stage == stage::ResultShown) return;

    if (IsPointCode(s.LastKey)) {
        if (s.PointEntered) return;  // a second point is ignored
        s.EntryText += '.';
        s.PointEntered = true;
        return;  // a point alone does not release the operator latch
    }
    if (!IsMainDigitCode(s.LastKey) && !IsKeypadDigitCode(s.LastKey)) return;

    if (s.FracDigits >= 2 && HasTwoDecimalLimit(s.Quantity)) return;
    if (IsKeypadDigitCode(s.LastKey)) s.LastKey -= key::Keypad0 - key::Digit0;
    const char digit = static_cast<char>(s.LastKey);
    s.LastDigit = digit - '0';  // what reading the one digit as a number gives, exactly
    // The first digit after the point of a time counts tens of minutes: 0 to 5.
    if (s.PointEntered && s.FracDigits == 0 && s.LastDigit > 5 &&
        Is(s.Quantity, QuantityKind::Time))
        return;
    s.EntryText += digit;
    s.OpLatch = false;
    if (s.PointEntered) ++s.FracDigits;
}

void Calculator::stir() {
    CalcState& s = state_;
    if (!s.EntryText.empty()) {
        s.EntryText.pop_back();
        if (s.FracDigits > 0) {
            // The point goes together with the last digit after it: 1.25, 1.2, 1.
            if (--s.FracDigits == 0) {
                s.EntryText.pop_back();
                s.PointEntered = false;
            }
        } else if (s.PointEntered) {
            s.PointEntered = false;  // the point itself was removed
        }
        return;
    }
    if (s.Stage != stage::SecondOperand) return;

    // An empty entry while an operator is pending: take the first operand back for editing.
    if (IsTimeOrMoneyUnit(s.Unit1)) {
        double v = std::fabs(s.Operand1);
        if (Is(s.Quantity, QuantityKind::Time)) v = CoerceToHmm(v);
        v = Store(RoundHundredths(v));
        ReplaceEntry(s, FormatGeneral(v, "."));
    } else {
        ReplaceEntry(s, FormatGeneral(s.Operand1, "."));
    }
    s.Stage = stage::FirstOperand;
    s.PendingOp = key::NoOperator;
    SetText(s.ShownEntry, kForceRefresh);
    // The recalled value takes the quantity selected for the second operand.
    s.Quantity1 = s.Quantity;
    s.Unit1 = s.Unit2;
}

void Calculator::ochistka() {
    CalcState& s = state_;
    SetText(s.Unit1, UnitOfName(s.Quantity));
    s.Stage = stage::FirstOperand;
    SetText(s.ShownEntry, kForceRefresh);
    EmptyEntry(s);
}

}  // namespace tambrit
