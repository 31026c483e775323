// Long random sessions in the replay command language, for running two drivers side by side.
#pragma once

#include <cstdint>
#include <string>

namespace tambrit::replay {

// `commands` replay lines, the same for the same seed: mostly typing and operators, with radio
// clicks, rounding, erase and clear, and pasted numbers of every size (hundreds of digits before
// the point, thousands of zeros after it) so that the arithmetic reaches the ends of the range.
std::string RandomSession(std::uint64_t seed, int commands);

}  // namespace tambrit::replay
