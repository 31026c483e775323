#include "tambrit/soft_extended.h"

#include <bit>
#include <cstring>

namespace tambrit {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxBiased = SoftExtended::kMaxBiased;  // infinities and NaNs; the exponent's mask
constexpr std::uint16_t kSignBit = SoftExtended::kSignBit;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;  // of a NaN's significand

// The double format: a sign, an 11-bit biased exponent and 52 fraction bits below an implicit
// integer bit.
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
constexpr int kDoubleMaxBiased = 0x7FF;  // infinities and NaNs
constexpr std::uint64_t kDoubleExponentAllOnes = std::uint64_t{kDoubleMaxBiased}
                                                 << kDoubleFractionBits;
constexpr int kDoubleBias = 1023;
constexpr int kDoubleMaxExponent = 1023;
constexpr int kDoubleMinExponent = -1022;  // of the smallest normal
constexpr std::uint64_t kDoubleSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << (kDoubleFractionBits - 1);
// The bits that the extended significand has beyond the double's 53.
constexpr int kExtraBits = 64 - (kDoubleFractionBits + 1);

// A 128-bit unsigned integer: just the few steps the operations need, without compiler extensions.
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

bool IsZero(Wide v) {
    return (v.hi | v.lo) == 0;
}

Wide ShiftLeft(Wide v, int n) {
    if (n == 0) return v;
    if (n >= 64) return {v.lo << (n - 64), 0};
    return {(v.hi << n) | (v.lo >> (64 - n)), v.lo << n};
}

// Shifts right and folds every bit shifted out into bit 0 (the sticky bit), so that a rounding
// done afterwards still knows whether anything below the kept bits was non-zero.
Wide ShiftRightSticky(Wide v, int n) {
    if (n == 0) return v;
    if (n >= 128) return {0, IsZero(v) ? 0u : 1u};
    Wide out;
    bool lost = false;
    if (n < 64) {
        out = {v.hi >> n, (v.lo >> n) | (v.hi << (64 - n))};
        lost = (v.lo << (64 - n)) != 0;
    } else if (n == 64) {
        out = {0, v.hi};
        lost = v.lo != 0;
    } else {
        out = {0, v.hi >> (n - 64)};
        lost = v.lo != 0 || (v.hi << (128 - n)) != 0;
    }
    if (lost) out.lo |= 1;
    return out;
}

Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
}

// A finite value taken apart: significand x 2^(exponent - 63). A normal significand has bit 63
// set; a subnormal one does not, and its exponent is that of the smallest normal.
struct Parts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Parts Unpack(const SoftExtended& x) {
    const int biased = x.SignAndExponent() & kMaxBiased;
    return {(x.SignAndExponent() & kSignBit) != 0, biased == 0 ? 1 - kBias : biased - kBias,
            x.Significand()};
}

// The same value with bit 63 set; a subnormal's exponent goes below the normal range.
Parts Normalized(Parts p) {
    const int shift = std::countl_zero(p.significand);
    p.significand <<= shift;
    p.exponent -= shift;
    return p;
}

std::uint16_t SignOf(bool negative) {
    return negative ? kSignBit : 0;
}

SoftExtended Zero(bool negative) {
    return SoftExtended::FromBits(0, SignOf(negative));
}

SoftExtended SignedInfinity(bool negative) {
    return SoftExtended::FromBits(kTopBit,
                                  static_cast<std::uint16_t>(SignOf(negative) | kMaxBiased));
}

// The x87's default NaN ("real indefinite"), the result of every invalid operation.
SoftExtended DefaultNan() {
    return SoftExtended::FromBits(kTopBit | kQuietBit, kSignBit | kMaxBiased);
}

bool IsZeroValue(const SoftExtended& x) {
    return (x.SignAndExponent() & kMaxBiased) == 0 && x.Significand() == 0;
}

bool IsSpecial(const SoftExtended& x) {
    return (x.SignAndExponent() & kMaxBiased) == kMaxBiased;
}

// The one rounding of every operation: v x 2^(exponent - 127), v not zero, rounded to a 64-bit
// significand, to nearest with ties to even. Below the normal range the significand is shifted
// right first, so that the result is rounded once at the subnormal's own last bit; beyond the
// range it is an infinity.
SoftExtended RoundAndPack(bool negative, int exponent, Wide v) {
    const int leading = v.hi != 0 ? std::countl_zero(v.hi) : 64 + std::countl_zero(v.lo);
    v = ShiftLeft(v, leading);
    int biased = exponent - leading + kBias;
    if (biased <= 0) {
        v = ShiftRightSticky(v, 1 - biased);
        biased = 0;
    }
    std::uint64_t significand = v.hi;
    if (v.lo > kTopBit || (v.lo == kTopBit && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top bit: the next power of two
            significand = kTopBit;
            ++biased;
        } else if (biased == 0 && (significand & kTopBit) != 0) {
            biased = 1;  // a subnormal rounded up to the smallest normal
        }
    }
    if (biased >= kMaxBiased) return SignedInfinity(negative);
    return SoftExtended::FromBits(significand,
                                  static_cast<std::uint16_t>(SignOf(negative) | biased));
}

