// The resident memory of this process, for the tests that memory comes back after a large text.
// Under AddressSanitizer freed blocks wait in its quarantine, so there the figures say nothing.
#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace tambrit::test_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentSizeTells = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kResidentSizeTells = false;
#else
inline constexpr bool kResidentSizeTells = true;
#endif
#else
inline constexpr bool kResidentSizeTells = true;
#endif

// The resident size now, in MiB.
inline double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Starts the peak resident size again from the resident size now.
inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The largest resident size since ResetPeakResident(), in MiB.
inline double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        double kib = 0;
        if (field == "VmHWM:" && status >> kib) return kib / 1024.0;
    }
    return 0;
}

}  // namespace tambrit::test_support
