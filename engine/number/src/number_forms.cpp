#include "tambrit/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "number_forms_internal.h"

namespace tambrit {
namespace {

using number_forms_internal::Digits;
using number_forms_internal::kExpansionDigits;
using number_forms_internal::kShortcutBound;
using number_forms_internal::kShortcutIntegerDigits;

constexpr int kGeneralDigits = 15;

// Reads the digits and the exponent of std::to_chars's scientific form "d.ddd...e[+-]NN" of a
// magnitude, keeping at most kExpansionDigits digits. std::to_chars never looks at the C locale.
Digits ReadScientific(const char* p, const char* end) {
    Digits out{};
    for (; p != end && *p != 'e' && out.count < kExpansionDigits; ++p) {
        if (*p >= '0' && *p <= '9') out.d[out.count++] = *p;
    }
    while (p != end && *p != 'e')
        ++p;
    int exp = 0;
    bool negativeExp = false;
    if (p != end) ++p;  // the 'e'
    if (p != end && (*p == '-' || *p == '+')) negativeExp = *p++ == '-';
    for (; p != end; ++p)
        exp = exp * 10 + (*p - '0');
    out.exponent = (negativeExp ? -exp : exp) + 1;
    return out;
}

// The 18-digit expansion of |x|, x finite and non-zero: the exact binary value correctly rounded.
Digits Expand(double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                   std::chars_format::scientific, kExpansionDigits - 1);
    return ReadScientific(buf, res.ec == std::errc{} ? res.ptr : buf);
}

// The shortest digits that read back as |x|, x finite and non-zero; far cheaper to find than the
// 18-digit expansion. For a normal x they are within 2^-53 |x| of it, so wherever rounding the
// expansion and rounding these digits cannot fall on different sides of a boundary, they stand in
// for it (see the callers).
Digits Shortest(double x) {
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    return ReadScientific(buf, res.ec == std::errc{} ? res.ptr : buf);
}

void DropTrailingZeros(Digits& v) {
    while (v.count > 0 && v.d[v.count - 1] == '0')
        --v.count;
}

// The digits of |x| when a decimal with at most two decimals reads back as x and |x| is below the
// shortcuts' bound, 10^13: the common case of amounts, times and rates, found with a few operations
// instead of a conversion. That decimal lies within half a unit of the last place of x, and so
// within 2^-53 |x| of it, which is all the callers need (see there); below 10^13 it has at most 15
// digits.
bool FromHundredths(double x, Digits& v) {
    const double magnitude = std::fabs(x);
    if (!(magnitude < kShortcutBound)) return false;
    // The nearest whole number of hundredths, if any reads back as x (exact below 2^53).
    auto m = static_cast<std::uint64_t>(magnitude * 100 + 0.5);
    if (static_cast<double>(m) / 100 != magnitude) return false;  // also for m == 0
    v.count = 1;
    for (std::uint64_t power = 10; power <= m; power *= 10)
        ++v.count;
    for (int i = v.count - 1; i >= 0; --i, m /= 10)
        v.d[i] = static_cast<char>('0' + m % 10);
    v.exponent = v.count - 2;
    DropTrailingZeros(v);
    return true;
}

bool IsNormal(double x) {
    return std::fabs(x) >= std::numeric_limits<double>::min();
}

// Keeps the first `keep` digits (none or fewer than none leaves zero or one unit of the digit just
// above). A first dropped digit of 5 or more raises the magnitude by one unit of the last kept
// digit, so halves go away from zero; a carry out of the top digit adds a digit in front.
void Cut(Digits& v, int keep) {
    if (keep >= v.count) {
        DropTrailingZeros(v);
        return;
    }
    if (keep < 0) {
        v.count = 0;
        return;
    }
    const bool up = v.d[keep] >= '5';
    v.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && v.d[i] == '9')
            --i;
        if (i >= 0) {
            ++v.d[i];
            v.count = i + 1;
        } else {  // all nines, or nothing kept: the next power of ten
            v.d[0] = '1';
            v.count = 1;
            ++v.exponent;
        }
    }
    DropTrailingZeros(v);
}

// Gathers the characters of a number and hands them to the text in one append, instead of one
// append for every piece. No side of the separator is longer than a sign, 18 digits and an
// exponent; the separator (which may be any text) goes into the buffer as well when there is room
// for it and the other side, as there always is for the one character the display uses.
class NumberWriter {
  public:
    explicit NumberWriter(std::string& out) : out_(out) {}
    NumberWriter(const NumberWriter&) = delete;
    NumberWriter& operator=(const NumberWriter&) = delete;
    ~NumberWriter() { Flush(); }

    void Put(char c) { buffer_[size_++] = c; }
    void Put(const char* digits, int count) {
        for (int i = 0; i < count; ++i)
            buffer_[size_++] = digits[i];
    }
    void Zeros(int count) {
        for (int i = 0; i < count; ++i)
            buffer_[size_++] = '0';
    }
    void Separator(std::string_view separator) {
        if (static_cast<std::size_t>(size_) + separator.size() + kLongestSide <= sizeof buffer_) {
            Put(separator.data(), static_cast<int>(separator.size()));
        } else {
            Flush();
            out_ += separator;
        }
    }

  private:
    void Flush() {
        out_.append(buffer_, static_cast<std::size_t>(size_));
        size_ = 0;
    }

    static constexpr std::size_t kLongestSide = 1 + kExpansionDigits + 6;  // "-", digits, "E-324"

    std::string& out_;
    char buffer_[64];
    int size_ = 0;
};

