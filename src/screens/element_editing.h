// The element editor's game side: which folder, list and palettes a layer gives the editor, the
// numbering of a new matrix, the tiles cut back from the double-size element picture, the cell
// cursor, the tile field's number, the names typed into a save requester, and the element drawn
// from its matrix and tiles.
#pragma once

#include "objgfx/state.h"
#include "platform/ui/picture.h"
#include "screens/screen_files.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screens {

// What a layer code gives the editor. `palettes` has bit p set for each palette p the screen
// uses.
struct ElementLayerInfo {
    std::string folder; // "" for a code no screen has
    int list_slot = 0;  // the layer's place 1..4 among its screen's element layers (0 none)
    unsigned palettes = 0;
    bool anim = false; // animation layers: one row high, no flips
};

ElementLayerInfo element_layer_info(int code);

// The palette the editor edits for a layer when `passed` was asked for: title screens have no
// palette 0 for their first pair of layers, the second title pair and the final screen only 0,
// the building menu and the starport only 2.
std::uint8_t element_palette_for(int code, int passed);

// The largest matrix side the editor makes.
constexpr int MAX_ELEMENT_SIDE = 20;

// Sizes the matrix to w x h (cells already there keep their flips and priorities) and numbers
// the tiles 1, 2, 3 ... row by row with an 8-bit counter (cell 256 gets 0, then 1 again).
void init_matrix_numbering(MatrixRecord& matrix, int w, int h);

// The element's tiles cut back from its double-size picture `after`, starting from its file's
// own bytes `tiles`: only the tiles the matrix names are rewritten, and the result is never
// shorter than `tiles` (room for the highest tile number a cell names, so a number past w x h
// never writes outside). A cell (columns outer, rows inner) is read at the even pixels of its
// 16 x 16 block at (16x, 16y) with its flips undone, each pixel its slot in working row
// palette + 4 (0 when none), a pixel keeping the slot it had while the slot has its colour.
// Only pixels that differ from `before` are read back, so of cells sharing a tile the painted
// one gives it, and a picture read back unchanged leaves every byte; with `before` empty or
// of another size every pixel is read, and a cell read later wins a shared tile.
std::vector<std::uint8_t> build_element_tile_buffer(std::span<const std::uint8_t> tiles,
                                                    const ui::Picture& before,
                                                    const ui::Picture& after,
                                                    const MatrixRecord& matrix, int palette);

// The cell after (forward) or before (x, y) in a w x h matrix: along the rows, or down the
// columns when `down`; the first and last cells stay.
std::pair<int, int> step_matrix_cell(int x, int y, int w, int h, bool down, bool forward);

// The tile field's text read as hexadecimal up to its first other character; 0 when none.
int parse_tile_number(std::string_view text);

// The name a save requester's answer gives in the screen's folder: its file part, with
// `extension` appended unless it already ends with it (case counts). "" for an empty answer.
std::string element_file_name(std::string_view answer, std::string_view extension);

// The element at single size: 8 x 8 pixels a cell, tile n of `tiles` with the cell's flips in
// screen palette row `row`, colour 0 of that row where a cell is empty or its tile is missing.
ui::Picture draw_element_tiles(const MatrixRecord& matrix, std::span<const std::uint8_t> tiles,
                               int row);

// Puts colour `c` first in the row: when colour 0 is not already `c`, the first of colours
// 1..15 equal to it swaps with colour 0; a row without it is left alone.
void set_element_transparent_color(objgfx::ScreenPaletteRow& row, ui::Colour c);

} // namespace screens
