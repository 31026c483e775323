// Extended-precision arithmetic and the store to a 64-bit real.
//
// Every calculation runs in the x87 80-bit format (a 64-bit significand, rounding to nearest);
// a value becomes a 64-bit double only where the rules say it is stored. Storing is the one place
// where a result can be too large, so Store() is where "Floating point overflow" is raised.
#pragma once

#include <cmath>
#include <limits>

#include "tambrit/fault.h"

namespace tambrit {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Tambrit computes in the x87 80-bit extended format: long double must have a 64-bit "
              "significand (x86-64 with GCC or Clang). Do not build with -mlong-double-64 or for a "
              "target whose long double is 64 or 128 bits wide.");
static_assert(std::numeric_limits<double>::is_iec559, "double must be an IEEE 754 binary64");

using Extended = long double;

// Rounds an extended value to a 64-bit real; a magnitude beyond the double range faults.
inline double Store(Extended x) {
    const double stored = static_cast<double>(x);
    if (std::isinf(stored) || std::isnan(stored)) throw CalcFault(FaultKind::Overflow);
    return stored;
}

// a / b at extended precision, faulting as the floating-point unit would on a zero divisor.
inline Extended Divide(Extended a, Extended b) {
    if (b == 0) throw CalcFault(a == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return a / b;
}

// Truncation toward zero that stays a real, so it works far beyond any integer type.
inline Extended IntPart(Extended x) {
    return std::trunc(x);
}

// The fraction, with the sign of x.
inline Extended FracPart(Extended x) {
    return x - std::trunc(x);
}

}  // namespace tambrit
