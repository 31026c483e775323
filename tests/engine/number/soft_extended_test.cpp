// The software extended type against the x87 itself: random operands of every magnitude the
// engine can reach, and the same bits expected from both. Runs where long double is the x87
// format; TAMBRIT_SOFT_EXTENDED_OPERANDS sets the number of operand pairs of each kind.
#include "tambrit/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "tambrit/extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define TAMBRIT_HAVE_X87 1
#else
#define TAMBRIT_HAVE_X87 0
#endif

namespace tambrit {
namespace {

TEST(SoftExtended, ExactConversionsAndSmallCases) {
    EXPECT_EQ(static_cast<double>(SoftExtended(1.5)), 1.5);
    EXPECT_EQ(static_cast<double>(SoftExtended(-7)), -7.0);
    EXPECT_EQ(static_cast<double>(SoftExtended(std::uint64_t{1} << 63)), 0x1p63);
    EXPECT_EQ(static_cast<double>(SoftExtended(1) / 3), 1.0 / 3);
    EXPECT_EQ(SoftExtended(0.1) * 10 == 1, false);  // the double 0.1 is not a tenth
    EXPECT_TRUE((SoftExtended(1) / 3 * 3 - 1).Trunc() == 0);
    EXPECT_TRUE(SoftExtended(2.7).Trunc() == 2);
    EXPECT_TRUE(SoftExtended(-2.7).Trunc() == -2);
    EXPECT_TRUE((SoftExtended(1) / 0).IsInf());
    EXPECT_TRUE((SoftExtended(0) / 0).IsNan());
    EXPECT_TRUE((SoftExtended::Infinity() - SoftExtended::Infinity()).IsNan());
    // Beyond double in both directions, and back: overflow to infinity, underflow to zero.
    EXPECT_TRUE(std::isinf(static_cast<double>(SoftExtended(1e300) * 1e300)));
    EXPECT_EQ(static_cast<double>(SoftExtended(1e-300) * 1e-300), 0.0);
    EXPECT_FALSE((SoftExtended(1e300) * 1e300).IsInf());
    // Gradual underflow: the smallest normal over four is a subnormal, not zero.
    const SoftExtended smallest = SoftExtended::FromBits(std::uint64_t{1} << 63, 1);
    EXPECT_FALSE(smallest / 4 == 0);
    EXPECT_TRUE(smallest / 4 * 4 == smallest);
    EXPECT_TRUE(SoftExtended::FromBits(1, 0) / 2 == 0);  // half the smallest subnormal: to even
    // Exponents 65 apart, where a borrow from beyond the kept bits decides the last one.
    const SoftExtended a = SoftExtended::FromBits(0xDBE203CABB24AFF9, 16383 + 63);
    const SoftExtended b = SoftExtended::FromBits(0xC501F30A3FB19372, 16383 - 2);
    EXPECT_EQ((a - b).Significand(), 0xDBE203CABB24AFF9);
}

#if TAMBRIT_HAVE_X87

SoftExtended FromHardware(long double x) {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return SoftExtended::FromBits(significand, signExponent);
}

long double ToHardware(const SoftExtended& x) {
    long double out = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signExponent = x.SignAndExponent();
    std::memcpy(&out, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&out) + 8, &signExponent, 2);
    return out;
}

bool SameBits(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNan() || b.IsNan()) return a.IsNan() && b.IsNan();
    return a.Significand() == b.Significand() && a.SignAndExponent() == b.SignAndExponent();
}

