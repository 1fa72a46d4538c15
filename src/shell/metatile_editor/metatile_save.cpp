// The Metatile Editor's Save of its five files and the reset that drops its unsaved changes.
#include "maps/surfaces.h"
#include "objgfx/animations.h"
#include "objgfx/blocks.h"
#include "objgfx/metatiles.h"
#include "objgfx/state.h"
#include "objgfx/tileset_save.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/map_question.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/metatile_editor/footprint_views.h"
#include "shell/metatile_editor/metatile_page.h"

namespace shell {

namespace {

std::span<const std::uint8_t> per_metatile(const std::vector<std::uint8_t>& table)
{
    const std::size_t count = objgfx::state().metatile_count;
    return std::span<const std::uint8_t>(table.data(), std::min(count, table.size()));
}

void reselect_metatile(int metatile)
{
    ui::Model& m = ui::model();
    if (metatile < 0 || metatile >= m.item_count(LIST_METATILES))
        return;
    m.set_state(LIST_METATILES, metatile);
    ui::post_control_event(MAIN_WINDOW, LIST_METATILES);
}

// What a written Save changes on the page: the tile set and the lists read again.
void take_written_files(MetatilePageState& page)
{
    if (page.tileset_dirty != 0) {
        show_problems(objgfx::load_tileset_and_metatiles());
        objgfx::rebuild_metatile_images();
        fill_metatile_list();
        if (page.selected_metatile > 0)
            reselect_metatile(page.selected_metatile);
    }
    if (page.block_anims_dirty != 0)
        show_problems(objgfx::load_anims());
    if (page.block_types_dirty != 0)
        objgfx::list_plain_metatiles();
    page.tileset_dirty = 0;
    page.block_anims_dirty = 0;
    page.block_types_dirty = 0;
    page.radar_colours_dirty = 0;
    state().registry.announce({Document::TILESET});
}

} // namespace

void save_metatile_page(MetatilePageState& page)
{
    ui::Model& m = ui::model();
    objgfx::State& g = objgfx::state();
    objgfx::MetatileFiles files;
    files.tileset = page.tileset_dirty != 0;
    if (page.block_anims_dirty != 0)
        files.animations = page.anim_rows;
    if (page.block_types_dirty != 0)
        files.block_types = per_metatile(g.block_types);
    if (page.radar_colours_dirty != 0)
        files.radar_colours = per_metatile(g.radar_colour_index);
    if (!files.tileset && !files.animations && !files.block_types && !files.radar_colours)
        return;
    m.enable_window(MAIN_WINDOW, false);
    // A refused Save wrote nothing: every edit stays shown and waits for the next one.
    const buildtree::Problems problems = objgfx::write_metatile_files(files);
    if (problems.empty())
        take_written_files(page);
    else
        show_problems(problems);
    m.enable_window(MAIN_WINDOW, true);
}

int reset_metatile_editor(MetatilePageState& page)
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    const ui::MessageAnswer answer = ui::message_box(
        "attention | внимание",
        "metatile editor have unsaved information. you want to reset this data? | остались не "
        "сохраненные данные в редакторе метатайлов. сбросить все изменения?",
        ui::MessageButtons::YES_NO);
    // The reset drops the loaded map, which may hold unsaved edits of its own.
    if (answer != ui::MessageAnswer::YES || !map_may_be_dropped(MapQuestion::ONLY_WITH_A_MAP))
        return 0;
    m.enable_window(MAIN_WINDOW, false);
    page.tileset_dirty = 0;
    page.block_anims_dirty = 0;
    page.block_types_dirty = 0;
    page.radar_colours_dirty = 0;
    const int remembered = m.state(LIST_METATILES);
    show_problems(objgfx::load_tileset_and_metatiles());
    objgfx::load_block_types();
    show_problems(maps::load_surfaces());
    objgfx::rebuild_metatile_images();
    clear_building_tile_canvas(page);
    draw_tile_budget_canvas();
    fill_metatile_list();
    drop_loaded_map();
    show_problems(objgfx::load_anims());
    if (current_list_kind() == &ANIMATIONS_KIND)
        show_list_kind(ANIMATIONS_KIND);
    show_problems(objgfx::load_radar_colors());
    state().registry.announce({Document::TILESET, 0, 0, EDITS_DROPPED});
    reselect_metatile(remembered);
    m.enable_window(MAIN_WINDOW, true);
    return 1;
}

} // namespace shell
