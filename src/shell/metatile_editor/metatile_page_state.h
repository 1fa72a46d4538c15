// The Metatile Editor page's own state, kept for the whole run.
#pragma once

#include "maps/building_images.h"
#include "objgfx/animations.h"
#include "objgfx/building_views.h"
#include "shell/app/registry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct MetatilePageState {
    std::uint16_t selected_metatile = 0;
    std::uint8_t footprint_code = 0; // 0 1x1, 1 2x2, 2 3x2, 3 3x3
    std::uint8_t metatile_chosen = 0;
    std::int32_t last_mosaic_metatile = 0;
    std::int16_t radar_pick_index = -1;
    std::uint8_t priority_fill_value = 0;
    // The right column's grid behind the footprint, and whether its tiles view shows a paste.
    objgfx::BuildingTileGrid building_grid;
    std::uint8_t building_tiles_present = 0;
    // What the page's Save must write; cleared only by a successful write or a reset.
    std::uint8_t tileset_dirty = 0;
    std::uint8_t block_anims_dirty = 0;
    std::uint8_t block_types_dirty = 0;
    std::uint8_t radar_colours_dirty = 0;
    maps::AnimPreview anim_preview;
    // The animation frames the browser shows, with those the user stored; read from the
    // animations again only while none waits for the Save.
    std::vector<objgfx::AnimationRow> anim_rows;
};

} // namespace shell
