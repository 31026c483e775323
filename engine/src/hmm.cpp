#include "tambrit/hmm.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tambrit {

Extended RoundHundredths(Extended x) {
    RequireExtendedPrecision();
    return IntPart(x * 100 + 0.5) / 100;
}

Extended WholeMinutes(Extended minutes) {
    RequireExtendedPrecision();
    return IntPart(minutes + 0.5);
}

Extended HmmToMinutes(double x) {
    RequireExtendedPrecision();
    return FracPart(x) * 100 + IntPart(x) * 60;
}

double HmmToHours(double x) {
    RequireExtendedPrecision();
    return Store(IntPart(x) + FracPart(x) * 100 / 60);
}

double MinutesToHmm(double minutes) {
    RequireExtendedPrecision();
    const Extended h = IntPart(minutes / Extended{60});
    const Extended m = WholeMinutes(minutes - h * 60);
    if (m == 60) return Store(h + 1);
    return Store(m / 100 + h);
}

double HoursToHmm(double hours) {
    RequireExtendedPrecision();
    const Extended h = IntPart(hours);
    const Extended m = WholeMinutes(FracPart(hours) * 60);
    if (m == 60) return Store(h + 1);
    return Store(m / 100 + h);
}

double HoursToHmmRounded(double hours, bool stepwiseRounding) {
    RequireExtendedPrecision();
    double v;
    if (stepwiseRounding) {
        const Extended hundredths = IntPart(FracPart(hours) * 100 + 0.5);
        v = Store(IntPart(hours) + hundredths * 60 / 100 / 100);
    } else {
        v = Store(IntPart(hours) + FracPart(hours) * 60 / 100);
    }
    v = Store(RoundHundredths(v));
    if (IntPart(FracPart(v) * 100 + 0.5) == 60) v = Store(IntPart(v) + 1);
    return v;
}

namespace {

constexpr int kShownDigits = 15;

// Whether the fraction of v, read as the decimal the user sees (15 significant digits), is above
// .59. The binary value nearest to 1.59 lies slightly above it, and that must not count.
bool DecimalFractionAbove59(double v) {
    // "d.dddddddddddddde[+-]NN": 15 significant digits, the precision a value is shown with, the
    // same digits as printf's "%.14e" (both are the exact value correctly rounded).
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 14);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = scientific.find('e');
    if (e == std::string_view::npos) return false;  // inf or nan: no fraction to read
    const char* exponentText = text + e + 1;
    if (*exponentText == '+') ++exponentText;  // from_chars reads a "-" only
    int exponent = 0;
    std::from_chars(exponentText, written.ptr, exponent);
    // d1 d2 ... d15, the point after d(exponent + 1)
    char mantissa[kShownDigits];
    int count = 0;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9' && count < kShownDigits) mantissa[count++] = c;
    // The first two decimals and whether any digit after them is non-zero.
    const int firstDecimal = exponent + 1;  // index of the first digit after the point
    auto digitAt = [&](int i) { return i >= 0 && i < count ? mantissa[i] - '0' : 0; };
    const int hundredths = digitAt(firstDecimal) * 10 + digitAt(firstDecimal + 1);
    if (hundredths != 59) return hundredths > 59;
    for (int i = std::max(firstDecimal + 2, 0); i < count; ++i)
        if (mantissa[i] != '0') return true;
    return false;
}

}  // namespace

double CoerceToHmm(double v) {
    RequireExtendedPrecision();
    if (v > 0 && DecimalFractionAbove59(v)) return Store(IntPart(v) + FracPart(v) * 6 / 10);
    return v;
}

}  // namespace tambrit
