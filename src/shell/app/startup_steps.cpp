// The start-up steps that read the tree's tables and graphics for the pages.
#include "shell/app/startup_steps.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"
#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "buildtree/upgrade_table.h"
#include "maps/region_map_view.h"
#include "objgfx/animations.h"
#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"
#include "shell/app/colour_menus.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"

namespace shell {

void allocate_game_tables()
{
    buildtree::State& s = buildtree::state();
    s.units = buildtree::new_unit_table();
    s.buildings = {};
    s.unit_name_lines.assign(1, "");
    s.building_name_lines.assign(1, "");
}

void clear_language_flags()
{
    buildtree::State& s = buildtree::state();
    s.lang_ru_dialogs = 0;
    s.lang_ru_names = 0;
    s.lang_ru_gfx = 0;
    s.lang_ru_password = 0;
    s.lang_ru_sound = 0;
}

bool load_tileset_and_metatiles()
{
    const buildtree::Problems problems = objgfx::load_tileset_and_metatiles();
    show_problems(problems);
    return problems.empty();
}

void load_include_asm_records()
{
    buildtree::IncludeAsmHooks hooks;
    for (const objgfx::BlockAnimation& animation : objgfx::state().block_animations) {
        hooks.block_animation_labels.push_back(animation.name);
    }
    hooks.decode_building = [](buildtree::TreeFile& file, buildtree::BuildingRecord& building) {
        buildtree::decode_building_file(file, building);
    };
    show_problems(buildtree::load_include_asm(hooks));
}

void load_game_tables()
{
    // The block animations come before include.asm, which looks the buildings' animations up in
    // them.
    buildtree::read_language_info();
    buildtree::load_unit_building_names();
    show_problems(objgfx::load_anims());
    load_include_asm_records();
    state().registry.each_page([](Page& page) { page.read_game_tables(); });
    show_problems(buildtree::load_passwords());
    show_problems(buildtree::load_upgrades());
    buildtree::load_units_extras();
    buildtree::read_unit_script_ids();
    buildtree::State& s = buildtree::state();
    buildtree::load_rule_files(s.build_rules, s.turret_params, s.starport_stock);
}

void load_map_editor_data()
{
    show_problems(objgfx::load_map_editor_graphics(state().no_message_82_setting == "1"));
}

bool load_graphics_configuration()
{
    // The mission texts are read once: a damaged file shows its box once.
    show_problems(buildtree::load_dialog_texts());
    const std::filesystem::path work = state().work_folder;
    buildtree::Problems problems;
    const bool loaded = objgfx::load_graphics_configuration(
        {work / "TylesLimit.ini", work / "font" / "font01.smd"}, problems);
    show_problems(problems);
    if (!loaded) {
        return false;
    }
    create_colour_menus();
    // The units' graphics flags come before their icon pictures.
    buildtree::read_unit_gfx_flags();
    objgfx::take_record_icon_paths();
    objgfx::draw_unit_icons(false);
    // The map editor's set-up needs the units' graphics flags and the sprites read above.
    state().registry.each_page([](Page& page) { page.graphics_loaded(); });
    maps::make_region_pictures();
    return true;
}

} // namespace shell
