// The whole calculator without a toolkit.
//
// A key release or a button click becomes one key code in LastKey, and MouseKeyUp runs one action
// for it (number entry, erase, clear, operator entry, the about box) followed by the display
// refresh ObnavEk. The refresh writes the six lines and enables, relabels and selects the quantity
// radio buttons; selecting a button that was not selected runs its quantity selection SmenRegN at
// once, which forces and runs a nested refresh. Operator entry calls the arithmetic Vych.
//
// Any of these may throw CalcFault; the event is then abandoned with the state it had reached.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tambrit/calc_state.h"
#include "tambrit/controls.h"
#include "tambrit/fault.h"
#include "tambrit/ports.h"

namespace tambrit {

class Calculator {
  public:
    // The key codes of the push buttons Button1..Button18.
    // clang-format off
    static constexpr std::array<std::uint8_t, 18> kButtonCodes{
        key::Digit(1), key::Digit(2), key::Digit(3), key::Digit(4), key::Digit(5),  // "1" to "5"
        key::Digit(6), key::Digit(7), key::Digit(8), key::Digit(9),                 // "6" to "9"
        key::Digit0,                                                                // "0"
        key::KeypadPoint,                    // ","
        key::Divide, key::Multiply, key::Subtract, key::Add,
        key::Equals,                         // "=", the default button
        key::Backspace,                      // "Стир."
        key::Escape};                        // "Очис."
    // clang-format on

    // Starts from the window's design picture and runs FormCreate.
    Calculator(ClipboardPort& clipboard, AboutBoxPort& aboutBox);

    // What the calculator holds and shows; only events change them.
    const CalcState& State() const { return state_; }
    const FormControls& Controls() const { return controls_; }

    // The decimal separator of the displayed numbers (one character, UTF-8); "," until set.
    const std::string& DecimalSeparator() const { return separator_; }
    void SetDecimalSeparator(std::string separator) {
        separator_ = std::move(separator);
        ++separatorChanges_;
    }

    // --- The window's events ---
    void Edit1KeyUp(std::uint16_t key);  // a key release: C copies, V pastes, then MouseKeyUp
    void ButtonClick(int button);        // push button 1..18: its code, then MouseKeyUp
    void RadioClick(int button);         // a user's click; nothing when disabled or checked
    void SetCheckBox1(bool ticked) { controls_.CheckBox1 = ticked; }
    void N1Click();  // context menu: about box
    void N2Click();  // context menu: copy
    void N3Click();  // context menu: paste, then refresh
    void PopupMenu1Popup();
    // Context menu "Скопировать результат" and Ctrl+R: the shown result's number onto the
    // clipboard (ShownResultNumber); nothing while no result is shown.
    void CopyResult();

    // The number that the result line shows, as it shows it, without the "=" before it and the
    // unit after it: "412,50" of "=412,50р". Empty while no result is shown (before stage 3).
    std::string ShownResultNumber() const;

    // Test-only seam: puts the calculator back into a state captured earlier, so that a test can
    // try many events from one starting point without replaying the keys that led there.
    void RestoreForTest(const CalcState& state, const FormControls& controls) {
        state_ = state;
        controls_ = controls;
    }

  private:
    // --- The rules, under their historical names ---
    void FormCreate();  // the design picture's state: time selected, stage 1
    void MouseKeyUp();  // key dispatch: one action for LastKey, then the refresh
    void VvodCif();     // number entry: a digit or the decimal point onto the entry
    void stir();        // erases the entry's last character (or recalls the first operand)
    void ochistka();    // clears the entry and returns to stage 1
    void VvodDe();      // operator entry: takes an operator or equals at the current stage
    void SmenReg1();    // quantity selection: time (turns decimal hours into h.mm)
    void SmenReg2();    // quantity selection: sum, or tariff where one is expected
    void SmenReg3();    // quantity selection: fuel
    void SmenReg4();    // quantity selection: consumption
    void SmenReg5();    // quantity selection: speed
    void SmenReg6();    // quantity selection: distance
    void SmenReg7();    // quantity selection: number
    void ObnavEk();     // display refresh: the six lines and the selectors, when the entry changed
    static std::string_view SimDe(std::uint8_t code);  // an operator's symbol and its blank
    void Clipboar();  // paste: a number from the start of the clipboard's text becomes the entry

    // Selects radio button 1..7 as the program does: when it was not selected, the other six are
    // deselected and its quantity selection runs at once (also while it is disabled).
    void SelectRadio(int button);

    void RunSelectionHandler(int button);
    void MarkSelected(int button);
    void SelectQuantity(int button, QuantityKind kind);
    // Operator entry: the paths of each stage and the next-operand preset.
    void TakeFirstOperand();
    void TakeSecondOperand();
    void CompleteEquals();
    void ChainFromCalculation();
    void ChainFromResult();
    void RecallResult();
    void ClearOperationLines();
    void PresetNextOperand();
    // The refresh: lines and selectors.
    void WriteLines();
    std::string_view FirstOperandStage2();
    std::string_view Shown(int line, double value, std::string_view unit);
    std::string_view ShownNumber(int line, double value, bool twoDecimals);
    void RefreshSelectorsStage1();
    void RefreshSelectorsStage2();
    void EnableSelectors(std::initializer_list<int> buttons);
    void DisableAllSelectors();
    // Selects the button of the quantity whose unit symbol `unit` is, by the quantities table: any
    // quantity but a tariff, or one of `kinds`.
    void SelectByUnit(std::string_view unit);
    void SelectByUnit(std::string_view unit, std::initializer_list<QuantityKind> kinds);

    // The number that each display line shows, as last written and what it was written from: a
    // value shown unchanged on every key (the first operand while the second is typed) is then
    // formatted once, not on every refresh (ShownNumber, in the refresh's
    // engine/src/refresh_speed.h).
    struct ShownNumberText {
        std::uint64_t valueBits = 0;
        bool twoDecimals = false;
        bool written = false;
        std::uint64_t separatorChanges = 0;  // the separator it was written with, by its count
        std::string text;
    };

    CalcState state_;
    FormControls controls_;
    std::array<ShownNumberText, 3> shownNumbers_;  // Label1..Label3
    std::string separator_ = ",";
    // Counts the separator's settings, so that a number's text cached for a line tells whether it
    // was written with the separator of now without comparing texts on every refresh.
    std::uint64_t separatorChanges_ = 0;
    ClipboardPort& clipboard_;
    AboutBoxPort& aboutBox_;
};

}  // namespace tambrit
