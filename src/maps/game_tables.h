// Filling the map code's copy of the game tables from the subsystems that load them.
#pragma once

namespace buildtree {
struct BuildingRecord;
}

namespace maps {

// The metatile of a building's display frame: the next-to-last frame of its animation, 0 when
// the animation has fewer than two frames or the record names no animation of the tables.
int building_display_metatile(const buildtree::BuildingRecord& record);

// Copies name, movement type, sprite kind and graphics flag of unit records 1..32 from the
// build tree's unit table.
void copy_unit_tables();

// Copies the graphics tables the map code draws from (metatile pictures, block types, radar
// colours, plain metatiles, slab/wall/bloom metatiles, unit sprites, building icons, game
// palettes) and each building's size code and display-frame metatile, after start-up has
// loaded the graphics and the building table.
void fill_graphics_tables();

} // namespace maps
