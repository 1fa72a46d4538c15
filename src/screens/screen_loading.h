// Opening a game screen: its tile maps and included tiles from the build tree, its palettes,
// matrices, tile files, element lists and animation settings from the working folder, and for
// the house-selection screen the cursors, misc\camps.asm and the house cursor positions.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"
#include "screens/screen_render.h"
#include "screens/state.h"

#include <string>
#include <vector>

namespace screens {

// Loads screen `index` (0..12; any other loads nothing), choosing the Russian
// files by the build tree's graphics language. Returns what could not be read, in the order read.
buildtree::Problems load_screen(int index);

// Reads an element list into layer `code`. A missing file leaves the layer empty without a
// message.
void load_element_config(const std::string& path, int code);

// The layers whose elements the page lists once screen `index` is loaded, in load order.
std::vector<int> screen_listed_layers(int index);

// The layer options of screen `index`; for an index past the screens, options that change
// nothing.
LayerOptions screen_layer_options(int index);

// Reads the house cursor positions into house records 1..5, the last filled in
// state().house_selects_read ("!" with the path when the file is missing, which reads none).
buildtree::Problems load_house_selects(const std::string& path);

// Reads every matrix of ZOQ\<folder>\ in name order.
void load_screen_matrices(const std::string& folder);

// Reads the "Anim" settings tlscnt, frmcnt, tmin and tmax of an ini file into layer `code`
// (missing keys read 0).
void load_anim_ini(const std::string& path, int code);

// The campaign table of misc\camps.asm into records 1..5 of `camps` (cut back to six empty
// records first): value k of each label's table is house k's, however the lines split them. A
// cursor position whose house id points past the houses is dropped.
void parse_camps(const buildtree::AsmSource& source, std::vector<HouseCamp>& camps);

// The place (1..4) of layer `code` among its screen's element layers; 0 for a layer without
// elements to list.
int element_list_slot(int code);

} // namespace screens
