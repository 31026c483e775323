// Copying the entry or the shown result out and pasting a number in, and the context menu's
// enabling.
#include <algorithm>

#include "entry_codes.h"
#include "short_bytes.h"
#include "tambrit/calculator.h"
#include "tambrit/parse_decimal.h"

namespace tambrit {
void Calculator::Clipboar() {
    CalcState& s = state_;
    EmptyEntry(s);
    s.OpLatch = false;
    const std::string text = clipboard_.Text();
    const bool limited = HasTwoDecimalLimit(s.Quantity);
    // A number read from the start of the text: digits and one separator, "," or ".". Each run of
    // digits is taken whole (a paste can be millions long), as far as a two-decimal limit lets it.
    const std::size_t end = text.size();
    std::size_t at = 0;
    while (at < end) {
        const char c = text[at];
        if (IsDigitChar(c)) {
            std::size_t run = at;
            while (run < end && IsDigitChar(text[run]))
                ++run;
            std::size_t take = run - at;
            bool full = false;  // the second decimal of a limited quantity ends the number
            if (s.PointEntered && limited) {
                const std::size_t room = s.FracDigits < 2 ? 2 - s.FracDigits : 1;
                if (take >= room) {
                    take = room;
                    full = true;
                }
            }
            MakeRoom(s.EntryText, s.EntryText.size() + take);
            s.EntryText.append(text, at, take);
            if (s.PointEntered) s.FracDigits += take;
            if (full) break;
            at += take;
        } else if (c == ',' || c == '.') {
            if (s.PointEntered) break;
            s.EntryText += '.';
            s.PointEntered = true;
            s.FracDigits = 0;
            ++at;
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
    controls_.CopyResultEnabled = state_.Stage == stage::ResultShown;
}

std::string Calculator::ShownResultNumber() const {
    if (state_.Stage != stage::ResultShown) return {};
    // At stage 3 the refresh has written the result line as "=", the number and the result's unit.
    std::string_view line = controls_.Label(3);
    const std::string_view unit = state_.UnitR;
    if (!line.starts_with('=') || !line.ends_with(unit)) return {};
    line.remove_prefix(1);
    line.remove_suffix(unit.size());
    return std::string(line);
}

void Calculator::CopyResult() {
    if (state_.Stage != stage::ResultShown) return;
    clipboard_.SetText(ShownResultNumber());
}

}  // namespace tambrit
