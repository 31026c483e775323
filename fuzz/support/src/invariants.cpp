/*
 * Judges the calculator from outside, by comparing snapshots of its state, controls and
 * surroundings with what the rules allow. CheckInvariants tests a single moment, while
 * CheckTransition first tests how the event ended and then hands it to the check for its kind.
 * Those checks share one tool: a bit mask of the state fields that may change, with a difference
 * in any other field reported as broken. A check returns the text of the first broken rule or
 * nullopt, so the order of the tests decides which message appears. Nothing here keeps state
 * between calls or changes what it is given.
 */
#include "tambrit/fuzz/invariants.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tambrit/calc_state_fields.h"
#include "tambrit/calculator.h"
#include "tambrit/parse_decimal.h"
#include "tambrit/quantities.h"

namespace tambrit::fuzz {
namespace {

using Q = QuantityKind;
using Broken = std::optional<std::string>;

// ---------------------------------------------------------------------------------------------
// Fields of the state record, so that a check can say which ones an event may change.

// One bit a field, by the field's place in the state's field list.
consteval std::uint32_t Bit(std::string_view field) {
    // The place in the field list fixes the bit: the field at index 3 gets 8. DiffFields counts
    // its bits along ForEachStateField, so both must follow the same order, or a mask would permit
    // changes to the wrong field.
    return 1u << StateFieldIndex(field);
}
static_assert(kStateFieldCount <= 32, "the field masks are 32 bits wide");

// The fields that the checks below name on their own.
constexpr std::uint32_t kPointEntered = Bit("PointEntered"), kOpLatch = Bit("OpLatch"),
                        kFracDigits = Bit("FracDigits"), kLastKey = Bit("LastKey"),
                        kEntryText = Bit("EntryText"), kShownEntry = Bit("ShownEntry"),
                        kQuantity = Bit("Quantity"), kQuantity1 = Bit("Quantity1"),
                        kQuantity2 = Bit("Quantity2"), kUnit1 = Bit("Unit1"), kUnit2 = Bit("Unit2"),
                        kOperand2 = Bit("Operand2"), kResultValue = Bit("ResultValue");
constexpr std::uint32_t kAllFields = (std::uint32_t{1} << kStateFieldCount) - 1;
// These three change together: the point flag and the digit count are derived from the entry text,
// as CheckInvariants demands, so a paste that clears the text must reset all of them.
constexpr std::uint32_t kEntry = kEntryText | kPointEntered | kFracDigits;

// Limits a long text to its first 48 bytes and then states the full length, because a clipboard
// text can run to thousands of bytes. A 60-byte text ends in "...(60 bytes)".
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 48;
    std::string out = "\"";
    out += text.substr(0, kShown);
    if (text.size() > kShown) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out + "\"";
}

// Seventeen significant digits tell any two different 64-bit reals apart, so a reported difference
// is visible in the text. The longest such text has 24 characters and fits the buffer.
std::string Show(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

Broken Differs(std::string_view name, const std::string& a, const std::string& b) {
    if (a == b) return std::nullopt;
    return std::string(name) + ": " + Quote(a) + " -> " + Quote(b);
}
Broken Differs(std::string_view name, double a, double b) {
    // Comparing the bits makes 0 and -0 differ, and a NaN equal to itself when its bits match.
    // With == it would be the other way round for both.
    if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)) return std::nullopt;
    return std::string(name) + ": " + Show(a) + " -> " + Show(b);
}
template <class Int>
Broken Differs(std::string_view name, Int a, Int b) {
    // Serves bools and integers. The unary plus below promotes them to at least int, so a changed
    // flag reads "0 -> 1" and a byte-sized key code prints as a number.
    if (a == b) return std::nullopt;
    return std::string(name) + ": " + std::to_string(+a) + " -> " + std::to_string(+b);
}

// The first of `fields` in which a and b differ.
Broken DiffFields(const CalcState& a, const CalcState& b, std::uint32_t fields) {
    // Once d is set, the remaining fields are visited but no longer compared, which keeps the
    // first difference. The shift must still run for each field, including those outside the mask,
    // or the bits would no longer match the fields.
    Broken d;
    std::uint32_t bit = 1;
    ForEachStateField([&](const auto& field) {
        if (!d && (fields & bit)) d = Differs(field.name, a.*field.member, b.*field.member);
        bit <<= 1;
    });
    return d;
}

// Passes nullopt through, so a check can be wrapped directly without testing its result first.
Broken Prefixed(std::string_view context, Broken broken) {
    if (broken) broken = std::string(context) + ": " + *broken;
    return broken;
}

