// What the calculator's rules promise, as checks that name the first broken promise.
//
// CheckInvariants looks at one moment: the state record and the controls must be such as the
// rules can make them, whatever happened before. CheckTransition looks at one event: what it may
// change, how it may fail, and exactly which fields a failure leaves as they were.
//
// The checks re-derive the engine's key tests and paste rules from the rules themselves instead of
// calling the engine's helpers. That is deliberate: a checker that shared the engine's code would
// agree with the engine's mistakes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tambrit/calc_state.h"
#include "tambrit/controls.h"
#include "tambrit/fault.h"
#include "tambrit/fuzz/events.h"

namespace tambrit::fuzz {

// The message of the platform's clipboard when another program holds it.
inline constexpr std::string_view kClipboardBusyMessage = "Cannot open clipboard";

// Everything an event can touch, taken before and after it.
struct Snapshot {
    CalcState state;
    FormControls controls;
    std::string separator;
    std::string clipboard;
    bool clipboardBusy = false;
    int aboutShown = 0;
};

// How an event ended.
struct Outcome {
    enum class Kind {
        Completed,         // returned normally
        Fault,             // a tambrit::CalcFault
        ClipboardFailure,  // the clipboard could not be opened
        OtherException,    // anything else: never allowed
    };
    Kind kind = Kind::Completed;
    FaultKind fault = FaultKind::Overflow;  // when kind is Fault
    std::string message;                    // what() of the exception
};

std::optional<std::string> CheckInvariants(const CalcState& state, const FormControls& controls);

std::optional<std::string> CheckTransition(const Event& event, const Snapshot& before,
                                           const Snapshot& after, const Outcome& outcome);

// The first field in which two states or two sets of controls differ, as "EntryText: "12" ->
// """; nullopt when they are equal. Reals are compared bit for bit.
std::optional<std::string> FirstDifference(const CalcState& a, const CalcState& b);
std::optional<std::string> FirstDifference(const FormControls& a, const FormControls& b);

// Whether a text is one that number entry, paste and the written reals can leave in the entry:
// digits, at most one ".", and from a written real a leading "-" and one exponent "E[-]digits".
bool IsEntryText(std::string_view entry);

// Whether reading the entry gives a value beyond the range of a 64-bit real.
bool IsBeyondRange(std::string_view entry);

// The entry that pasting `text` makes while `quantity` is selected.
std::string PasteOf(std::string_view text, std::string_view quantity);

}  // namespace tambrit::fuzz
