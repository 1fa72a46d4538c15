// The Map Editor page's template editor, shown in place of the map canvas.
#pragma once

#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

namespace shell {

constexpr int TEMPLATE_ICON_CONTROL = 1174; // + k: icon of row k
constexpr int TEMPLATE_NAME_CONTROL = 1204; // + k: name field of row k
constexpr int CANVAS_TEMPLATE_GRID = 1236;  // 170 x 170

// Registers the template editor's button, template rows, grid, "x" and "save".
void register_template_editor(Registry& registry, MapPageState& page);

// Whether the opened template holds blocks, an icon or a name its files lack; its "save" (false,
// with its box, when a file was not written).
bool template_unsaved(const MapPageState& page);
bool save_opened_template(MapPageState& page);

} // namespace shell
