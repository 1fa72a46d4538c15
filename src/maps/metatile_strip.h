// The object strip under the map view: metatiles in terrain mode; unit types, building types or
// the specials in mission mode; the chosen entry marked.
#pragma once

#include "maps/editor_view.h"

namespace maps {

constexpr int STRIP_SLOTS = 21;
// Width of a building type's slot in the strip; the page finds the clicked type by it.
constexpr int STRIP_BUILDING_SLOT_PX = 35;

// Redraws the whole strip for the view's mode, kind and tool into picture 1146 and shows it.
// Returns 0.
int draw_metatile_strip(const EditorView& view);

// Scroll callback of the strip's bar: stores `position` as the first entry and redraws when it
// changed. Returns 0.
int on_metatile_strip_scroll(EditorView& view, int position);

} // namespace maps
