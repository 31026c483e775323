// The h.mm notation of time values and the rounding that goes with it.
//
// 1.30 is one hour thirty minutes: the whole part counts hours, the first two decimals minutes.
// Everything is computed at extended precision; results marked "stored" are 64-bit reals.
#pragma once

#include "tambrit/extended.h"

namespace tambrit {

// IntPart(x * 100 + 0.5) / 100: half up for x >= 0, toward +infinity for a negative x
// (-1.234 gives -1.22). Not stored; callers store where their formula says so.
Extended RoundHundredths(Extended x);

// IntPart(minutes + 0.5): minutes rounded half up to a whole minute. Not stored.
Extended WholeMinutes(Extended minutes);

// Minutes of an h.mm value: FracPart(x) * 100 + IntPart(x) * 60, not stored.
Extended HmmToMinutes(double x);

// Decimal hours of an h.mm value: IntPart(x) + FracPart(x) * 100 / 60, stored.
double HmmToHours(double x);

// Whole hours and the remaining minutes rounded half up, 60 minutes carrying into the hour; stored.
double MinutesToHmm(double minutes);

// Decimal hours to h.mm: minutes FracPart(a) * 60 rounded half up, 60 carrying; stored.
double HoursToHmm(double hours);

// Decimal hours to h.mm through hundredths: the fraction turned into minutes / 100, rounded to
// hundredths, and a fraction of .60 carried into the hour. Step-wise rounding first rounds the
// fraction of the hour to hundredths. Stored.
double HoursToHmmRounded(double hours, bool stepwiseRounding);

// A value whose fraction is above .59 (as a decimal, not as its binary approximation) cannot be
// minutes, so it is read as decimal hours: IntPart(v) + FracPart(v) * 6 / 10, stored, not rounded.
// Any other value is returned unchanged.
double CoerceToHmm(double v);

}  // namespace tambrit
