// What the layers draw from the game palettes, drawn again after they changed; the pages that show
// them follow the notice.
#include "objgfx/blocks.h"
#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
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
    state().registry.announce({Document::PALETTES});
}

} // namespace shell
