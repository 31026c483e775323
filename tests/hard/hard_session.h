// A checked session for the tests: every event goes through the invariant checker, and a broken
// promise fails the test at the event that broke it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "tambrit/fuzz/events.h"
#include "tambrit/fuzz/session.h"

namespace tambrit::hard {

using fuzz::EventWriter;
using fuzz::Outcome;

inline constexpr char kTimes = 'j', kPlus = 'k', kMinus = 'm', kDivide = 'o', kErase = '\b',
                      kEscape = '\x1b';
inline constexpr std::string_view kEquals = "\xbb";
inline constexpr std::string_view kEnterPress = "\xbb\r";  // "=" on the way down, 13 on the way up

// Parameterised cases print their name, `what`, instead of their bytes. A test file brings it next
// to its case types with `using hard::PrintTo;`, where the test framework's lookup finds it.
template <class Case>
    requires requires(const Case& c, std::ostream& os) { os << c.what; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

enum Radio { kTime = 1, kSum, kFuel, kConsumption, kSpeed, kDistance, kNumber };

class CheckedSession : public fuzz::Session {
  public:
    // Runs the events and fails the test on the first broken promise.
    void Play(const EventWriter& events) {
        const auto broken = RunBytes(events.Bytes());
        EXPECT_FALSE(broken) << *broken;
    }
    void Keys(std::string_view codes) { Play(EventWriter().Keys(codes)); }
    void Key(std::uint16_t code) { Play(EventWriter().Key(code)); }
    void Click(int radio) { Play(EventWriter().Radio(radio)); }
    void Paste(std::string_view text) { Play(EventWriter().Clipboard(text).Keys("V")); }

    bool Faulted() const { return Last().kind == Outcome::Kind::Fault; }
    bool Faulted(FaultKind kind) const { return Faulted() && Last().fault == kind; }
    const std::string& Line(int n) const { return Controls().Label(n); }
};

}  // namespace tambrit::hard