void WriteScientific(NumberWriter& out, const Digits& v, std::string_view separator) {
    out.Put(v.d[0]);
    if (v.count > 1) {
        out.Separator(separator);
        out.Put(v.d + 1, v.count - 1);
    }
    out.Put('E');
    const int e = v.exponent - 1;
    if (e < 0) out.Put('-');
    char buf[8];
    const auto res = std::to_chars(buf, buf + sizeof buf, e < 0 ? -e : e);
    out.Put(buf, static_cast<int>(res.ptr - buf));
}

// Integer part of v, at least "0"; whole positions beyond the digits are zeros.
void WriteIntegerPart(NumberWriter& out, const Digits& v) {
    if (v.exponent <= 0) {
        out.Put('0');
        return;
    }
    const int fromDigits = v.exponent < v.count ? v.exponent : v.count;
    out.Put(v.d, fromDigits);
    out.Zeros(v.exponent - fromDigits);
}

// Whether cutting the shortest digits `v` (of a normal value) at the second decimal gives what
// cutting the 18-digit expansion there would. Both lie within 1.2 * 10^-16 of the magnitude's
// power of ten from each other. With at most 15 digits, v either ends at or above the second
// decimal, and below 10^13 the distance to the neighbours one hundredth away is far larger; or v
// has more decimals and lies at least one unit of its last digit (10^-15 of the magnitude's power
// of ten or more) away from the nearest half, unless it is that half itself.
bool ShortestCutsAsExpansion(const Digits& v) {
    if (v.count == 0 || v.count > kGeneralDigits || v.exponent > kShortcutIntegerDigits)
        return false;
    const int firstDropped = v.exponent + 2;
    const bool exactlyHalf =
        firstDropped >= 0 && firstDropped == v.count - 1 && v.d[firstDropped] == '5';
    return !exactlyHalf;
}

// The digits that the general form keeps (GeneralDigitsFromExpansion), most often without the
// expansion. A decimal of at most 15 digits within 2^-53 |x| lies on the grid of 15 significant
// digits, and the expansion is closer to it than half a unit of the 15th digit (2^-53 against
// 5 * 10^-16 of the magnitude's power of ten), so cutting the expansion gives exactly that decimal.
Digits GeneralDigits(double x) {
    Digits v;
    if (FromHundredths(x, v)) return v;
    if (IsNormal(x)) {
        v = Shortest(x);
        if (v.count <= kGeneralDigits) return v;
    }
    return number_forms_internal::GeneralDigitsFromExpansion(x);
}

// The digits that the two-decimal form keeps (TwoDecimalDigitsFromExpansion), most often without
// the expansion.
Digits TwoDecimalDigits(double x) {
    Digits v;
    if (FromHundredths(x, v)) return v;  // nothing below the second decimal to cut
    if (IsNormal(x)) {
        v = Shortest(x);
        if (ShortestCutsAsExpansion(v)) {
            Cut(v, v.exponent + 2);
            return v;
        }
    }
    return number_forms_internal::TwoDecimalDigitsFromExpansion(x);
}

// Only reached by callers that break the finite-value contract.
std::string NonFinite(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

}  // namespace

namespace number_forms_internal {

// The general form keeps the expansion cut to 15 digits.
Digits GeneralDigitsFromExpansion(double x) {
    Digits v = Expand(x);
    Cut(v, kGeneralDigits);
    return v;
}

// The two-decimal form keeps the expansion cut at the second decimal (never more than its 18
// digits).
Digits TwoDecimalDigitsFromExpansion(double x) {
    Digits v = Expand(x);
    Cut(v, v.exponent + 2);
    return v;
}

Digits GeneralDigitsWithShortcuts(double x) {
    return GeneralDigits(x);
}
Digits TwoDecimalDigitsWithShortcuts(double x) {
    return TwoDecimalDigits(x);
}

}  // namespace number_forms_internal

std::string FormatGeneral(double x, std::string_view separator) {
    std::string out;
    AppendGeneral(out, x, separator);
    return out;
}

std::string FormatTwoDecimals(double x, std::string_view separator) {
    std::string out;
    AppendTwoDecimals(out, x, separator);
    return out;
}

void AppendGeneral(std::string& out, double x, std::string_view separator) {
    if (!std::isfinite(x)) {
        out += NonFinite(x);
        return;
    }
    if (x == 0) {
        out += '0';
        return;
    }

    const Digits v = GeneralDigits(x);
    NumberWriter text(out);
    if (x < 0) text.Put('-');
    if (v.exponent > kGeneralDigits || v.exponent < -3) {
        WriteScientific(text, v, separator);
    } else if (v.exponent <= 0) {
        text.Put('0');
        text.Separator(separator);
        text.Zeros(-v.exponent);
        text.Put(v.d, v.count);
    } else {
        WriteIntegerPart(text, v);
        if (v.count > v.exponent) {
            text.Separator(separator);
            text.Put(v.d + v.exponent, v.count - v.exponent);
        }
    }
}

void AppendTwoDecimals(std::string& out, double x, std::string_view separator) {
    if (!std::isfinite(x)) {
        out += NonFinite(x);
        return;
    }

    const Digits v = x == 0 ? Digits{} : TwoDecimalDigits(x);
    NumberWriter text(out);
    if (v.count == 0) {  // zero, or rounded to zero: never "-0.00"
        text.Put('0');
        text.Separator(separator);
        text.Zeros(2);
        return;
    }
    if (x < 0) text.Put('-');
    if (v.exponent > kExpansionDigits) {  // 10^18 and beyond
        WriteScientific(text, v, separator);
        return;
    }
    WriteIntegerPart(text, v);
    text.Separator(separator);
    for (int j = 0; j < 2; ++j) {
        const int i = v.exponent + j;
        text.Put(i >= 0 && i < v.count ? v.d[i] : '0');
    }
}

}  // namespace tambrit
