// Writing the tile set back: the de-duplication that numbers every metatile cell (mirrored
// duplicates included), and the Metatile Editor's files (the two binary files of the tile set and
// the text files of block types, radar colours and block animations) written as one set.
//
// Tile numbering: cells are walked metatile by metatile, cell 0..15; a cell that equals a tile
// already numbered (as it is, upside down, mirrored left to right, or both, tried in that order
// for each tile in numbering order) takes that tile and the mirror flags; any other cell is a new
// tile, numbered in order of first appearance.
#pragma once

#include "buildtree/problems.h"
#include "objgfx/animations.h"
#include "objgfx/state.h"

#include <array>
#include <cstdint>
#include <optional>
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

// The lines of a new misc\block_type.asm and misc\radar_map_colors.asm for `values` (one per
// metatile; values are written as "$" and their hexadecimal digits, the house flag as "$FF").
std::vector<std::string> block_type_lines(std::span<const std::uint8_t> values);
std::vector<std::string> radar_colour_lines(std::span<const std::uint8_t> values);

constexpr const char* BLOCK_ANIMATIONS_FILE = "gfx\\blk_anims.asm";

// The lines of a new gfx\blk_anims.asm for the rows, top to bottom.
std::vector<std::string> block_animation_lines(std::span<const AnimationRow> rows);

// What the Metatile Editor's Save writes, each only when given:
// - the tile set: the first metatile_count metatiles numbered, gfx\game.smd and gfx\metatiles.bin;
// - the animation rows, into gfx\blk_anims.asm in place: each labelled run of rows is the frames
//   of the animation of that label, a word a metatile or time, and only a word that now reads as
//   another number is written (a frame fewer cuts its words, one more is laid out like the last);
//   every other byte stays, animations the rows lack included. A label the file lacks is added at
//   its end, a missing file is written from block_animation_lines;
// - the block types and radar colours (one value per metatile), into misc\block_type.asm and
//   misc\radar_map_colors.asm in place: only the values that now read as another number change
//   (written as the lines above write them), values the file lacks are added ten a line after its
//   last, and every other byte stays; a missing file is made from those lines.
struct MetatileFiles {
    bool tileset = false;
    std::optional<std::span<const AnimationRow>> animations;
    std::optional<std::span<const std::uint8_t>> block_types;
    std::optional<std::span<const std::uint8_t>> radar_colours;
};

// Writes the files given as one set: all of them, or none when any is refused (more than
// MAX_SAVED_TILES tiles, an animation that cannot grow where other data follow, a file that
// cannot be written), with the problem naming it and why.
buildtree::Problems write_metatile_files(const MetatileFiles& files);

} // namespace objgfx
