// The checker itself: the committed seeds keep every promise, a planted break is found, and the
// event stream reads back what was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "hard_session.h"

namespace tambrit::hard {
namespace {

// Each file of the corpus directory is replayed in a session of its own, so no state passes from
// one seed to the next and a broken promise points to the one file that causes it.
TEST(HardSupport, EverySeedKeepsThePromises) {
    std::size_t seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(TAMBRIT_CORPUS_DIR)) {
        std::ifstream in(file.path(), std::ios::binary);
        // Opened in binary mode and read through stream iterators, the file arrives byte for byte;
        // formatted reading would skip white space, which is part of the event data here.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        fuzz::Session session;
        const auto broken = session.RunBytes(bytes);
        // The streamed text is evaluated only when the expectation fails, so `*broken` is read
        // only when there is a broken promise to read.
        EXPECT_FALSE(broken) << file.path().filename() << ": " << *broken;
        ++seeds;
    }
    // Without this, an empty directory would pass with nothing checked.
    EXPECT_GT(seeds, 0u);
}

struct Plant {
    const char* what;
    std::function<void(CalcState&, FormControls&)> breakIt;
};

// Each planted break is one the engine must never make; the checker must name it.
TEST(HardSupport, CheckerFindsPlantedBreaks) {
    const std::vector<Plant> plants = {
        {"point flag", [](CalcState& s, FormControls&) { s.PointEntered = true; }},
        {"decimals", [](CalcState& s, FormControls&) { s.EntryText = "1.25", s.FracDigits = 1; }},
        {"entry with !", [](CalcState& s, FormControls&) { s.EntryText = "1!"; }},
        {"entry letter", [](CalcState& s, FormControls&) { s.EntryText = "1e5"; }},
        {"two points", [](CalcState& s, FormControls&) { s.EntryText = "1..", s.FracDigits = 1; }},
        {"stage", [](CalcState& s, FormControls&) { s.Stage = 4; }},
        {"quantity", [](CalcState& s, FormControls&) { s.Quantity = "вес"; }},
        {"unit", [](CalcState& s, FormControls&) { s.Unit2 = "кг"; }},
        {"operator", [](CalcState& s, FormControls&) { s.PendingOp = 108; }},
        {"latch at stage 3",
         [](CalcState& s, FormControls& c) {
             // The operator and the disabled radio buttons are planted with the stage, so that the
             // break is aimed at the latch and not at a stage 3 that lacks them.
             s.Stage = 3, s.PendingOp = key::Add, s.OpLatch = true;
             for (auto& r : c.RadioButtons)
                 r.Enabled = false;
         }},
        {"non-finite", [](CalcState& s, FormControls&) { s.ResultValue = 1.0 / 0.0; }},
        {"two checked", [](CalcState&, FormControls& c) { c.RadioButton(3).Checked = true; }},
        {"caption", [](CalcState&, FormControls& c) { c.RadioButton(2).Caption = "Тариф"; }},
        {"line", [](CalcState&, FormControls& c) { c.Label(3) = "=INF`"; }},
        {"name line", [](CalcState&, FormControls& c) { c.Label(6) = "= ?"; }},
    };
    for (const Plant& plant : plants) {
        fuzz::Session session;
        // Copies, taken afresh for each plant: one break never adds to another.
        CalcState state = session.State();
        FormControls controls = session.Controls();
        // The untouched copies must pass first; otherwise a report after the plant would prove
        // nothing about the plant.
        ASSERT_FALSE(fuzz::CheckInvariants(state, controls));
        plant.breakIt(state, controls);
        EXPECT_TRUE(fuzz::CheckInvariants(state, controls)) << plant.what;
    }
}

// A fault in operator entry must leave the entry alone; one that changed it is reported.
TEST(HardSupport, CheckerFindsAFaultThatChangedTooMuch) {
    CheckedSession s;
    s.Click(kNumber);
    s.Keys("5 KP/ 0");
    // Taken with the 0 typed but "=" not yet pressed, so it holds the entry that the fault must
    // leave alone.
    const fuzz::Snapshot before = s.Capture();
    s.Keys("=");
    ASSERT_TRUE(s.Faulted(FaultKind::DivisionByZero));
    fuzz::Snapshot after = s.Capture();
    const fuzz::Event equals{fuzz::EventKind::Key, key::Equals, {}};
    EXPECT_FALSE(fuzz::CheckTransition(equals, before, after, s.Last()));
    // The digit count is cleared with the text, so the emptied entry agrees with itself and only
    // the comparison with `before` can show the change.
    after.state.EntryText.clear();
    after.state.FracDigits = 0;
    EXPECT_TRUE(fuzz::CheckTransition(equals, before, after, s.Last()));
}

TEST(HardSupport, EventsReadBackAsWritten) {
    // More bytes than a one-byte length can count, and all NUL: the text comes back whole only if
    // neither its length nor its content cuts it short.
    const std::string text(300, '\0');
    EventWriter w;
    w.Key('5').Key('K').Key(0x016B).Radio(7).Button(18).CheckBox(true).Clipboard("1,5");
    w.Clipboard(text).ClipboardBusy(true).Paste().Copy().Popup().About().Separator(2);
    using K = fuzz::EventKind;
    // Some arguments come back in another form: CheckBox(true) as the value 1, and Separator(2) as
    // the separator's own text with the value 0.
    const std::vector<fuzz::Event> expected = {
        {K::Key, '5', ""},
        {K::Key, 'K', ""},
        {K::Key, 0x016B, ""},
        {K::Radio, 7, ""},
        {K::Button, 18, ""},
        {K::CheckBox, 1, ""},
        {K::ClipboardText, 0, "1,5"},
        {K::ClipboardText, 0, text},
        {K::ClipboardBusy, 1, ""},
        {K::MenuPaste, 0, ""},
        {K::MenuCopy, 0, ""},
        {K::MenuPopup, 0, ""},
        {K::MenuAbout, 0, ""},
        {K::Separator, 0, "\u066B"},
    };
    const std::string& bytes = w.Bytes();
    fuzz::EventReader reader(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // One object takes every event, so Next must also reset what an event does not carry: the busy
    // event after the 300 NUL bytes is expected with an empty text.
    fuzz::Event e;
    for (const fuzz::Event& want : expected) {
        ASSERT_TRUE(reader.Next(e));
        EXPECT_EQ(e.kind, want.kind) << fuzz::Describe(want);
        EXPECT_EQ(e.value, want.value) << fuzz::Describe(want);
        EXPECT_EQ(e.text, want.text) << fuzz::Describe(want);
    }
    // The stream must end with the last expected event, with no bytes left over that read as
    // another one.
    EXPECT_FALSE(reader.Next(e));
}

}  // namespace
}  // namespace tambrit::hard
