// Writing the tile set back: the de-duplication that numbers every metatile cell (mirrored
// duplicates included), the two binary files written as one unit, and the text files of the
// metatile page (block types, radar colours, block animations).
//
// Tile numbering: cells are walked metatile by metatile, cell 0..15; a cell that equals a tile
// already numbered (as it is, upside down, mirrored left to right, or both, tried in that order
// for each tile in numbering order) takes that tile and the mirror flags; any other cell is a new
// tile, numbered in order of first appearance.
#pragma once

#include "objgfx/state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace objgfx {

// Tile numbers have 11 bits in a name-table word.
constexpr int MAX_SAVED_TILES = 2048;

// Numbers the cells of `metatiles`: sets tile_number, h_flip, v_flip and `numbered` (1 only on
// a cell that starts a new tile). Returns the number of distinct tiles.
int number_metatile_tiles(std::span<Metatile> metatiles);

// The tile set of numbered metatiles: the pixels of each numbered cell in numbering order.
std::vector<std::uint8_t> numbered_tile_bytes(std::span<const Metatile> metatiles);

// The name-table words of numbered metatiles, 16 big-endian words per metatile.
std::vector<std::uint8_t> metatile_word_bytes(std::span<const Metatile> metatiles);

enum class TilesetWrite { WRITTEN, TOO_MANY_TILES, FAILED };

// Numbers the first metatile_count metatiles and writes gfx\game.smd and gfx\metatiles.bin as one
// unit (both staged, then both renamed). More than MAX_SAVED_TILES tiles writes nothing.
TilesetWrite write_tileset_files();

// The lines of a new misc\block_type.asm and misc\radar_map_colors.asm for `values` (one per
// metatile; values are written as "$" and their hexadecimal digits, the house flag as "$FF").
std::vector<std::string> block_type_lines(std::span<const std::uint8_t> values);
std::vector<std::string> radar_colour_lines(std::span<const std::uint8_t> values);

// Writes the values (one per metatile) into misc\block_type.asm or misc\radar_map_colors.asm in
// place: only the values that now read as another number change (written as those lines write
// them), values the file lacks are added ten a line after its last, and every other byte stays;
// a missing file is made from the lines above. False when the file could not be written, with the
// refusal's text when the values could not be put in (a value a longer datum lays out, a table
// that would grow into the data after it); the file is then as it was.
bool write_block_types(std::span<const std::uint8_t> values, std::string* refusal = nullptr);
bool write_radar_colours(std::span<const std::uint8_t> values, std::string* refusal = nullptr);

// One row of the animation list: the label ("" on follower rows), metatile and time as typed.
struct AnimationRow {
    std::string label;
    std::string metatile;
    std::string time;
};

constexpr const char* BLOCK_ANIMATIONS_FILE = "gfx\\blk_anims.asm";

// The lines of a new gfx\blk_anims.asm for the rows, top to bottom.
std::vector<std::string> block_animation_lines(std::span<const AnimationRow> rows);

// Writes the rows into gfx\blk_anims.asm in place: each labelled run of rows is the frames of the
// animation of that label, a word a metatile or time, and only a word that now reads as another
// number is written (a frame fewer cuts its words, one more is laid out like the last); every
// other byte stays, animations the rows lack included. A label the file lacks is added at its
// end, a missing file is written from block_animation_lines. "" when written, else what to tell
// the user: a table that cannot grow where other data follow is refused and nothing is written.
std::string write_block_animations(std::span<const AnimationRow> rows);

} // namespace objgfx
