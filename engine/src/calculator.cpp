// The window's events as the engine sees them, and the start-up picture.
#include "tambrit/calculator.h"

#include "entry_codes.h"
#include "text_fields.h"

namespace tambrit {

Calculator::Calculator(ClipboardPort& clipboard, AboutBoxPort& aboutBox)
    : clipboard_(clipboard), aboutBox_(aboutBox) {
    // The window's design picture: the time symbol on the first line, time selected.
    SetText(controls_.Label(1), kTimeSymbol);
    for (int n = 1; n <= 7; ++n) {
        for (const QuantityInfo& q : kQuantities)
            if (q.radioButton == n && q.kind != QuantityKind::Tariff)
                controls_.RadioButton(n).Caption = q.caption;
    }
    controls_.RadioButton(1).Checked = true;
    FormCreate();
}

void Calculator::FormCreate() {
    state_ = CalcState{};
    controls_.Label(4) = state_.Quantity;
}

void Calculator::Edit1KeyUp(std::uint16_t key) {
    // LastKey keeps the code's low byte, so a code above 255 (no key of the window's has one) acts
    // as its low byte does; only the copy and the paste below read the whole code.
    state_.LastKey = static_cast<std::uint8_t>(key & 0xFF);
    if (key == key::C) clipboard_.SetText(state_.EntryText);
    if (key == key::V) Clipboar();
    MouseKeyUp();
}

void Calculator::ButtonClick(int button) {
    state_.LastKey = kButtonCodes.at(static_cast<std::size_t>(button - 1));
    MouseKeyUp();
}

void Calculator::RadioClick(int button) {
    const RadioButtonData& radio = controls_.RadioButton(button);
    if (!radio.Enabled || radio.Checked) return;
    SelectRadio(button);
}

void Calculator::N1Click() {
    aboutBox_.ShowModal();
}

void Calculator::SelectRadio(int button) {
    if (controls_.RadioButton(button).Checked) return;
    MarkSelected(button);
    RunSelectionHandler(button);
}

// Exactly one of the seven is selected: checking one unchecks the other six.
void Calculator::MarkSelected(int button) {
    for (int n = 1; n <= 7; ++n)
        controls_.RadioButton(n).Checked = n == button;
}

void Calculator::RunSelectionHandler(int button) {
    switch (button) {
        case 1:
            return SmenReg1();
        case 2:
            return SmenReg2();
        case 3:
            return SmenReg3();
        case 4:
            return SmenReg4();
        case 5:
            return SmenReg5();
        case 6:
            return SmenReg6();
        case 7:
            return SmenReg7();
    }
}

void Calculator::MouseKeyUp() {
    const std::uint8_t code = state_.LastKey;
    switch (code) {
        case key::Backspace:
            stir();
            break;
        case key::Escape:
            ochistka();
            break;
        case key::Enter:
        case key::Multiply:
        case key::Add:
        case key::Subtract:
        case key::Divide:
        case key::Equals:
            VvodDe();
            break;
        case key::F1:
            aboutBox_.ShowModal();
            break;
        default:
            if (IsNumberEntryCode(code)) VvodCif();
            break;
    }
    ObnavEk();
}

}  // namespace tambrit
