/*
 * Runs the calculation step Vych on prepared calculator states and checks the value, unit and
 * quantity it leaves in them. Before turns a table row into a CalcState whose result fields hold
 * marker values, Vych changes that state in place, and the test compares the fields with the row.
 * A field still holding its marker shows that a combination of operands was left alone. The fault
 * cases use the same Before, with the expected fields of the row left as fillers, and look at the
 * state after the exception.
 */
#include "tambrit/vych.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tambrit/fault.h"

namespace tambrit {
namespace {

using Q = QuantityKind;
constexpr std::uint8_t kAdd = key::Add, kSub = key::Subtract, kMul = key::Multiply,
                       kDiv = key::Divide;

// What the previous calculation left, so that "no change" shows.
constexpr double kPreviousResult = 777;
constexpr const char* kPrevious = "previous";

// One calculation and what it must leave behind. Values of kind Time are written as hours with the
// minutes in the two decimals, so they do not add like plain numbers: 1.45 + 0.30 is 105 + 30 =
// 135 minutes, written 2.15. A difference below zero is held at 0: 1.30 - 2.00 gives 0, not -0.30.
struct VychCase {
    const char* tag;
    Q first;
    std::uint8_t op;
    Q second;
    double a, b;
    // A time result is rounded to whole minutes, and minutes that round up to 60 must carry into
    // the hour. 2.00 / 1.0034 is 120 / 1.0034 = 119.59 minutes, which is 2.00 and not 1.60; 299.9
    // / 100 is 2.999 hours, which is 3.00. Half a minute goes up: 0.01 * 0.5 gives 0.01.
    double result;      // kPreviousResult: unchanged
    const char* unitR;  // kPrevious: unchanged
    Q quantityR;        // ignored when unitR is kPrevious
    // Handed to Vych as its second argument. When true, the expected values show intermediate
    // results rounded to two decimals: the time 0.20 is a third of an hour and becomes 0.33, so
    // 100 * 0.20 gives 33 instead of 33.33, 100 / 0.20 gives 303.03 instead of 300, and 3 * 0.20
    // is 0.99 hours, 0.59 instead of 1.00. Plain products are rounded too: 2.5 * 1.25 gives 3.13
    // instead of 3.125.
    bool stepwise = false;
    // Matters for a sum divided by a time: 150 / 1.30 is 100 in each case, but it is labelled as a
    // tariff in "р/ч" after Equals or Enter, and as a sum in "р" when another operator chains on.
    // Fuel divided by a time keeps "л/ч" even when chained.
    std::uint8_t lastKey = key::Equals;
};

// Takes the operands, the operator and the last key from the row and derives the names and units
// from the quantity kinds, so that the labels agree with each other. The expected fields are not
// read, which lets the tests outside the table pass 0 and "" for them.
CalcState Before(const VychCase& c) {
    CalcState s;
    s.Quantity1 = NameOf(c.first);
    s.Unit1 = UnitOf(c.first);
    s.Quantity2 = NameOf(c.second);
    s.Unit2 = UnitOf(c.second);
    s.PendingOp = c.op;
    s.Operand1 = c.a;
    s.Operand2 = c.b;
    s.LastKey = c.lastKey;
    s.ResultValue = kPreviousResult;
    s.UnitR = kPrevious;
    s.QuantityR = kPrevious;
    return s;
}

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of VychCase. A failing row then prints its tag.
void PrintTo(const VychCase& c, std::ostream* os) {
    *os << c.tag;
}

// Holds no state; it ties the test body to the parameter type, and the body runs once for each row
// of kCases.
class VychTable : public testing::TestWithParam<VychCase> {};

TEST_P(VychTable, ResultUnitAndQuantity) {
    const VychCase& c = GetParam();
    CalcState s = Before(c);
    Vych(s, c.stepwise);
    // The comparison allows four units in the last place, far less than a cent, so the rounding to
    // two decimals is part of what is tested: 100 / 1.5 hours must be 66.67, and 66.666... would
    // fail. The value is checked apart from the labels because a time multiplied by a sum changes
    // the value and keeps the labels.
    EXPECT_DOUBLE_EQ(s.ResultValue, c.result);
    // The std::string makes this a comparison of text; two const char* would be compared by
    // address. A row marked kPrevious expects both labels untouched, and its quantityR is a
    // filler.
    if (std::string(c.unitR) == kPrevious) {
        EXPECT_EQ(s.UnitR, kPrevious);
        EXPECT_EQ(s.QuantityR, kPrevious);
    } else {
        EXPECT_EQ(s.UnitR, c.unitR);
        EXPECT_EQ(s.QuantityR, NameOf(c.quantityR));
    }
}

const char* const kTime = "`";

// clang-format off
const VychCase kCases[] = {
    // tag                              first        op    second          a       b       result  unitR  quantityR   stepwise lastKey
    {"time 1.45+0.30",                  Q::Time,     kAdd, Q::Time,        1.45,   0.30,   2.15,   kTime, Q::Time},
    {"time 0.45+0.15",                  Q::Time,     kAdd, Q::Time,        0.45,   0.15,   1.00,   kTime, Q::Time},
    {"time 2.10-0.45",                  Q::Time,     kSub, Q::Time,        2.10,   0.45,   1.25,   kTime, Q::Time},
    {"time 1.30-2.00 never negative",   Q::Time,     kSub, Q::Time,        1.30,   2.00,   0,      kTime, Q::Time},
    {"time 2.00/3",                     Q::Time,     kDiv, Q::Number,      2.00,   3,      0.40,   kTime, Q::Time},
    {"time 1.00/7",                     Q::Time,     kDiv, Q::Number,      1.00,   7,      0.09,   kTime, Q::Time},
    {"time 2.00/1.0034 carries",        Q::Time,     kDiv, Q::Number,      2.00,   1.0034, 2.00,   kTime, Q::Time},
    {"time 1.00/0.5",                   Q::Time,     kDiv, Q::Number,      1.00,   0.5,    2.00,   kTime, Q::Time},
    {"time 1.30*number 1.5",            Q::Time,     kMul, Q::Number,      1.30,   1.5,    2.15,   kTime, Q::Time},
    {"time 0.59*number 1.01 carries",   Q::Time,     kMul, Q::Number,      0.59,   1.01,   1.00,   kTime, Q::Time},
    {"time 0.01*number 0.5 half up",    Q::Time,     kMul, Q::Number,      0.01,   0.5,    0.01,   kTime, Q::Time},
    {"time 0.01*number 0.5 stepwise",   Q::Time,     kMul, Q::Number,      0.01,   0.5,    0.01,   kTime, Q::Time, true},
    {"time 1.30*tariff 100",            Q::Time,     kMul, Q::Tariff,      1.30,   100,    150,    "р",   Q::Sum},
    {"time 2.30*tariff 100",            Q::Time,     kMul, Q::Tariff,      2.30,   100,    250,    "р",   Q::Sum},
    {"time 0.20*tariff 100",            Q::Time,     kMul, Q::Tariff,      0.20,   100,    33.33,  "р",   Q::Sum},
    {"time 0.20*tariff 100 stepwise",   Q::Time,     kMul, Q::Tariff,      0.20,   100,    33,     "р",   Q::Sum, true},
    {"time 1.30*consumption 20",        Q::Time,     kMul, Q::Consumption, 1.30,   20,     30,     "л",   Q::Fuel},
    {"time 1.45*speed 60",              Q::Time,     kMul, Q::Speed,       1.45,   60,     105,    "км",  Q::Distance},
    {"time*sum keeps the labels",       Q::Time,     kMul, Q::Sum,         1.30,   100,    150,    kPrevious, Q::Time},
    {"speed 60+5",                      Q::Speed,    kAdd, Q::Speed,       60,     5,      65,     "км/ч", Q::Speed},
    {"speed 60*time 1.45",              Q::Speed,    kMul, Q::Time,        60,     1.45,   105,    "км",  Q::Distance},
    {"speed 60*number 2",               Q::Speed,    kMul, Q::Number,      60,     2,      120,    "км/ч", Q::Speed},
    {"speed 60/number 4",               Q::Speed,    kDiv, Q::Number,      60,     4,      15,     "км/ч", Q::Speed},
    {"distance 10-2.5",                 Q::Distance, kSub, Q::Distance,    10,     2.5,    7.5,    "км",  Q::Distance},
    {"distance 100/time 1.30",          Q::Distance, kDiv, Q::Time,        100,    1.30,   66.67,  "км/ч", Q::Speed},
    {"distance 100/time 1.30 stepwise", Q::Distance, kDiv, Q::Time,        100,    1.30,   66.67,  "км/ч", Q::Speed, true},
    {"distance 100/time 0.20",          Q::Distance, kDiv, Q::Time,        100,    0.20,   300,    "км/ч", Q::Speed},
    {"distance 100/time 0.20 stepwise", Q::Distance, kDiv, Q::Time,        100,    0.20,   303.03, "км/ч", Q::Speed, true},
    {"distance 100/speed 60",           Q::Distance, kDiv, Q::Speed,       100,    60,     1.40,   kTime, Q::Time},
    {"distance 100/speed 50.1 carries", Q::Distance, kDiv, Q::Speed,       100,    50.1,   2.00,   kTime, Q::Time},
    {"distance 12.5/number 2",          Q::Distance, kDiv, Q::Number,      12.5,   2,      6.25,   "км",  Q::Distance},
    {"distance/sum changes nothing",    Q::Distance, kDiv, Q::Sum,         100,    2,      kPreviousResult, kPrevious, Q::Time},
    {"number 3*time 1.30",              Q::Number,   kMul, Q::Time,        3,      1.30,   4.30,   kTime, Q::Time},
    {"number 3*time 0.20",              Q::Number,   kMul, Q::Time,        3,      0.20,   1.00,   kTime, Q::Time},
    {"number 3*time 0.20 stepwise",     Q::Number,   kMul, Q::Time,        3,      0.20,   0.59,   kTime, Q::Time, true},
    {"number 2*speed 30",               Q::Number,   kMul, Q::Speed,       2,      30,     60,     "км/ч", Q::Speed},
    {"number 2*distance 3",             Q::Number,   kMul, Q::Distance,    2,      3,      6,      "км",  Q::Distance},
    {"number 2*sum 3",                  Q::Number,   kMul, Q::Sum,         2,      3,      6,      "р",   Q::Sum},
    {"number 2*fuel 3",                 Q::Number,   kMul, Q::Fuel,        2,      3,      6,      "л",   Q::Fuel},
    {"number 2*consumption 3",          Q::Number,   kMul, Q::Consumption, 2,      3,      6,      "л/ч", Q::Consumption},
    {"number 2*number 3",               Q::Number,   kMul, Q::Number,      2,      3,      6,      " ",   Q::Number},
    {"number*tariff changes nothing",   Q::Number,   kMul, Q::Tariff,      2,      3,      kPreviousResult, kPrevious, Q::Time},
    {"number 5/number 2",               Q::Number,   kDiv, Q::Number,      5,      2,      2.5,    " ",   Q::Number},
    {"number 5+3",                      Q::Number,   kAdd, Q::Number,      5,      3,      8,      " ",   Q::Number},
    {"sum 100+50",                      Q::Sum,      kAdd, Q::Sum,         100,    50,     150,    "р",   Q::Sum},
    {"tariff 100-50",                   Q::Tariff,   kSub, Q::Sum,         100,    50,     50,     "р",   Q::Sum},
    {"sum 2.5*number 1.25",             Q::Sum,      kMul, Q::Number,      2.5,    1.25,   3.125,  "р",   Q::Sum},
    {"sum 2.5*number 1.25 stepwise",    Q::Sum,      kMul, Q::Number,      2.5,    1.25,   3.13,   "р",   Q::Sum, true},
    {"tariff 100*time 0.20",            Q::Tariff,   kMul, Q::Time,        100,    0.20,   33.33,  "р",   Q::Sum},
    {"tariff 100*time 0.20 stepwise",   Q::Tariff,   kMul, Q::Time,        100,    0.20,   33,     "р",   Q::Sum, true},
    {"sum 150*time 1.30",               Q::Sum,      kMul, Q::Time,        150,    1.30,   225,    "р",   Q::Sum},
    {"sum 150/tariff 100",              Q::Sum,      kDiv, Q::Tariff,      150,    100,    1.30,   kTime, Q::Time},
    {"sum 150/tariff 100 stepwise",     Q::Sum,      kDiv, Q::Tariff,      150,    100,    1.30,   kTime, Q::Time, true},
    {"sum 100/tariff 30",               Q::Sum,      kDiv, Q::Tariff,      100,    30,     3.20,   kTime, Q::Time},
    {"sum 299.9/tariff 100 carries",    Q::Sum,      kDiv, Q::Tariff,      299.9,  100,    3.00,   kTime, Q::Time},
    {"sum 150/time 1.30 by equals",     Q::Sum,      kDiv, Q::Time,        150,    1.30,   100,    "р/ч", Q::Tariff, false, key::Equals},
    {"sum 150/time 1.30 by enter",      Q::Sum,      kDiv, Q::Time,        150,    1.30,   100,    "р/ч", Q::Tariff, false, key::Enter},
    {"sum 150/time 1.30 chained",       Q::Sum,      kDiv, Q::Time,        150,    1.30,   100,    "р",   Q::Sum,    false, key::Add},
    {"fuel 30+5",                       Q::Fuel,     kAdd, Q::Fuel,        30,     5,      35,     "л",   Q::Fuel},
    {"fuel 30/consumption 20",          Q::Fuel,     kDiv, Q::Consumption, 30,     20,     1.30,   kTime, Q::Time},
    {"fuel 30/time 1.30",               Q::Fuel,     kDiv, Q::Time,        30,     1.30,   20,     "л/ч", Q::Consumption},
    {"fuel 30/time 1.30 chained",       Q::Fuel,     kDiv, Q::Time,        30,     1.30,   20,     "л/ч", Q::Consumption, false, key::Add},
    {"consumption 20*time 1.30",        Q::Consumption, kMul, Q::Time,     20,     1.30,   30,     "л",   Q::Fuel},
    {"consumption 20/number 2",         Q::Consumption, kDiv, Q::Number,   20,     2,      10,     "л/ч", Q::Consumption},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, VychTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<VychCase>& info) {
                             // A test name may hold only letters, digits and underscores, so "time
                             // 1.45+0.30" becomes "time_1_45_0_30". Names must also be unique
                             // within the suite: two tags that differ only in punctuation would
                             // collide. The cast is needed because isalnum is undefined for
                             // negative char values.
                             std::string name;
                             for (const char* p = info.param.tag; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Here Vych also rewrites a label of its input: the first operand goes in as a sum and comes out
// named and measured as a tariff, since money multiplied by hours is read as a rate per hour.
TEST(Vych, MoneyTimesATimeMakesTheFirstOperandATariff) {
    CalcState s = Before({"", Q::Sum, kMul, Q::Time, 150, 1.30, 0, "", Q::Sum});
    Vych(s, false);
    EXPECT_EQ(s.Quantity1, "тариф");
    EXPECT_EQ(s.Unit1, "р/ч");
}

// Code 0 is also what PendingOp holds when no operator is waiting. The list takes different first
// quantities, since the result depends on the kind of the first operand as well as on the
// operator.
TEST(Vych, AnOperatorCodeOutsideTheFourChangesNothing) {
    for (Q first : {Q::Time, Q::Speed, Q::Distance, Q::Number, Q::Sum, Q::Fuel, Q::Consumption}) {
        CalcState s = Before({"", first, 0, Q::Time, 1, 2, 0, "", Q::Time});
        Vych(s, false);
        EXPECT_EQ(s.ResultValue, kPreviousResult) << NameOf(first);
        EXPECT_EQ(s.UnitR, kPrevious) << NameOf(first);
    }
}

struct FaultCase {
    const char* tag;
    Q first;
    std::uint8_t op;
    Q second;
    double a, b;
    const char* message;
    // Vych does not roll back, so this is the marker 777 when the first step fails and a partial
    // result otherwise. Dividing 150 by the time 0.00 stores the converted hours, 0, before the
    // division that faults, and that 0 stays.
    double resultAfter;  // what ResultValue holds once the fault is raised
};

// The message tells the kinds of failure apart: 0/0 is an invalid operation, 5/0 a division by
// zero, and 1e200 * 1e200 = 1e400 an overflow, beyond the largest double of about 1.8e308. The
// labels must keep their markers in all the cases, even where ResultValue has already changed.
TEST(Vych, FaultsStopAtTheFailingStep) {
    const FaultCase cases[] = {
        {"number 0/0", Q::Number, kDiv, Q::Number, 0, 0, "Invalid floating point operation",
         kPreviousResult},
        {"number 5/0", Q::Number, kDiv, Q::Number, 5, 0, "Floating point division by zero",
         kPreviousResult},
        {"time 1.00/0", Q::Time, kDiv, Q::Number, 1.00, 0, "Floating point division by zero",
         kPreviousResult},
        {"time 0.00/0", Q::Time, kDiv, Q::Number, 0, 0, "Invalid floating point operation",
         kPreviousResult},
        {"sum 150/time 0.00 leaves the hours", Q::Sum, kDiv, Q::Time, 150, 0,
         "Floating point division by zero", 0},
        {"sum 150/tariff 0", Q::Sum, kDiv, Q::Tariff, 150, 0, "Floating point division by zero",
         kPreviousResult},
        {"distance 100/speed 0", Q::Distance, kDiv, Q::Speed, 100, 0,
         "Floating point division by zero", kPreviousResult},
        {"number product beyond 1e308", Q::Number, kMul, Q::Number, 1e200, 1e200,
         "Floating point overflow", kPreviousResult},
        {"time sum beyond 1e308", Q::Time, kAdd, Q::Time, 1e308, 1e308, "Floating point overflow",
         kPreviousResult},
        {"number 1e300 / 1e-300", Q::Number, kDiv, Q::Number, 1e300, 1e-300,
         "Floating point overflow", kPreviousResult},
    };
    for (const auto& c : cases) {
        // Declared outside the try block so that the state can still be examined after the
        // exception, and built anew for each case so that one fault does not affect the next.
        CalcState s = Before({"", c.first, c.op, c.second, c.a, c.b, 0, "", Q::Time});
        try {
            Vych(s, false);
            // Reached when Vych returns normally. It records the failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << c.tag << ": no fault";
        } catch (const CalcFault& fault) {
            EXPECT_STREQ(fault.what(), c.message) << c.tag;
        }
        EXPECT_EQ(s.ResultValue, c.resultAfter) << c.tag;
        EXPECT_EQ(s.UnitR, kPrevious) << c.tag;
        EXPECT_EQ(s.QuantityR, kPrevious) << c.tag;
    }
}

}  // namespace
}  // namespace tambrit
