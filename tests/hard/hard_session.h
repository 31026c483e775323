// A checked session for the tests: every event goes through the invariant checker, and a broken
// promise fails the test at the event that broke it.
//
// Keys are written in the tests' key notation (key_notation.h): s.Keys("1 Del 3 0 KP+"). These
// tests type the point with Del, which enters a point as the keypad's point does, and a press of
// the window's Enter as "= Enter": the default button "=" on the way down, 13 on the way up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "key_notation.h"
#include "radio_buttons.h"
#include "tambrit/fuzz/events.h"
#include "tambrit/fuzz/session.h"

namespace tambrit::hard {

using fuzz::EventWriter;
using fuzz::Outcome;
using test_support::KeyCodes;
using test_support::Typed;
using enum test_support::Radio;  // the radio buttons by quantity: kTime, kSum, ...

// Parameterised cases print their name, `what`, instead of their bytes. A test file brings it next
// to its case types with `using hard::PrintTo;`, where the test framework's lookup finds it.
// (Constrained, so that it is preferred over the framework's own template for these cases.)
// clang-format off
template <class Case>
    requires requires(const Case& c, std::ostream& os) { os << c.what; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}
// clang-format on

// `keys` written `times` times: Repeated("BS", 3) is "BS BS BS".
inline std::string Repeated(std::string_view keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        if (i > 0) all += ' ';
        all += keys;
    }
    return all;
}

class CheckedSession : public fuzz::Session {
  public:
    // Runs the events and fails the test on the first broken promise.
    void Play(const EventWriter& events) {
        const auto broken = RunBytes(events.Bytes());
        EXPECT_FALSE(broken) << *broken;
    }
    void Keys(std::string_view notation) { Play(EventWriter().Keys(KeyCodes(notation))); }
    void Key(std::uint16_t code) { Play(EventWriter().Key(code)); }
    void Click(int radio) { Play(EventWriter().Radio(radio)); }
    void Paste(std::string_view text) { Play(EventWriter().Clipboard(text).Keys(KeyCodes("V"))); }

    bool Faulted() const { return Last().kind == Outcome::Kind::Fault; }
    bool Faulted(FaultKind kind) const { return Faulted() && Last().fault == kind; }
    const std::string& Line(int n) const { return Controls().Label(n); }
};

}  // namespace tambrit::hard
