// The three plugin files that hold a value of their own: the additional power building's id,
// the palace forces and the splurgeola cheat's credits.
#pragma once

#include "buildtree/problems.h"

#include <array>
#include <cstdint>
#include <string>

namespace buildtree {

constexpr std::int32_t SPLURGEOLA_MAX = 255995;

// Reads the three plugin files into the layer's state. A file that cannot be read leaves its
// value as it was and is reported, in file order.
Problems load_plugin_settings();

// The two lines of plugins\dvorec\dvorec.asm for the ten palace entries (1..4 Atreides, 6..9
// Fremen), each without its line end.
std::array<std::string, 2> palace_file_lines(const std::array<std::int16_t, 10>& units);

// The line of plugins\splurgeola\splurgeola.asm for `value`, without its line end.
std::string splurgeola_file_line(std::int32_t value);

// Write one plugin file anew from the state; what could not be written is reported (nothing
// reported: written).
Problems write_electro_building_id();
Problems write_palace_units();
Problems write_splurgeola_value();

} // namespace buildtree
