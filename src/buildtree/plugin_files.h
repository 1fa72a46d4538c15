// The three plugin files that hold a value of their own: the additional power building's id,
// the palace forces and the splurgeola cheat's credits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace buildtree {

constexpr std::int32_t SPLURGEOLA_MAX = 255995;

// Reads the three plugin files into the layer's state. A file that cannot be read leaves its
// value as it was and shows its box.
void load_plugin_settings();

// The two lines of plugins\dvorec\dvorec.asm for the ten palace entries (1..4 Atreides, 6..9
// Fremen), each without its line end.
std::array<std::string, 2> palace_file_lines(const std::array<std::int16_t, 10>& units);

// The line of plugins\splurgeola\splurgeola.asm for `value`, without its line end.
std::string splurgeola_file_line(std::int32_t value);

// Write one plugin file anew from the state; false (with its box shown) when it cannot be
// written.
bool write_electro_building_id();
bool write_palace_units();
bool write_splurgeola_value();

} // namespace buildtree
