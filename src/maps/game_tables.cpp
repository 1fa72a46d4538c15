// The map code's copy of the unit table and of the graphics tables it draws from.
#include "maps/game_tables.h"

#include "buildtree/state.h"
#include "maps/map_grid.h"
#include "maps/state.h"
#include "objgfx/state.h"

#include <algorithm>

namespace maps {

namespace {

void copy_building_tables(GameTables& t)
{
    const auto& records = buildtree::state().buildings;
    const auto& icons = objgfx::state().building_icons;
    for (std::size_t b = 1; b <= BUILDING_COUNT && b < records.size(); ++b) {
        BuildingInfo& info = t.buildings[b];
        info.size_code = records[b].size;
        info.base_metatile = building_display_metatile(records[b]);
        info.name = records[b].name;
        info.energy = records[b].energy;
        t.building_icons[b] = b < icons.size() ? icons[b].small_icon_image : ui::Picture();
    }
}

} // namespace

int building_display_metatile(const buildtree::BuildingRecord& record)
{
    const auto& refs = buildtree::state().building_animations;
    const auto& animations = objgfx::state().block_animations;
    if (record.anim_ref < 0 || static_cast<std::size_t>(record.anim_ref) >= refs.size()) {
        return 0;
    }
    const int index = refs[static_cast<std::size_t>(record.anim_ref)].index;
    if (index < 0 || static_cast<std::size_t>(index) >= animations.size()) {
        return 0;
    }
    const auto& frames = animations[static_cast<std::size_t>(index)].frames;
    const std::size_t n = frames.empty() ? 0 : frames.size() - 1;
    return n >= 2 ? frames[n - 1].metatile : 0;
}

void copy_unit_tables()
{
    const auto& records = buildtree::state().units;
    auto& units = state().tables.units;
    for (std::size_t k = 1; k <= UNIT_COUNT && k < records.size(); ++k) {
        units[k].name = records[k].name;
        units[k].movement_type = records[k].movement_type;
        units[k].sprite_kind = records[k].sprite_type;
        units[k].graphics_enabled = records[k].gfx_enable;
    }
}

void fill_graphics_tables()
{
    const objgfx::State& g = objgfx::state();
    GameTables& t = state().tables;
    t.metatile_count = g.metatile_count;
    t.metatile_images = g.metatile_images;
    t.block_types = g.block_types;
    t.radar_colour_rgb = g.radar_colour_rgb;
    t.plain_metatiles =
        g.plain_metatiles.empty() ? std::vector<std::uint16_t>(1) : g.plain_metatiles;
    t.slab_metatile = g.slab_metatile;
    t.wall_metatile = g.wall_metatile;
    t.bloom_metatile = g.bloom_metatile;
    const std::size_t units = std::min(g.unit_sprite_images.size(), t.unit_sprite_images.size());
    for (std::size_t u = 0; u < units; ++u) {
        std::copy(g.unit_sprite_images[u].begin(), g.unit_sprite_images[u].end(),
                  t.unit_sprite_images[u].begin());
    }
    for (std::size_t row = 0; row < t.game_palettes.size() && row < g.game_palettes.size(); ++row) {
        t.game_palettes[row] = g.game_palettes[row].colours;
    }
    copy_building_tables(t);
}

} // namespace maps
