// Pictures of the campaign region map: the map of the region parts, the part and block under
// edit, the block flood fill, the magnifier of the map canvas and the Regions tab's map view.
#pragma once

#include "maps/regions.h"
#include "platform/ui/draw.h"

#include <span>

namespace maps {

// Pictures of the Regions tab's graphics half.
constexpr int PICTURE_REGION_MAP = 1966;         // parts 1..10 but the one under edit
constexpr int PICTURE_REGION_CANVAS_COPY = 1968; // what the map view showed, for the magnifier
constexpr int PICTURE_REGION_BLOCK = 1969;       // the selected block at 1:1
constexpr int PICTURE_REGION_PART = 1970;        // the part under edit
constexpr int PICTURE_REGION_ZOOM = 1971;        // the magnified square
constexpr int PICTURE_REGION_BLOCK_ZOOM = 1949;  // the selected block at zoom 4
constexpr int REGION_ZOOM_SQUARE = 32;
constexpr int REGION_ZOOM_FACTOR = 4;
constexpr ui::Colour REGION_SHADOW = ui::rgba(100, 100, 100, 200);

// Plots one block with its top-left corner at (x, y): every pixel of index 1..15 in colours[index]
// (opaque); pixels outside the picture are skipped.
void plot_region_block(ui::Picture& target, const RegionBlock& block, int x, int y,
                       std::span<const ui::Colour, 16> colours);

// Plots blocks 1 .. last-1 of a part (at most 255) at their chained positions, but for block
// `left_out` (-1 none), which still moves the chain on.
void plot_region_part(ui::Picture& target, const RegionPart& part, int left_out,
                      std::span<const ui::Colour, 16> colours);

// The colours of the edited palette row of the drawing copy.
std::span<const ui::Colour, 16> edited_region_colours();

// Picture 1966: the background colour, then parts 1..10 but `skip` (-1 or a number outside
// 1..10 skips none) in the edited row's colours.
void draw_region_map_parts(int skip);

// Picture 1970: the part under edit over the background colour, without block `left_out` (-1
// none).
void compose_region_part_image(int left_out);

// Picture 1969: block `block` of the part under edit at 1:1 over the background colour; freed
// when there is no such block.
void build_region_block_image(int block);

// Fills the 4-connected area of colour `old_colour` (-1: the colour at (x, y)) that holds pixel
// (x, y) of block `block` of the part under edit with `new_colour`. Nothing for a point outside
// the block.
void flood_fill_region_block(int block, int x, int y, std::uint8_t new_colour, int old_colour);

// Picture 1971, returned: the 32 x 32 square of the map view `canvas` whose top-left corner is
// (x, y), four times larger; empty (and picture 1971 freed) when the square is not on the view.
ui::Picture zoom_region_canvas(const ui::Picture& canvas, int x, int y);

// Draws the map view on `canvas` for part `part` and block `block` of the part under edit: the
// other parts, the shadow when `shadow`, then the part or the block on top. With `block_view` (the
// block editor is open) it returns the block four times larger for the block view, empty when
// there is no such block.
ui::Picture draw_region_map_view(ui::Drawing& canvas, int part, int block, bool block_view,
                                 bool shadow);

// Appends a block of `size_code` with offset 0, 0 and no pixels to the part under edit (its undo
// copy taken first) in place of its closing block, which follows it anew. Returns its number.
int add_region_block(std::uint8_t size_code);

} // namespace maps
