#include "tambrit/parse_decimal.h"

#include "entry_codes.h"
#include "power_of_ten.h"

namespace tambrit {
namespace {

// An exponent beyond this already makes any non-zero mantissa overflow or vanish.
constexpr long kExponentClamp = 1'000'000'000;

}  // namespace

Extended ParseDecimal(std::string_view text) {
    RequireExtendedPrecision();
    std::size_t i = 0;
    const std::size_t n = text.size();
    Extended m = 0;

    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
        if (i == n) return m;  // a sign alone
    }

    for (; i < n && IsDigitChar(text[i]); ++i)
        m = m * 10 + (text[i] - '0');

    long decimals = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigitChar(text[i]); ++i, ++decimals)
            m = m * 10 + (text[i] - '0');
    }

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == n || !IsDigitChar(text[i])) return m;  // an exponent without digits
        for (; i < n && IsDigitChar(text[i]); ++i)
            if (exponent < kExponentClamp) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    if (i != n) return m;  // early stop: something that does not belong here

    Extended value = m;
    // Zero stays zero and an overflowed mantissa stays infinite, whatever the power: 0 x inf and
    // inf / inf would be NaN, which no entry may turn into.
    // The power itself is correctly rounded, so that the value is the same with any C library.
    if (m != 0 && !IsInf(m)) {
        const long power = exponent - decimals;
        if (power > 0) value = m * PowerOfTen(power);
        if (power < 0) value = m / PowerOfTen(-power);
    }
    return negative ? -value : value;
}

}  // namespace tambrit
