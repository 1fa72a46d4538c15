// Opening a game screen: its tile maps and included tiles from the build tree, its palettes,
// matrices, tile files, element lists and animation settings from the working folder, and for
// the house-selection screen the cursors, misc\camps.asm and the house cursor positions.
#pragma once

#include "buildtree/problems.h"
#include "screens/state.h"

#include <string>
#include <vector>

namespace screens {

// Loads screen state().current_screen (0..12; any other loads nothing), choosing the Russian
// files by the build tree's graphics language. Returns what could not be read, in the order read.
buildtree::Problems load_screen();

// Reads an element list into layer `code`; unless `silent`, its rows fill the layer's list on
// the screens page. A missing file leaves the layer empty without a message.
void load_element_config(const std::string& path, int code, int silent);

// Reads the house cursor positions into house records 1..5 and the houses list ("!" with the
// path when the file is missing).
buildtree::Problems load_house_selects(const std::string& path);

// Reads every matrix of ZOQ\<folder>\ in name order.
void load_screen_matrices(const std::string& folder);

// Reads the "Anim" settings tlscnt, frmcnt, tmin and tmax of an ini file into layer `code`
// (missing keys read 0).
void load_anim_ini(const std::string& path, int code);

// The campaign table from the lines of misc\camps.asm into records 1..5 of `camps` (cut back to
// six empty records first). A cursor position whose house id points past the houses is dropped.
void parse_camps_lines(const std::vector<std::string>& lines, std::vector<HouseCamp>& camps);

// Shows the controls of one of the page's lists (1..4 element list slots 1, 2, houses, none; 5
// and 6 slots 3 and 4); any other mode does nothing.
void show_screen_gadget_group(int mode);

// Writes layer `code`'s animation settings into the page's four fields.
void show_screen_anim_fields(int code);

// The page list (slot 1..4) that shows layer `code`; 0 for a layer without one.
int element_list_slot(int code);

} // namespace screens
