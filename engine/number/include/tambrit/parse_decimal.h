// The engine's text-to-real conversion. "." is its only decimal separator, whatever the locale.
#pragma once

#include <string_view>

#include "tambrit/extended.h"

namespace tambrit {

// The digits of a decimal text: "0" to "9", whatever the locale.
constexpr bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Reads [blanks][sign]digits[.digits][(E|e)[sign]digits] at extended precision. It never fails:
// at the first character that does not fit (or when the text ends after a sign, an "E" or the
// exponent's sign) it stops and yields the digits accumulated so far, without applying the point,
// the exponent or the sign: "1.2.3" is 12, "12.5," is 125, "-" is 0.
Extended ParseDecimal(std::string_view text);

}  // namespace tambrit
