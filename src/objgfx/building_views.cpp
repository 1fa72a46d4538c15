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

// The view's black and the numbers' font.
void start_number_view(ui::Drawing& d)
{
    d.box(0, 0, 96, 96, BLACK);
    d.set_font(NUMBER_FONT);
}

// Calls block(x, y, metatile) for each block of the footprint starting at `first`, row by row.
template <class Block> void for_each_block(int first, int footprint, Block block)
{
    const int columns = footprint_columns(footprint);
    for (int k = 0; k < columns * footprint_rows(footprint); ++k) {
        block(32 * (k % columns), 32 * (k / columns), first + k);
    }
}

// The 16 numbers of the block at (x, y): number(i, g) is cell i's, g its entry in the grid.
template <class Number> void draw_block_numbers(ui::Drawing& d, int x, int y, Number number)
{
    for (int i = 0; i < 16; ++i) {
        const int cx = x + CELL_PX * (i % 4);
        const int cy = y + CELL_PX * (i / 4);
        const int g = grid_index(cx, cy);
        if (g < 0 || g >= GRID_CELLS) {
            continue;
        }
        d.draw_text(cx + 1, cy - 1, std::to_string(number(i, static_cast<std::size_t>(g))), WHITE,
                    BLACK);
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

FootprintCopy::FootprintCopy(std::span<const int> firsts)
{
    const State& s = state();
    constexpr int LARGEST = 9;
    for (const int first : firsts) {
        for (int m = first; m < first + LARGEST; ++m) {
            if (metatile_exists(m) && static_cast<std::size_t>(m) < s.metatile_images.size() &&
                !m_blocks.contains(m)) {
                const Metatile& record = s.metatiles[static_cast<std::size_t>(m)];
                m_blocks.emplace(m, Block{s.metatile_images[static_cast<std::size_t>(m)],
                                          record.palette_line, record.priority});
            }
        }
    }
}

void FootprintCopy::draw_pictures(ui::Drawing& d, int first, int footprint) const
{
    d.box(0, 0, 96, 96, BLACK);
    for_each_block(first, footprint, [&](int x, int y, int metatile) {
        if (const auto it = m_blocks.find(metatile); it != m_blocks.end()) {
            d.draw_picture(it->second.image, x, y);
        }
    });
}

void FootprintCopy::draw_numbers(ui::Drawing& d, int first, int footprint,
                                 FootprintValue value) const
{
    start_number_view(d);
    for_each_block(first, footprint, [&](int x, int y, int metatile) {
        const auto it = m_blocks.find(metatile);
        if (it == m_blocks.end()) {
            return;
        }
        const auto& own =
            value == FootprintValue::PALETTE ? it->second.palette_line : it->second.priority;
        draw_block_numbers(d, x, y, [&own](int i, std::size_t) { return own[std::size_t(i)]; });
    });
}

void draw_footprint_numbers(ui::Drawing& d, BuildingTileGrid& grid, int first, int footprint,
                            FootprintValue value, FootprintSource source)
{
    const State& s = state();
    auto& recorded = value == FootprintValue::PALETTE ? grid.palette_lines : grid.priorities;
    start_number_view(d);
    for_each_block(first, footprint, [&](int x, int y, int metatile) {
        if (source == FootprintSource::GRID) {
            draw_block_numbers(d, x, y, [&recorded](int, std::size_t g) { return recorded[g]; });
            return;
        }
        if (!metatile_exists(metatile)) {
            return;
        }
        const Metatile& m = s.metatiles[static_cast<std::size_t>(metatile)];
        const auto& own = value == FootprintValue::PALETTE ? m.palette_line : m.priority;
        draw_block_numbers(d, x, y, [&](int i, std::size_t g) {
            recorded[g] = own[std::size_t(i)];
            return own[std::size_t(i)];
        });
    });
}

void draw_building_tiles(ui::Drawing& d, const BuildingTileGrid& grid, int footprint)
{
    const State& s = state();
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