// Magnitude order of two finite values with valid encodings: exponent field first, then the
// significand.
bool MagnitudeLess(const SoftExtended& a, const SoftExtended& b) {
    const int ea = a.SignAndExponent() & kMaxBiased, eb = b.SignAndExponent() & kMaxBiased;
    return ea != eb ? ea < eb : a.Significand() < b.Significand();
}

SoftExtended Add(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNan() || b.IsNan()) return DefaultNan();
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.SignAndExponent() != b.SignAndExponent())
            return DefaultNan();  // inf - inf
        return a.IsInf() ? a : b;
    }
    if (IsZeroValue(b)) {
        // -0 + -0 is -0; any other sum of zeros is +0.
        if (IsZeroValue(a))
            return Zero((a.SignAndExponent() & b.SignAndExponent() & kSignBit) != 0);
        return a;
    }
    if (IsZeroValue(a)) return b;

    const bool swap = MagnitudeLess(a, b);
    const Parts big = Unpack(swap ? b : a);
    const Parts small = Unpack(swap ? a : b);
    const Wide x{big.significand, 0};
    // The smaller operand keeps 64 bits below its significand; what falls off is only sticky, and
    // the cancellation that would need it exactly happens only when the exponents are within one.
    const Wide y = ShiftRightSticky({small.significand, 0}, big.exponent - small.exponent);
    if (big.negative == small.negative) {
        Wide sum{x.hi + y.hi, y.lo};  // x has no low half
        if (sum.hi >= x.hi) return RoundAndPack(big.negative, big.exponent, sum);
        const std::uint64_t sticky = sum.lo & 1;
        sum = {(sum.hi >> 1) | kTopBit, (sum.lo >> 1) | (sum.hi << 63) | sticky};
        return RoundAndPack(big.negative, big.exponent + 1, sum);
    }
    Wide difference{x.hi - y.hi, x.lo - y.lo};
    if (x.lo < y.lo) --difference.hi;
    if (IsZero(difference)) return Zero(false);  // x - x is +0 when rounding to nearest
    return RoundAndPack(big.negative, big.exponent, difference);
}

// Rounds significand / 2^shift to an integer, to nearest with ties to even.
std::uint64_t ShiftRightRounded(std::uint64_t significand, int shift) {
    if (shift == 0) return significand;
    if (shift > 64) return 0;
    if (shift == 64) return significand > kTopBit ? 1 : 0;
    const std::uint64_t kept = significand >> shift;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

}  // namespace

SoftExtended::SoftExtended(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits & kDoubleSignBit) != 0;
    const int biased = static_cast<int>((bits >> kDoubleFractionBits) & kDoubleMaxBiased);
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    signExponent_ = SignOf(negative);
    if (biased ==
        kDoubleMaxBiased) {  // infinity, or a NaN that keeps its payload and becomes quiet
        significand_ = kTopBit | (fraction << kExtraBits) | (fraction != 0 ? kQuietBit : 0);
        signExponent_ |= kMaxBiased;
        return;
    }
    if (biased == 0 && fraction == 0) return;
    const std::uint64_t integerBit = std::uint64_t{1} << kDoubleFractionBits;
    Parts p = biased == 0  // a subnormal: fraction x 2^-1074
                  ? Parts{negative, kDoubleMinExponent + kExtraBits, fraction}
                  : Parts{negative, biased - kDoubleBias, (fraction | integerBit) << kExtraBits};
    p = Normalized(p);
    significand_ = p.significand;
    signExponent_ |= static_cast<std::uint16_t>(p.exponent + kBias);
}

SoftExtended SoftExtended::FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return {};
    const Parts p = Normalized({negative, 63, magnitude});
    return FromBits(p.significand,
                    static_cast<std::uint16_t>(SignOf(negative) | (p.exponent + kBias)));
}

