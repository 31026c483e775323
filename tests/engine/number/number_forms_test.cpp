#include "tambrit/number_forms.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace tambrit {
namespace {

struct FormCase {
    double x;
    const char* separator;
    const char* general;
    const char* twoDecimals;
};

std::ostream& operator<<(std::ostream& os, const FormCase& c) {
    return os << std::hexfloat << c.x << std::defaultfloat << " (" << c.x << ") sep \""
              << c.separator << "\"";
}

const FormCase kCases[] = {
    // Plain values: the general form drops trailing zeros, the two-decimal form pads.
    {3, ".", "3", "3.00"},
    {12.5, ".", "12.5", "12.50"},
    {1200, ".", "1200", "1200.00"},
    {150, ".", "150", "150.00"},
    {1.3, ".", "1.3", "1.30"},
    {0.25, ".", "0.25", "0.25"},
    {-0.45, ".", "-0.45", "-0.45"},
    {0.1 + 0.2, ".", "0.3", "0.30"},
    {1.0 / 3, ".", "0.333333333333333", "0.33"},

    // Zero, with and without its sign bit.
    {0.0, ".", "0", "0.00"},
    {-0.0, ".", "0", "0.00"},

    // Small magnitudes: fixed down to 0.0001, scientific below.
    {0.0001, ".", "0.0001", "0.00"},
    {0.00005, ".", "5E-5", "0.00"},
    {1.5e-7, ".", "1.5E-7", "0.00"},
    {0.00012345678901234567, ".", "0.000123456789012346", "0.00"},
    {5e-324, ".", "4.94065645841247E-324", "0.00"},

    // Large magnitudes: fixed up to 15 integer digits in the general form, up to 18 in the
    // two-decimal form.
    {123456789012345, ".", "123456789012345", "123456789012345.00"},
    {1234567890123456, ".", "1.23456789012346E15", "1234567890123456.00"},
    {999999999999999.9, ".", "1E15", "999999999999999.88"},
    {123456789012345.6, ".", "123456789012346", "123456789012345.59"},
    {999999999999999872.0, ".", "1E18", "999999999999999872.00"},
    {1e18, ".", "1E18", "1E18"},
    {1.5e18, ".", "1.5E18", "1.5E18"},
    {1e20, ".", "1E20", "1E20"},
    {-1e20, ".", "-1E20", "-1E20"},
    {std::numeric_limits<double>::max(), ".", "1.79769313486232E308", "1.79769313486231571E308"},

    // The cut works on the 18-digit expansion, not on the decimal text that was typed: 2.675 is
    // stored as 2.674999999999999822..., so it does not round up at the second decimal.
    {2.675, ".", "2.675", "2.67"},
    {2.6751, ".", "2.6751", "2.68"},
    {0.995, ".", "0.995", "0.99"},
    {0.005, ".", "0.005", "0.01"},

    // The expansion is rounded twice, to 18 digits and then to the digits kept, so a value stored
    // just below a half still rounds up when its 18-digit expansion is that half.
    {1.821779071114215, ".", "1.82177907111422", "1.82"},
    {1076187049977.995, ".", "1076187049978", "1076187049978.00"},

    // Halves go away from zero; a value that rounds to zero loses its sign.
    {0.125, ".", "0.125", "0.13"},
    {-1.125, ".", "-1.125", "-1.13"},
    {-0.004, ".", "-0.004", "0.00"},
    {-0.005, ".", "-0.005", "-0.01"},
    {-0.006, ".", "-0.006", "-0.01"},

    // Carries through nines add a digit in front.
    {0.996, ".", "0.996", "1.00"},
    {9.996, ".", "9.996", "10.00"},
    {-9.996, ".", "-9.996", "-10.00"},
    {0.9999999999999996, ".", "1", "1.00"},

    // The separator replaces the point in every place it appears, and only there; it may take
    // more than one byte (U+066B).
    {12.5, ",", "12,5", "12,50"},
    {1200, ",", "1200", "1200,00"},
    {-0.004, ",", "-0,004", "0,00"},
    {0.0001, ",", "0,0001", "0,00"},
    {1.5e-7, ",", "1,5E-7", "0,00"},
    {1.5e18, ",", "1,5E18", "1,5E18"},
    {12.5, "٫", "12٫5", "12٫50"},
    {1.5e-7, "٫", "1٫5E-7", "0٫00"},
};

class NumberFormsTest : public testing::TestWithParam<FormCase> {};

TEST_P(NumberFormsTest, WritesBothForms) {
    const FormCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.x, c.separator), c.general);
    EXPECT_EQ(FormatTwoDecimals(c.x, c.separator), c.twoDecimals);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFormsTest, testing::ValuesIn(kCases));

// The forms are used for display under the user's regional settings, so the C locale's decimal
// point must not leak into the digits or replace the separator.
TEST(NumberFormsLocaleTest, IgnoresTheCLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "ru_RU.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }

    const std::string general = FormatGeneral(1.5e-7, ".");
    const std::string fixed = FormatGeneral(-12.5, ".");
    const std::string two = FormatTwoDecimals(2.6751, ".");
    const std::string big = FormatTwoDecimals(1.5e18, ".");
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(general, "1.5E-7");
    EXPECT_EQ(fixed, "-12.5");
    EXPECT_EQ(two, "2.68");
    EXPECT_EQ(big, "1.5E18");
}

// Callers only pass finite values; anything else must still come back as some text.
TEST(NumberFormsNonFiniteTest, ReturnsText) {
    for (double x :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(FormatGeneral(x, ".").empty()) << x;
        EXPECT_FALSE(FormatTwoDecimals(x, ".").empty()) << x;
    }
}

}  // namespace
}  // namespace tambrit
