// The item browser's Save on the Map Editor page and what it reads from the settings' controls.
#pragma once

#include "maps/map_save.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

namespace shell {

// The settings as the save reads them: the controls' values with the mission's lists.
maps::MissionForm mission_form_from_controls();

// The 24 upgrade spin boxes for the upgrade table row the page shows.
maps::UpgradeRowEdit upgrade_row_from_controls(const MapPageState& page);

// The browser's Save of the maps kind: the settings from their controls, the files the save mode
// names written, the messages shown.
void save_map_page(MapPageState& page);

} // namespace shell
