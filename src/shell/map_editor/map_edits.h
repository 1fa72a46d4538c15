// The loaded map's edits that its files lack: what a load or a Save left, against what the page
// holds now.
#pragma once

#include "maps/map_save.h"
#include "shell/map_editor/map_page_state.h"

namespace shell {

// The loaded map as the page holds it now (cells, houses, the mission settings' controls).
SavedMap map_as_held();

// A load, or a Save in `mode` that wrote every file it was asked to: what it wrote is what the
// files hold now (the map file the terrain, the mission file the rest; both for ALL).
void mark_map_loaded(MapPageState& page);
void mark_map_saved(MapPageState& page, maps::MapSaveMode mode);

// The loaded map holds edits its files lack (the upgrade spins' too).
bool map_has_unsaved_edits(const MapPageState& page);

} // namespace shell
