// The list files `units\units_extras.asm` and `misc\house_info.asm`: held as their sources (their
// tables read and changed through the list of tables, buildtree/tree_tables.h) and written back.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

constexpr const char* UNITS_EXTRAS_FILE = "units\\units_extras.asm";
constexpr const char* HOUSE_INFO_FILE = "misc\\house_info.asm";

// Start-up reading of the two lists of the tree in the current folder. A missing
// units_extras.asm leaves its list empty silently; a missing house_info.asm leaves its list empty
// and is reported "Cant find house_info.asm file".
void load_units_extras();
Problems load_house_info();

// Writes house_info.asm back and clears its dirty flag. When the file cannot be written, plays the
// refusal sound, keeps the flag set and reports why (unwritten_file_text); nothing reported: saved.
Problems save_house_info();

} // namespace buildtree
