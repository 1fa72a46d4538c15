// The named places of the start-up steps that other subsystems own. Until their subsystem
// arrives they do nothing, and the program runs with the steps that exist.
#include "shell/startup_steps.h"

#include "objgfx/animations.h"
#include "objgfx/metatiles.h"
#include "objgfx/startup_config.h"
#include "shell/state.h"

namespace shell {

void set_importer_start_values()
{
    // The screen importer's colour bounds and colour collection plug in here.
}

void allocate_game_tables()
{
    // The unit, building and palette tables plug in here with their subsystems.
}

void clear_language_flags()
{
    // The language flags of language_info.asm plug in here with the Language page.
}

bool load_tileset_and_metatiles()
{
    return objgfx::load_tileset_and_metatiles();
}

void allocate_sound_tables()
{
    // The sound subsystem's tables and start values plug in here.
}

void create_sound_pictures()
{
    // The sample editor's pictures plug in here with the sound pages.
}

void load_about_track()
{
    // The About page's built-in track and patch bank plug in here.
}

void load_game_tables()
{
    // The tree's game tables plug in here, each with its page, in the order above. The block
    // animations come before include.asm, which looks the buildings' animations up in them.
    objgfx::load_anims();
}

void load_map_editor_data()
{
    // The map editor's start-up data plugs in here with the map subsystem; the graphics tables
    // come first (palettes, per-metatile tables, radar colours, block types, block numbers).
    objgfx::load_map_editor_graphics(state().no_message_82_setting == "1");
}

void load_terrain_rules()
{
    // The terrain formatting rules plug in here with the map subsystem.
}

bool load_graphics_configuration()
{
    // The graphics and screen subsystems' configuration plugs in here.
    const std::filesystem::path work = state().work_folder;
    return objgfx::load_graphics_configuration(
        {work / "TylesLimit.ini", work / "font" / "font01.smd"});
}

} // namespace shell
