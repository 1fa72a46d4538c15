// The named places of the start-up steps that other subsystems own. Until their subsystem
// arrives they do nothing, and the program runs with the steps that exist.
#include "shell/startup_steps.h"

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
    // The tile set (gfx\game.smd) and gfx\metatiles.bin plug in here with the graphics core.
    return true;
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
    // The tree's game tables plug in here, each with its page, in the order above.
}

void load_map_editor_data()
{
    // The map editor's start-up data plugs in here with the map subsystem.
}

void load_terrain_rules()
{
    // The terrain formatting rules plug in here with the map subsystem.
}

bool load_graphics_configuration()
{
    // The graphics configuration plugs in here with the graphics and screen subsystems.
    return true;
}

} // namespace shell
