/*
 * Compares ParseDecimal with the expected Extended by exact equality, first on short texts, then
 * on texts of thousands of digits and on huge exponents.
 */
#include "tambrit/parse_decimal.h"

#include <gtest/gtest.h>

namespace tambrit {
namespace {

struct ParseCase {
    const char* text;
    // Where Extended is wider than double, a literal such as 2.15 would already carry double's
    // rounding, so that row divides the exact integers 215 and 100 instead.
    Extended value;
};

TEST(ParseDecimal, ReadsUpToTheFirstCharacterThatDoesNotFit) {
    const ParseCase cases[] = {
        {"", 0},
        {"12", 12},
        {"12.5", 12.5},
        {"12.", 12},
        {".5", 0.5},
        {".", 0},
        {"007", 7},
        {"   42", 42},
        {"+3", 3},
        {"-2.5", -2.5},
        {"1.5E20", 1.5e20},
        {"1.5e+20", 1.5e20},
        {"5E-5", Extended{5} / 100000},  // one rounding: the quotient
        {"2.15", Extended{215} / 100},
        // Early stop: the digits so far, without point, exponent or sign.
        {"1,5", 1},
        {"12.5,", 125},
        {"1.2.3", 12},
        {"-", 0},
        {"- 5", 0},
        {"-2.5x", 25},
        {"1E", 1},
        {"1.5E+", 15},
        {"12 ", 12},
        {"1E5x", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDecimal, HugeTextsGiveInfinityOrZeroInsteadOfNan) {
    const Extended infinity = ExtendedInfinity();
    EXPECT_EQ(ParseDecimal("1" + std::string(5000, '0')), infinity);
    // Dividing all the digits by their power of ten would be infinity over infinity here, a NaN
    // that equals nothing.
    EXPECT_EQ(ParseDecimal("1" + std::string(5000, '0') + "." + std::string(5000, '1')), infinity);
    EXPECT_EQ(ParseDecimal("0." + std::string(6000, '0') + "1"), 0);
    // Zero digits must win over the exponent: 0 times infinity would be NaN.
    EXPECT_EQ(ParseDecimal("0E999999999999"), 0);
    EXPECT_EQ(ParseDecimal("1E999999999999"), infinity);
}

}  // namespace
}  // namespace tambrit
