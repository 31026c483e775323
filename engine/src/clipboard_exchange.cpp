// Copying the entry out and pasting a number in, and the context menu's enabling.
#include <algorithm>

#include "entry_codes.h"
#include "tambrit/calculator.h"

namespace tambrit {
void Calculator::Clipboar() {
    CalcState& s = state_;
    EmptyEntry(s);
    s.OpLatch = false;
    const std::string text = clipboard_.Text();
    const bool limited = HasTwoDecimalLimit(s.Quantity);
    // A number read from the start of the text: digits and one separator, "," or ".".
    for (char c : text) {
        if (IsDigitChar(c)) {
            s.EntryText += c;
            if (s.PointEntered && ++s.FracDigits >= 2 && limited) break;
        } else if (c == ',' || c == '.') {
            if (s.PointEntered) break;
            s.EntryText += '.';
            s.PointEntered = true;
            s.FracDigits = 0;
        } else {
            break;
        }
    }
}

void Calculator::N2Click() {
    clipboard_.SetText(state_.EntryText);
}

void Calculator::N3Click() {
    Clipboar();
    ObnavEk();
}

void Calculator::PopupMenu1Popup() {
    // Disabled first: a clipboard that cannot be opened leaves paste disabled.
    controls_.N3Enabled = false;
    const std::string text = clipboard_.Text();
    controls_.N3Enabled = std::any_of(text.begin(), text.end(), IsDigitChar);
    controls_.N2Enabled = !state_.EntryText.empty() && state_.EntryText != "0";
}

}  // namespace tambrit
