// The footprint picture through the clipboard, the grid's palette lines and priorities, and the
// apply that writes the converted tiles into the metatiles.
#include "objgfx/building_views.h"
#include "objgfx/colour_reduction.h"
#include "objgfx/metatiles.h"
#include "objgfx/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/main_window.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/metatile_editor/footprint_views.h"
#include "shell/metatile_editor/metatile_page.h"

#include <algorithm>

namespace shell {

namespace {

void on_copy(MetatilePageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK)
        copy_footprint_picture(page);
}

void on_paste(MetatilePageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK)
        paste_footprint_picture(page);
}

void on_apply(MetatilePageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK && page.building_tiles_present != 0)
        apply_pasted_tiles(page);
}

int clicked_cell(const ui::Event& event)
{
    if (event.x < 0 || event.y < 0 || event.x >= 96 || event.y >= 96)
        return -1;
    return (event.y / 8) * objgfx::GRID_SIDE + event.x / 8;
}

// A left click raises the cell's palette line, a right click lowers it; the paste was converted
// with the old lines, so it is dropped.
void on_grid_palettes(MetatilePageState& page, const ui::Event& event)
{
    const int cell = clicked_cell(event);
    const bool left = event.type == ui::TYPE_LEFT_DOWN;
    if (page.metatile_chosen == 0 || cell < 0 || (!left && event.type != ui::TYPE_RIGHT_DOWN))
        return;
    std::uint8_t& line = page.building_grid.palette_lines[std::size_t(cell)];
    line = static_cast<std::uint8_t>(left ? std::min(line + 1, 3) : std::max(line - 1, 0));
    draw_building_palette_numbers(page);
    clear_building_tile_canvas(page);
}

void on_grid_priorities(MetatilePageState& page, const ui::Event& event)
{
    const int cell = clicked_cell(event);
    const bool left = event.type == ui::TYPE_LEFT_DOWN;
    if (page.metatile_chosen == 0 || cell < 0 || (!left && event.type != ui::TYPE_RIGHT_DOWN))
        return;
    page.building_grid.priorities[std::size_t(cell)] = left ? 1 : 0;
    draw_building_priorities(page);
}

void on_fill_palette(MetatilePageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK && page.metatile_chosen != 0)
        ui::model().menus().show_popup_menu(MENU_PALETTE_LINE, MAIN_WINDOW);
}

void on_palette_line_item(MetatilePageState& page, const ui::Event& event)
{
    const int line = event.menu_item - ITEM_FIRST_PALETTE_LINE;
    auto& lines = page.building_grid.palette_lines;
    std::fill(lines.begin(), lines.end(), static_cast<std::uint8_t>(line));
    draw_building_palette_numbers(page);
    clear_building_tile_canvas(page);
}

void on_set_priority(MetatilePageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK || page.metatile_chosen == 0)
        return;
    page.priority_fill_value = page.priority_fill_value != 0 ? 0 : 1;
    auto& priorities = page.building_grid.priorities;
    std::fill(priorities.begin(), priorities.end(), page.priority_fill_value);
    draw_building_priorities(page);
    clear_building_tile_canvas(page);
}

} // namespace

int footprint_width(int footprint)
{
    return 32 * objgfx::footprint_columns(footprint);
}

int footprint_height(int footprint)
{
    return 32 * objgfx::footprint_rows(footprint);
}

void copy_footprint_picture(const MetatilePageState& page)
{
    ui::Model& m = ui::model();
    const int footprint = page.footprint_code;
    ui::Picture picture(footprint_width(footprint), footprint_height(footprint), 32);
    {
        ui::Drawing d(picture);
        d.draw_picture(m.canvas_picture(CANVAS_FOOTPRINT_PICTURES), 0, 0);
    }
    m.pictures().set(PICTURE_COPY, picture);
    m.clipboard().set_picture(picture);
}

