#include "tambrit/extended.h"

#if TAMBRIT_HARDWARE_EXTENDED && defined(_WIN32)

namespace tambrit {

void RequireExtendedPrecision() {
    // The x87 control word: bits 8-9 the precision (11 = 64-bit significand), bits 10-11 the
    // rounding (00 = to nearest). Windows starts threads at 53 bits, and a library may change it.
    constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
    constexpr std::uint16_t kExtendedToNearest = 0x0300;
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    if ((control & kPrecisionAndRounding) == kExtendedToNearest) return;
    control = static_cast<std::uint16_t>((control & ~kPrecisionAndRounding) | kExtendedToNearest);
    asm volatile("fldcw %0" : : "m"(control));
}

}  // namespace tambrit

#endif
