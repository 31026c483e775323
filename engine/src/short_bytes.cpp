#include "short_bytes.h"

namespace tambrit {

void OverwriteText(std::string& text, std::string_view with) {
    if (with.size() > text.capacity()) {
        // New storage is filled from the text itself, not zeroed first (a million digits).
        text.assign(with);
        return;
    }
    ResizeForOverwrite(text, with.size());
    CopyBytes(text.data(), with.data(), with.size());
}

void ShrinkToText(std::string& text) {
    text.shrink_to_fit();
}

}  // namespace tambrit
