// The Metatile Editor's Save of its five files and the reset that drops its unsaved changes.
#include "maps/building_images.h"
#include "maps/game_tables.h"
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
#include "shell/app/page_interfaces.h"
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

// The Save stops at a file it could not write: the box says why (the refusal's text, when its
// values could not be put in), and the file's edits stay unsaved.
void refail(MetatilePageState& page, const char* file, const std::string& refusal = {})
{
    page.tile_save_failed = 1;
    ui::message_box("error",
                    refusal.empty() ? std::string("cant save ") + file + " file" : refusal);
}

// The map code draws from its own copy of the graphics tables.
void refresh_map_tables()
{
    maps::fill_graphics_tables();
    maps::build_building_images();
    state().registry.need<iface::MapEditor>().redraw_strip();
}

void reselect_metatile(int metatile)
{
    ui::Model& m = ui::model();
    if (metatile < 0 || metatile >= m.item_count(LIST_METATILES))
        return;
    m.set_state(LIST_METATILES, metatile);
    ui::post_control_event(MAIN_WINDOW, LIST_METATILES);
}

void save_tileset(MetatilePageState& page)
{
    switch (objgfx::write_tileset_files()) {
    case objgfx::TilesetWrite::TOO_MANY_TILES:
        page.tile_save_failed = 1;
        ui::message_box("error",
                        "the tile set needs more than 2048 tiles: nothing was saved. clear some "
                        "metatiles first.\n\nнабору тайлов нужно больше 2048 тайлов: ничего не "
                        "сохранено. сначала очистите какие-то метатайлы.");
        return;
    case objgfx::TilesetWrite::FAILED:
        refail(page, "game.smd");
        return;
    case objgfx::TilesetWrite::WRITTEN:
        break;
    }
    show_problems(objgfx::load_tileset_and_metatiles());
    objgfx::rebuild_metatile_images();
    fill_metatile_list();
    if (page.selected_metatile > 0)
        reselect_metatile(page.selected_metatile);
    page.tileset_dirty = 0;
}

std::vector<objgfx::AnimationRow> animation_rows(const MetatilePageState& page)
{
    std::vector<objgfx::AnimationRow> rows;
    for (int r = 0; r < static_cast<int>(page.anim_rows.size()); ++r)
        rows.push_back({anim_cell(page, r, ANIM_ID), anim_cell(page, r, ANIM_METATILE),
                        anim_cell(page, r, ANIM_TIME)});
    return rows;
}

void save_text_files(MetatilePageState& page)
{
    objgfx::State& g = objgfx::state();
    if (page.block_anims_dirty != 0 && page.tile_save_failed == 0) {
        const auto rows = animation_rows(page);
        if (const std::string refusal = objgfx::write_block_animations(rows); !refusal.empty()) {
            page.tile_save_failed = 1;
            ui::message_box("error", refusal);
            return;
        }
        show_problems(objgfx::load_anims());
        page.block_anims_dirty = 0;
    }
    std::string refusal;
    if (page.block_types_dirty != 0 && page.tile_save_failed == 0) {
        if (!objgfx::write_block_types(per_metatile(g.block_types), &refusal))
            return refail(page, "block_type.asm", refusal);
        objgfx::list_plain_metatiles();
        page.block_types_dirty = 0;
    }
    if (page.radar_colours_dirty != 0 && page.tile_save_failed == 0) {
        if (!objgfx::write_radar_colours(per_metatile(g.radar_colour_index), &refusal))
            return refail(page, "radar_map_colors.asm", refusal);
        page.radar_colours_dirty = 0;
    }
}

} // namespace

void save_metatile_page(MetatilePageState& page)
{
    ui::Model& m = ui::model();
    const bool any = page.tileset_dirty != 0 || page.block_anims_dirty != 0 ||
                     page.block_types_dirty != 0 || page.radar_colours_dirty != 0;
    m.enable_window(MAIN_WINDOW, false);
    page.tile_save_failed = 0;
    if (page.tileset_dirty != 0)
        save_tileset(page);
    save_text_files(page);
    if (any)
        refresh_map_tables();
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
    clear_building_tile_canvas();
    draw_tile_budget_canvas();
    fill_metatile_list();
    drop_loaded_map();
    state().registry.need<iface::BuildingsPage>().free_footprint();
    show_problems(objgfx::load_anims());
    if (current_list_kind() == &ANIMATIONS_KIND)
        show_list_kind(ANIMATIONS_KIND);
    show_problems(objgfx::load_radar_colors());
    refresh_map_tables();
    reselect_metatile(remembered);
    m.enable_window(MAIN_WINDOW, true);
    return 1;
}

} // namespace shell
