// Values at the edges of a 64-bit real: entries beyond its range, entries with hundreds of
// decimals, results that grow past it, and huge and tiny values recalled into the entry.
#include <gtest/gtest.h>

#include <ostream>

#include <cfloat>
#include <string>

#include "hard_session.h"

namespace tambrit::hard {
namespace {

using hard::PrintTo;

const std::string kNines309(309, '9');
const std::string kPlusKey(1, kPlus);
const std::string kEraseKey(1, kErase);
const std::string kEscapeKey(1, kEscape);
// The largest real, typed digit by digit.
const std::string kLargest = "17976931348623157" + std::string(292, '0');

TEST(HardRange, EntryBeyondRangeFaultsWhenTakenAsFirstOperand) {
    CheckedSession s;
    s.Click(kNumber);
    s.Keys(kNines309 + kPlusKey);
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow));
    EXPECT_EQ(s.Last().message, "Floating point overflow");
    EXPECT_EQ(s.State().Stage, 1);
    EXPECT_TRUE(s.State().OpLatch);
    EXPECT_EQ(s.State().EntryText, kNines309);

    // Latched: operators are ignored until a digit is typed, and one digit fewer is in range.
    s.Keys(kEraseKey + kPlusKey + kEraseKey + "1" + kPlusKey);
    EXPECT_FALSE(s.Faulted());
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_GT(s.State().Operand1, 9.9e307);
}

TEST(HardRange, TheLimitIsTheValueNotTheDigitCount) {
    for (const std::string& entry : {"1" + std::string(308, '0'), kLargest}) {
        CheckedSession s;
        s.Click(kNumber);
        s.Keys(entry + kPlusKey);
        EXPECT_FALSE(s.Faulted()) << entry.size() << " digits";
        EXPECT_EQ(s.State().Stage, 2);
    }
    CheckedSession s;
    s.Click(kNumber);
    s.Keys(kLargest + kPlusKey);
    EXPECT_EQ(s.State().Operand1, DBL_MAX);
}

TEST(HardRange, EntryBeyondRangeFaultsWhenTakenAsSecondOperand) {
    CheckedSession s;
    s.Click(kNumber);
    s.Keys("5" + kPlusKey + kNines309 + std::string(kEquals));
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow));
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_TRUE(s.State().OpLatch);
    EXPECT_EQ(s.State().Operand2, 0);    // as it was
    EXPECT_EQ(s.State().Quantity2, "");  // as it was
    EXPECT_EQ(s.Line(2), "+ " + kNines309 + " ");

    s.Keys(kEscapeKey + "2" + kPlusKey + "3" + std::string(kEquals));
    EXPECT_EQ(s.Line(3), "=5 ");
}

TEST(HardRange, EntryBeyondRangeFaultsInTheTimeSelector) {
    for (const char* first : {"", "5j"}) {  // stage 1, and stage 2 of a number times
        CheckedSession s;
        s.Click(kNumber);
        s.Keys(first + kNines309);
        const auto lines = s.Controls().Labels;
        const std::string unit2 = s.State().Unit2;
        s.Click(kTime);
        ASSERT_TRUE(s.Faulted(FaultKind::Overflow)) << first;
        EXPECT_EQ(s.State().Quantity, "время");
        EXPECT_TRUE(s.Controls().RadioButton(1).Checked);
        EXPECT_EQ(s.State().EntryText, kNines309);
        EXPECT_EQ(s.State().Unit1, " ");
        EXPECT_EQ(s.State().Unit2, unit2);
        EXPECT_EQ(s.Controls().Labels, lines);

        // The calculator goes on: clearing takes the time now selected.
        s.Keys(kEscapeKey + "1.30k0.30" + std::string(kEnterPress));
        EXPECT_EQ(s.Line(1), "1,30`");
        EXPECT_EQ(s.Line(3), "=2,00`");
    }
}

TEST(HardRange, HundredsOfDecimalsEraseBackToThePoint) {
    const std::string decimals(300, '3');
    for (bool pasted : {false, true}) {
        CheckedSession s;
        s.Click(kDistance);
        if (pasted)
            s.Paste("1," + decimals);
        else
            s.Keys("1." + decimals);
        EXPECT_EQ(s.State().FracDigits, 300u);
        s.Keys(std::string(299, kErase));
        EXPECT_EQ(s.State().EntryText, "1.3");
        s.Keys(kEraseKey);  // the point goes with the last digit after it
        EXPECT_EQ(s.State().EntryText, "1");
        EXPECT_FALSE(s.State().PointEntered);
        s.Keys(".25" + kPlusKey);
        EXPECT_EQ(s.State().Operand1, 1.25);
    }
    CheckedSession s;
    s.Click(kNumber);
    s.Keys("1." + std::string(300, '7'));
    s.Click(kTime);  // read as decimal hours: 1 hour 28 minutes, rounded to hundredths
    EXPECT_EQ(s.State().EntryText, "1.47");
    EXPECT_EQ(s.State().FracDigits, 2u);
}

struct Growth {
    const char* what;
    EventWriter start;  // up to the first operator
    std::string step;   // typed and followed by the operator again, until a fault
    std::string op;
};

