#include "font_config_warm_up.h"

#if defined(TAMBRIT_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tambrit::startup {

FontConfigWarmUp::FontConfigWarmUp() {
#if defined(TAMBRIT_FONTCONFIG)
#if defined(__GLIBC__)
    // The C library would give the new thread a heap of its own, whose pages stay after the
    // thread has ended, for allocations that the configuration keeps anyway: with one heap for
    // the whole program the reading costs no memory. The program's other threads (the toolkit's
    // event reader and its message bus) allocate little and seldom.
    mallopt(M_ARENA_MAX, 1);
#endif
    // FcInit loads the default configuration once per process; the toolkit's own call later
    // returns at once. A failure here is the toolkit's to meet and report, as without this.
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
    Wait();
}

void FontConfigWarmUp::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace tambrit::startup
