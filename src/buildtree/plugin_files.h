// The three plugin files that hold a value of their own: the additional power building's id,
// the palace forces and the splurgeola cheat's credits.
#pragma once

#include "buildtree/listed_table_writes.h"
#include "buildtree/problems.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The bytes of a palace file / splurgeola file with the values changed in place through the one
// table writer (only the operands whose value differs, in their own notation); empty when the file
// holds too few values to change them there. A value laid out by data of another size (a palace
// unit inside a word, the credits in two words) is refused: the refusal's text names its table.
ListedTablesWrite palace_file_bytes(std::string_view bytes,
                                    const std::array<std::int16_t, 10>& units);
ListedTablesWrite splurgeola_file_bytes(std::string_view bytes, std::int32_t value);

// The tree paths of the three plugin files.
constexpr const char* ELECTRO_FILE = "plugins\\poloska\\id.bin";
constexpr const char* PALACE_FILE = "plugins\\dvorec\\dvorec.asm";
constexpr const char* SPLURGEOLA_FILE = "plugins\\splurgeola\\splurgeola.asm";

// The whole new content of each plugin file for its value: the file's bytes changed in place, or
// anew in the layout above when the file is missing or holds too few values (the palace and
// splurgeola files: or the refusal's text).
std::string electro_file_new_bytes(std::uint8_t building_id);
ListedTablesWrite palace_file_new_bytes(const std::array<std::int16_t, 10>& units);
ListedTablesWrite splurgeola_file_new_bytes(std::int32_t value);

// The box of a plugin file that could not be written (electro, palace or splurgeola file).
std::string unwritten_plugin_file_text(std::string_view tree_path);

// Write one plugin file from the state: in place, or anew in the layout above when the file is
// missing or holds too few values; what could not be written is reported (nothing reported:
// written).
Problems write_electro_building_id();
Problems write_palace_units();
Problems write_splurgeola_value();

} // namespace buildtree
