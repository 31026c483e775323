#include "font_config_warm_up.h"

#if defined(TAMBRIT_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace tambrit::window {

FontConfigWarmUp::FontConfigWarmUp() {
#if defined(TAMBRIT_FONTCONFIG)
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

}  // namespace tambrit::window
