// The number forms find most numbers' digits by two shortcuts, the hundredths of an amount and the
// shortest digits that read back as the value, instead of the 18-digit expansion that defines the
// forms. Their argument is a few lines of reasoning; here every value of a fixed stream must keep
// exactly the digits that the expansion gives, in both forms. The stream holds the values where a
// shortcut could part from the expansion: halves at the cut and their neighbours, amounts with at
// most two decimals on both sides of the shortcuts' bound, magnitudes of every size up to 10^18,
// and random bit patterns.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "number_forms_internal.h"

namespace tambrit::number_forms_internal {
namespace {

constexpr int kValuesOfEachShape = 20000;

std::string Text(const Digits& v) {
    if (v.count == 0) return "zero";  // its exponent says nothing
    return "0." + std::string(v.d, static_cast<std::size_t>(v.count)) + "e" +
           std::to_string(v.exponent);
}

class Stream {
  public:
    explicit Stream(std::uint64_t seed) : random_(seed) {}

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    std::string DigitsText(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + Uniform(i == 0 ? 1 : 0, 9));
        return digits;
    }
    // The double nearest to the decimal digits x 10^exponent (no point in the text, so the C
    // locale cannot change how it reads).
    static double Decimal(const std::string& digits, int exponent) {
        return std::strtod((digits + "e" + std::to_string(exponent)).c_str(), nullptr);
    }
    double Signed(double x) { return Uniform(0, 1) == 0 ? x : -x; }

    // A whole number of hundredths, of 1 to 17 digits: below 10^13 and up to 10^15.
    double Amount() { return Signed(Decimal(DigitsText(Uniform(1, 17)), -2)); }

    // A half at the cut of either form, a few units of the last place to either side: d.dd5 at the
    // third decimal, and a 16th significant digit of 5.
    double NearHalf() {
        const double half = Uniform(0, 1) == 0 ? Decimal(DigitsText(Uniform(1, 15)) + "5", -3)
                                               : Decimal(DigitsText(15) + "5", Uniform(-25, 5));
        double x = half;
        const int steps = Uniform(-3, 3);
        for (int i = 0; i < std::abs(steps); ++i)
            x = std::nextafter(x, steps < 0 ? 0.0 : INFINITY);
        return Signed(x);
    }

    // 1 to 18 significant digits at any magnitude from 10^-8 to 10^18.
    double Magnitude() {
        const int count = Uniform(1, 18);
        return Signed(Decimal(DigitsText(count), Uniform(-8, 18) - count));
    }

    // Any finite double but zero, subnormals and the largest included.
    double Bits() {
        for (;;) {
            const double x = std::bit_cast<double>(std::uint64_t{random_()});
            if (std::isfinite(x) && x != 0) return x;
        }
    }

  private:
    std::mt19937_64 random_;
};

TEST(NumberFormsShortcuts, KeepTheDigitsOfTheExpansion) {
    Stream stream(20240611);
    const std::vector<std::pair<const char*, std::function<double()>>> shapes{
        {"near a half", [&] { return stream.NearHalf(); }},
        {"amount", [&] { return stream.Amount(); }},
        {"magnitude", [&] { return stream.Magnitude(); }},
        {"bit pattern", [&] { return stream.Bits(); }},
    };
    int failures = 0;
    for (const auto& [shape, next] : shapes) {
        for (int i = 0; i < kValuesOfEachShape && failures < 10; ++i) {
            const double x = next();
            const std::string general = Text(GeneralDigitsWithShortcuts(x));
            const std::string generalExpected = Text(GeneralDigitsFromExpansion(x));
            const std::string two = Text(TwoDecimalDigitsWithShortcuts(x));
            const std::string twoExpected = Text(TwoDecimalDigitsFromExpansion(x));
            if (general != generalExpected || two != twoExpected) {
                ++failures;
                ADD_FAILURE() << shape << " " << std::hexfloat << x << std::defaultfloat << " ("
                              << x << "): general " << general << ", expansion " << generalExpected
                              << "; two decimals " << two << ", expansion " << twoExpected;
            }
        }
    }
}

}  // namespace
}  // namespace tambrit::number_forms_internal
