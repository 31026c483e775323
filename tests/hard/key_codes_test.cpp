// Every 16-bit key code in every stage: none may break a promise of the rules, and a code above
// 255 acts exactly as its low byte (only the C and V keys are told apart by the whole code).
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>

#include "hard_session.h"

namespace tambrit::hard {
namespace {

using hard::PrintTo;

// A starting point for the sweep: the events bring a new session into the wanted stage, and `what`
// serves as the test's name, so it must be unique and made of letters and digits.
struct Setup {
    const char* what;
    EventWriter events;
};

class HardKeyCodes : public testing::TestWithParam<Setup> {};

TEST_P(HardKeyCodes, EveryCodeKeepsThePromises) {
    CheckedSession s;
    s.Play(EventWriter(GetParam().events).Clipboard("3"));
    // Play reports with a non-fatal EXPECT, so without this stop the sweep would start from an
    // already broken state.
    ASSERT_FALSE(testing::Test::HasFailure());
    const fuzz::Snapshot start = s.Capture();
    // Puts back state, controls and clipboard, so that each code meets the same start whatever the
    // code before it did.
    auto restart = [&] {
        s.Calc().RestoreForTest(start.state, start.controls);
        s.Clipboard().text = start.clipboard;
    };

    // The results of codes 0 to 255, the reference for the higher codes. The loop must run
    // upwards, so that each entry is filled before it is read.
    std::array<fuzz::Snapshot, 256> byLowByte;
    std::array<std::string, 256> messages;  // of the fault each low byte raised, if any
    // The counter is wider than 16 bits on purpose: a std::uint16_t would wrap from 0xFFFF to 0
    // and the loop would not end.
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        restart();
        const auto broken = s.Run(fuzz::Event{fuzz::EventKind::Key, std::uint16_t(code), {}});
        ASSERT_FALSE(broken) << "code " << code << ": " << *broken;
        const unsigned low = code & 0xFF;
        if (code < 256) {
            byLowByte[low] = s.Capture();
            // Code 0x131 is compared with code 0x31. V is left out because its handling depends on
            // the whole code; C can stay, since the clipboard is not compared.
            messages[low] = s.Last().message;
        } else if (low != key::V) {
            const fuzz::Snapshot& expected = byLowByte[low];
            const auto state = fuzz::FirstDifference(expected.state, s.State());
            ASSERT_FALSE(state) << "code " << code << " and code " << low << ": " << *state;
            const auto controls = fuzz::FirstDifference(expected.controls, s.Controls());
            ASSERT_FALSE(controls) << "code " << code << " and code " << low << ": " << *controls;
            ASSERT_EQ(s.Last().message, messages[low]) << "code " << code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, HardKeyCodes,
    testing::Values(
        Setup{"Stage1Empty", EventWriter()},
        Setup{"Stage1Typed", EventWriter().Keys(KeyCodes("1 Del 3"))},
        Setup{"Stage1RecalledAndLatched", EventWriter().Keys(KeyCodes("1 Del 3 0 KP+ BS"))},
        Setup{"Stage2Latched", EventWriter().Keys(KeyCodes("1 Del 3 0 KP+"))},
        Setup{"Stage2Typed", EventWriter().Keys(KeyCodes("1 Del 3 0 KP+ 0 Del 2"))},
        Setup{"Stage2TariffExpected", EventWriter().Keys(KeyCodes("1 Del 3 0 KP*"))},
        Setup{"Stage2MoneyDivided", EventWriter().Radio(kSum).Keys(KeyCodes("1 5 0 KP/ 1"))},
        Setup{"Stage2AfterAFault", EventWriter().Radio(kNumber).Keys(KeyCodes("5 KP/ 0 ="))},
        Setup{"Stage3", EventWriter().Keys(KeyCodes("1 Del 3 0 KP+ 0 Del 2 0 = Enter"))}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tambrit::hard
