#include "power_of_ten.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace tambrit {
namespace {

constexpr long kLargestFinitePower = 4932;  // 10^4933 is beyond the largest extended value

// A big integer, 32-bit digits from the least significant one.
using Digits = std::vector<std::uint32_t>;

void MultiplyBy(Digits& x, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& digit : x) {
        const std::uint64_t product = std::uint64_t{digit} * factor + carry;
        digit = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) x.push_back(static_cast<std::uint32_t>(carry));
}

// Bit i of x, 0 beyond its top.
bool Bit(const Digits& x, long i) {
    const auto digit = static_cast<std::size_t>(i / 32);
    return digit < x.size() && (x[digit] >> (i % 32) & 1) != 0;
}

bool AnyBitBelow(const Digits& x, long i) {
    const auto whole = static_cast<std::size_t>(i / 32);
    for (std::size_t d = 0; d < whole && d < x.size(); ++d)
        if (x[d] != 0) return true;
    const long part = i % 32;
    return part != 0 && whole < x.size() && (x[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
}

// 5^n x 2^n with the power of five's top 64 bits, rounded to nearest with ties to even.
Extended Rounded(const Digits& five, long n) {
    const long bits = static_cast<long>(five.size()) * 32 - std::countl_zero(five.back());
    const long low = bits > 64 ? bits - 64 : 0;  // the bits below the kept 64
    std::uint64_t significand = 0;
    for (long i = bits - 1; i >= low; --i)
        significand = significand << 1 | (Bit(five, i) ? 1 : 0);
    int exponent = static_cast<int>(n + low);
    if (low > 0 && Bit(five, low - 1) && (AnyBitBelow(five, low - 1) || (significand & 1) != 0)) {
        if (++significand == 0) {  // 64 ones rounded up: the next power of two
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return Scaled(significand, exponent);
}

// Every power of the range, made once on first use (about a millisecond): 5^n grows by one
// factor of five a step, exactly.
const std::vector<Extended>& Table() {
    static const std::vector<Extended> table = [] {
        std::vector<Extended> powers;
        powers.reserve(kLargestFinitePower + 1);
        Digits five{1};
        for (long n = 0; n <= kLargestFinitePower; ++n) {
            powers.push_back(Rounded(five, n));
            MultiplyBy(five, 5);
        }
        return powers;
    }();
    return table;
}

}  // namespace

Extended PowerOfTen(long n) {
    if (n > kLargestFinitePower) return ExtendedInfinity();
    // Up to 10^27 the power of five fits in 64 bits and the power is exact, and so is every
    // product on the way to it.
    if (n <= 27) {
        Extended power = 1;
        for (long k = 0; k < n; ++k)
            power = power * 10;
        return power;
    }
    return Table()[static_cast<std::size_t>(n)];
}

}  // namespace tambrit
