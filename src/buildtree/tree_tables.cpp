// The list of the tree's tables, and their reads and writes through the layout.
#include "buildtree/tree_tables.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_line_list.h"
#include "buildtree/build_rules.h"
#include "buildtree/building_record.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "buildtree/plugin_files.h"
#include "buildtree/unit_record.h"
#include "buildtree/unit_table.h"
#include "buildtree/upgrade_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace buildtree {

namespace {

using enum TableExtent;

constexpr std::string_view NAME_TEXT_FILES[] = {UNIT_NAMES_ENG_FILE, UNIT_NAMES_RUS_FILE,
                                                BUILDING_NAMES_ENG_FILE, BUILDING_NAMES_RUS_FILE};
constexpr std::string_view PASSWORD_TEXT_FILES[] = {PASSWORDS_ENG_FILE, PASSWORDS_RUS_FILE};

// Grouped by the files that hold them, each entry with designated fields. An entry gives what the
// game reads, not how the sample tree happens to lay it out.
constexpr TreeTable TABLES[] = {
    // -- texts: names, passwords, dialogs --
    // include.asm's pointers to the name texts, one per unit or building type, and to the block
    // animation of each of the game's building animations.
    {.name = "unit_names_eng", .file = "include.asm", .element_size = 4, .count = 32},
    {.name = "unit_names_rus", .file = "include.asm", .element_size = 4, .count = 32},
    {.name = "buildings_names_eng", .file = "include.asm", .element_size = 4, .count = 19},
    {.name = "buildings_names_rus", .file = "include.asm", .element_size = 4, .count = 19},
    {.name = "builds_anim", .file = "include.asm", .element_size = 4, .count = 60},
    // include.asm's pointers to each building's and unit's build menu icon and large picture.
    {.name = "bmenubuild_ico", .file = "include.asm", .element_size = 4, .count = 19},
    {.name = "bmenuunits_ico", .file = "include.asm", .element_size = 4, .count = 32},
    {.name = "icons_struc_lg", .file = "include.asm", .element_size = 4, .count = 19},
    {.name = "icons_units_lg", .file = "include.asm", .element_size = 4, .count = 32},
    // Texts the game reads from a label to their 0: a unit's or building's name (the label the
    // name pointers give), a level password.
    {.name = "name text",
     .files = NAME_TEXT_FILES,
     .element_size = 1,
     .extent = TERMINATOR,
     .family = true},
    {.name = "password text",
     .files = PASSWORD_TEXT_FILES,
     .element_size = 1,
     .extent = TERMINATOR,
     .family = true},
    // A mentat text of each language, under its dialog label up to its 0, however long: the
    // mentat's screen reads on to the 0.
    {.name = "dialog text",
     .file = DIALOGS_ENG_FILE,
     .element_size = 1,
     .extent = TERMINATOR,
     .family = true},
    {.name = "Russian dialog text",
     .file = DIALOGS_RUS_FILE,
     .element_size = 1,
     .extent = TERMINATOR,
     .family = true},

    // -- rules, lists, palettes, sounds --
    // rules and lists
    // A factory list: the units it builds, read to its end mark.
    {.name = "can_build_lf", .file = CAN_BUILD_FILE, .extent = TERMINATOR, .terminator = 0xFF},
    {.name = "can_build_hf", .file = CAN_BUILD_FILE, .extent = TERMINATOR, .terminator = 0xFF},
    {.name = "can_build_hi_tech", .file = CAN_BUILD_FILE, .extent = TERMINATOR, .terminator = 0xFF},
    {.name = "can_build_ix", .file = CAN_BUILD_FILE, .extent = TERMINATOR, .terminator = 0xFF},
    {.name = "can_build_wor", .file = CAN_BUILD_FILE, .extent = TERMINATOR, .terminator = 0xFF},
    {.name = "can_build_barracks",
     .file = CAN_BUILD_FILE,
     .extent = TERMINATOR,
     .terminator = 0xFF},
    {.name = "player_one_factory", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "player_one_barrack", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "player_barracks_hark", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "player_barracks_atr", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "player_barracks_ord", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "player_barracks_frem", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "player_barracks_sard", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "palace_free_repair", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "palace_no_limit", .file = CAN_BUILD_FILE, .count = 1},
    {.name = "r_turret_missile", .file = TURRET_DMG_FILE, .element_size = 2, .count = 2},
    {.name = "r_turret_bullet", .file = TURRET_DMG_FILE, .element_size = 2, .count = 2},
    {.name = "turret_bullet", .file = TURRET_DMG_FILE, .element_size = 2, .count = 2},
    {.name = "turrets_range", .file = TURRET_DMG_FILE, .element_size = 2, .count = 2},
    {.name = "dmg_build_flag", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "turret_centered", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "rturret_weapon1", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "rturret_weapon2", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "rturret_switch_range", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "turret_weapon", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "turrets_winlose_flags", .file = TURRET_DMG_FILE, .element_size = 2, .count = 1},
    {.name = "turret_attack_units", .file = TURRET_DMG_FILE, .element_size = 4, .count = 1},
    {.name = "r_turret_attack_units", .file = TURRET_DMG_FILE, .element_size = 4, .count = 1},
    {.name = "starport_max_stock", .file = STARPORT_STOCK_FILE, .element_size = 2, .count = 1},
    {.name = "startport_add_timer", .file = STARPORT_STOCK_FILE, .element_size = 4, .count = 1},
    {.name = "starport_min_price",
     .file = STARPORT_STOCK_FILE,
     .element_size = 2,
     .count = RULE_HOUSE_COUNT},
    {.name = "starport_max_price",
     .file = STARPORT_STOCK_FILE,
     .element_size = 2,
     .count = RULE_HOUSE_COUNT},
    // A behaviour per unit type.
    {.name = "unit_script_id", .file = SCRIPT_ID_FILE, .count = UNIT_COUNT},
    // A value per house.
    {.name = "house_weakness", .file = HOUSE_INFO_FILE, .count = HOUSE_COUNT},
    {.name = "house_frigate_time",
     .file = HOUSE_INFO_FILE,
     .element_size = 2,
     .count = HOUSE_COUNT},
    {.name = "house_decay", .file = HOUSE_INFO_FILE, .count = HOUSE_COUNT},
    {.name = "house_special", .file = HOUSE_INFO_FILE, .count = HOUSE_COUNT},
    {.name = "special_recharge", .file = HOUSE_INFO_FILE, .element_size = 2, .count = HOUSE_COUNT},
    {.name = "lock_time", .file = HOUSE_INFO_FILE, .element_size = 2, .count = HOUSE_COUNT},
    {.name = "house_lemonfactor", .file = HOUSE_INFO_FILE, .count = HOUSE_COUNT},
    {.name = "house_select_sound", .file = HOUSE_INFO_FILE, .count = HOUSE_COUNT},
    // The palace's counts: as many as lie before the next list, whose label ends them.
    {.name = "fremen_quanity",
     .file = HOUSE_INFO_FILE,
     .extent = END_LABEL,
     .end_label = "worms_quanity"},
    {.name = "worms_quanity",
     .file = HOUSE_INFO_FILE,
     .extent = END_LABEL,
     .end_label = "house_select_sound"},
    // Units' extra values: a yes/no byte, a word, or the worm's count in a byte; four words for
    // the special infantry (Fremen troopers, Fremen trooper, Sardaukar troopers, Sardaukar
    // trooper).
    {.name = "units_return_to_pos", .file = UNITS_EXTRAS_FILE, .element_size = 1, .count = 1},
    {.name = "thopter_attack_units", .file = UNITS_EXTRAS_FILE, .element_size = 1, .count = 1},
    {.name = "infantry_to_soldier", .file = UNITS_EXTRAS_FILE, .element_size = 1, .count = 1},
    {.name = "troopers_to_trooper", .file = UNITS_EXTRAS_FILE, .element_size = 1, .count = 1},
    {.name = "fst_ranges", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 4},
    {.name = "fst_damage", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 4},
    {.name = "fst_reload", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 4},
    {.name = "fst_cost", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 4},
    {.name = "fst_sight", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 4},
    {.name = "saboteur_dmg", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "devastator_explosion_dmg_min",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_explosion_dmg_max",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_explosion_camera_shake",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_near_explosions_cnt",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_near_explosions_dmg_min",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_near_explosions_dmg_max",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_near_radius_min",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "devastator_near_radius_max",
     .file = UNITS_EXTRAS_FILE,
     .element_size = 2,
     .count = 1},
    {.name = "death_hand_target_dist", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "death_hand_dmg", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "death_hand_area_dmg", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "deviator_timer_idle", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "deviator_timer_moving", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "deviator_timer_shoot", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "deviator_timer_get_dmg", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "dest_speed_max", .file = UNITS_EXTRAS_FILE, .element_size = 2, .count = 1},
    {.name = "worm_eat_cnt", .file = UNITS_EXTRAS_FILE, .element_size = 1, .count = 1},
    {.name = "orka_attack_units", .file = UNITS_EXTRAS_FILE, .element_size = 1, .count = 1},
    // Upgrade levels per mission slot (nine missions of five houses) and building column.
    {.name = "PL_upgrades_tbl", .file = UPGRADES_FILE, .count = UPGRADE_ROWS * UPGRADE_COLUMNS},
    {.name = "PL_upgrades_max", .file = UPGRADES_FILE, .count = UPGRADE_ROWS * UPGRADE_COLUMNS},
    {.name = "AI_upgrades_tbl", .file = UPGRADES_FILE, .count = UPGRADE_ROWS * UPGRADE_COLUMNS},

    // plugin values, each file without a label: the palace's units, a word each for Atreides' four
    // and Fremen's four, of which the game takes the low byte; the credits the Splurgeola cheat
    // gives.
    {.name = "palace units",
     .file = PALACE_FILE,
     .element_size = 1,
     .count = 2 * 8,
     .family = true},
    {.name = "splurgeola credits",
     .file = SPLURGEOLA_FILE,
     .element_size = 4,
     .count = 1,
     .family = true},

    // palettes and sounds
    {.name = "game_palette",
     .file = "gfx\\palettes\\gamepal.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 4 * 16},
    {.name = "game_palette2",
     .file = "gfx\\palettes\\gamepal.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 4 * 16},
    {.name = "game_palette3",
     .file = "gfx\\palettes\\gamepal.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 4 * 16},
    {.name = "game_palette4",
     .file = "gfx\\palettes\\gamepal.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 4 * 16},
    {.name = "units_ico_pal_type",
     .file = "gfx\\palettes\\ico_fact_pal.asm",
     .element_size = 1,
     .extent = COUNT,
     .count = UNIT_COUNT},
    {.name = "builds_ico_pal_type",
     .file = "gfx\\palettes\\ico_fact_pal.asm",
     .element_size = 1,
     .extent = COUNT,
     .count = BUILDING_COUNT},
    // The shot sounds run up to the explosion sounds that follow them.
    {.name = "snd_table",
     .file = "misc\\sounds.asm",
     .element_size = 1,
     .extent = END_LABEL,
     .end_label = "weapon_explode_sounds"},

    // -- graphics, maps, screens --

    // palettes, regions, faces
    // Six rows of eight colours.
    {.name = "palette_region",
     .file = "gfx\\palettes\\regions.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 6 * 8},
    // A region's blocks (x, y, size code), read up to and with the closing 0, 0, 0: the count
    // only bounds the read, far past any part the map can show.
    {.name = "region_part",
     .file = "gfx\\region_earth\\region_parts.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 3 * 256,
     .family = true},
    // Four palettes for each of the five houses' nine missions.
    {.name = "palettes_to_use",
     .file = "misc\\region_colors.asm",
     .element_size = 1,
     .extent = COUNT,
     .count = 5 * 9 * 4},
    // Per house: ten regions' colours for nine missions and the finale; an arrow (x, y, base)
    // and the region fought over for nine missions.
    {.name = "region_color_A", .file = "misc\\region_colors.asm", .element_size = 2, .count = 100},
    {.name = "region_color_O", .file = "misc\\region_colors.asm", .element_size = 2, .count = 100},
    {.name = "region_color_H", .file = "misc\\region_colors.asm", .element_size = 2, .count = 100},
    {.name = "region_color_F", .file = "misc\\region_colors.asm", .element_size = 2, .count = 100},
    {.name = "region_color_S", .file = "misc\\region_colors.asm", .element_size = 2, .count = 100},
    {.name = "region_map_A", .file = "misc\\region_colors.asm", .element_size = 2, .count = 36},
    {.name = "region_map_O", .file = "misc\\region_colors.asm", .element_size = 2, .count = 36},
    {.name = "region_map_H", .file = "misc\\region_colors.asm", .element_size = 2, .count = 36},
    {.name = "region_map_F", .file = "misc\\region_colors.asm", .element_size = 2, .count = 36},
    {.name = "region_map_S", .file = "misc\\region_colors.asm", .element_size = 2, .count = 36},
    // x and y of the five mentats' eyes, then of their mouths.
    {.name = "eyes_pos", .file = "gfx\\mentat\\face_pos.asm", .element_size = 2, .count = 10},
    {.name = "mouth_pos", .file = "gfx\\mentat\\face_pos.asm", .element_size = 2, .count = 10},
    {.name = "mentat_fremen_alt_cfg",
     .file = "gfx\\mentat\\mentat.asm",
     .element_size = 1,
     .count = 1},
    // A sprite frame of a file the configuration list includes (a label, or the frame right after
    // another): its part count less one, then six words a part (x, y, y offset, size, tile, x
    // offset).
    {.name = "sprite frame",
     .included_by = "gfx\\sprites_gfx\\7_conf_sprites_cfgs.asm",
     .element_size = 2,
     .extent = DATA_COUNT,
     .count_base = 1,
     .count_unit = 6,
     .family = true},
    // A long word pair a sprite, its slot in the game's table and its first frame, for the game's
    // 481 sprites. The file holds no label: the game includes it under its own.
    {.name = "sprite_pointers",
     .file = "gfx\\sprites_gfx\\2_main_sprites_ptrs.asm",
     .element_size = 4,
     .count = 2 * 481,
     .family = true},
    // The house-selection cursor's part count less one; six words a part follow it.
    {.name = "bigcrs_spr_cfg",
     .file = "gfx\\sprites_gfx\\9_bigcrs_spr_cfg.asm",
     .element_size = 2,
     .count = 1},
    // The campaign of each house on the house-selection screen.
    {.name = "house_first_mission",
     .file = "misc\\camps.asm",
     .element_size = 1,
     .count = HOUSE_COUNT},
    {.name = "house_last_mission",
     .file = "misc\\camps.asm",
     .element_size = 1,
     .count = HOUSE_COUNT},
    {.name = "cursor_house_id", .file = "misc\\camps.asm", .element_size = 2, .count = HOUSE_COUNT},
    {.name = "cursor_house_pos",
     .file = "misc\\camps.asm",
     .element_size = 4,
     .count = HOUSE_COUNT},

    // The planet's colours in the ending, ten for each of the five houses.
    {.name = "end_planet_pal",
     .file = "gfx\\palettes\\ending.asm",
     .element_size = 2,
     .count = 5 * 10},
    {.name = "mod_pal2",
     .file = "gfx\\palettes\\ico_fact_pal.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 3},

    // sprites, tiles, surfaces, intro
    // The four ship bits of the second title picture.
    {.name = "intro_ships_flag",
     .file = "misc\\intro.asm",
     .element_size = 1,
     .extent = COUNT,
     .count = 1},
    // A byte a metatile of the tile set, as many as it has (the reader gives the count): its block
    // type, and its colour on the radar (a file without a label, included under the game's own).
    {.name = "blk_type_table", .file = "misc\\block_type.asm", .element_size = 1},
    {.name = "radar colours",
     .file = "misc\\radar_map_colors.asm",
     .element_size = 1,
     .family = true},
    // The metatiles the game places by itself, a word each.
    {.name = "bloom_block",
     .file = "gfx\\block_nums.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 1},
    {.name = "slab_block",
     .file = "gfx\\block_nums.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 1},
    {.name = "wall_block",
     .file = "gfx\\block_nums.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 1},
    // Each label of the file starts one animation, (metatile, time) word pairs up to the next
    // animation's label, whose name the reader gives.
    {.name = "block_animation",
     .file = "gfx\\blk_anims.asm",
     .element_size = 2,
     .extent = END_LABEL,
     .family = true},
    // The file holds no label: the game includes it under its own, so the table starts at the
    // file's first byte. 14 words a record, as many records as the file's COUNT equates.
    {.name = "surfaces",
     .file = "misc\\surfaces.asm",
     .element_size = 2,
     .extent = COUNT,
     .family = true},
    // One crater kind a surface, from the first byte of the file the fixes include under their
    // own label.
    {.name = "surface_crater_kinds",
     .file = "plugins\\fixes\\shtt.asm",
     .element_size = 1,
     .extent = COUNT,
     .family = true},
};

} // namespace

std::span<const TreeTable> tree_tables()
{
    return TABLES;
}

const TreeTable& tree_table(std::string_view name)
{
    for (const TreeTable& table : tree_tables()) {
        if (table.name == name) {
            return table;
        }
    }
    std::fprintf(stderr, "zoq: the table \"%.*s\" is not in the list of tables\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

std::size_t tree_table_line(const AsmSource& source, const TreeTable& table)
{
    return table.family ? FILE_START : source.find_label(table.name).value_or(FILE_START);
}

TreeTable counted_tree_table(std::string_view name, std::size_t count)
{
    TreeTable table = tree_table(name);
    table.count = count;
    return table;
}

std::vector<AsmValue> read_tree_table_at(const AsmLayout& layout, const AsmSource& source,
                                         std::size_t label_line, const TreeTable& table)
{
    const int size = table.element_size;
    switch (table.extent) {
    case COUNT:
        return layout.elements(label_line, size, table.count);
    case TERMINATOR:
        return layout.elements_to(label_line, size, table.terminator,
                                  table.count == 0 ? SIZE_MAX : table.count);
    case END_LABEL: {
        const std::optional<std::size_t> end = source.find_label(table.end_label);
        return end ? layout.elements_until(label_line, size, *end) : std::vector<AsmValue>{};
    }
    case DATA_COUNT: {
        const std::vector<AsmValue> first = layout.elements(label_line, size, 1);
        const std::optional<std::int64_t> count =
            first.empty() ? std::nullopt : first.front().number();
        if (!count || *count + table.count_base < 0) {
            return first;
        }
        const auto records = static_cast<std::size_t>(*count + table.count_base);
        return layout.elements(label_line, size, 1 + records * table.count_unit);
    }
    }
    return {};
}

std::vector<AsmValue> read_tree_table(const AsmLayout& layout, const AsmSource& source,
                                      const TreeTable& table)
{
    const std::optional<std::size_t> line = source.find_label(table.name);
    return line ? read_tree_table_at(layout, source, *line, table) : std::vector<AsmValue>{};
}

std::vector<AsmValue> read_tree_table(const AsmSource& source, const TreeTable& table)
{
    return read_tree_table(AsmLayout(source), source, table);
}

std::optional<std::string> read_tree_text_at(const AsmLayout& layout, std::size_t label_line,
                                             const TreeTable& table, std::size_t most)
{
    return layout.bytes_to(label_line, static_cast<std::uint8_t>(table.terminator), most);
}

std::vector<AsmValue> read_on_from_tree_table(const AsmLayout& layout, std::size_t label_line,
                                              const TreeTable& table, std::size_t count)
{
    return layout.elements(label_line, table.element_size, count);
}

std::string write_tree_table(AsmSource& source, std::size_t label_line, const TreeTable& table,
                             const std::vector<std::optional<std::string>>& values, TableWrite how)
{
    how.reach = TableReach::LISTED;
    how.table = &table;
    if (how.name.empty()) {
        how.name = std::string(table.name);
    }
    return write_table(source, label_line, values, how);
}

std::optional<TextRefusal> write_tree_text(AsmSource& source, std::size_t label_line,
                                           const TreeTable& table, std::string_view text,
                                           char quote)
{
    TableWrite how;
    how.reach = TableReach::LISTED;
    how.table = &table;
    how.name = std::string(table.name);
    how.quote = quote;
    return write_table_text(source, label_line, text, how);
}

} // namespace buildtree
