// What keeps the display refresh cheap on every key: a line that already reads as it should is
// left alone, and a number is formatted again only when its value, its form or the separator has
// changed. Only the refresh includes this.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "short_bytes.h"
#include "tambrit/calculator.h"
#include "tambrit/number_forms.h"

namespace tambrit {

// Sets `line` to `parts` joined. Most refreshes leave most lines as they were (a digit changes only
// the first line, and a refresh nested in a selector change writes what the outer one writes), so
// a line that already reads so is left alone, which takes a few word compares; any other is
// overwritten in the storage it keeps from one refresh to the next, which allocates nothing once
// it has grown to its usual length. No part may view `line` itself. Built into the refresh that
// calls it: as a call of its own it costs a twentieth more instructions.
template <std::size_t N>
TAMBRIT_ALWAYS_INLINE void SetLine(std::string& line, const std::string_view (&parts)[N]) {
    std::size_t length = 0;
    for (const std::string_view part : parts)
        length += part.size();
    if (line.size() == length) {
        const char* at = line.data();
        bool same = true;
        for (const std::string_view part : parts) {
            same = same && SameBytes(at, part.data(), part.size());
            at += part.size();
        }
        if (same) return;
    }
    if (length > line.capacity()) {
        // New storage is filled from the parts, not zeroed first (a million digits, on a paste).
        line.clear();
        MakeRoom(line, length);
        for (const std::string_view part : parts)
            line.append(part);
        return;
    }
    ResizeForOverwrite(line, length);
    char* out = line.data();
    for (const std::string_view part : parts) {
        CopyBytes(out, part.data(), part.size());
        out += part.size();
    }
}

// A number's text depends on its value's bits, the form and the separator alone, so a number
// written from the same three is the text written last time.
inline std::string_view Calculator::ShownNumber(int line, double value, bool twoDecimals) {
    ShownNumberText& shown = shownNumbers_.at(static_cast<std::size_t>(line - 1));
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!shown.written || shown.valueBits != bits || shown.twoDecimals != twoDecimals ||
        shown.separatorChanges != separatorChanges_) {
        shown.text.clear();
        if (twoDecimals)
            AppendTwoDecimals(shown.text, value, separator_);
        else
            AppendGeneral(shown.text, value, separator_);
        shown.valueBits = bits;
        shown.twoDecimals = twoDecimals;
        shown.separatorChanges = separatorChanges_;
        shown.written = true;
    }
    return shown.text;
}

}  // namespace tambrit
