// Writing JSON values in the replay protocol's spelling: ", " between items and ": " after keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tambrit::replay {

// Appends `text` as a JSON string. Control characters become escapes (\n, \t, ... or \u00XX).
// A byte that is not part of well-formed UTF-8 is written as U+FFFD, one per byte, so that any
// text (a clipboard may hold anything) still gives valid JSON; the text itself is not changed.
void AppendJsonString(std::string& out, std::string_view text);

// Appends a 64-bit real as C's "%.17g" writes it: 2.1499999999999999, 2, -0, 1e+20. A value that
// is not finite has no JSON spelling and is written as null (the engine never stores one).
void AppendJsonNumber(std::string& out, double x);

void AppendJsonInteger(std::string& out, std::uint64_t n);
void AppendJsonBool(std::string& out, bool b);

}  // namespace tambrit::replay
