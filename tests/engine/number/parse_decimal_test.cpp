#include "tambrit/parse_decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tambrit {
namespace {

struct ParseCase {
    const char* text;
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
    EXPECT_EQ(ParseDecimal("1" + std::string(5000, '0') + "." + std::string(5000, '1')), infinity);
    EXPECT_EQ(ParseDecimal("0." + std::string(6000, '0') + "1"), 0);
    EXPECT_EQ(ParseDecimal("0E999999999999"), 0);
    EXPECT_EQ(ParseDecimal("1E999999999999"), infinity);
}

// The bits of an extended value in the x87 layout, with either type.
void Bits(const Extended& x, std::uint64_t& significand, std::uint16_t& signExponent) {
#if TAMBRIT_HARDWARE_EXTENDED
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
#else
    significand = x.Significand();
    signExponent = x.SignAndExponent();
#endif
}

// 10^n is rounded once, whatever the C library: every power of the range gives the same bits on
// every platform (their digest here), and where long double is the x87 format they are those of
// the C library's correctly rounded strtold.
TEST(ParseDecimal, PowersOfTenAreCorrectlyRounded) {
    std::uint64_t digest = 14695981039346656037u;
    for (int n = 0; n <= 4932; ++n) {
        const std::string text = "1E" + std::to_string(n);
        std::uint64_t significand = 0;
        std::uint16_t signExponent = 0;
        Bits(ParseDecimal(text), significand, signExponent);
        digest = (digest ^ significand ^ (std::uint64_t{signExponent} << 48)) * 1099511628211u;
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && defined(__GLIBC__)
        const long double expected = std::strtold(text.c_str(), nullptr);
        std::uint64_t expectedSignificand = 0;
        std::uint16_t expectedSignExponent = 0;
        std::memcpy(&expectedSignificand, &expected, 8);
        std::memcpy(&expectedSignExponent, reinterpret_cast<const char*>(&expected) + 8, 2);
        ASSERT_EQ(significand, expectedSignificand) << text;
        ASSERT_EQ(signExponent, expectedSignExponent) << text;
#endif
    }
    EXPECT_EQ(digest, 0x42a84723bc767b5fu);
    EXPECT_TRUE(IsInf(ParseDecimal("1E4933")));
}

// The digits are m = m * 10 + digit, one rounding a step; reading skips the steps that cannot
// change m (an integer below 2^64, a value that has overflowed). Around 2^64, in the thousands of
// steps before the overflow and after it, the value is that of the steps themselves.
TEST(ParseDecimal, DigitsReadAsOneRoundingAStep) {
    auto stepByStep = [](const std::string& digits) {
        Extended m = 0;
        for (char c : digits)
            m = m * 10 + (c - '0');
        return m;
    };
    const std::string texts[] = {
        "18446744073709551609",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551619",
        "99999999999999999999",
        "184467440737095516159",
        "36893488147419103231" + std::string(3, '7'),
        std::string(40, '0') + "18446744073709551617",
        "7" + std::string(30, '0') + "3",
        std::string(4931, '9'),
        std::string(4932, '3') + "45",
        std::string(4933, '1'),
        std::string(20000, '8'),
        "1" + std::string(10000, '0'),
    };
    for (const std::string& text : texts) {
        std::uint64_t significand = 0, expectedSignificand = 0;
        std::uint16_t signExponent = 0, expectedSignExponent = 0;
        Bits(ParseDecimal(text), significand, signExponent);
        Bits(stepByStep(text), expectedSignificand, expectedSignExponent);
        EXPECT_EQ(significand, expectedSignificand)
            << text.size() << " digits: " << text.substr(0, 40);
        EXPECT_EQ(signExponent, expectedSignExponent) << text.size() << " digits";
    }
}

#if TAMBRIT_HARDWARE_EXTENDED && defined(_WIN32)
// Windows may leave the x87 rounding to 53 bits; the engine sets 64 before it computes.
TEST(ParseDecimal, SetsTheX87To64BitPrecisionFirst) {
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    const auto doublePrecision = static_cast<std::uint16_t>((control & ~0x0300) | 0x0200);
    asm volatile("fldcw %0" : : "m"(doublePrecision));
    // 2^64 - 1 needs every bit of the significand: at 53 bits its digits would round on the way.
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    Bits(ParseDecimal("18446744073709551615"), significand, signExponent);
    std::uint16_t after = 0;
    asm volatile("fnstcw %0" : "=m"(after));
    EXPECT_EQ(after & 0x0300, 0x0300);
    EXPECT_EQ(significand, ~std::uint64_t{0});
}
#endif

}  // namespace
}  // namespace tambrit
