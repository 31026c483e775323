// Pastes of what other programs may leave on the clipboard: huge texts, control bytes, other
// encodings, and a clipboard that another program holds.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>

#include "hard_session.h"
#include "resident_memory.h"

namespace tambrit::hard {
namespace {

using hard::PrintTo;

// Seconds that one paste of `digits` digits takes through the V key, best of three.
double PasteSeconds(std::size_t digits) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        fuzz::Session session;
        session.Clipboard().text.assign(digits, '7');
        const auto start = std::chrono::steady_clock::now();
        session.Calc().Edit1KeyUp(key::V);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(session.State().EntryText.size(), digits);
        best = std::min(best, took.count());
    }
    return best;
}

TEST(HardPaste, TimeGrowsLinearlyWithTheLength) {
    const double small = PasteSeconds(2'000'000);
    const double large = PasteSeconds(8'000'000);
    // Four times the text: about four times the time; a quadratic paste would take sixteen.
    EXPECT_LT(large, 10 * small + 0.1) << "2 MB: " << small << " s, 8 MB: " << large << " s";
}

// A paste of 50 MB of digits grows the entry, its shown copy and a display line to that size and
// more. Whatever ends that entry gives all of it back, and the process's resident memory with it:
// Escape and a new number, an operator that takes it as the first operand, equals twice that takes
// the result into the entry in its place. Measured after the clipboard's own text is in place,
// which stays. (The digits are zeros before a 7, so that the number is in range.)
struct LongEntryEnd {
    const char* what;
    const char* before;  // keys before the paste, if any
    const char* after;   // keys after it
};
class HardPasteGivenBack : public testing::TestWithParam<LongEntryEnd> {};

TEST_P(HardPasteGivenBack, AfterTheEntryEnds) {
    constexpr std::size_t kDigits = 50'000'000;
    constexpr std::size_t kKept = std::size_t{64} << 10;
    fuzz::Session session;
    session.Clipboard().text.assign(kDigits - 1, '0');
    session.Clipboard().text += '7';
    const auto keys = [&](std::string_view notation) {
        if (notation.empty()) return;
        for (const std::uint16_t code : KeyCodes(notation))
            session.Calc().Edit1KeyUp(code);  // a fault would throw and fail the test
    };
    const double start = test_support::ResidentMiB();
    for (int paste = 0; paste < 2; ++paste) {
        keys(GetParam().before);
        keys("V");
        ASSERT_EQ(session.State().EntryText.size(), kDigits);
        const double pasted = test_support::ResidentMiB();
        keys(GetParam().after);
        const double after = test_support::ResidentMiB();
        EXPECT_LE(session.State().EntryText.capacity(), kKept);
        EXPECT_LE(session.State().ShownEntry.capacity(), kKept);
        for (int line = 1; line <= 6; ++line)
            EXPECT_LE(session.Controls().Label(line).capacity(), kKept) << "line " << line;
        std::printf("resident %.1f MiB at the start, %.1f MiB with the paste, %.1f MiB after\n",
                    start, pasted, after);
        if (test_support::kResidentSizeTells) {
            EXPECT_LT(after - start, 8.0);
        }
        keys("Esc");
    }
}

INSTANTIATE_TEST_SUITE_P(HardPaste, HardPasteGivenBack,
                         testing::Values(LongEntryEnd{"Escape and a new number", "", "Esc 1 2"},
                                         LongEntryEnd{"an operator", "", "KP+ 1 2"},
                                         LongEntryEnd{"equals twice", "1 2 KP*",
                                                      "= Enter = Enter"}),
                         [](const testing::TestParamInfo<LongEntryEnd>& info) {
                             std::string name = info.param.what;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                                 '_');
                             return name;
                         });

