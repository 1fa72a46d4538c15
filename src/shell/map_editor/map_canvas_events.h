// Editing on the Map Editor page: the map canvas's events and the editing controls around it.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

namespace shell {

// One event of the map canvas: placing, selecting, moving, deleting, panning, the keys. Nothing
// while no map is loaded or the canvas is busy.
void on_map_canvas_edit(MapPageState& page, const ui::Event& event);

// Registers the health, direction and behaviour controls, the house emblems, the template strip,
// the fill button with its menu, the template editor and the save-mode menu.
void register_map_editing(Registry& registry, MapPageState& page);

} // namespace shell
