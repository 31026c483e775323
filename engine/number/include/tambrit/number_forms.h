// The two ways a real is written as text. Both take the decimal separator as a parameter: the
// display passes the regional one, a text written into the entry always uses ".".
//
// Both start from the value's decimal expansion to 18 significant digits, cut it to the digits they
// keep (halves going away from zero), and drop trailing zeros. No digit grouping, a leading "-" for
// a negative value.
#pragma once

#include <string>
#include <string_view>

namespace tambrit {

// 15 significant digits: "12.5", "1200", "0.0001"; scientific below 0.0001 and from 10^15 on:
// "1E20", "5E-5", "1.5E-7". Zero is "0".
std::string FormatGeneral(double x, std::string_view separator);

// Exactly two decimals: "2.67" for 2.675 (stored just below it), "0.00" for -0.004 (never "-0.00").
// From 10^18 on, scientific as FormatGeneral with up to 18 significant digits.
std::string FormatTwoDecimals(double x, std::string_view separator);

// The same forms written at the end of `out`, so that a caller building a line reuses its storage.
void AppendGeneral(std::string& out, double x, std::string_view separator);
void AppendTwoDecimals(std::string& out, double x, std::string_view separator);

}  // namespace tambrit