// Only `mayChange` may differ between the states, and nothing of the controls.
Broken OnlyChanged(std::string_view context, const Snapshot& before, const Snapshot& after,
                   std::uint32_t mayChange, bool controlsMayChange = false) {
    // The mask is inverted here: callers name what may change, and DiffFields looks at all the
    // rest. A mask of 0 therefore demands an identical state.
    if (auto d = DiffFields(before.state, after.state, kAllFields & ~mayChange))
        return Prefixed(context, d);
    if (!controlsMayChange)
        if (auto d = FirstDifference(before.controls, after.controls)) return Prefixed(context, d);
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The system's own texts.

bool IsName(std::string_view text) {
    return FindByName(text) != nullptr;
}
bool IsUnitSymbol(std::string_view text) {
    return FindByUnit(text) != nullptr;
}

// A plain range test, since a clipboard text may hold any bytes and std::isdigit is undefined for
// a negative char.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, signs, exponents and separators: what the number forms and the entry write.
bool IsNumberText(std::string_view text) {
    // Tests which characters occur, not their arrangement: "1.2.3" passes, and so does an empty
    // text. CheckLines relies on the latter for lines whose number is still missing.
    while (!text.empty()) {
        const char c = text.front();
        if (IsDigit(c) || c == '-' || c == 'E' || c == '.') {
            text.remove_prefix(1);
            continue;
        }
        // A separator is matched as a whole prefix because the Arabic mark takes two bytes in
        // UTF-8; looking at single characters would reject it.
        const auto sep = std::find_if(kSeparators.begin(), kSeparators.end(),
                                      [&](std::string_view s) { return text.starts_with(s); });
        if (sep == kSeparators.end()) return false;
        text.remove_prefix(sep->size());
    }
    return true;
}

// A number followed by a unit symbol (or by nothing, for a unit field that is still empty).
bool IsValueWithUnit(std::string_view line) {
    if (IsNumberText(line)) return true;
    // A matching suffix alone does not settle it. If what precedes the unit is no number text, the
    // next unit is tried, which matters when one symbol ends with another.
    for (const QuantityInfo& q : kQuantities)
        if (line.ends_with(q.unit) && IsNumberText(line.substr(0, line.size() - q.unit.size())))
            return true;
    return false;
}

// What a line begins with when it shows the operator: its symbol (or none) and one space.
bool StripOperator(std::string_view& line) {
    // Cuts the caller's view as it goes, also when the answer is false. "+ 5" leaves "5" and
    // succeeds, " 5" succeeds without a symbol, and "+5" fails for lack of the space.
    if (!line.empty() && (line[0] == '*' || line[0] == '+' || line[0] == '-' || line[0] == '/'))
        line.remove_prefix(1);
    if (line.empty() || line[0] != ' ') return false;
    line.remove_prefix(1);
    return true;
}

// Tests the form of each line, not whether it agrees with the state. Labels 1 to 3 carry values
// with units, and labels 4 to 6 carry quantity names.
Broken CheckLines(const FormControls& c) {
    auto bad = [&](int n) {
        return "Label" + std::to_string(n) + " shows a text of no rule: " + Quote(c.Label(n));
    };
    std::string_view line;
    if (!IsValueWithUnit(c.Label(1))) return bad(1);
    line = c.Label(2);
    // StripOperator has to run first, because it shortens the line that IsValueWithUnit then
    // reads. An operator with its space and no number yet is accepted too.
    if (!line.empty() && !(StripOperator(line) && IsValueWithUnit(line))) return bad(2);
    line = c.Label(3);
    // A bare "=" passes, since the empty rest counts as number text.
    if (!line.empty() && !(line.starts_with("=") && IsValueWithUnit(line.substr(1)))) return bad(3);
    if (!c.Label(4).empty() && !IsName(c.Label(4))) return bad(4);
    line = c.Label(5);
    // Here a line may end after the operator and its space, but the space itself is required.
    if (!line.empty() && !(StripOperator(line) && (line.empty() || IsName(line)))) return bad(5);
    line = c.Label(6);
    if (!line.empty() && !(line.starts_with("= ") && (line.size() == 2 || IsName(line.substr(2)))))
        return bad(6);
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Key codes.

constexpr bool IsOperator(std::uint8_t c) {
    return c == key::Multiply || c == key::Add || c == key::Subtract || c == key::Divide;
}
// Enter and Equals compute alike at stage 2 and part at stage 3, where only Equals goes on to
// stage 1.
constexpr bool IsEquals(std::uint8_t c) {
    return c == key::Enter || c == key::Equals;
}
constexpr bool IsPoint(std::uint8_t c) {
    return c == key::Delete || c == key::KeypadPoint || c == key::Comma || c == key::Period;
}
constexpr bool IsKeypadDigit(std::uint8_t c) {
    return c >= key::Keypad0 && c <= key::Keypad9;
}
constexpr bool IsDigitCode(std::uint8_t c) {
    return (c >= key::Digit0 && c <= key::Digit9) || IsKeypadDigit(c);
}
// Two codes that are neither digit nor point are grouped with number entry as well, so they follow
// the same stage and latch rules as a digit.
constexpr bool IsNumberEntry(std::uint8_t c) {
    return IsPoint(c) || IsDigitCode(c) || c == key::PrintScreen || c == key::Unassigned58;
}
constexpr bool HasAction(std::uint8_t c) {
    return c == key::Backspace || c == key::Escape || c == key::F1 || IsOperator(c) ||
           IsEquals(c) || IsNumberEntry(c);
}

// Codes the rules give no action in this state: the state keeps everything but LastKey.
bool DoesNothing(const CalcState& s, std::uint8_t c) {
    // F1 has an action, but it shows in the about box counter and not in the state, so for this
    // test it counts as idle.
    if (!HasAction(c) || c == key::F1) return true;
    // A set latch means an operator was just taken, so another operator or equals key is ignored.
    // Equals has nothing to compute at stage 1, and Enter leaves a result already shown at stage 3
    // alone.
    if (IsOperator(c) || IsEquals(c))
        return s.OpLatch || (s.Stage == 1 && IsEquals(c)) || (s.Stage == 3 && c == key::Enter);
    if (IsNumberEntry(c)) return s.Stage == 3 || (IsPoint(c) && s.PointEntered);
    // With an empty entry, Backspace still acts at stage 2, where it steps back to stage 1.
    if (c == key::Backspace) return s.EntryText.empty() && s.Stage != 2;
    return false;
}

// The stage machine: the stage and the latch that a completed key leaves, when the rules fix them.
struct StageAfter {
    int stage;
    int latch;  // 0 clear, 1 set, -1 as it was, -2 not fixed here (a digit may release it)
};
// The tests run from the special keys to the general ones. For 1 2 + 5 Enter, "+" at stage 1 gives
// stage 2 with the latch set, the digit keeps stage 2 and leaves the latch open, and Enter with a
// clear latch gives stage 3.
std::optional<StageAfter> ExpectedStage(const CalcState& s, std::uint8_t c) {
    if (c == key::Escape) return StageAfter{1, -1};
    if (c == key::Backspace && s.EntryText.empty() && s.Stage == 2) return StageAfter{1, -1};
    if (IsNumberEntry(c)) return StageAfter{s.Stage, -2};
    if (!IsOperator(c) && !IsEquals(c)) return StageAfter{s.Stage, -1};
    // This must precede the switch: while the latch is set, operator and equals keys leave both
    // the stage and the latch alone, whatever the stage.
    if (s.OpLatch) return StageAfter{s.Stage, 1};
    switch (s.Stage) {
        case 1:
            return IsOperator(c) ? StageAfter{2, 1} : StageAfter{1, 0};
        case 2:
            return IsOperator(c) ? StageAfter{2, 1} : StageAfter{3, 0};
        case 3:
            // An operator after a result starts a new calculation at stage 2 instead of going
            // through stage 1.
            if (IsOperator(c)) return StageAfter{2, 1};
            return c == key::Equals ? StageAfter{1, 0} : StageAfter{3, 0};
    }
    // Only a stage outside 1 to 3 gets here. KeyEvent then skips the stage check, and
    // CheckInvariants reports such a stage itself.
    return std::nullopt;
}

// Lists the numbers of the checked buttons as digits: "3" for one, "13" for two, empty for none.
// One string comparison thus covers both how many are checked and which.
std::string Checked(const FormControls& c) {
    std::string out;
    for (int n = 1; n <= 7; ++n)
        if (c.RadioButton(n).Checked) out += static_cast<char>('0' + n);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Faults.

// A fault of the time selector: reading an entry beyond the range of a 64-bit real. By then the
// selector has checked its button and set the quantity to time.
Broken TimeSelectorFault(const Snapshot& after, const Outcome& outcome) {
    // The tests run in the order in which the selector works, so the first message points at the
    // earliest step that went wrong.
    if (outcome.fault != FaultKind::Overflow)
        return "the time selector can only overflow, not raise \"" + outcome.message + "\"";
    if (!Is(after.state.Quantity, Q::Time))
        return "after a fault of the time selector Quantity is " + Quote(after.state.Quantity);
    if (Checked(after.controls) != "1")
        return "after a fault of the time selector the checked button is " +
               Checked(after.controls);
    // Reads the entry after the event, since a key or a paste may have changed it before the
    // refresh reached the selector.
    if (!IsBeyondRange(after.state.EntryText))
        return "the time selector faulted on an entry within range: " +
               Quote(after.state.EntryText);
    return std::nullopt;
}

// Operator entry: taking the first operand (stage 1) or the second and computing (stage 2).
Broken OperatorFault(const Snapshot& before, const Snapshot& after, const Outcome& outcome) {
    const CalcState& s0 = before.state;
    const CalcState& s1 = after.state;
    if (s0.Stage == 1) {
        // Only the latch is set when storing the entry overflows.
        if (outcome.fault != FaultKind::Overflow || !IsBeyondRange(s0.EntryText))
            return "taking the first operand " + Quote(s0.EntryText) + " raised \"" +
                   outcome.message + "\"";
        // The latch is set before the operand is stored, so a fault in storing must still find it
        // set.
        if (!s1.OpLatch) return "a fault in taking the first operand left OpLatch clear";
        // The stage, the first operand and the entry are outside the mask, so the fault has to
        // leave them as they were.
        return OnlyChanged("fault in taking the first operand", before, after, kOpLatch | kLastKey);
    }
    if (!s1.OpLatch) return "a fault in the calculation left OpLatch clear";
    // A sum or tariff times a time rewrites the first operand as a tariff before computing, so
    // a fault there leaves Quantity1 and Unit1 rewritten.
    const bool rewritten = s0.PendingOp == key::Multiply &&
                           (Is(s0.Quantity1, Q::Sum) || Is(s0.Quantity1, Q::Tariff)) &&
                           !Is(s1.Quantity2, Q::Number) && Is(s1.Quantity1, Q::Tariff) &&
                           IsUnit(s1.Unit1, Q::Tariff);
    // The second operand, with its unit and quantity, is written before computing and may stay
    // changed after a fault. The stage is not in the mask, so it must remain 2.
    std::uint32_t mayChange = kOpLatch | kLastKey | kResultValue | kOperand2 | kUnit2 | kQuantity2;
    if (rewritten) mayChange |= kQuantity1 | kUnit1;
    if (auto d = OnlyChanged("fault in the calculation", before, after, mayChange)) return d;
    // ResultValue may have been written on the way, but an infinity or a NaN must never end up in
    // it.
    if (!std::isfinite(s1.ResultValue)) return "a failed result was stored";
    // An overflow has two possible sources. If the entry itself is too large for a 64-bit real,
    // the operand was never stored; otherwise it was, and the calculation overflowed.
    if (outcome.fault == FaultKind::Overflow && IsBeyondRange(s0.EntryText)) {
        // Storing the second operand overflowed: it and its quantity keep their old values.
        return Prefixed("fault in taking the second operand",
                        DiffFields(s0, s1, kOperand2 | kUnit2 | kQuantity2));
    }
    // From here on the fault came after the second operand was taken, so the operand must match
    // what was typed in quantity, unit and value.
    if (s1.Quantity2 != s0.Quantity) return "Quantity2 is not the quantity typed";
    if (s1.Unit2 != UnitOfName(s0.Quantity)) return "Unit2 is not the unit of Quantity";
    if (IsBeyondRange(s0.EntryText)) return "an entry beyond range was taken";
    // The comparison is by bits, so a value that is off by one rounding step is reported as well.
    if (auto d = Differs("Operand2", Store(ParseDecimal(s0.EntryText)), s1.Operand2))
        return "Operand2 is not the value of the entry: " + *d;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Events.

Broken KeyEvent(const Event& event, std::uint8_t code, const Snapshot& before,
                const Snapshot& after, const Outcome& outcome) {
    const CalcState& s0 = before.state;
    const CalcState& s1 = after.state;
    // Copy and paste are recognised by the full 16-bit value, whereas code holds the low byte
    // only. A button push never counts as either, even if its code were the same.
    const bool isKey = event.kind == EventKind::Key;
    const bool copies = isKey && event.value == key::C;
    const bool pastes = isKey && event.value == key::V;

    if (outcome.kind == Outcome::Kind::ClipboardFailure) {
        // A failure needs both a held clipboard and a key that uses it; either one missing breaks
        // the rule.
        if (!before.clipboardBusy || !(copies || pastes))
            return "a clipboard failure where no clipboard is used";
        if (copies) return OnlyChanged("failed copy", before, after, kLastKey);
        // A paste clears the entry and the latch before it opens the clipboard, so both must be
        // cleared although no text arrived.
        if (!s1.EntryText.empty() || s1.OpLatch)
            return "a failed paste left the entry or the latch as it was";
        return OnlyChanged("failed paste", before, after, kLastKey | kEntry | kOpLatch);
    }
    // The reverse of the test above: with the clipboard held, copying or pasting may not end
    // normally or with a calculator fault.
    if (before.clipboardBusy && (copies || pastes))
        return "the clipboard was held by another program, yet nothing failed";

    if (outcome.kind == Outcome::Kind::Fault) {
        // Names the cases in which an operator or equals key stores an operand or computes: stage
        // 2 for both, stage 1 for an operator. The latch must have been clear, since a set one
        // makes the key idle.
        const bool operatorEntry = !s0.OpLatch && (IsOperator(code) || IsEquals(code)) &&
                                   (s0.Stage == 2 || (s0.Stage == 1 && IsOperator(code))) &&
                                   !pastes;
        if (operatorEntry) return OperatorFault(before, after, outcome);
        if (IsOperator(code) || IsEquals(code))
            return "operator entry raised \"" + outcome.message + "\" where it does nothing";
        // The refresh after the key ran the time selector.
        return TimeSelectorFault(after, outcome);
    }

    // Completed.
    if (s1.ShownEntry != s1.EntryText) return "a key was not followed by a full refresh";
    // Number entry turns a keypad digit's code into the main row's.
    const std::uint8_t mainRow = static_cast<std::uint8_t>(code - (key::Keypad0 - key::Digit0));
    // Both codes are accepted for a keypad digit, because the conversion takes place only when
    // number entry acts on the key. An ignored digit, as at stage 3, keeps its keypad code.
    if (s1.LastKey != code && !(IsKeypadDigit(code) && s1.LastKey == mainRow))
        return "LastKey is " + std::to_string(s1.LastKey) + " after the code " +
               std::to_string(code);
    // The counter only grows, so the difference tells how often this one event opened the box:
    // exactly once for F1 and not at all for other codes.
    const int shown = after.aboutShown - before.aboutShown;
    if (shown != (code == key::F1 ? 1 : 0))
        return "the about box opened " + std::to_string(shown) + " times";
    if (copies && after.clipboard != s0.EntryText) return "copy put another text on the clipboard";
    // A paste is left out because ExpectedStage sees its code as a key without effect and would
    // demand an unchanged latch, whereas a paste clears it.
    if (auto expected = ExpectedStage(s0, code); expected && !pastes) {
        if (s1.Stage != expected->stage)
            return "the code " + std::to_string(code) + " at stage " + std::to_string(s0.Stage) +
                   " led to stage " + std::to_string(s1.Stage);
        // Turns the expected latch into a plain bool: -1 takes the value from before the key. The
        // result means nothing for -2, which the next test skips.
        const bool latch = expected->latch == -1 ? s0.OpLatch : expected->latch == 1;
        if (expected->latch != -2 && s1.OpLatch != latch)
            return "the code " + std::to_string(code) + " at stage " + std::to_string(s0.Stage) +
                   " left OpLatch " + (s1.OpLatch ? "set" : "clear");
    }
    if (pastes) {
        if (s1.OpLatch) return "a paste left the latch set";
        // A change of selector during the refresh can rewrite the entry, so the pasted text is
        // compared only when the same button stays checked. The quantity from before the paste
        // decides how many decimals fit.
        if (Checked(before.controls) == Checked(after.controls) &&
            s1.EntryText != PasteOf(before.clipboard, s0.Quantity))
            return "the paste of " + Quote(before.clipboard) + " gave " + Quote(s1.EntryText);
    } else if (DoesNothing(s0, code) && s0.ShownEntry == s0.EntryText) {
        return OnlyChanged("a key without action here", before, after, kLastKey);
    }
    return std::nullopt;
}

Broken RadioEvent(int n, const Snapshot& before, const Snapshot& after, const Outcome& outcome) {
    const RadioButtonData& radio = before.controls.RadioButton(n);
    // A disabled or already checked button ignores the click. The mask of 0 then forbids any
    // change, including one to LastKey, since no key was pressed.
    if (!radio.Enabled || radio.Checked) {
        if (outcome.kind != Outcome::Kind::Completed) return "a click that selects nothing failed";
        return OnlyChanged("a click on a disabled or checked button", before, after, 0);
    }
    if (outcome.kind == Outcome::Kind::Completed) {
        if (after.state.ShownEntry != after.state.EntryText)
            return "a selection was not followed by a full refresh";
        return std::nullopt;
    }
    // Selecting a quantity uses no clipboard, so a clipboard failure is not accepted here.
    if (outcome.kind != Outcome::Kind::Fault) return "a radio button failed: " + outcome.message;
    if (auto broken = TimeSelectorFault(after, outcome)) return broken;
    // The selections never touch the stage, the latch, the operands or the result, and only the
    // time selector writes the entry, which it had not done yet.
    std::uint32_t mayChange = kQuantity | kQuantity1 | kQuantity2 | kUnit1 | kUnit2 | kShownEntry;
    if (n == 1) {
        // The time selector itself: only the quantity and its button have changed.
        mayChange = kQuantity;
        // Builds the controls as they must look at the moment of the fault: button 1 checked, the
        // other six clear, and captions, enabled flags and labels untouched.
        FormControls expected = before.controls;
        for (int b = 1; b <= 7; ++b)
            expected.RadioButton(b).Checked = b == 1;
        if (auto d = FirstDifference(expected, after.controls))
            return "fault in the time selector: " + *d;
    }
    // The controls are exempt here because other selections may have rewritten them before the
    // time selector ran. For button 1 they were already compared above.
    return OnlyChanged("fault in the time selector", before, after, mayChange, true);
}

Broken MenuEvent(const Event& event, const Snapshot& before, const Snapshot& after,
                 const Outcome& outcome) {
    const CalcState& s0 = before.state;
    const CalcState& s1 = after.state;
    const bool failed = outcome.kind == Outcome::Kind::ClipboardFailure;
    // Copy, paste and opening the menu all use the clipboard, so each must fail exactly when it is
    // held. The about box does not use it and is exempt.
    if (failed != before.clipboardBusy && event.kind != EventKind::MenuAbout)
        return before.clipboardBusy ? "a busy clipboard did not fail"
                                    : "the clipboard failed while free";
    switch (event.kind) {
        case EventKind::MenuCopy:
            // The mask is 0 where the copy key allows LastKey, because a menu click carries no key
            // code.
            if (auto d = OnlyChanged("copy", before, after, 0)) return d;
            if (!failed && after.clipboard != s0.EntryText) return "copy put another text";
            if (failed && after.clipboard != before.clipboard) return "a failed copy wrote";
            return std::nullopt;
        case EventKind::MenuPaste:
            if (failed) {
                if (!s1.EntryText.empty() || s1.OpLatch)
                    return "a failed paste left the entry or the latch as it was";
                return OnlyChanged("failed paste", before, after, kEntry | kOpLatch);
            }
            // Tested before the fault, since a paste clears the latch before the refresh in which
            // the time selector can fail.
            if (s1.OpLatch) return "a paste left the latch set";
            if (outcome.kind == Outcome::Kind::Fault) return TimeSelectorFault(after, outcome);
            if (s1.ShownEntry != s1.EntryText) return "a paste was not followed by a full refresh";
            if (Checked(before.controls) == Checked(after.controls) &&
                s1.EntryText != PasteOf(before.clipboard, s0.Quantity))
                return "the paste of " + Quote(before.clipboard) + " gave " + Quote(s1.EntryText);
            return std::nullopt;
        case EventKind::MenuPopup: {
            if (auto d = DiffFields(s0, s1, kAllFields)) return "opening the menu changed " + *d;
            FormControls expected = before.controls;
            // Opening the clipboard comes before the copy item is set, so a failure disables paste
            // and leaves N2Enabled at its old value.
            if (failed) {
                expected.N3Enabled = false;
            } else {
                // One digit anywhere is enough: "abc1" enables the item, although pasting it gives
                // an empty entry because the paste stops at the first letter.
                expected.N3Enabled =
                    std::any_of(before.clipboard.begin(), before.clipboard.end(), IsDigit);
                // A lone "0" counts as nothing to copy, while "0." or "00" would enable the item.
                expected.N2Enabled = !s0.EntryText.empty() && s0.EntryText != "0";
            }
            if (auto d = FirstDifference(expected, after.controls)) return "menu items: " + *d;
            return std::nullopt;
        }
        case EventKind::MenuAbout:
            if (outcome.kind != Outcome::Kind::Completed) return "the about box failed";
            if (after.aboutShown != before.aboutShown + 1) return "the about box did not open";
            return OnlyChanged("about box", before, after, 0);
        default:
            return std::nullopt;
    }
}

}  // namespace

Broken FirstDifference(const CalcState& a, const CalcState& b) {
    return DiffFields(a, b, kAllFields);
}

Broken FirstDifference(const FormControls& a, const FormControls& b) {
    Broken d;
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "Label" + std::to_string(n);
        // The assignment inside the condition is intended: it keeps the text for the return and
        // tests whether there is one.
        if ((d = Differs(name.c_str(), a.Label(n), b.Label(n)))) return d;
    }
    for (int n = 1; n <= 7; ++n) {
        const RadioButtonData& x = a.RadioButton(n);
        const RadioButtonData& y = b.RadioButton(n);
        const std::string name = "RadioButton" + std::to_string(n);
        if ((d = Differs((name + ".Caption").c_str(), x.Caption, y.Caption))) return d;
        if ((d = Differs((name + ".Enabled").c_str(), x.Enabled, y.Enabled))) return d;
        if ((d = Differs((name + ".Checked").c_str(), x.Checked, y.Checked))) return d;
    }
    if ((d = Differs("CheckBox1", a.CheckBox1, b.CheckBox1))) return d;
    if ((d = Differs("N2.Enabled", a.N2Enabled, b.N2Enabled))) return d;
    if ((d = Differs("N3.Enabled", a.N3Enabled, b.N3Enabled))) return d;
    return std::nullopt;
}

// Judges each character by its neighbour before it. "1.5E-7" passes, because E follows a digit and
// the minus follows E; "12-3" fails at the minus. An empty entry is valid.
bool IsEntryText(std::string_view entry) {
    std::size_t points = 0, exponents = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        if (IsDigit(c)) continue;
        if (c == '.') {
            if (++points > 1) return false;
        } else if (c == 'E') {
            if (++exponents > 1 || i == 0 || !IsDigit(entry[i - 1])) return false;
        } else if (c == '-') {
            // Testing i first keeps entry[i - 1] from reading before the start of the text.
            if (i != 0 && entry[i - 1] != 'E') return false;
        } else {
            return false;
        }
    }
    return true;
}

bool IsBeyondRange(std::string_view entry) {
    // Narrowing to 64 bits turns a magnitude that is too large into an infinity, and isinf catches
    // either sign.
    return std::isinf(static_cast<double>(ParseDecimal(entry)));
}

// Keeps the leading part of the text that reads as a number. "12,345 abc" gives "12.34" for a time
// and "12.345" for an unlimited quantity; "-5" gives an empty entry, because the minus ends it at
// once.
std::string PasteOf(std::string_view text, std::string_view quantity) {
    const bool limited = Is(quantity, Q::Time) || Is(quantity, Q::Sum) || Is(quantity, Q::Tariff);
    std::string entry;
    bool point = false;
    std::size_t decimals = 0;
    for (char c : text) {
        if (IsDigit(c)) {
            entry += c;
            // The digit is already appended when this is tested, so the second decimal is kept and
            // the copying stops right after it.
            if (point && ++decimals >= 2 && limited) break;
        } else if ((c == ',' || c == '.') && !point) {
            entry += '.';
            point = true;
        } else {
            // The first character that does not fit ends the paste instead of being skipped, so
            // "1.2.3" gives "1.2" and a leading space gives nothing.
            break;
        }
    }
    return entry;
}

Broken CheckInvariants(const CalcState& s, const FormControls& c) {
    // Comes first because the later tests on the operator, latch, and radio buttons depend on a
    // valid stage.
    if (s.Stage < 1 || s.Stage > 3) return "Stage is " + std::to_string(s.Stage);

    const std::size_t point = s.EntryText.find('.');
    if (s.PointEntered != (point != std::string::npos))
        return std::string("PointEntered is ") + (s.PointEntered ? "true" : "false") +
               " for the entry " + Quote(s.EntryText);
    // Counts all characters after the point, not just digits: "12.34" gives 2, and a written real
    // such as "1.5E-7" gives 4.
    const std::size_t decimals = point == std::string::npos ? 0 : s.EntryText.size() - point - 1;
    if (s.FracDigits != decimals)
        return "FracDigits is " + std::to_string(s.FracDigits) + " for the entry " +
               Quote(s.EntryText);
    if (!IsEntryText(s.EntryText)) return "the entry holds " + Quote(s.EntryText);
    // The marker kForceRefresh is no entry text; it stands in ShownEntry while a refresh is still
    // due, so it is exempt.
    if (s.ShownEntry != kForceRefresh && !IsEntryText(s.ShownEntry))
        return "ShownEntry holds " + Quote(s.ShownEntry);

    // A quantity is selected at all times, so this name may not be empty, unlike the three names
    // of the operands and the result below.
    if (!IsName(s.Quantity)) return "Quantity is " + Quote(s.Quantity);
    const std::pair<const char*, const std::string*> names[] = {
        {"Quantity1", &s.Quantity1}, {"Quantity2", &s.Quantity2}, {"QuantityR", &s.QuantityR}};
    for (const auto& [name, text] : names)
        if (!text->empty() && !IsName(*text)) return std::string(name) + " is " + Quote(*text);
    const std::pair<const char*, const std::string*> units[] = {
        {"Unit1", &s.Unit1}, {"Unit2", &s.Unit2}, {"UnitR", &s.UnitR}};
    for (const auto& [name, text] : units)
        if (!text->empty() && !IsUnitSymbol(*text))
            return std::string(name) + " is " + Quote(*text);

    const std::uint8_t op = s.PendingOp;
    if (!(IsOperator(op) || op == 0 || op == key::Blank))
        return "PendingOp is " + std::to_string(op);
    // Stages 2 and 3 are reached through an operator, so one must be stored by then; 0 and
    // key::Blank are left for stage 1.
    if (s.Stage != 1 && !IsOperator(op))
        return "stage " + std::to_string(s.Stage) + " with PendingOp " + std::to_string(op);
    if (s.Stage == 3 && s.OpLatch) return "OpLatch is set at stage 3";

    // LastDigit is a real, hence the test for a whole number. Negating the whole condition also
    // catches a NaN, for which each comparison is false.
    if (!(s.LastDigit >= 0 && s.LastDigit <= 9 && s.LastDigit == std::trunc(s.LastDigit)))
        return "LastDigit is " + Show(s.LastDigit);
    // A value that overflows must end in a fault, so an infinity or a NaN may never stay in these
    // fields.
    for (const auto& [name, value] :
         {std::pair{"Operand1", s.Operand1}, std::pair{"Operand2", s.Operand2},
          std::pair{"ResultValue", s.ResultValue}})
        if (!std::isfinite(value)) return std::string(name) + " is " + Show(value);

    // The selectors.
    if (Checked(c).size() != 1) return "checked radio buttons: \"" + Checked(c) + "\"";
    for (int n = 1; n <= 7; ++n) {
        const std::string& caption = c.RadioButton(n).Caption;
        // Button 2 serves both sums and tariffs. Button 1 takes entry 0 of kQuantities and buttons
        // 3 to 7 take the entries of their own number, which skips entries 1 and 2.
        const bool ok = n == 2 ? caption == CaptionOf(Q::Sum) || caption == CaptionOf(Q::Tariff)
                               : caption == CaptionOf(kQuantities[n == 1 ? 0 : n].kind);
        if (!ok) return "RadioButton" + std::to_string(n) + " reads " + Quote(caption);
    }
    // Stage 3 needs all seven disabled and stage 1 all seven enabled. At stage 2 it depends on the
    // calculation, so either is accepted.
    for (int n = 1; n <= 7; ++n) {
        const bool enabled = c.RadioButton(n).Enabled;
        if (s.Stage == 3 && enabled) return "a radio button is enabled at stage 3";
        if (s.Stage == 1 && !enabled) return "a radio button is disabled at stage 1";
    }
    if (s.Stage == 1 && c.RadioButton(2).Caption != CaptionOf(Q::Sum))
        return "RadioButton2 reads \"Тариф\" at stage 1";

    // The labels come last, so a wrong state is reported before the wrong text it may have caused.
    return CheckLines(c);
}

Broken CheckTransition(const Event& event, const Snapshot& before, const Snapshot& after,
                       const Outcome& outcome) {
    // How the event ended is tested before its effects, so an exception of a foreign type or a
    // wrong message is reported first, whatever else changed.
    if (outcome.kind == Outcome::Kind::OtherException)
        return "an exception other than the calculator's fault: " + outcome.message;
    if (outcome.kind == Outcome::Kind::Fault && outcome.message != FaultMessage(outcome.fault))
        return "a fault with the message \"" + outcome.message + "\"";
    if (outcome.kind == Outcome::Kind::ClipboardFailure && outcome.message != kClipboardBusyMessage)
        return "a clipboard failure with the message \"" + outcome.message + "\"";
    if (after.separator != before.separator && event.kind != EventKind::Separator)
        return "the decimal separator changed";
    // A key, a button or the menu item may open the box; how often it opened is then checked for
    // that kind of event.
    if (after.aboutShown != before.aboutShown && event.kind != EventKind::Key &&
        event.kind != EventKind::Button && event.kind != EventKind::MenuAbout)
        return "the about box opened";

    switch (event.kind) {
        case EventKind::Key:
            // The low byte selects the action, while the event goes along so that copy and paste
            // can be told by the full value.
            return KeyEvent(event, static_cast<std::uint8_t>(event.value & 0xFF), before, after,
                            outcome);
        case EventKind::Button:
            // Values start at 1 and the table at 0. A value of 0 would wrap to a huge index, which
            // at() refuses with an exception.
            return KeyEvent(event, Calculator::kButtonCodes.at(event.value - 1u), before, after,
                            outcome);
        case EventKind::Radio:
            return RadioEvent(event.value, before, after, outcome);
        case EventKind::MenuPaste:
        case EventKind::MenuCopy:
        case EventKind::MenuPopup:
        case EventKind::MenuAbout:
            return MenuEvent(event, before, after, outcome);
        case EventKind::CheckBox: {
            if (outcome.kind != Outcome::Kind::Completed) return "ticking the check box failed";
            if (after.controls.CheckBox1 != (event.value == 1)) return "the check box is wrong";
            FormControls expected = before.controls;
            // The tick was verified just above, so taking it over lets the comparison cover all
            // the other controls.
            expected.CheckBox1 = after.controls.CheckBox1;
            if (auto d = FirstDifference(expected, after.controls)) return "check box: " + *d;
            return Prefixed("check box", DiffFields(before.state, after.state, kAllFields));
        }
        case EventKind::ClipboardText:
        case EventKind::ClipboardBusy:
        case EventKind::Separator:
            if (outcome.kind != Outcome::Kind::Completed) return "a change outside failed";
            // Even a new separator leaves the labels alone: texts already written keep the old one
            // until something refreshes them.
            return OnlyChanged("a change outside the calculator", before, after, 0);
    }
    return std::nullopt;
}

}  // namespace tambrit::fuzz
