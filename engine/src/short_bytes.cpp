#include "tambrit/short_bytes.h"

namespace tambrit {

void OverwriteText(std::string& text, std::string_view with) {
    ResizeForOverwrite(text, with.size());
    CopyBytes(text.data(), with.data(), with.size());
}

}  // namespace tambrit
