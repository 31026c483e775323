/*
 * Checks the arithmetic on h.mm times, where the two decimals are minutes, so 1.45 means 1 h 45
 * min. Values are rounded, turned into minutes or hours and back, coerced from decimal hours, and
 * narrowed to double. Exact comparison is kept for results without binary error; many others are
 * compared as two-decimal text.
 */
#include "tambrit/hmm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tambrit {
namespace {

// h.mm results are compared as the decimal the user sees, to the hundredth.
std::string Hundredths(Extended x) {
    char text[64];
    // The cast is needed since Extended may be a class, which %.2f cannot take. The format rounds
    // too, so errors well below a hundredth stay hidden.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(x));
    return text;
}

TEST(Rounding, IntPartAndRoundHundredths) {
    EXPECT_EQ(IntPart(2.7), 2);
    EXPECT_EQ(IntPart(-2.7), -2);
    EXPECT_EQ(IntPart(1e300), 1e300);  // no integer type in between
    EXPECT_EQ(FracPart(-2.5), -0.5);

    // The negative row is not symmetric: -123.4 + 0.5 = -122.9, cut toward zero to -122.
    const struct {
        double x;
        const char* rounded;
    } cases[] = {
        {0.125, "0.13"},   {1.005, "1.00"},  // the stored value lies below 1.005
        {-1.234, "-1.22"}, {2.675, "2.67"}, {2.6751, "2.68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hundredths(RoundHundredths(c.x)), c.rounded) << c.x;
}

TEST(HmmConversions, ToMinutesAndHours) {
    EXPECT_EQ(Hundredths(HmmToMinutes(1.45)), "105.00");
    EXPECT_EQ(Hundredths(HmmToMinutes(0.30)), "30.00");
    EXPECT_EQ(HmmToHours(1.45), 1.75);
    EXPECT_DOUBLE_EQ(HmmToHours(0.20), 1.0 / 3);
    // 2.30 is stored just below 2.3, so its hours lie just below 2.5.
    EXPECT_LT(HmmToHours(2.30), 2.5);
    EXPECT_GT(HmmToHours(2.30), 2.4999999);
}

struct ConversionCase {
    const char* name;
    double (*convert)(double);
    double argument;
    const char* hmm;
};

// Fixes the flag so the function fits the table's one-argument pointer.
double Rounded(double a) {
    return HoursToHmmRounded(a, false);
}
double RoundedStepwise(double a) {
    return HoursToHmmRounded(a, true);
}

TEST(HmmConversions, CarryIntoTheHourAt60) {
    // 119.59 minutes leave 59.59 after the hour, which round to 60 and must give 2.00, not 1.60.
    // For -90, -30 + 0.5 = -29.5 is cut to -29.
    const ConversionCase cases[] = {
        {"MinutesToHmm 135", MinutesToHmm, 135, "2.15"},
        {"MinutesToHmm 60", MinutesToHmm, 60, "1.00"},
        {"MinutesToHmm 119.59 carries", MinutesToHmm, 119.59, "2.00"},
        {"MinutesToHmm 8.57", MinutesToHmm, 60.0 / 7, "0.09"},
        {"MinutesToHmm -90", MinutesToHmm, -90, "-1.29"},
        {"HoursToHmm 1.75", HoursToHmm, 1.75, "1.45"},
        {"HoursToHmm 100/60", HoursToHmm, 100.0 / 60, "1.40"},
        {"HoursToHmm 1.999 carries", HoursToHmm, 1.999, "2.00"},
        {"HoursToHmm -4.5", HoursToHmm, -4.5, "-4.29"},
        {"Rounded 1.5", Rounded, 1.5, "1.30"},
        {"Rounded 4/3", Rounded, 4.0 / 3, "1.20"},
        {"Rounded 0.7", Rounded, 0.7, "0.42"},
        {"Rounded 2.999 carries", Rounded, 2.999, "3.00"},
        {"Stepwise 1.5", RoundedStepwise, 1.5, "1.30"},
        {"Stepwise 4/3", RoundedStepwise, 4.0 / 3, "1.20"},
        {"Stepwise 0.7", RoundedStepwise, 0.7, "0.42"},
        {"Stepwise 2.996 carries", RoundedStepwise, 2.996, "3.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hundredths(c.convert(c.argument)), c.hmm) << c.name;
}

TEST(CoerceToHmm, OnlyAFractionAbove59IsReadAsDecimalHours) {
    // 1.75 becomes 1.45 because 0.75 * 60 = 45. At 12345678.59 doubles lie about 2e-9 apart, so
    // the stored fraction can miss 0.59 slightly and must still pass unchanged.
    const struct {
        double v;
        double coerced;
    } cases[] = {
        {1.75, 1.45},    {2.6, 2.36},  {1.6, 1.36},  {1.99, 1.594},
        {1.591, 1.3546}, {1.59, 1.59}, {0.59, 0.59}, {2.59, 2.59},
        {1.5, 1.5},      {2, 2},       {0.05, 0.05}, {12345678.59, 12345678.59},
        {-1.75, -1.75},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CoerceToHmm(c.v), c.coerced) << c.v;
    // The caller rounds what it gets: 1.99 ends as 1.59.
    EXPECT_EQ(Hundredths(RoundHundredths(CoerceToHmm(1.99))), "1.59");
}

TEST(Store, OverflowsBeyondTheDoubleRange) {
    // The product is formed in Extended, which holds 1e309, so only the narrowing overflows.
    EXPECT_THROW(Store(Extended{1e308} * 10), CalcFault);
    EXPECT_EQ(Store(1.5), 1.5);
    // EXPECT_THROW would not check the message; FAIL is reached only if Store returns.
    try {
        Store(-(Extended{1e200} * 1e200));
        FAIL();
    } catch (const CalcFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
}

}  // namespace
}  // namespace tambrit
