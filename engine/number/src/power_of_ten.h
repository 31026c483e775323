// Powers of ten at extended precision, correctly rounded, the same with either extended type.
#pragma once

#include "tambrit/extended.h"

namespace tambrit {

// 10^n, n >= 0, rounded once to the 64-bit significand, to nearest with ties to even; infinity from
// the first power beyond the extended range (10^4933) on.
Extended PowerOfTen(long n);

}  // namespace tambrit
