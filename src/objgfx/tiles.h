// 8 x 8 4-bit tiles: drawing them with a 16-colour palette (mirrored, zoomed), mirrored copies of
// tile bytes, reading a double-size tile back into bytes, the screens page's name-table preview,
// and the picture helpers the graphics code shares.
//
// A tile is 32 bytes, 8 rows of 4, top row first; in each byte the high nibble is the left pixel.
// The drawers draw onto a picture the caller holds (a Drawing's target) and check the bounds of
// the tile data they are given; a tile number past the tile set draws tile 0.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>
#include <span>

namespace ui {
class Drawing;
}

namespace objgfx {

using TileBytes = std::span<const std::uint8_t>;

// Writes the 32 bytes of `source` mirrored (horizontal, vertical, both; neither: a plain copy).
void store_tile_flipped(const std::uint8_t* source, std::uint8_t* destination, int hflip,
                        int vflip);

// Draws 32 tile bytes with 16 colours at (x, y), each tile pixel a `zoom` x `zoom` square, the
// tile mirrored in its own cell; with `skip_zero` index-0 pixels leave the picture as it was.
void draw_tile_pixels(ui::Picture& target, const std::uint8_t* tile, const ui::Colour* colours,
                      int x, int y, int zoom, int hflip, int vflip, bool skip_zero = false);

// How large a view shows the tile set's tiles: each tile pixel a `zoom` x `zoom` square, the
// cells of a metatile `cell_px` apart. The page showing the tiles holds its own.
struct TileView {
    int zoom = 1;
    int cell_px = 8;
};
inline constexpr TileView FULL_SIZE{};

// Tile `tile` of the tile set in game palette row `row`, as large as `view` shows it.
void draw_tile_flipped_zoomed(ui::Picture& target, const TileView& view, int row, int hflip,
                              int vflip, int tile, int x, int y);

// The same, also writing the mirrored tile bytes to `destination` (32 bytes).
void draw_tile_flipped_and_store(ui::Picture& target, const TileView& view, int row, int hflip,
                                 int vflip, int tile, int x, int y, std::uint8_t* destination);

// 32 tile bytes held anywhere, unmirrored, in game palette row `row`, as large as `view` shows
// them.
void draw_tile_4bpp_zoomed(ui::Picture& target, const TileView& view, int row,
                           const std::uint8_t* tile, int x, int y);

// Tile `tile` of a tile block in screen palette row `row`, full size; with `skip_zero` index 0 is
// not drawn. A tile outside the block draws nothing.
void draw_tile_flipped_at(ui::Picture& target, TileBytes block, int row, int hflip, int vflip,
                          int tile, int x, int y, int skip_zero);

// A cursor tile of the herb selector in the cursor palette (index 0 magenta).
void draw_cursor_tile(ui::Picture& target, TileBytes block, int tile, int x, int y);

// A glyph of the game font at column `column` (from 1) along the top, in screen palette row
// `row`; index 13 drawn as `index13`, 15 as `index15`, 0 not drawn.
void draw_font_tile(ui::Picture& target, int column, int glyph, int row, int index13, int index15);

// The slot of `colour` (alpha ignored) among 16 colours: `kept` when that slot holds it, else
// the first slot that does, 0 when none. Palettes repeat colours, so a pixel read back keeps the
// slot it had while its colour is the same; a slot colour changed later would otherwise reach
// pixels the user never touched.
int slot_of_colour(std::span<const ui::Colour, 16> colours, ui::Colour colour, int kept = -1);

// Reads back an 8 x 8 tile drawn at double size at (16 x column, 16 x row) into 32 bytes, each
// colour its slot in screen palette row `palette` + 4 (0 when none). With `kept` (32 bytes of
// the tile as it was drawn there) a pixel keeps that tile's slot while the slot has its colour.
void read_zoomed_tile_to_4bpp(const ui::Picture& source, int column, int row,
                              std::uint8_t* destination, int palette,
                              const std::uint8_t* kept = nullptr);

// What the name-table preview shows of each cell: the tile, its palette line, its mirror bits or
// its priority bit.
enum class TilePreviewMode { TILES, PALETTES, MIRRORS, PRIORITIES };
constexpr int PREVIEW_WIDTH = 512;
constexpr int PREVIEW_HEIGHT = 224;

// Draws a screen from big-endian name-table words on a 512 x 224 preview; with `border` a green
// line marks column 320.
void draw_tile_preview(ui::Drawing& drawing, TileBytes name_table, TileBytes tile_block,
                       int row_skip, int skip_zero, int start, int tile_offset,
                       int palette_override, TilePreviewMode mode, bool border);

// In a 32-bit picture, every pixel of exactly `colour` at full opacity becomes 0 (transparent
// black). Returns 1, or 0 (nothing changed) for a picture that is not 32-bit.
int make_color_transparent(ui::Picture& picture, ui::Colour colour);

// Copies a block as large as the picture's pixel buffer into it; nothing when the sizes differ.
void copy_buffer_to_image(ui::Picture& picture, std::span<const std::uint8_t> block);

} // namespace objgfx
