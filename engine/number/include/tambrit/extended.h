// Extended-precision arithmetic and the store to a 64-bit real.
//
// Every calculation runs in the x87 80-bit format (a 64-bit significand, rounding to nearest);
// a value becomes a 64-bit double only where the rules say it is stored. Storing is the one place
// where a result can be too large, so Store() is where "Floating point overflow" is raised.
//
// `Extended` is the hardware long double where that is the x87 format (GCC and Clang on x86,
// MinGW-w64), and SoftExtended, the same format in software, everywhere else (ARM64, MSVC) or
// when the build asks for it with TAMBRIT_SOFT_EXTENDED. Both give the same bits, so the choice
// is made here and nowhere else: the engine computes only through the names below.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tambrit/fault.h"
#include "tambrit/soft_extended.h"

#if !defined(TAMBRIT_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && \
    LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define TAMBRIT_HARDWARE_EXTENDED 1
#else
#define TAMBRIT_HARDWARE_EXTENDED 0
#endif

namespace tambrit {

static_assert(std::numeric_limits<double>::is_iec559, "double must be an IEEE 754 binary64");

#if TAMBRIT_HARDWARE_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381 &&
                  std::numeric_limits<long double>::has_infinity &&
                  std::numeric_limits<long double>::denorm_min() > 0,
              "the hardware path needs the x87 80-bit extended format for long double");

using Extended = long double;

inline bool IsInf(Extended x) {
    return std::isinf(x);
}
inline bool IsNan(Extended x) {
    return std::isnan(x);
}
inline Extended Trunc(Extended x) {
    return std::trunc(x);
}
// significand x 2^exponent; exact for every value of the format's normal range.
inline Extended Scaled(std::uint64_t significand, int exponent) {
    return std::ldexp(static_cast<long double>(significand), exponent);
}
inline Extended ExtendedInfinity() {
    return std::numeric_limits<long double>::infinity();
}

#if defined(_WIN32)
// The x87 rounds to its precision control, which Windows may leave at 53 bits: the engine sets it
// to 64 bits before it computes.
void RequireExtendedPrecision();
#else
inline void RequireExtendedPrecision() {}
#endif

#else  // software

using Extended = SoftExtended;

inline bool IsInf(const Extended& x) {
    return x.IsInf();
}
inline bool IsNan(const Extended& x) {
    return x.IsNan();
}
inline Extended Trunc(const Extended& x) {
    return x.Trunc();
}
inline Extended Scaled(std::uint64_t significand, int exponent) {
    return SoftExtended::Scaled(significand, exponent);
}
inline Extended ExtendedInfinity() {
    return SoftExtended::Infinity();
}
inline void RequireExtendedPrecision() {}

#endif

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
    return Trunc(x);
}

// The fraction, with the sign of x.
inline Extended FracPart(Extended x) {
    return x - Trunc(x);
}

}  // namespace tambrit
