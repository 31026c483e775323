#include "tambrit/vych.h"

#include "tambrit/hmm.h"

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
        s_.UnitR = UnitOf(kind);
        s_.QuantityR = NameOf(kind);
    }

    void TimeFirst() {
        switch (s_.PendingOp) {
            case key::Add: {
                B();
                return Label(Q::Time);
            }
            case key::Subtract: {
                C();
                return Label(Q::Time);
            }
            case key::Multiply:
                if (Second(Q::Number)) {
                    E();
                    return Label(Q::Time);
                }
                F();  // a time times anything else: the product, labelled only for the rates
                if (Second(Q::Tariff)) Label(Q::Sum);
                if (Second(Q::Consumption)) Label(Q::Fuel);
                if (Second(Q::Speed)) Label(Q::Distance);
                return;
            case key::Divide: {
                D();
                return Label(Q::Time);
            }
        }
    }

    void SpeedFirst() {
        if (s_.PendingOp == key::Multiply && Second(Q::Time)) {
            G();
            return Label(Q::Distance);
        }
        if (A()) Label(Q::Speed);
    }

    void DistanceFirst() {
        if (s_.PendingOp != key::Divide) {
            if (A()) Label(Q::Distance);
            return;
        }
        if (Second(Q::Time)) {
            H();
            return Label(Q::Speed);
        }
        if (Second(Q::Speed)) {
            J();
            return Label(Q::Time);
        }
        if (Second(Q::Number)) {
            A();
            return Label(Q::Distance);
        }
        // A distance divided by anything else changes nothing.
    }

    void NumberFirst() {
        if (s_.PendingOp != key::Multiply) {
            if (A()) Label(Q::Number);
            return;
        }
        if (Second(Q::Time)) {
            I();
            return Label(Q::Time);
        }
        // A number scales any quantity but a tariff, and the product keeps that quantity.
        for (Q kind : {Q::Speed, Q::Distance, Q::Sum, Q::Fuel, Q::Consumption, Q::Number})
            if (Second(kind)) {
                A();
                return Label(kind);
            }
    }

    void MoneyFirst() {
        switch (s_.PendingOp) {
            case key::Add:
            case key::Subtract:
                A();
                return Label(Q::Sum);
            case key::Multiply:
                if (Second(Q::Number)) {
                    L();
                    return Label(Q::Sum);
                }
                // Money times a time: the money typed first is a rate.
                s_.Quantity1 = NameOf(Q::Tariff);
                s_.Unit1 = UnitOf(Q::Tariff);
                {
                    G();
                    return Label(Q::Sum);
                }
            case key::Divide:
                if (IsUnit(s_.Unit2, Q::Tariff)) {
                    K();
                    return Label(Q::Time);
                }
                // Money per hour: a tariff when shown, a sum when it runs on into the next step.
                {
                    H();
                    return Label(EndedByEquals() ? Q::Tariff : Q::Sum);
                }
        }
    }

    void FuelFirst() {
        if (s_.PendingOp != key::Divide) {
            if (A()) Label(Q::Fuel);
            return;
        }
        if (Second(Q::Consumption)) {
            K();
            return Label(Q::Time);
        }
        H();
        Label(Q::Consumption);
    }

    void ConsumptionFirst() {
        if (s_.PendingOp == key::Multiply) {
            G();
            return Label(Q::Fuel);
        }
        if (A()) Label(Q::Consumption);
    }

    // --- Formulas ---

    // Plain arithmetic. False for an operator code that is none of the four.
    bool A() {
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

    // Time sum and difference, in whole minutes.
    void B() {
        s_.ResultValue = Store(HmmToMinutes(s_.Operand1) + HmmToMinutes(s_.Operand2));
        s_.ResultValue = Store(IntPart(Extended{s_.ResultValue} + 0.5));
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    void C() {
        s_.ResultValue = Store(HmmToMinutes(s_.Operand1) - HmmToMinutes(s_.Operand2));
        s_.ResultValue = Store(IntPart(Extended{s_.ResultValue} + 0.5));
        if (s_.ResultValue < 0) s_.ResultValue = 0;  // a time difference is never negative
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // Time divided by a number.
    void D() {
        s_.ResultValue = Store(Divide(HmmToMinutes(s_.Operand1), s_.Operand2));
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // Time multiplied by a number.
    void E() {
        s_.ResultValue = Store(HmmToMinutes(s_.Operand1));
        if (stepwise_)
            s_.ResultValue = Store(IntPart(Extended{s_.ResultValue} + 0.5) * s_.Operand2);
        else
            s_.ResultValue = Store(Extended{s_.ResultValue} * s_.Operand2);
        s_.ResultValue = MinutesToHmm(s_.ResultValue);
    }

    // Time multiplied by a rate: the time goes through decimal hours.
    void F() {
        s_.ResultValue = HmmToHours(s_.Operand1);
        if (stepwise_) s_.ResultValue = Store(RoundHundredths(s_.ResultValue));
        s_.ResultValue = Store(RoundHundredths(Extended{s_.ResultValue} * s_.Operand2));
    }

    // Rate multiplied by a time (the second operand).
    void G() {
        const double h = HmmToHours(s_.Operand2);
        s_.ResultValue = h;
        if (stepwise_)
            s_.ResultValue =
                Store(IntPart(IntPart(Extended{h} * 100 + 0.5) * s_.Operand1 + 0.5) / 100);
        else
            s_.ResultValue = Store(RoundHundredths(Extended{s_.Operand1} * h));
    }

    // Amount divided by a time (the second operand). For a time of 0.00 the hours, 0, stay in
    // ResultValue when the division faults.
    void H() {
        const double h = HmmToHours(s_.Operand2);
        s_.ResultValue = h;
        const Extended divisor = stepwise_ ? IntPart(Extended{h} * 100 + 0.5) / 100 : Extended{h};
        s_.ResultValue = Store(RoundHundredths(Divide(s_.Operand1, divisor)));
    }

    // Number multiplied by a time: hours back into h.mm.
    void I() {
        G();
        s_.ResultValue = HoursToHmm(s_.ResultValue);
    }

    // Distance divided by a speed: decimal hours into h.mm.
    void J() {
        s_.ResultValue = Store(Divide(s_.Operand1, s_.Operand2));
        s_.ResultValue = HoursToHmm(s_.ResultValue);
    }

    // Amount divided by a rate: decimal hours into h.mm through hundredths.
    void K() {
        s_.ResultValue = Store(Divide(s_.Operand1, s_.Operand2));
        s_.ResultValue = HoursToHmmRounded(s_.ResultValue, stepwise_);
    }

    // Sum or tariff multiplied by a number.
    void L() {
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
