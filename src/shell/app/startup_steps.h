// The start-up steps that belong to the pages and services of the other subsystems. Each is a
// named place in the sequence: the subsystem that owns the step fills it in. A step that can end
// the program returns false after showing its message.
#pragma once

namespace shell {

// Start values of the picture importer (colour bounds 0..15) and its colour collection.
void set_importer_start_values();
// Global tables of the units, buildings, names, palette equates and game palettes (colour 0 of
// rows 1..22 magenta), the icon buffers and pictures 34/35's work arrays, the importer's
// 16-colour lookup, the unit names' lines and the record buffers of the Saves.
void allocate_game_tables();
// The five language flags cleared.
void clear_language_flags();
// The tile set and the metatiles; false (after the service's message) ends the program.
bool load_tileset_and_metatiles();
// The sound side's tables and start values (credits lines, FM level tables, samples,
// instruments, tracks, modulations, channel states, VGM tables, music list, envelopes, eq).
void allocate_sound_tables();
// The sample editor's work pictures 512..514 and picture 1449.
void create_sound_pictures();
// The built-in About track and its patch bank.
void load_about_track();
// include.asm with every unit's and building's record file (the block animations loaded).
void load_include_asm_records();
// The game tables from the tree, in order: language_info.asm, the unit and building names, the
// metatile animations, include.asm with the record files, the game sound list, the passwords,
// the upgrades, units_extras.asm, script_id.asm, can_build.asm, turret_dmg.asm,
// starport_stock.asm.
void load_game_tables();
// The map editor's start-up data: game palettes, sprite tables, radar colours, block types,
// surfaces, the map pictures, map cells, metatiles, templates, menu 1135, the map list.
void load_map_editor_data();
// The built-in terrain formatting rules.
void load_terrain_rules();
// The graphics configuration (interface pictures, map lists and templates, building pictures,
// plugin settings, mentat dialogs, sprite configuration, screens, tile budgets, font, glyph
// pictures, intro, region colours, unit enable flags); false ends the program (a malformed
// sprite configuration line).
bool load_graphics_configuration();

} // namespace shell
