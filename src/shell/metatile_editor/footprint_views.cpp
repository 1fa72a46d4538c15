// The footprint canvases of the metatile page.
#include "shell/metatile_editor/footprint_views.h"

#include "objgfx/building_views.h"
#include "platform/ui/model.h"

#include <memory>

namespace shell {

namespace {

using objgfx::FootprintSource;
using objgfx::FootprintValue;

void draw_numbers(int canvas, MetatilePageState& page, int first, FootprintValue value,
                  FootprintSource source)
{
    ui::Drawing d = ui::draw_on_canvas(canvas);
    if (d.valid())
        objgfx::draw_footprint_numbers(d, page.building_grid, first, page.footprint_code, value,
                                       source);
}

void draw_tile_views(const objgfx::FootprintCopy& copy, int first, int footprint)
{
    {
        ui::Drawing d = ui::draw_on_canvas(CANVAS_FOOTPRINT_PICTURES);
        if (d.valid())
            copy.draw_pictures(d, first, footprint);
    }
    for (const auto& [canvas, value] :
         {std::pair{CANVAS_FOOTPRINT_PALETTES, FootprintValue::PALETTE},
          std::pair{CANVAS_FOOTPRINT_PRIORITIES, FootprintValue::PRIORITY}}) {
        ui::Drawing d = ui::draw_on_canvas(canvas);
        if (d.valid())
            copy.draw_numbers(d, first, footprint, value);
    }
}

} // namespace

void draw_building_tile_views(int first, int footprint)
{
    draw_tile_views(objgfx::FootprintCopy(std::span(&first, 1)), first, footprint);
}

maps::TileViewDrawer preview_tile_views_drawer(const std::vector<maps::AnimPreviewFrame>& frames)
{
    // Element 0 is not played.
    std::vector<int> firsts;
    for (std::size_t i = 1; i < frames.size(); ++i)
        firsts.push_back(frames[i].metatile);
    auto copy = std::make_shared<const objgfx::FootprintCopy>(firsts);
    return [copy](int first, int footprint) { draw_tile_views(*copy, first, footprint); };
}

void draw_building_block_grids(MetatilePageState& page)
{
    draw_numbers(CANVAS_GRID_PALETTES, page, page.selected_metatile, FootprintValue::PALETTE,
                 FootprintSource::METATILE_RECORDED);
    draw_numbers(CANVAS_GRID_PRIORITIES, page, page.selected_metatile, FootprintValue::PRIORITY,
                 FootprintSource::METATILE_RECORDED);
}

void draw_building_palette_numbers(MetatilePageState& page)
{
    draw_numbers(CANVAS_GRID_PALETTES, page, 0, FootprintValue::PALETTE, FootprintSource::GRID);
}

void draw_building_priorities(MetatilePageState& page)
{
    draw_numbers(CANVAS_GRID_PRIORITIES, page, 0, FootprintValue::PRIORITY, FootprintSource::GRID);
}

void clear_building_tile_canvas(MetatilePageState& page)
{
    page.building_tiles_present = 0;
    ui::Drawing d = ui::draw_on_canvas(CANVAS_GRID_TILES);
    if (d.valid())
        d.box(0, 0, 96, 96, ui::rgb(0, 0, 0));
}

void draw_building_tiles(const MetatilePageState& page)
{
    ui::Drawing d = ui::draw_on_canvas(CANVAS_GRID_TILES);
    if (d.valid())
        objgfx::draw_building_tiles(d, page.building_grid, page.footprint_code);
}

} // namespace shell