SoftExtended::operator double() const {
    const bool negative = (signExponent_ & kSignBit) != 0;
    std::uint64_t bits = negative ? kDoubleSignBit : 0;
    double out;
    if (IsNan()) {
        // The payload below the integer and the quiet bit, as far as the double's fraction holds
        // it.
        const std::uint64_t payload = significand_ << 2 >> (kExtraBits + 2);
        bits |= kDoubleExponentAllOnes | kDoubleQuietBit | payload;
    } else if (IsInf()) {
        bits |= kDoubleExponentAllOnes;
    } else if (!IsZeroValue(*this)) {
        const Parts p = Normalized(Unpack(*this));
        if (p.exponent >= kDoubleMinExponent) {
            std::uint64_t kept = ShiftRightRounded(p.significand, kExtraBits);
            int exponent = p.exponent;
            if (kept >> (kDoubleFractionBits + 1) != 0) {  // rounded up to the next power of two
                kept >>= 1;
                ++exponent;
            }
            if (exponent > kDoubleMaxExponent) {
                bits |= kDoubleExponentAllOnes;
            } else {
                bits |= static_cast<std::uint64_t>(exponent + kDoubleBias) << kDoubleFractionBits |
                        (kept & kDoubleFractionMask);
            }
        } else {
            // Rounded once at the last bit of a double subnormal; a carry into bit 52 makes the
            // smallest normal, which the same bits encode.
            const long shift = long{kExtraBits} + (long{kDoubleMinExponent} - p.exponent);
            bits |= ShiftRightRounded(p.significand, shift > 65 ? 65 : static_cast<int>(shift));
        }
    }
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

SoftExtended SoftExtended::Scaled(std::uint64_t significand, int exponent) {
    if (significand == 0) return {};
    return RoundAndPack(false, exponent + 127, {0, significand});
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return Add(a, b);
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    return Add(a, -b);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = ((a.signExponent_ ^ b.signExponent_) & kSignBit) != 0;
    if (a.IsNan() || b.IsNan()) return DefaultNan();
    if (a.IsInf() || b.IsInf()) {
        if (IsZeroValue(a) || IsZeroValue(b)) return DefaultNan();  // 0 x inf
        return SignedInfinity(negative);
    }
    if (IsZeroValue(a) || IsZeroValue(b)) return Zero(negative);
    const Parts x = Normalized(Unpack(a)), y = Normalized(Unpack(b));
    // The 128-bit product is exact; it is rounded once.
    return RoundAndPack(negative, x.exponent + y.exponent + 1,
                        Multiply(x.significand, y.significand));
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = ((a.signExponent_ ^ b.signExponent_) & kSignBit) != 0;
    if (a.IsNan() || b.IsNan()) return DefaultNan();
    if (a.IsInf()) return b.IsInf() ? DefaultNan() : SignedInfinity(negative);
    if (b.IsInf()) return Zero(negative);
    if (IsZeroValue(b)) return IsZeroValue(a) ? DefaultNan() : SignedInfinity(negative);
    if (IsZeroValue(a)) return Zero(negative);
    const Parts x = Normalized(Unpack(a)), y = Normalized(Unpack(b));
    // Long division, one quotient bit a step: 68 bits of x / y (at least 67 significant), then
    // the remainder as the sticky bit.
    std::uint64_t remainder = x.significand;
    bool remainderCarry = false;  // bit 64 of the remainder
    Wide quotient;
    for (int i = 0; i < 68; ++i) {
        quotient = ShiftLeft(quotient, 1);
        if (remainderCarry || remainder >= y.significand) {
            remainder -= y.significand;
            quotient.lo |= 1;
        }
        remainderCarry = (remainder & kTopBit) != 0;
        remainder <<= 1;
    }
    if (remainder != 0 || remainderCarry) quotient.lo |= 1;
    // quotient = x / y x 2^67, so the value is quotient x 2^(ex - ey - 67).
    return RoundAndPack(negative, x.exponent - y.exponent - 67 + 127, quotient);
}

bool operator==(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNan() || b.IsNan()) return false;
    if (IsZeroValue(a) && IsZeroValue(b)) return true;
    return a.significand_ == b.significand_ && a.signExponent_ == b.signExponent_;
}

bool operator<(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNan() || b.IsNan()) return false;
    if (IsZeroValue(a) && IsZeroValue(b)) return false;
    const bool na = (a.signExponent_ & kSignBit) != 0, nb = (b.signExponent_ & kSignBit) != 0;
    if (na != nb) return na;
    return na ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
}

SoftExtended SoftExtended::Trunc() const {
    if (IsSpecial(*this)) return *this;
    const int biased = signExponent_ & kMaxBiased;
    const int exponent = biased - kBias;
    if (biased == 0 || exponent < 0) return Zero((signExponent_ & kSignBit) != 0);
    if (exponent >= 63) return *this;
    const std::uint64_t fractionBits = (std::uint64_t{1} << (63 - exponent)) - 1;
    return FromBits(significand_ & ~fractionBits, signExponent_);
}

}  // namespace tambrit