class HardGrowth : public testing::TestWithParam<Growth> {};

// A chain whose running result passes the largest real faults on that step, with the last
// result still the first operand and the calculator latched in stage 2; then it goes on.
TEST_P(HardGrowth, ChainFaultsOnceAndGoesOn) {
    const Growth& g = GetParam();
    CheckedSession s;
    s.Play(g.start);
    int steps = 0;
    while (!s.Faulted() && steps++ < 40)
        s.Keys(g.step + g.op);
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow)) << "no fault after " << steps << " steps";
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_TRUE(s.State().OpLatch);
    EXPECT_EQ(s.State().EntryText, g.step);
    const double runningResult = s.State().Operand1;
    s.Keys(g.op);  // ignored while latched
    EXPECT_FALSE(s.Faulted());
    EXPECT_EQ(s.State().Operand1, runningResult);

    s.Keys(kEscapeKey);
    s.Click(kNumber);
    s.Keys("2" + kPlusKey + "3" + std::string(kEquals));
    EXPECT_EQ(s.State().ResultValue, 5);
}

const std::string kE300 = "1" + std::string(300, '0');

INSTANTIATE_TEST_SUITE_P(
    Blocks, HardGrowth,
    testing::Values(
        Growth{"NumberTimes", EventWriter().Radio(kNumber).Keys(kE300 + "j"), "10", "j"},
        Growth{"NumberPlus", EventWriter().Radio(kNumber).Keys(kLargest + "k"), kLargest, "k"},
        Growth{"SumTimesNumber", EventWriter().Radio(kSum).Keys(kE300 + "j").Radio(kNumber), "10",
               "j"},
        Growth{"TimeTimesNumber", EventWriter().Keys(kE300 + "j").Radio(kNumber), "10", "j"},
        Growth{"TimePlusTime", EventWriter().Keys(kLargest.substr(0, 307) + "k"),
               kLargest.substr(0, 307), "k"},
        Growth{"DistanceDividedByTime",
               EventWriter().Radio(kDistance).Keys(kLargest + "o").Radio(kTime), "0.01", "o"},
        Growth{"SpeedTimesTime", EventWriter().Radio(kSpeed).Keys(kLargest + "j"), "2", "j"}),
    [](const auto& info) { return std::string(info.param.what); });

struct Recall {
    const char* what;
    EventWriter calculation;  // ends with the value recalled into the entry
    std::string entry;        // the recalled text
    bool reentryFaults;       // whether taking it as an operand again is beyond range
};

class HardRecall : public testing::TestWithParam<Recall> {};

// A recalled value is written with 15 (general form) or up to 18 significant digits: the largest
// reals in the general form read back beyond the range, and the next operator says so.
TEST_P(HardRecall, RecalledValueIsEnteredAgain) {
    const Recall& r = GetParam();
    CheckedSession s;
    s.Play(r.calculation);
    ASSERT_FALSE(s.Faulted());
    EXPECT_EQ(s.State().Stage, 1);
    EXPECT_EQ(s.State().EntryText, r.entry);
    const double recalled = s.State().Operand1;
    if (s.State().OpLatch) s.Keys("1" + kEraseKey);  // a digit releases the latch an erase keeps
    ASSERT_EQ(s.State().EntryText, r.entry);
    s.Keys(kPlusKey);
    EXPECT_EQ(s.Faulted(FaultKind::Overflow), r.reentryFaults);
    if (r.reentryFaults) {
        // Erasing to a shorter exponent and typing a digit gets the calculator going again.
        s.Keys(kEraseKey + "1" + kPlusKey);
        EXPECT_FALSE(s.Faulted());
        EXPECT_EQ(s.State().Stage, 2);
    } else {
        EXPECT_EQ(s.State().Stage, 2);
        if (r.entry.find('E') != std::string::npos) {
            EXPECT_EQ(s.State().Operand1, recalled);  // the text round-trips
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, HardRecall,
    testing::Values(Recall{"LargestNumberByEquals",
                           EventWriter().Radio(kNumber).Keys(kLargest + "k0\xbb\r\xbb\r"),
                           "1.79769313486232E308", true},
                    Recall{"LargestSumByEquals",
                           EventWriter().Radio(kSum).Keys(kLargest + "k0\xbb\r\xbb\r"),
                           "1.79769313486231571E308", false},
                    Recall{"LargestNegativeNumberByErase",
                           EventWriter().Radio(kNumber).Keys("0m" + kLargest + "m\b"),
                           "-1.79769313486232E308", true},
                    Recall{"LargestDistanceByErase",
                           EventWriter().Radio(kDistance).Keys(kLargest + "k\b"),
                           "1.79769313486232E308", true},
                    Recall{"TinyNumberByEquals",
                           EventWriter().Radio(kNumber).Keys("0." + std::string(299, '0') + "1o1" +
                                                             std::string(23, '0') + "\xbb\r\xbb\r"),
                           "9.88131291682493E-324", false},
                    Recall{"TinySumByErase",
                           EventWriter().Radio(kSum).Keys("0.01j").Radio(kNumber).Keys(
                               "0." + std::string(299, '0') + "1j\b"),
                           "0", false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tambrit::hard
