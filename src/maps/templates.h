// Map templates: the 30 stamps of 5 x 5 terrain metatiles kept in ZOQ\mapeditor\ of the working
// folder, with their icons and the previews the map view draws at the mouse.
#pragma once

#include "platform/ui/picture.h"

namespace maps {

constexpr int TEMPLATE_ICON_SIZE = 16;
constexpr int TEMPLATE_PREVIEW_SIZE = 160;

// Reads ZOQ\mapeditor\1.ini .. 30.ini into map_templates and builds their previews. A missing
// file gives the default icon; a missing, unreadable or wrongly sized icon too. Returns 0.
int load_map_templates();

// Rebuilds template n's preview from its blocks and the metatile pictures. Returns 0.
int build_template_preview(int n);

// The built-in 16 x 16 icon: "NA" in white on black.
ui::Picture default_template_icon();

} // namespace maps
