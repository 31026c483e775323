#include "tambrit/number_forms.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tambrit {
namespace {

constexpr int kExpansionDigits = 18;
constexpr int kGeneralDigits = 15;

// A magnitude as decimal digits 0.d[0]d[1]...d[count-1] x 10^exponent, without trailing zeros.
// count == 0 stands for zero.
struct Digits {
    char d[kExpansionDigits];
    int count;
    int exponent;
};

// The 18-digit expansion of |x|, x finite and non-zero. std::to_chars writes the exact binary value
// correctly rounded and never looks at the C locale, so its output is "d.ddd...e[+-]NN" whatever
// the process's settings.
Digits Expand(double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                   std::chars_format::scientific, kExpansionDigits - 1);
    Digits out{};
    const char* p = buf;
    const char* const end = res.ec == std::errc{} ? res.ptr : buf;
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

void DropTrailingZeros(Digits& v) {
    while (v.count > 0 && v.d[v.count - 1] == '0')
        --v.count;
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

void AppendScientific(std::string& out, const Digits& v, std::string_view separator) {
    out += v.d[0];
    if (v.count > 1) {
        out += separator;
        out.append(v.d + 1, v.count - 1);
    }
    out += 'E';
    const int e = v.exponent - 1;
    if (e < 0) out += '-';
    char buf[8];
    const auto res = std::to_chars(buf, buf + sizeof buf, e < 0 ? -e : e);
    out.append(buf, res.ptr);
}

// Integer part of v, at least "0"; whole positions beyond the digits are zeros.
void AppendIntegerPart(std::string& out, const Digits& v) {
    if (v.exponent <= 0) {
        out += '0';
        return;
    }
    const int fromDigits = v.exponent < v.count ? v.exponent : v.count;
    out.append(v.d, fromDigits);
    out.append(v.exponent - fromDigits, '0');
}

// Only reached by callers that break the finite-value contract.
std::string NonFinite(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatGeneral(double x, std::string_view separator) {
    if (!std::isfinite(x)) return NonFinite(x);
    if (x == 0) return "0";

    Digits v = Expand(x);
    Cut(v, kGeneralDigits);

    std::string out;
    out.reserve(32);
    if (x < 0) out += '-';
    if (v.exponent > kGeneralDigits || v.exponent < -3) {
        AppendScientific(out, v, separator);
    } else if (v.exponent <= 0) {
        out += '0';
        out += separator;
        out.append(-v.exponent, '0');
        out.append(v.d, v.count);
    } else {
        AppendIntegerPart(out, v);
        if (v.count > v.exponent) {
            out += separator;
            out.append(v.d + v.exponent, v.count - v.exponent);
        }
    }
    return out;
}

std::string FormatTwoDecimals(double x, std::string_view separator) {
    if (!std::isfinite(x)) return NonFinite(x);

    Digits v{};
    if (x != 0) {
        v = Expand(x);
        Cut(v, v.exponent + 2);  // Cut never keeps more than the 18 expanded digits
    }

    std::string out;
    out.reserve(32);
    if (v.count == 0) {  // zero, or rounded to zero: never "-0.00"
        out += '0';
        out += separator;
        out += "00";
        return out;
    }
    if (x < 0) out += '-';
    if (v.exponent > kExpansionDigits) {  // 10^18 and beyond
        AppendScientific(out, v, separator);
        return out;
    }
    AppendIntegerPart(out, v);
    out += separator;
    for (int j = 0; j < 2; ++j) {
        const int i = v.exponent + j;
        out += i >= 0 && i < v.count ? v.d[i] : '0';
    }
    return out;
}

}  // namespace tambrit
