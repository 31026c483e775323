// Comparing and writing the texts of the state and of the controls, on every key.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "short_bytes.h"

namespace tambrit {

// Whether two texts are the same. Every refresh makes dozens of these tests, and most of the texts
// compared differ in their length or their last byte, which settles it without a call to memcmp,
// and the rest are short enough to compare in a word or two.
// (Not the first byte: the names all start with the lead byte of a Cyrillic letter, D0 or D1.)
constexpr bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || (!a.empty() && a.back() != b.back())) return false;
    if (std::is_constant_evaluated()) return a == b;
    return SameBytes(a.data(), b.data(), a.size());
}

// Writes `text` into `field` (`text` must not view `field` itself). Most writes of the rules put
// back the text the field already holds, which one test settles; the others overwrite the field in
// place.
inline void SetText(std::string& field, std::string_view text) {
    if (!SameText(field, text)) OverwriteText(field, text);
}

}  // namespace tambrit
