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
// The largest real, as an entry.
const std::string kLargest = "17976931348623157" + std::string(292, '0');

TEST(HardRange, EntryBeyondRangeFaultsWhenTakenAsFirstOperand) {
    CheckedSession s;
    s.Click(kNumber);
    s.Keys(Typed(kNines309) + " KP+");
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow));
    EXPECT_EQ(s.Last().message, "Floating point overflow");
    EXPECT_EQ(s.State().Stage, 1);
    EXPECT_TRUE(s.State().OpLatch);
    EXPECT_EQ(s.State().EntryText, kNines309);

    // Latched: operators are ignored until a digit is typed, and one digit fewer is in range.
    s.Keys("BS KP+ BS 1 KP+");
    EXPECT_FALSE(s.Faulted());
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_GT(s.State().Operand1, 9.9e307);
}

TEST(HardRange, TheLimitIsTheValueNotTheDigitCount) {
    for (const std::string& entry : {"1" + std::string(308, '0'), kLargest}) {
        CheckedSession s;
        s.Click(kNumber);
        s.Keys(Typed(entry) + " KP+");
        EXPECT_FALSE(s.Faulted()) << entry.size() << " digits";
        EXPECT_EQ(s.State().Stage, 2);
    }
    CheckedSession s;
    s.Click(kNumber);
    s.Keys(Typed(kLargest) + " KP+");
    EXPECT_EQ(s.State().Operand1, DBL_MAX);
}

TEST(HardRange, EntryBeyondRangeFaultsWhenTakenAsSecondOperand) {
    CheckedSession s;
    s.Click(kNumber);
    s.Keys("5 KP+ " + Typed(kNines309) + " =");
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow));
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_TRUE(s.State().OpLatch);
    EXPECT_EQ(s.State().Operand2, 0);    // as it was
    EXPECT_EQ(s.State().Quantity2, "");  // as it was
    EXPECT_EQ(s.Line(2), "+ " + kNines309 + " ");

    s.Keys("Esc 2 KP+ 3 =");
    EXPECT_EQ(s.Line(3), "=5 ");
}

TEST(HardRange, EntryBeyondRangeFaultsInTheTimeSelector) {
    for (const char* first : {"", "5 KP* "}) {  // stage 1, and stage 2 of a number times
        CheckedSession s;
        s.Click(kNumber);
        s.Keys(first + Typed(kNines309));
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
        s.Keys("Esc 1 Del 3 0 KP+ 0 Del 3 0 = Enter");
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
            s.Keys(Typed("1." + decimals));
        EXPECT_EQ(s.State().FracDigits, 300u);
        s.Keys(Repeated("BS", 299));
        EXPECT_EQ(s.State().EntryText, "1.3");
        s.Keys("BS");  // the point goes with the last digit after it
        EXPECT_EQ(s.State().EntryText, "1");
        EXPECT_FALSE(s.State().PointEntered);
        s.Keys("Del 2 5 KP+");
        EXPECT_EQ(s.State().Operand1, 1.25);
    }
    CheckedSession s;
    s.Click(kNumber);
    s.Keys(Typed("1." + std::string(300, '7')));
    s.Click(kTime);  // read as decimal hours: 1 hour 28 minutes, rounded to hundredths
    EXPECT_EQ(s.State().EntryText, "1.47");
    EXPECT_EQ(s.State().FracDigits, 2u);
}

struct Growth {
    const char* what;
    EventWriter start;  // up to the first operator
    std::string step;   // an entry typed and followed by the operator again, until a fault
    std::string op;     // in the key notation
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
        s.Keys(Typed(g.step) + " " + g.op);
    ASSERT_TRUE(s.Faulted(FaultKind::Overflow)) << "no fault after " << steps << " steps";
    EXPECT_EQ(s.State().Stage, 2);
    EXPECT_TRUE(s.State().OpLatch);
    EXPECT_EQ(s.State().EntryText, g.step);
    const double runningResult = s.State().Operand1;
    s.Keys(g.op);  // ignored while latched
    EXPECT_FALSE(s.Faulted());
    EXPECT_EQ(s.State().Operand1, runningResult);

