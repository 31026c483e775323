// What the number forms find before they write: the digits they keep. Not part of the library's
// interface; a test holds the forms' shortcuts to the 18-digit expansion they stand in for.
#pragma once

namespace tambrit::number_forms_internal {

inline constexpr int kExpansionDigits = 18;

// The shortcuts are taken only below 10^13, 13 integer digits, which their arguments need (see
// number_forms.cpp).
inline constexpr int kShortcutIntegerDigits = 13;
inline constexpr double kShortcutBound = [] {
    double bound = 1;  // exact: every power of ten up to 10^22 is a double
    for (int i = 0; i < kShortcutIntegerDigits; ++i)
        bound *= 10;
    return bound;
}();

// A magnitude as decimal digits 0.d[0]d[1]...d[count-1] x 10^exponent, without trailing zeros.
// count == 0 stands for zero.
struct Digits {
    char d[kExpansionDigits];
    int count;
    int exponent;
};

// The digits that each form keeps of x, finite and not zero: as the form finds them, shortcuts
// first, and from the 18-digit expansion alone, as the form is defined.
Digits GeneralDigitsWithShortcuts(double x);
Digits GeneralDigitsFromExpansion(double x);
Digits TwoDecimalDigitsWithShortcuts(double x);
Digits TwoDecimalDigitsFromExpansion(double x);

}  // namespace tambrit::number_forms_internal
