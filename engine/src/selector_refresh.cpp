// The selector half of the refresh: which quantities are offered, which is selected, and what the
// second selector is called. Every test reads the state afresh, since a selection runs its handler
// and a nested refresh before the next test.
#include <initializer_list>
#include <string_view>

#include "tambrit/calculator.h"
#include "text_fields.h"

namespace tambrit {
namespace {
using Q = QuantityKind;
}  // namespace

void Calculator::EnableSelectors(std::initializer_list<int> buttons) {
    for (int n : buttons)
        controls_.RadioButton(n).Enabled = true;
}

void Calculator::DisableAllSelectors() {
    for (RadioButtonData& radio : controls_.RadioButtons)
        radio.Enabled = false;
}

// A tariff's unit selects nothing here: the button it shares with the sum stays as it is.
void Calculator::SelectByUnit(std::string_view unit) {
    const QuantityInfo* q = FindByUnit(unit);
    if (q && q->kind != Q::Tariff) SelectRadio(q->radioButton);
}

void Calculator::SelectByUnit(std::string_view unit, std::initializer_list<QuantityKind> kinds) {
    for (const QuantityKind kind : kinds) {
        if (IsUnit(unit, kind)) return SelectRadio(Info(kind).radioButton);
    }
}

void Calculator::RefreshSelectorsStage1() {
    for (RadioButtonData& radio : controls_.RadioButtons)
        radio.Enabled = true;
    SetText(controls_.RadioButton(2).Caption, CaptionOf(Q::Sum));
    // A tariff unit selects nothing: the current selection stays.
    SelectByUnit(state_.Unit1);
}

void Calculator::RefreshSelectorsStage2() {
    CalcState& s = state_;
    DisableAllSelectors();
    // A tariff typed first is a sum again in every stage-2 refresh, not only the first one.
    if (Is(s.Quantity1, Q::Tariff)) SetText(s.Quantity1, NameOf(Q::Sum));
    // The first operand's quantity as it is now; the selections below may change the field.
    const QuantityInfo* first = FindByName(s.Quantity1);
    auto firstIs = [&](Q kind) { return first && first->kind == kind; };
    // Selects the time button when Unit2 is the time symbol, button `otherwise` when it is not.
    auto timeOr = [&](int otherwise) { SelectRadio(IsUnit(s.Unit2, Q::Time) ? 1 : otherwise); };

    switch (s.PendingOp) {
        case key::Multiply:
            if (firstIs(Q::Time)) {
                EnableSelectors({7, 2, 4, 5});
                if (IsUnit(s.Unit2, Q::Number)) {
                    SelectRadio(7);
                } else if (IsUnit(s.Unit2, Q::Tariff)) {
                    SelectRadio(2);
                    SetText(controls_.RadioButton(2).Caption, CaptionOf(Q::Tariff));
                    SetText(s.Quantity, NameOf(Q::Tariff));
                } else if (IsUnit(s.Unit2, Q::Consumption)) {
                    SelectRadio(4);
                } else if (IsUnit(s.Unit2, Q::Speed)) {
                    SelectRadio(5);
                }
            } else if (firstIs(Q::Sum)) {
                // Money times something is a rate times a time or a sum times a number.
                EnableSelectors({1, 7});
                SetText(controls_.RadioButton(2).Caption, CaptionOf(Q::Sum));
                SetText(s.Quantity1, NameOf(Q::Tariff));
                timeOr(7);
            } else if (firstIs(Q::Fuel) || firstIs(Q::Distance)) {
                EnableSelectors({7});
                SelectRadio(7);
            } else if (firstIs(Q::Consumption)) {
                EnableSelectors({1});
                SelectRadio(1);
            } else if (firstIs(Q::Speed)) {
                EnableSelectors({1, 7});
                timeOr(7);
            } else if (firstIs(Q::Number)) {
                EnableSelectors({1, 2, 3, 4, 5, 6, 7});
                SelectByUnit(s.Unit2);
            }
            break;

        case key::Add:
        case key::Subtract:
            // Only the first operand's own quantity can be added or subtracted.
            for (Q kind :
                 {Q::Time, Q::Sum, Q::Fuel, Q::Consumption, Q::Speed, Q::Distance, Q::Number}) {
                if (firstIs(kind)) {
                    const int button = Info(kind).radioButton;
                    EnableSelectors({button});
                    SelectRadio(button);
                    break;
                }
            }
            break;

        case key::Divide:
            if (firstIs(Q::Time) || firstIs(Q::Consumption) || firstIs(Q::Speed) ||
                firstIs(Q::Number)) {
                EnableSelectors({7});
                SelectRadio(7);
            } else if (firstIs(Q::Sum)) {
                EnableSelectors({1, 5, 2});
                if (IsUnit(s.Unit2, Q::Time)) {
                    SelectRadio(1);
                } else {
                    SelectRadio(2);
                    SetText(controls_.RadioButton(2).Caption, CaptionOf(Q::Tariff));
                    SetText(s.Quantity, NameOf(Q::Tariff));
                    SetText(s.Quantity2, NameOf(Q::Tariff));
                }
            } else if (firstIs(Q::Fuel)) {
                EnableSelectors({1, 4});
                timeOr(4);
            } else if (firstIs(Q::Distance)) {
                EnableSelectors({1, 5, 7});
                SelectByUnit(s.Unit2, {Q::Time, Q::Number, Q::Speed});
            }
            break;
    }
}

}  // namespace tambrit
