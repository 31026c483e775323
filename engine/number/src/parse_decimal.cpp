#include "tambrit/parse_decimal.h"

#include <cstdint>
#include <cstring>

#include "power_of_ten.h"

namespace tambrit {
namespace {

// An exponent beyond this already makes any non-zero mantissa overflow or vanish.
constexpr long kExponentClamp = 1'000'000'000;

// Whether the eight characters at p are all digits. A byte is a digit, 0x30 to 0x39, when its high
// half is 3 and stays 3 once 6 is added to it (0x3A to 0x3F would carry into it); a carry out of
// one byte into the next only comes from a byte that is no digit, so it never makes a false yes.
bool EightDigits(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t kSixes = 0x0606060606060606;
    return ((x & kHighHalves) | ((x + kSixes) & kHighHalves) >> 4) == 0x3333333333333333;
}

// The digits of a number, taken into m = m * 10 + digit one at a time at extended precision. Most
// of a long run of digits needs no such step, and skipping them gives the same m bit for bit:
// - while the number read so far is below 2^64 every step is exact (the 64-bit significand holds
//   any integer below 2^64), so it is read as an integer and converted once; zeros before the
//   first other digit leave it 0 and are passed over eight at a time;
// - once m is infinite, m * 10 + digit stays infinite, so the digits left are only passed over.
// In between, m gains a decimal place with every step until it overflows, so there are never more
// than about 4,950 extended steps, and a key on an entry of a million digits takes well under a
// millisecond.
class DigitRun {
  public:
    // Takes the digits from text[i] on; returns the position after the last one.
    std::size_t Read(std::string_view text, std::size_t i) {
        const std::size_t n = text.size();
        if (exact_) {
            std::uint64_t integer = integer_;
            if (integer == 0) {
                while (i + 8 <= n && std::memcmp(text.data() + i, "00000000", 8) == 0)
                    i += 8;
            }
            for (; i < n && IsDigitChar(text[i]); ++i) {
                if (integer > kExactBelow) {
                    m_ = integer;
                    exact_ = false;
                    break;
                }
                integer = integer * 10 + static_cast<std::uint64_t>(text[i] - '0');
            }
            integer_ = integer;
        }
        if (!exact_) {
            for (; i < n && IsDigitChar(text[i]) && !IsInf(m_); ++i)
                m_ = m_ * 10 + (text[i] - '0');
        }
        while (i + 8 <= n && EightDigits(text.data() + i))
            i += 8;
        while (i < n && IsDigitChar(text[i]))
            ++i;
        return i;
    }

    Extended Value() const { return exact_ ? Extended(integer_) : m_; }

  private:
    // Up to this, integer * 10 + 9 is still below 2^64. (Leaving the integer a step or two before
    // it must makes no difference: the extended steps from an exact m are the definition.)
    static constexpr std::uint64_t kExactBelow = (~std::uint64_t{0} - 9) / 10;

    bool exact_ = true;          // m is integer_, below 2^64
    std::uint64_t integer_ = 0;  // the digits read, while exact_
    Extended m_ = 0;             // the digits read, once they have passed 2^64
};

}  // namespace

Extended ParseDecimal(std::string_view text) {
    RequireExtendedPrecision();
    std::size_t i = 0;
    const std::size_t n = text.size();
    DigitRun digits;

    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
        if (i == n) return digits.Value();  // a sign alone
    }

    // The digits after the point go on into the same m; the point is applied at the end.
    i = digits.Read(text, i);
    long decimals = 0;
    if (i < n && text[i] == '.') {
        const std::size_t first = ++i;
        i = digits.Read(text, i);
        decimals = static_cast<long>(i - first);
    }
    const Extended m = digits.Value();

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
