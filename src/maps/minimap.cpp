// The minimap's two layers: terrain in radar colours, and units and structures in house colours
// over a transparent key colour.
#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/state.h"
#include "platform/ui/pictures.h"

#include <algorithm>

namespace maps {

namespace {

constexpr int CLASS_EMPTY = 10;
constexpr int CLASS_SANDWORM = 20;
constexpr int HOUSE_COLOUR_INDEX = 14;
const ui::Colour WHITE = ui::rgb(255, 255, 255);

// Fills a p x p square, clipped to the picture; colours are made opaque.
void fill_square(ui::Picture& picture, int x, int y, int p, ui::Colour colour)
{
    const ui::Colour opaque = colour | 0xFF000000u;
    const int right = std::min(x + p, picture.width());
    for (int row = std::max(y, 0); row < y + p && row < picture.height(); ++row) {
        std::fill(picture.row(row) + std::max(x, 0), picture.row(row) + std::max(right, 0), opaque);
    }
}

ui::Colour palette_colour(int row, int index)
{
    const auto& palettes = state().tables.game_palettes;
    return palettes[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)] & 0xFFFFFFu;
}

int colour_class(const MapCell& cell)
{
    if (cell.unit != 0) {
        return cell.unit_type == SANDWORM_UNIT ? CLASS_SANDWORM : cell.unit_house;
    }
    return cell.overlay != 0 ? cell.building_house : CLASS_EMPTY;
}

ui::Colour class_colour(int colour_class, ui::Colour key)
{
    if (colour_class == CLASS_EMPTY) {
        return key;
    }
    if (colour_class == CLASS_SANDWORM) {
        return WHITE;
    }
    // house_palette_index gives row 1 for any class that names no house.
    return palette_colour(house_palette_index(colour_class), HOUSE_COLOUR_INDEX);
}

ui::Colour radar_colour(int metatile)
{
    const auto& colours = state().tables.radar_colour_rgb;
    return metatile >= 0 && static_cast<std::size_t>(metatile) < colours.size()
               ? colours[static_cast<std::size_t>(metatile)] & 0xFFFFFFu
               : 0;
}

void paint_terrain_cell(ui::Picture& picture, int col, int row)
{
    const State& s = state();
    const MapCell* cell = map_cell(col, row);
    if (cell != nullptr) {
        const int p = s.minimap_cell_px;
        fill_square(picture, (col - 1) * p, (row - 1) * p, p, radar_colour(cell->terrain));
    }
}

} // namespace

void draw_minimap()
{
    const State& s = state();
    const ui::Colour key = palette_colour(1, 0);
    ui::Picture layer(MINIMAP_PX, MINIMAP_PX, 32, key | 0xFF000000u);
    const int p = s.minimap_cell_px;
    // Row and column S (the border ring) fall outside the 128 pixels.
    for (int i = 0; i < s.map_size; ++i) {
        for (int j = 0; j < s.map_size; ++j) {
            const MapCell* cell = map_cell(j + 1, i + 1);
            if (cell != nullptr) {
                fill_square(layer, j * p, i * p, p, class_colour(colour_class(*cell), key));
            }
        }
    }
    ui::make_colour_transparent(layer, key);
    ui::pictures().set(PICTURE_MINIMAP_OBJECTS, std::move(layer));
}

void draw_minimap_terrain()
{
    const State& s = state();
    ui::PictureTable& pictures = ui::pictures();
    if (!pictures.exists(PICTURE_MINIMAP_TERRAIN)) {
        pictures.create(PICTURE_MINIMAP_TERRAIN, MINIMAP_PX, MINIMAP_PX);
    }
    if (auto surface = pictures.surface(PICTURE_MINIMAP_TERRAIN)) {
        {
            std::lock_guard lock(surface->mutex());
            for (int row = 1; row < s.map_size; ++row) {
                for (int col = 1; col < s.map_size; ++col) {
                    paint_terrain_cell(surface->picture(), col, row);
                }
            }
        }
        surface->mark_dirty();
    }
    report_picture_redrawn(PICTURE_MINIMAP_TERRAIN);
}

void draw_minimap_terrain_cell(int col, int row)
{
    const State& s = state();
    if (col < 1 || row < 1 || col >= s.map_size || row >= s.map_size) {
        return;
    }
    if (auto surface = ui::pictures().surface(PICTURE_MINIMAP_TERRAIN)) {
        {
            std::lock_guard lock(surface->mutex());
            paint_terrain_cell(surface->picture(), col, row);
        }
        surface->mark_dirty();
    }
}

} // namespace maps
