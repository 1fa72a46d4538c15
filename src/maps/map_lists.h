// The tree's map slots: the map and mission blocks of maps_64.asm / maps_128.asm.
#pragma once

#include <string>
#include <string_view>

namespace maps {

// Reads maps_128.asm (the expanded-map option on, buildtree::build_switch_on) or maps_64.asm of
// the tree root into map_list. A missing file leaves the list as it was; entries a reading does
// not reach keep their strings.
void load_map_lists(std::string_view expanded_map_option);

// Whether a path below the maps or missions folder is safe to read and write: "\"-separated
// names of letters, digits, "_", "." and "-", none of them "." or "..".
bool is_safe_slot_path(std::string_view path);

// The tree paths of slot s's map and mission files ("maps\..." / "missions\...", with "x128\"
// in front when the expanded-map option is on); "" for an empty entry or a slot outside the list.
std::string slot_map_path(int slot, std::string_view expanded_map_option);
std::string slot_mission_path(int slot, std::string_view expanded_map_option);

} // namespace maps
