// Whether the mission rules hold: the placement sites, the house choices and the save's checks.
// The user may turn them off in the program's settings; the shell passes its choice in.
#pragma once

#include <cstdint>

namespace maps {

enum class MissionRules : std::uint8_t { CHECKED, OFF };

} // namespace maps