bool SameBits(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Hex(const SoftExtended& x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", ToHardware(x));
    return text;
}

long Operands() {
    const char* text = std::getenv("TAMBRIT_SOFT_EXTENDED_OPERANDS");
    return text != nullptr ? std::atol(text) : 100000;
}

// Random values of the x87 format, built from their bits so that every magnitude is reached.
class Operands64 {
  public:
    explicit Operands64(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // A significand: random, or short (a decimal of a few digits, a double), or all ones, or a
    // power of two with a few low bits; the normal ones with the integer bit set.
    std::uint64_t Significand(bool normal) {
        std::uint64_t s = random_();
        switch (Uniform(0, 5)) {
            case 0:
                s &= ~std::uint64_t{0} << Uniform(1, 63);  // fewer significant bits
                break;
            case 1:
                s &= ~std::uint64_t{0x7FF};  // a double's significand
                break;
            case 2:
                s = ~std::uint64_t{0};
                break;
            case 3:
                s = (std::uint64_t{1} << 63) | (s & 0xFF);
                break;
            default:
                break;
        }
        if (normal) return s | std::uint64_t{1} << 63;
        return s & ~(std::uint64_t{1} << 63);
    }

    SoftExtended WithExponent(int biased) {
        const bool negative = (random_() & 1) != 0;
        if (biased <= 0) biased = 0;
        if (biased >= 0x7FFF) biased = 0x7FFE;
        const std::uint64_t s = Significand(biased != 0);
        return SoftExtended::FromBits(s,
                                      static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased));
    }

    // An exponent from one of the ranges the engine meets: anywhere, the double range and a little
    // beyond, around 1, the subnormals and the smallest normals, near the top.
    int Exponent() {
        constexpr int kBias = 16383;
        switch (Uniform(0, 4)) {
            case 0:
                return Uniform(0, 0x7FFE);
            case 1:
                return kBias + Uniform(-1100, 1100);
            case 2:
                return kBias + Uniform(-70, 70);
            case 3:
                return Uniform(0, 140);
            default:
                return Uniform(0x7FFE - 140, 0x7FFE);
        }
    }

    SoftExtended Any() { return WithExponent(Exponent()); }

  private:
    std::mt19937_64 random_;
};

struct Mismatch {
    std::string what;
    int count = 0;

    void Report(const std::string& operation, const SoftExtended& a, const SoftExtended& b,
                const SoftExtended& soft, const SoftExtended& hard) {
        if (++count <= 10)
            what += operation + " of " + Hex(a) + " and " + Hex(b) + ": soft " + Hex(soft) +
                    ", x87 " + Hex(hard) + "\n";
    }
};

// The four operations and the comparisons of one pair, against the x87.
void CheckPair(const SoftExtended& a, const SoftExtended& b, Mismatch& m) {
    const volatile long double x = ToHardware(a), y = ToHardware(b);
    const auto check = [&](const char* name, const SoftExtended& soft, long double hard) {
        if (!SameBits(soft, FromHardware(hard))) m.Report(name, a, b, soft, FromHardware(hard));
    };
    check("sum", a + b, x + y);
    check("difference", a - b, x - y);
    check("product", a * b, x * y);
    check("quotient", a / b, x / y);
    if ((a < b) != (x < y) || (a == b) != (x == y) || (a <= b) != (x <= y))
        m.Report("comparison", a, b, a, b);
}

// One value's own conversions: truncation, to double and back.
void CheckValue(const SoftExtended& a, Mismatch& m) {
    const volatile long double x = ToHardware(a);
    if (!SameBits(a.Trunc(), FromHardware(std::trunc(x))))
        m.Report("trunc", a, a, a.Trunc(), FromHardware(std::trunc(x)));
    const double softDouble = static_cast<double>(a), hardDouble = static_cast<double>(x);
    if (!SameBits(softDouble, hardDouble))
        m.Report("to double", a, a, SoftExtended(softDouble), SoftExtended(hardDouble));
}

TEST(SoftExtended, MatchesTheX87OnRandomOperandsOfEveryMagnitude) {
    Operands64 random(20261230);
    Mismatch m;
    const long n = Operands();
    for (long i = 0; i < n; ++i) {
        const SoftExtended a = random.Any();
        CheckValue(a, m);
        // Independent operands.
        CheckPair(a, random.Any(), m);
        // Exponents 60 to 70 apart: the smaller operand's bits straddle the rounding position.
        const int ea = a.SignAndExponent() & 0x7FFF;
        CheckPair(a, random.WithExponent(ea - random.Uniform(60, 70)), m);
        // Nearly equal: cancellation.
        const SoftExtended near = SoftExtended::FromBits(
            a.Significand() ^ (random.Bits() >> random.Uniform(1, 63) & ~(std::uint64_t{1} << 63)),
            a.SignAndExponent());
        CheckPair(a, near, m);
        // Products and quotients that land on the subnormals, the smallest normals or the top.
        const int target = random.Uniform(0, 1) != 0 ? random.Uniform(-140, 5)
                                                     : random.Uniform(0x7FFE - 5, 0x7FFE + 5);
        CheckPair(a, random.WithExponent(target - ea + 16383), m);  // product exponent near target
        CheckPair(a, random.WithExponent(ea - target + 16383), m);  // quotient exponent near target
    }
    EXPECT_EQ(m.count, 0) << m.what;
}

TEST(SoftExtended, ConvertsDoublesAndIntegersAsTheX87) {
    std::mt19937_64 random(4932);
    Mismatch m;
    const long n = Operands();
    for (long i = 0; i < n; ++i) {
        std::uint64_t bits = random();
        if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFF;  // the double subnormals
        double d;
        std::memcpy(&d, &bits, sizeof d);
        const volatile double vd = d;
        const SoftExtended fromDouble(d);
        if (!SameBits(fromDouble, FromHardware(static_cast<long double>(vd))))
            m.Report("from double", fromDouble, fromDouble, fromDouble,
                     FromHardware(static_cast<long double>(vd)));
        const auto integer = static_cast<std::int64_t>(random() >> (random() % 64));
        const volatile std::int64_t vi = i % 2 == 0 ? integer : -integer;
        const SoftExtended fromInteger(static_cast<std::int64_t>(vi));
        if (!SameBits(fromInteger, FromHardware(static_cast<long double>(vi))))
            m.Report("from integer", fromInteger, fromInteger, fromInteger,
                     FromHardware(static_cast<long double>(vi)));
    }
    EXPECT_EQ(m.count, 0) << m.what;
}

#endif

}  // namespace
}  // namespace tambrit
