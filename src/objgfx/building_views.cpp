// The footprint views of the metatile page and the grid they record into, drawn on 96 x 96
// pictures.
#include "objgfx/building_views.h"

#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/draw.h"

#include <string>

namespace objgfx {

namespace {

constexpr int CELL_PX = 8;
constexpr int NUMBER_FONT = 2;
const ui::Colour WHITE = ui::rgb(255, 255, 255);
const ui::Colour BLACK = ui::rgb(0, 0, 0);

int grid_index(int x, int y)
{
    return (y / CELL_PX) * GRID_SIDE + x / CELL_PX;
}

bool metatile_exists(int metatile)
{
    const State& s = state();
    return metatile >= 0 && metatile < s.metatile_count &&
           static_cast<std::size_t>(metatile) < s.metatiles.size();
}

// The 16 numbers of one block at (x, y); the metatile sources read (and may record) the
// metatile's own values, the grid source the recorded ones.
void draw_block_numbers(ui::Drawing& d, int x, int y, int metatile, FootprintValue value,
                        FootprintSource source)
{
    State& s = state();
    BuildingTileGrid& grid = s.metatile_palette_grid;
    auto& recorded = value == FootprintValue::PALETTE ? grid.palette_lines : grid.priorities;
    const bool from_metatile = source != FootprintSource::GRID;
    if (from_metatile && !metatile_exists(metatile)) {
        return;
    }
    for (int i = 0; i < 16; ++i) {
        const int cx = x + CELL_PX * (i % 4);
        const int cy = y + CELL_PX * (i / 4);
        const int g = grid_index(cx, cy);
        if (g < 0 || g >= GRID_CELLS) {
            continue;
        }
        int shown = recorded[static_cast<std::size_t>(g)];
        if (from_metatile) {
            const Metatile& m = s.metatiles[static_cast<std::size_t>(metatile)];
            shown = value == FootprintValue::PALETTE ? m.palette_line[i] : m.priority[i];
            if (source == FootprintSource::METATILE_RECORDED) {
                recorded[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(shown);
            }
        }
        d.draw_text(cx + 1, cy - 1, std::to_string(shown), WHITE, BLACK);
    }
}

} // namespace

int footprint_columns(int footprint)
{
    return footprint >= 1 && footprint <= 3 ? (footprint == 1 ? 2 : 3) : 1;
}

int footprint_rows(int footprint)
{
    return footprint == 3 ? 3 : (footprint >= 1 && footprint <= 2 ? 2 : 1);
}

void draw_footprint_pictures(ui::Drawing& d, int first, int footprint)
{
    const State& s = state();
    d.box(0, 0, 96, 96, BLACK);
    const int columns = footprint_columns(footprint);
    for (int k = 0; k < columns * footprint_rows(footprint); ++k) {
        const int m = first + k;
        if (metatile_exists(m) && static_cast<std::size_t>(m) < s.metatile_images.size()) {
            d.draw_picture(s.metatile_images[static_cast<std::size_t>(m)], 32 * (k % columns),
                           32 * (k / columns));
        }
    }
}

void draw_footprint_numbers(ui::Drawing& d, int first, int footprint, FootprintValue value,
                            FootprintSource source)
{
    d.box(0, 0, 96, 96, BLACK);
    d.set_font(NUMBER_FONT);
    const int columns = footprint_columns(footprint);
    for (int k = 0; k < columns * footprint_rows(footprint); ++k) {
        draw_block_numbers(d, 32 * (k % columns), 32 * (k / columns), first + k, value, source);
    }
}

void draw_building_tiles(ui::Drawing& d, int footprint)
{
    const State& s = state();
    const BuildingTileGrid& grid = s.metatile_palette_grid;
    d.box(0, 0, 96, 96, BLACK);
    const int columns = 4 * footprint_columns(footprint);
    const int rows = 4 * footprint_rows(footprint);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const auto cell = static_cast<std::size_t>(r * GRID_SIDE + c);
            // Index 0 is drawn like any other colour: the view shows the tile as converted.
            const int row = grid.palette_lines[cell] % 4 + 1;
            draw_tile_pixels(d.target(), grid.tile_buffers[cell].data(),
                             s.game_palettes[static_cast<std::size_t>(row)].colours.data(),
                             CELL_PX * c, CELL_PX * r, 1, 0, 0);
        }
    }
}

} // namespace objgfx