TEST(HardPaste, TenMegabytesOfDigitsLeaveAUsableEntry) {
    CheckedSession s;
    std::string digits;
    digits.reserve(10'000'000);
    while (digits.size() < 10'000'000)
        digits += "1234567890";
    s.Clipboard().text = digits;
    s.Keys("V");
    // Compared without printing ten megabytes on a failure.
    EXPECT_TRUE(s.State().EntryText == digits);
    EXPECT_TRUE(s.Line(1) == digits + "`");

    s.Keys("5 Del 3");
    EXPECT_EQ(s.State().EntryText.size(), digits.size() + 3);
    EXPECT_EQ(s.State().FracDigits, 1u);
    s.Keys("BS BS");  // the point goes with the last digit after it
    EXPECT_TRUE(s.State().EntryText == digits);
    EXPECT_FALSE(s.State().PointEntered);

    // Far beyond the range of a real: the operator faults and leaves the entry for editing.
    s.Keys("KP+");
    EXPECT_TRUE(s.Faulted(FaultKind::Overflow));
    EXPECT_TRUE(s.State().EntryText == digits);
    EXPECT_EQ(s.State().Stage, 1);

    s.Keys("Esc 1 Del 3 0 KP+ 0 Del 3 0 = Enter");
    EXPECT_EQ(s.State().ResultValue, 2.0);
    EXPECT_EQ(s.Line(3), "=2,00`");
}

struct OddText {
    const char* what;
    std::string clipboard;
    std::string entry;
};

class HardPasteOf : public testing::TestWithParam<OddText> {};

// Only digits and one separator are read, from the first character on; whatever else comes first
// ends the number, and a text that starts with it leaves the entry empty.
TEST_P(HardPasteOf, ReadsTheNumberAtTheStartOnly) {
    const OddText& c = GetParam();
    for (bool viaMenu : {false, true}) {
        CheckedSession s;
        s.Click(kNumber);
        s.Keys("9 9");
        s.Play(viaMenu ? EventWriter().Clipboard(c.clipboard).Paste()
                       : EventWriter().Clipboard(c.clipboard).Keys(KeyCodes("V")));
        EXPECT_EQ(s.State().EntryText, c.entry) << (viaMenu ? "menu" : "key");
        EXPECT_EQ(s.Line(1), c.entry + " ");
        s.Keys("KP+");  // the paste released the latch either way
        EXPECT_EQ(s.State().Stage, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, HardPasteOf,
    testing::Values(OddText{"NUL inside",
                            std::string("12\0"
                                        "34",
                                        5),
                            "12"},
                    OddText{"NUL first",
                            std::string("\0"
                                        "12",
                                        3),
                            ""},
                    OddText{"invalid UTF-8 first",
                            "\xff\xfe"
                            "12",
                            ""},
                    OddText{"truncated UTF-8 after", "12\xc3", "12"},
                    OddText{"lone continuation byte",
                            "1\x80"
                            "2",
                            "1"},
                    OddText{"byte order mark",
                            "\xef\xbb\xbf"
                            "12.5",
                            ""},
                    OddText{"CR LF", "12,5\r\n7", "12.5"}, OddText{"line feed first", "\n12", ""},
                    OddText{"Cyrillic after", "150 руб.", "150"},
                    OddText{"Cyrillic first", "руб. 150", ""},
                    OddText{"Windows-1251 bytes", "12\xf0\xf3\xe1", "12"},
                    OddText{"Arabic-Indic digits", "١٢", ""},
                    OddText{"no-break space", "1\u00a0000", "1"},
                    OddText{"separators only", ",.", "."}, OddText{"empty", "", ""}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// Another program holds the clipboard: the paste has emptied the entry when it fails, the menu
// opens with paste disabled, and a copy leaves the clipboard alone.
TEST(HardPaste, ClipboardHeldByAnotherProgram) {
    CheckedSession s;
    s.Keys("1 2");
    s.Play(EventWriter().Clipboard("7").ClipboardBusy(true).Keys(KeyCodes("V")));
    EXPECT_EQ(s.Last().kind, Outcome::Kind::ClipboardFailure);
    EXPECT_EQ(s.Last().message, "Cannot open clipboard");
    EXPECT_EQ(s.State().EntryText, "");
    EXPECT_EQ(s.Line(1), "12`");  // no refresh ran

    s.Play(EventWriter().Popup());
    EXPECT_FALSE(s.Controls().N3Enabled);
    EXPECT_TRUE(s.Controls().N2Enabled);  // as it was
    s.Play(EventWriter().Copy().Keys(KeyCodes("C")));
    EXPECT_EQ(s.Clipboard().text, "7");

    s.Play(EventWriter().ClipboardBusy(false).Paste());
    EXPECT_EQ(s.Line(1), "7`");
    s.Play(EventWriter().Popup());
    EXPECT_TRUE(s.Controls().N3Enabled);
}

}  // namespace
}  // namespace tambrit::hard
