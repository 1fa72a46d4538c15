// Writing an edited sprite part back into the tree: its pixels as tiles into its graphics file,
// its position and mirroring into the fields of its data line of the configuration file, which is
// otherwise left as it is, and the edited tables made the program's tables.
#pragma once

#include "objgfx/state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace objgfx {

// A part's pixels addressed [x][y], colour indices 0..15.
using SpritePixels = std::vector<std::vector<std::uint16_t>>;

// The largest part, "spr4x4": 16 tiles of 32 bytes.
constexpr int MAX_SPRITE_TILES = 16;
constexpr int SPRITE_TILE_BYTES = 32;

// The pixels of a width x height part as tiles in the hardware's sprite order: columns of tiles
// from the left, each from the top; two pixels a byte, the left one in the high four bits. Pixels
// outside the grid read as 0. Width and height are cut to 8..32 in steps of 8.
std::string sprite_tile_bytes(const SpritePixels& pixels, int width, int height);

// How many tiles a Save writes of `tiles` (sprite_tile_bytes): `listed` (the tiles the file held),
// or the size code's own count when `save_all`; without `save_all` an empty last tile of a part
// of several tiles is left out. Never more tiles than were made, never fewer than reach the last
// tile that holds a pixel, never none.
int sprite_tiles_to_write(std::string_view tiles, int listed, const std::string& size_code,
                          bool save_all);

// The tile field of a part: its symbol with the mirror suffix, or for a "$" tile word that word
// with its mirror bits set.
std::string sprite_tile_field(const SpritePart& part);

// The data line of a part: two TABs, "dc.w", a TAB and the six fields each after a comma and a
// TAB (no line end).
std::string sprite_part_line(const SpritePart& part);

// The configuration file's bytes with the data line of part `part` of frame `frame` (counted
// from the file's first label, 1-based as scan_sprite_cfg counts) holding the part: each field
// that now means something else takes the text sprite_part_line writes, and every other byte of
// the file stays (a field a repeat lays out splits its line). None when the file has no such
// part, or when a field to write shares its datum with another (two words in one dc.l, a word of
// two dc.b).
std::optional<std::string> replace_sprite_part_line(std::string_view file_bytes, std::size_t frame,
                                                    std::size_t part, const SpritePart& value);

// What the editor hands to a Save of its selected part.
struct SpritePartEdit {
    std::size_t sprite = 0; // index in sprite_list
    std::size_t part = 0;
    SpritePixels pixels;
    std::string size_code;
    std::int16_t x_offset = 0;
    std::int16_t y_offset = 0;
    std::uint8_t h_mirror = 0;
    std::uint8_t v_mirror = 0;
    int listed_tiles = 0;
    bool save_all_tiles = false;
};

enum class SpriteSaveResult { SAVED, GRAPHICS_FAILED, CONFIG_FAILED };

struct SpriteSaveOutcome {
    SpriteSaveResult result = SpriteSaveResult::SAVED;
    std::string failed_path; // the tree path that could not be written
};

// Writes the part's graphics file and its configuration line as one unit; only when both are
// written the part's entries of sprite_list and sprite_gfx_list take the edit and become
// sprite_configs and sprite_gfx_files.
SpriteSaveOutcome save_sprite_part(const SpritePartEdit& edit);

} // namespace objgfx
