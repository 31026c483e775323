#include "tambrit/vych.h"

#include "tambrit/hmm.h"
#include "text_fields.h"

namespace tambrit {
namespace {

using Q = QuantityKind;

// The arithmetic of one call: the state, the option as it stands at this moment, and the formulas.
class Arithmetic {
  public:
    Arithmetic(CalcState& state, bool stepwise) : s_(state), stepwise_(stepwise) {}

    void Run() {
        const std::string& q1 = s_.Quantity1;
        if (Is(q1, Q::Time)) return TimeFirst();
        if (Is(q1, Q::Speed)) return SpeedFirst();
        if (Is(q1, Q::Distance)) return DistanceFirst();
        if (Is(q1, Q::Number)) return NumberFirst();
        if (Is(q1, Q::Sum) || Is(q1, Q::Tariff)) return MoneyFirst();
        if (Is(q1, Q::Fuel)) return FuelFirst();
        if (Is(q1, Q::Consumption)) return ConsumptionFirst();
    }

  private:
    bool Second(Q kind) const { return Is(s_.Quantity2, kind); }
    bool EndedByEquals() const { return s_.LastKey == key::Enter || s_.LastKey == key::Equals; }

    // The result's unit and quantity; a time result carries the time symbol and "время".
    void Label(Q kind) {
        SetText(s_.UnitR, UnitOf(kind));
        SetText(s_.QuantityR, NameOf(kind));
    }

    void TimeFirst() {
        switch (s_.PendingOp) {
            case key::Add: {
                TimeSum();
                return Label(Q::Time);
            }
            case key::Subtract: {
                TimeDifference();
                return Label(Q::Time);
            }
            case key::Multiply:
                if (Second(Q::Number)) {
                    TimeTimesNumber();
                    return Label(Q::Time);
                }
                TimeTimesRate();  // a time times anything else: the product, labelled only for the
                                  // rates
                if (Second(Q::Tariff)) Label(Q::Sum);
                if (Second(Q::Consumption)) Label(Q::Fuel);
                if (Second(Q::Speed)) Label(Q::Distance);
                return;
            case key::Divide: {
                TimeOverNumber();
                return Label(Q::Time);
            }
        }
    }

    void SpeedFirst() {
        if (s_.PendingOp == key::Multiply && Second(Q::Time)) {
            RateTimesTime();
            return Label(Q::Distance);
        }
        if (PlainArithmetic()) Label(Q::Speed);
    }

    void DistanceFirst() {
        if (s_.PendingOp != key::Divide) {
            if (PlainArithmetic()) Label(Q::Distance);
            return;
        }
        if (Second(Q::Time)) {
            AmountPerTime();
            return Label(Q::Speed);
        }
        if (Second(Q::Speed)) {
            DistanceOverSpeed();
            return Label(Q::Time);
        }
        if (Second(Q::Number)) {
            PlainArithmetic();
            return Label(Q::Distance);
        }
        // A distance divided by anything else changes nothing.
    }

    void NumberFirst() {
        if (s_.PendingOp != key::Multiply) {
            if (PlainArithmetic()) Label(Q::Number);
            return;
        }
        if (Second(Q::Time)) {
            NumberTimesTime();
            return Label(Q::Time);
        }
        // A number scales any quantity but a tariff, and the product keeps that quantity.
        for (Q kind : {Q::Speed, Q::Distance, Q::Sum, Q::Fuel, Q::Consumption, Q::Number})
            if (Second(kind)) {
                PlainArithmetic();
                return Label(kind);
            }
    }

    void MoneyFirst() {
        switch (s_.PendingOp) {
            case key::Add:
            case key::Subtract:
                PlainArithmetic();
                return Label(Q::Sum);
            case key::Multiply:
                if (Second(Q::Number)) {
                    MoneyTimesNumber();
                    return Label(Q::Sum);
                }
                // Money times a time: the money typed first is a rate.
                SetText(s_.Quantity1, NameOf(Q::Tariff));
                SetText(s_.Unit1, UnitOf(Q::Tariff));
                {
                    RateTimesTime();
                    return Label(Q::Sum);
                }
            case key::Divide:
                if (IsUnit(s_.Unit2, Q::Tariff)) {
                    AmountOverRate();
                    return Label(Q::Time);
                }
                // Money per hour: a tariff when shown, a sum when it runs on into the next step.
                {
                    AmountPerTime();
                    return Label(EndedByEquals() ? Q::Tariff : Q::Sum);
                }
        }
    }

    void FuelFirst() {
        if (s_.PendingOp != key::Divide) {
            if (PlainArithmetic()) Label(Q::Fuel);
            return;
        }
        if (Second(Q::Consumption)) {
            AmountOverRate();
            return Label(Q::Time);
        }
        AmountPerTime();
        Label(Q::Consumption);
    }

