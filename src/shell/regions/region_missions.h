// The missions half of the Regions tab: per house and mission the map's four palettes, each
// region's palette slot, the battle region and the arrow, shown on the mission map and saved to
// misc\region_colors.asm.
#pragma once

#include "platform/ui/events.h"

namespace shell {

struct RegionsPageState;

// Creates the half's controls in the open container.
void create_region_missions_controls();

// Fills the half from the tables for the chosen house and mission and draws the mission map.
void show_region_missions(RegionsPageState& page);

// Whether the half shows choices or an arrow the file lacks.
bool region_missions_unsaved(const RegionsPageState& page);

// Draws the mission map again from the controls (the arrow included).
void redraw_region_missions();

// The half's controls, 1994..2071.
void on_region_missions_control(RegionsPageState& page, const ui::Event& event);

} // namespace shell
