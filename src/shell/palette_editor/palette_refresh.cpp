// Everything the program drew from the game palettes, drawn again after they changed.
#include "maps/building_images.h"
#include "maps/game_tables.h"
#include "maps/map_view.h"
#include "objgfx/blocks.h"
#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/palette_editor/palette_editor.h"

namespace shell {

void refresh_palette_pictures()
{
    objgfx::draw_unit_icons(true);
    objgfx::build_all_unit_sprite_images();
    objgfx::rebuild_metatile_images();
    objgfx::refresh_radar_colors();
    objgfx::list_plain_metatiles();
    // The map code draws from its own copy of these tables.
    maps::fill_graphics_tables();
    maps::build_building_images();
    const Registry& registry = state().registry;
    iface::MapEditor& map_editor = registry.need<iface::MapEditor>();
    map_editor.redraw_strip();
    // The loaded map stays loaded and is drawn in the new colours.
    if (registry.need<iface::LoadedMap>().holds_map()) {
        maps::draw_minimap_terrain();
        maps::draw_minimap();
        map_editor.redraw_map();
    }
    registry.need<iface::UnitsPage>().show_remembered_pictures();
    registry.need<iface::BuildingsPage>().show_remembered_pictures();
}

} // namespace shell