    void ConsumptionFirst() {
        if (s_.PendingOp == key::Multiply) {
            RateTimesTime();
            return Label(Q::Fuel);
        }
        if (PlainArithmetic()) Label(Q::Consumption);
    }

    // --- Formulas ---
    // Each keeps its historical letter, A to L, at the start of its comment.

    // A: plain arithmetic of the two operands. False for an operator code that is none of the four.
    bool PlainArithmetic() {
        const Extended a = s_.Operand1, b = s_.Operand2;
        switch (s_.PendingOp) {
            case key::Add:
                s_.ResultValue = Store(a + b);
                return true;
            case key::Subtract:
                s_.ResultValue = Store(a - b);
                return true;
            case key::Multiply:
                s_.ResultValue = Store(a * b);
                return true;
            case key::Divide:
                s_.ResultValue = Store(Divide(a, b));
                return true;
        }
        return false;
    }

    // B: the sum of two times, in whole minutes.
    void TimeSum() {
        s_.ResultValue = Store(HmmToMinutes(s_.Operand1) + HmmToMinutes(s_.Operand2));
        s_.ResultValue = Store(WholeMinutes(s_.ResultValue));
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // C: the difference of two times, in whole minutes.
    void TimeDifference() {
        s_.ResultValue = Store(HmmToMinutes(s_.Operand1) - HmmToMinutes(s_.Operand2));
        s_.ResultValue = Store(WholeMinutes(s_.ResultValue));
        if (s_.ResultValue < 0) s_.ResultValue = 0;  // a time difference is never negative
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // D: a time divided by a number.
    void TimeOverNumber() {
        s_.ResultValue = Store(Divide(HmmToMinutes(s_.Operand1), s_.Operand2));
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // E: a time multiplied by a number.
    void TimeTimesNumber() {
        s_.ResultValue = Store(HmmToMinutes(s_.Operand1));
        if (stepwise_)
            s_.ResultValue = Store(WholeMinutes(s_.ResultValue) * s_.Operand2);
        else
            s_.ResultValue = Store(Extended{s_.ResultValue} * s_.Operand2);
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // F: a time multiplied by a rate: the time goes through decimal hours.
    void TimeTimesRate() {
        s_.ResultValue = HmmToHours(s_.Operand1);
        if (stepwise_) s_.ResultValue = Store(RoundHundredths(s_.ResultValue));
        s_.ResultValue = Store(RoundHundredths(Extended{s_.ResultValue} * s_.Operand2));
    }

    // G: a rate multiplied by a time (the second operand).
    void RateTimesTime() {
        const double h = HmmToHours(s_.Operand2);
        s_.ResultValue = h;
        if (stepwise_)
            s_.ResultValue =
                Store(IntPart(IntPart(Extended{h} * 100 + 0.5) * s_.Operand1 + 0.5) / 100);
        else
            s_.ResultValue = Store(RoundHundredths(Extended{s_.Operand1} * h));
    }

    // H: an amount divided by a time (the second operand). For a time of 0.00 the hours, 0, stay in
    // ResultValue when the division faults.
    void AmountPerTime() {
        const double h = HmmToHours(s_.Operand2);
        s_.ResultValue = h;
        const Extended divisor = stepwise_ ? RoundHundredths(h) : Extended{h};
        s_.ResultValue = Store(RoundHundredths(Divide(s_.Operand1, divisor)));
    }

    // I: a number multiplied by a time: hours back into h.mm.
    void NumberTimesTime() {
        RateTimesTime();
        s_.ResultValue = HoursToHmm(s_.ResultValue);
    }

    // J: a distance divided by a speed: decimal hours into h.mm.
    void DistanceOverSpeed() {
        s_.ResultValue = Store(Divide(s_.Operand1, s_.Operand2));
        s_.ResultValue = HoursToHmm(s_.ResultValue);
    }

    // K: an amount divided by a rate: decimal hours into h.mm through hundredths.
    void AmountOverRate() {
        s_.ResultValue = Store(Divide(s_.Operand1, s_.Operand2));
        s_.ResultValue = HoursToHmmRounded(s_.ResultValue, stepwise_);
    }

    // L: a sum or tariff multiplied by a number.
    void MoneyTimesNumber() {
        s_.ResultValue = Store(Extended{s_.Operand1} * s_.Operand2);
        if (stepwise_) s_.ResultValue = Store(RoundHundredths(s_.ResultValue));
    }

    CalcState& s_;
    const bool stepwise_;
};

}  // namespace

void Vych(CalcState& state, bool stepwiseRounding) {
    RequireExtendedPrecision();
    Arithmetic(state, stepwiseRounding).Run();
}

}  // namespace tambrit
