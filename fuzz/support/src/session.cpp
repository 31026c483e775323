/*
 * Drives a calculator with fuzz events and checks its rules after each one. RunBytes decodes bytes
 * into events and hands them to Run, which takes a snapshot, applies the event, records how it
 * ended and compares the two states. The calculator, clipboard and about box carry over between
 * events, so a broken rule may depend on earlier ones.
 */
#include "tambrit/fuzz/session.h"

#include <cstdint>
#include <span>

namespace tambrit::fuzz {

std::string TestClipboard::Text() {
    if (busy) throw CalcFault(FaultKind::ClipboardUnavailable);
    return text;
}

void TestClipboard::SetText(const std::string& newText) {
    // Thrown before the assignment, so a refused copy leaves the old text in place.
    if (busy) throw CalcFault(FaultKind::ClipboardUnavailable);
    text = newText;
}

Snapshot Session::Capture() const {
    return Snapshot{calc_.State(),   calc_.Controls(), calc_.DecimalSeparator(),
                    clipboard_.text, clipboard_.busy,  about_.shown};
}

void Session::Apply(const Event& event) {
    switch (event.kind) {
        case EventKind::Key:
            return calc_.Edit1KeyUp(event.value);
        case EventKind::Button:
            return calc_.ButtonClick(event.value);
        case EventKind::Radio:
            return calc_.RadioClick(event.value);
        case EventKind::CheckBox:
            return calc_.SetCheckBox1(event.value == 1);
        case EventKind::ClipboardText:
            // Set directly, not through SetText, so the text can change even while the clipboard
            // is busy.
            clipboard_.text = event.text;
            return;
        case EventKind::ClipboardBusy:
            clipboard_.busy = event.value == 1;
            return;
        case EventKind::MenuPaste:
            return calc_.N3Click();
        case EventKind::MenuCopy:
            return calc_.N2Click();
        case EventKind::MenuPopup:
            return calc_.PopupMenu1Popup();
        case EventKind::MenuAbout:
            return calc_.N1Click();
        case EventKind::Separator:
            return calc_.SetDecimalSeparator(event.text);
    }
}

std::optional<std::string> Session::Run(const Event& event) {
    const Snapshot before = Capture();
    // Cleared first, or an event that throws nothing would keep the previous event's outcome.
    last_ = Outcome{};
    try {
        Apply(event);
    } catch (const CalcFault& fault) {
        // A busy clipboard gets its own outcome kind; Overflow merely fills the fault field there.
        if (fault.kind() == FaultKind::ClipboardUnavailable)
            last_ = {Outcome::Kind::ClipboardFailure, FaultKind::Overflow, fault.what()};
        else
            last_ = {Outcome::Kind::Fault, fault.kind(), fault.what()};
    } catch (const std::exception& other) {
        last_ = {Outcome::Kind::OtherException, FaultKind::Overflow, other.what()};
    } catch (...) {
        last_ = {Outcome::Kind::OtherException, FaultKind::Overflow, "(not a std::exception)"};
    }
    ++events_;
    // Reached after a caught exception too, so a fault must also leave the state valid.
    if (auto broken = CheckInvariants(calc_.State(), calc_.Controls())) return broken;
    return CheckTransition(event, before, Capture(), last_);
}

std::optional<std::string> Session::RunBytes(std::string_view bytes) {
    EventReader reader(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    Event event;
    // Counts from 1 within this call, so a break on the third event reads "event 3 (...)".
    for (std::size_t n = 1; reader.Next(event); ++n)
        if (auto broken = Run(event))
            return "event " + std::to_string(n) + " (" + Describe(event) + "): " + *broken;
    return std::nullopt;
}

}  // namespace tambrit::fuzz
