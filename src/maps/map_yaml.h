// YAML export of the loaded map and mission: spice blows, sandworms, spawn points, every house
// with its alliance, buildings and units, and the terrain matrix; with the ally dialog's checks.
#pragma once

#include <string>
#include <vector>

namespace maps {

// The houses the export writes, in its order: the human house (the lowest enabled human one),
// then every enabled house that is not human, by index.
std::vector<int> yaml_house_order();

// The ally dialog's start: house column b gets alliance b.
void set_default_yaml_alliances();

// The ally dialog's check on "ok". Mission mode: the enabled houses must carry two or more
// alliances, and every house written must have a structure or a unit on the map (its spawn
// point); pvp mode: two or more cells must be spawn points. Returns "" when the choice passes,
// else the message (title "error").
std::string check_yaml_alliances(bool mission_mode);

// The file's text (UTF-8, every line ended by CR LF). Returns "" when a terrain id lies outside
// 0..255, which two hexadecimal digits cannot hold, or in mission mode when a house written has
// nothing on the map.
std::string map_yaml_text(bool mission_mode);

// The message for a map the export refuses ("" when it has none), title "error".
std::string yaml_refusal_message();

// Writes map_yaml_text to `path` (any folder the user chose) atomically. Returns "" on success,
// else the message to show (title "error"): the refusal (also a house with nothing on the map in
// mission mode), or "cant create file " + path.
std::string export_map_yaml(const std::string& path, bool mission_mode);

} // namespace maps
