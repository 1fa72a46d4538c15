// The tile set (gfx\game.smd) and the metatiles (gfx\metatiles.bin) in memory: loading, decoding
// each metatile into its record and its 32 x 32 picture, and drawing metatiles for other views.
//
// gfx\metatiles.bin: metatile m is the 32 bytes at 32 m, sixteen big-endian name-table words in
// row-major cell order (cell i is column i mod 4, row i div 4):
//   bits 0..10 tile, bit 11 horizontal flip, bit 12 vertical flip, bits 13..14 palette line,
//   bit 15 priority.
// A cell of palette line p is drawn in game palette row p + 1.
#pragma once

#include "buildtree/problems.h"
#include "objgfx/tiles.h"
#include "platform/ui/picture.h"

#include <cstdint>

namespace objgfx {

// Work picture of the decode (32 x 32); left filled with colour 0 of row 1 after a rebuild.
constexpr int METATILE_WORK_PICTURE = 1159;
// Numbered pictures of the metatile images that list items show: this base + metatile number.
constexpr int METATILE_PICTURE_BASE = 200000;

// Reads both files whole and sets the counts. Both are attempted; any failure (missing or empty
// file) is reported, last "cant read metatiles and tileset files | ...", which ends the program.
// Nothing reported: both read.
buildtree::Problems load_tileset_and_metatiles();

// Reads both files again, re-renders every metatile image and reloads the radar colours, adding
// what went wrong to `problems`. When either file cannot be read, reports as above and returns
// false with the tile set, the metatiles and their images in memory unchanged.
bool reload_tileset_and_metatiles(buildtree::Problems& problems);

// Sizes the per-metatile tables (records, images, block types, radar colours) to at least
// metatile_count + 1 entries.
void allocate_metatile_tables();

// Decodes one metatile into its record (palette lines, priorities, mirrored cell pixels) and
// draws it into the work picture. A number past the metatile file decodes metatile 0.
void decode_metatile_tiles(int metatile);

// Decodes every metatile and replaces every metatile image.
void rebuild_metatile_images();

// Redraws one metatile's image from its record.
void draw_metatile_image(int metatile);

// Draws a metatile straight from its words at (x, y), as large as `view` shows tiles; cells whose
// palette row equals `highlight_row` are drawn in row 19 (-1: none).
void draw_metatile_zoomed(ui::Picture& target, const TileView& view, int metatile, int x, int y,
                          int highlight_row);

// The same full size.
void draw_metatile(ui::Picture& target, int metatile, int x, int y, int highlight_row);

} // namespace objgfx
