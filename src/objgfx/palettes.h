// The game palettes and their tree files (gfx\palettes\gamepal.asm read and written,
// ico_fact_pal.asm, ending.asm and screen palette files read), and the palette swatches of the
// metatile page and the Palette Editor.
#pragma once

#include "buildtree/problems.h"
#include "platform/ui/basics.h"

#include <string>
#include <utility>
#include <vector>

namespace ui {
class Drawing;
}

namespace objgfx {

// Reads gamepal.asm, derives rows 17 and 18 from rows 2 and 3, then reads ico_fact_pal.asm (the
// icon palette types of the unit and building icons and colours 13..15 of row 17). A missing
// gamepal.asm is reported "Couldn't open the file gamepal.asm!"; a missing ico_fact_pal.asm is
// reported "update Zore" unless `no_message_82` is set. Loading goes on in both cases. Row k of a
// label is the k-th group of 16 words the game reads from the label (whatever labels stand among
// them), a value
// may name one of the file's equates; each icon type is one value of its table.
buildtree::Problems load_game_palettes(bool no_message_82 = false);

// The 23 lines of a new gamepal.asm holding rows 1..16 (colour 0 written as 0).
std::vector<std::string> game_palette_lines();

// Writes rows 1..16 into gamepal.asm in place: only the colour values that now read as another
// word change, values a short table lacks are added only when not black, and every other byte
// stays (a missing file is made from game_palette_lines). False when it could not be written;
// the file is then as it was, and `refusal` says why when a table is too short for its rows and
// other data follow it.
bool write_game_palettes(std::string* refusal = nullptr);

// Reads gfx\palettes\ending.asm into ending rows 1..5, row r the r-th group of ten colour words
// of the file (reported "!" / "ending.asm" when missing).
buildtree::Problems load_ending_palettes();

// The five lines of a new ending.asm holding rows 1..5: colours 0..9, colour 0 as read.
std::vector<std::string> ending_palette_lines();

// Writes rows 1..5 into ending.asm in place, as write_game_palettes does (colour 0 is never
// written). False when it could not be written, with the refusal's text when its colours could
// not be put in; the file is then as it was.
bool write_ending_palettes(std::string* refusal = nullptr);

// Reads a screen palette file into screen palette row `row` (reported "!" with the path when it
// cannot be opened; the row then keeps its colours and path).
buildtree::Problems load_screen_palette_bin(const std::string& path, int row);

// Screen palette row 13 from row 0 and ending row `ending` (1..5; 0 none: the final screen's own
// colours), row 14 a copy of it.
void apply_screen_palette_set(int ending);

// Rows 17 and 18 from the rows they copy: colours 0..12 of both from row 2, colours 13..15 of row
// 18 from row 3 (row 17 keeps its own 13..15).
void derive_icon_palettes();

// Stores `colour` as colour `index` (0..15) of game palette row `row` and of the rows that hold
// copies of that colour (the other three lines of the same label, the Fremen and icon rows), then
// derives rows 17 and 18 again. Rows outside 1..22 or indexes outside 0..15 change nothing.
void send_game_palette_colour(int row, int index, ui::Colour colour);

// The Palette Editor's 20 x 20 swatch pictures of rows 1..4, row 8 and row 17.
void build_game_palette_swatches();

// The metatile page's palette overview (200 x 100): rows 1..4 as 10 x 10 cells.
void draw_game_palette_swatch(ui::Drawing& drawing);

// The radar colour chooser (200 x 20), with a frame around `selected` (-1 none).
void draw_color_picker_strip(ui::Drawing& drawing, int selected);

} // namespace objgfx
