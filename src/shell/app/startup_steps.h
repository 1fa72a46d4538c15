// The start-up steps that read the tree's tables and graphics for the pages, in the places of the
// start-up order. A step that can end the program returns false after showing its message.
#pragma once

namespace shell {

// A new unit table, the building table cleared, and the unit and building name lines emptied.
void allocate_game_tables();
// The five language flags cleared.
void clear_language_flags();
// The tile set and the metatiles; false (after the service's message) ends the program.
bool load_tileset_and_metatiles();
// include.asm with every unit's and building's record file (the block animations loaded).
void load_include_asm_records();
// The game tables from the tree, in order: language_info.asm, the unit and building names, the
// block animations, include.asm with the record files, the passwords, the upgrades,
// units_extras.asm, script_id.asm, can_build.asm, turret_dmg.asm, starport_stock.asm.
void load_game_tables();
// The map editor's graphics tables: game palettes, per-metatile tables, radar colours, block
// types and block numbers.
void load_map_editor_data();
// The dialog texts, the graphics configuration (metatile images, sprite sources, preview icons,
// tile budgets, face positions, font, intro, region colours), the units' graphics flags and
// icons, then the map editor's set-up; false ends the program (a malformed sprite configuration
// line).
bool load_graphics_configuration();

} // namespace shell