    s.Keys("Esc");
    s.Click(kNumber);
    s.Keys("2 KP+ 3 =");
    EXPECT_EQ(s.State().ResultValue, 5);
}

const std::string kE300 = "1" + std::string(300, '0');              // 10^300
const std::string kEMinus300 = "0." + std::string(299, '0') + "1";  // 10^-300

INSTANTIATE_TEST_SUITE_P(
    Blocks, HardGrowth,
    testing::Values(
        Growth{"NumberTimes", EventWriter().Radio(kNumber).Keys(KeyCodes(Typed(kE300) + " KP*")),
               "10", "KP*"},
        Growth{"NumberPlus", EventWriter().Radio(kNumber).Keys(KeyCodes(Typed(kLargest) + " KP+")),
               kLargest, "KP+"},
        Growth{"SumTimesNumber",
               EventWriter().Radio(kSum).Keys(KeyCodes(Typed(kE300) + " KP*")).Radio(kNumber), "10",
               "KP*"},
        Growth{"TimeTimesNumber",
               EventWriter().Keys(KeyCodes(Typed(kE300) + " KP*")).Radio(kNumber), "10", "KP*"},
        Growth{"TimePlusTime",
               EventWriter().Keys(KeyCodes(Typed(kLargest.substr(0, 307)) + " KP+")),
               kLargest.substr(0, 307), "KP+"},
        Growth{"DistanceDividedByTime",
               EventWriter().Radio(kDistance).Keys(KeyCodes(Typed(kLargest) + " KP/")).Radio(kTime),
               "0.01", "KP/"},
        Growth{"SpeedTimesTime",
               EventWriter().Radio(kSpeed).Keys(KeyCodes(Typed(kLargest) + " KP*")), "2", "KP*"}),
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
    if (s.State().OpLatch) s.Keys("1 BS");  // a digit releases the latch an erase keeps
    ASSERT_EQ(s.State().EntryText, r.entry);
    s.Keys("KP+");
    EXPECT_EQ(s.Faulted(FaultKind::Overflow), r.reentryFaults);
    if (r.reentryFaults) {
        // Erasing to a shorter exponent and typing a digit gets the calculator going again.
        s.Keys("BS 1 KP+");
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
    testing::Values(
        Recall{
            "LargestNumberByEquals",
            EventWriter().Radio(kNumber).Keys(KeyCodes(Typed(kLargest) + " KP+ 0 = Enter = Enter")),
            "1.79769313486232E308", true},
        Recall{"LargestSumByEquals",
               EventWriter().Radio(kSum).Keys(KeyCodes(Typed(kLargest) + " KP+ 0 = Enter = Enter")),
               "1.79769313486231571E308", false},
        Recall{"LargestNegativeNumberByErase",
               EventWriter().Radio(kNumber).Keys(KeyCodes("0 KP- " + Typed(kLargest) + " KP- BS")),
               "-1.79769313486232E308", true},
        Recall{"LargestDistanceByErase",
               EventWriter().Radio(kDistance).Keys(KeyCodes(Typed(kLargest) + " KP+ BS")),
               "1.79769313486232E308", true},
        Recall{"TinyNumberByEquals",  // 10^-300 / 10^23
               EventWriter().Radio(kNumber).Keys(KeyCodes(Typed(kEMinus300) + " KP/ " +
                                                          Typed("1" + std::string(23, '0')) +
                                                          " = Enter = Enter")),
               "9.88131291682493E-324", false},
        Recall{"TinySumByErase",
               EventWriter()
                   .Radio(kSum)
                   .Keys(KeyCodes("0 Del 0 1 KP*"))
                   .Radio(kNumber)
                   .Keys(KeyCodes(Typed(kEMinus300) + " KP* BS")),
               "0", false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tambrit::hard