void paste_footprint_picture(MetatilePageState& page)
{
    ui::Model& m = ui::model();
    const int footprint = page.footprint_code;
    const ui::Picture picture = m.clipboard().picture();
    if (picture.empty()) {
        ui::message_box("error", "clipboard no have image to import");
        return;
    }
    const int w = footprint_width(footprint);
    const int h = footprint_height(footprint);
    // Checked before any pixel is read: a larger picture is never converted in part.
    if (picture.width() != w || picture.height() != h) {
        ui::message_box("error", "wrong image size. should be " + std::to_string(w) + "x" +
                                     std::to_string(h));
        return;
    }
    m.pictures().set(PICTURE_PASTE, picture);
    objgfx::BuildingTileGrid& grid = page.building_grid;
    std::array<objgfx::TileSlot, objgfx::GRID_SIDE> slots{};
    for (int ty = 0; ty < h / 8; ++ty) {
        for (int tx = 0; tx < objgfx::GRID_SIDE; ++tx) {
            const auto cell = static_cast<std::size_t>(ty * objgfx::GRID_SIDE + tx);
            slots[std::size_t(tx)] = {grid.palette_lines[cell], &grid.tile_buffers[cell]};
        }
        objgfx::convert_image_region_to_tile(
            picture, slots, 0, static_cast<std::uint8_t>(w / 8 - 1), 0, 7,
            static_cast<std::uint8_t>(8 * ty), static_cast<std::uint8_t>(8 * ty + 7));
    }
    page.building_tiles_present = 1;
    draw_building_tiles(page);
}

void apply_pasted_tiles(MetatilePageState& page)
{
    ui::Model& m = ui::model();
    objgfx::State& g = objgfx::state();
    const objgfx::BuildingTileGrid& grid = page.building_grid;
    m.enable_window(MAIN_WINDOW, false);
    const int columns = objgfx::footprint_columns(page.footprint_code);
    const int blocks = columns * objgfx::footprint_rows(page.footprint_code);
    for (int k = 0; k < blocks; ++k) {
        const int metatile = page.selected_metatile + k;
        if (metatile >= g.metatile_count ||
            static_cast<std::size_t>(metatile) >= g.metatiles.size())
            break;
        objgfx::Metatile& record = g.metatiles[static_cast<std::size_t>(metatile)];
        for (int cell = 0; cell < 16; ++cell) {
            const int row = 4 * (k / columns) + cell / 4;
            const int column = 4 * (k % columns) + cell % 4;
            const auto e = static_cast<std::size_t>(row * objgfx::GRID_SIDE + column);
            record.h_flip[cell] = 0;
            record.v_flip[cell] = 0;
            record.palette_line[cell] = grid.palette_lines[e];
            record.priority[cell] = grid.priorities[e];
            record.pixels[cell] = grid.tile_buffers[e];
        }
        redraw_metatile_image(metatile);
    }
    m.set_state(LIST_METATILES, page.selected_metatile);
    ui::post_control_event(MAIN_WINDOW, LIST_METATILES);
    buildtree::Problems problems;
    count_and_show_metatile_tiles(problems);
    show_problems(problems);
    page.tileset_dirty = 1;
    m.enable_window(MAIN_WINDOW, true);
}

void register_metatile_paste(Registry& registry, MetatilePageState& page)
{
    registry.add_controls({BUTTON_COPY_PICTURE}, bound_to(page, on_copy));
    registry.add_controls({BUTTON_PASTE_PICTURE}, bound_to(page, on_paste));
    registry.add_controls({BUTTON_APPLY_TILES}, bound_to(page, on_apply));
    registry.add_controls({CANVAS_GRID_PALETTES}, bound_to(page, on_grid_palettes));
    registry.add_controls({CANVAS_GRID_PRIORITIES}, bound_to(page, on_grid_priorities));
    registry.add_controls({BUTTON_FILL_PALETTE}, bound_to(page, on_fill_palette));
    registry.add_controls({BUTTON_SET_PRIORITY}, bound_to(page, on_set_priority));
    registry.add_menu_range(ITEM_FIRST_PALETTE_LINE, ITEM_FIRST_PALETTE_LINE + 3,
                            bound_to(page, on_palette_line_item));
}

} // namespace shell
