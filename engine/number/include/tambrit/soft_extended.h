// The x87 80-bit extended format in software, for compilers whose long double is something else.
//
// The same format as the hardware: a sign, a 15-bit biased exponent and a 64-bit significand with
// an explicit integer bit, gradual underflow through subnormals, infinities and NaNs. Every
// operation and conversion rounds once, to nearest with ties to even, exactly as the x87 does with
// its precision control at 64 bits, so the two give the same bits for the same operands.
#pragma once

#include <concepts>
#include <cstdint>

namespace tambrit {

class SoftExtended {
  public:
    constexpr SoftExtended() = default;  // +0
    SoftExtended(double x);              // exact
    template <std::integral T>
    SoftExtended(T v) : SoftExtended(FromInteger(IsNegative(v), Magnitude(v))) {}
    // A long double would have to pass through double first and lose its extra bits unseen.
    SoftExtended(long double) = delete;

    // Rounded to the nearest double; beyond its range it becomes an infinity.
    explicit operator double() const;

    // The bits of the x87 format: the significand and the sign with the biased exponent. The sign
    // is the top bit of the 16; the largest biased exponent, all ones, marks infinities and NaNs,
    // and a normal significand has its integer bit set.
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kMaxBiased = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static SoftExtended FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
        SoftExtended x;
        x.significand_ = significand;
        x.signExponent_ = signAndExponent;
        return x;
    }
    std::uint64_t Significand() const { return significand_; }
    std::uint16_t SignAndExponent() const { return signExponent_; }

    // significand x 2^exponent, rounded once.
    static SoftExtended Scaled(std::uint64_t significand, int exponent);
    static SoftExtended Infinity() { return FromBits(kIntegerBit, kMaxBiased); }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a) {
        return FromBits(a.significand_, static_cast<std::uint16_t>(a.signExponent_ ^ kSignBit));
    }

    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend bool operator<(const SoftExtended& a, const SoftExtended& b);
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return a < b || a == b; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return b <= a; }

    bool IsInf() const {
        return (signExponent_ & kMaxBiased) == kMaxBiased && significand_ << 1 == 0;
    }
    bool IsNan() const {
        return (signExponent_ & kMaxBiased) == kMaxBiased && significand_ << 1 != 0;
    }
    // Truncation toward zero; the sign of a zero result is that of x.
    SoftExtended Trunc() const;

  private:
    template <std::integral T>
    static bool IsNegative(T v) {
        if constexpr (std::signed_integral<T>) {
            return v < 0;
        } else {
            return false;
        }
    }
    template <std::integral T>
    static std::uint64_t Magnitude(T v) {
        if constexpr (std::signed_integral<T>) {
            return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v)
                         : static_cast<std::uint64_t>(v);
        } else {
            return static_cast<std::uint64_t>(v);
        }
    }
    static SoftExtended FromInteger(bool negative, std::uint64_t magnitude);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace tambrit
