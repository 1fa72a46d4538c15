// The sprite configuration sources under gfx\sprites_gfx\: the pointer table, the configuration
// files named by 7_conf_sprites_cfgs.asm, the graphics files of 4_path_sprites_cfgs.asm with their
// symbols from 5_math_sprites_cfgs.asm, and the linking of parts to their decoded graphics.
//
// A configuration file holds frames, each read by its words as the game reads them, however lines
// and labels cut them (a label, with or without its colon, may stand on the same line):
//   label                    a new frame, unless it names a place inside the frame before it
//   N                        the count word: the frame has parts 0..N; the word after the last
//                            part, when no label names it, opens an unlabelled follower frame
//   x,y,yoff,size,tile,xoff  six words a part; tile is a symbol with an optional "|HMirr",
//                            "|VMirr" or "|HVMirr", or a "$" word whose bits 11 and 12 are the
//                            mirrors
#pragma once

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/problems.h"
#include "objgfx/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace objgfx {

// The size codes in code order: widths 8..32 by fours, each with heights 8..32.
inline constexpr std::array<const char*, 16> SPRITE_SIZE_CODES = {
    "spr1x1", "spr1x2", "spr1x3", "spr1x4", "spr2x1", "spr2x2", "spr2x3", "spr2x4",
    "spr3x1", "spr3x2", "spr3x3", "spr3x4", "spr4x1", "spr4x2", "spr4x3", "spr4x4"};

// Size code text ("spr1x1".."spr4x4") to its code 0..15; -1 for any other text.
int sprite_size_code(const std::string& text);

// Width and height in pixels of a size text; 32 x 32 for any other text.
int sprite_width(const std::string& size_code);
int sprite_height(const std::string& size_code);

// For code 0..15: `what` 0 the tile count, 1 the width, 2 the height in pixels; otherwise 0.
std::int16_t sprite_size_to_pixels(int code, int what);

// The operands of a data line.
constexpr std::size_t SPRITE_PART_FIELDS = 6;

// The part a data line's operands give (missing fields read as empty), its tile field cut into
// the label and the mirrors; a number field that names an equate of `layout` reads as its number.
SpritePart sprite_part_of(std::vector<std::string> fields, const buildtree::AsmLayout& layout);
SpritePart sprite_part_of(std::vector<std::string> fields);

// A frame of a configuration file as read, with the words that lay out each part's fields.
struct ScannedFrame {
    std::string label; // "" for a follower frame
    std::vector<SpritePart> parts;
    // Six words a part; none for a part the count announced whose words the file lacks.
    std::vector<std::vector<buildtree::AsmValue>> part_words;
    std::size_t line = 0; // the line its words are read from: its label's, or its count's
};

// The frames of a configuration file; entry 0 holds what comes before the first label. A label
// among the parts a count announced opens no frame: the game reads the frame on through it.
// Numbers that name the file's equates read as theirs. None for a frame whose words end inside
// a part.
std::optional<std::vector<ScannedFrame>> scan_sprite_cfg(const buildtree::AsmSource& source);

// Reads 2_main_sprites_ptrs.asm into sprite_pointers (adds "!" with its name to `problems` when
// missing).
void load_sprite_pointers(buildtree::Problems& problems);

// Reads one configuration file and appends its frames. False, with the "not have one or few
// comma" problem added, for a malformed line, which ends the program; a missing file adds "!" +
// its path and reading goes on.
bool load_sprite_cfg(const std::string& path, buildtree::Problems& problems);

// Reads the pointer table, 7_conf_sprites_cfgs.asm with every configuration file it includes, the
// path and maths files, links every part to its graphics file, decodes those files and makes the
// working copies, adding what went wrong to `problems`. False when a malformed line ends the
// program.
bool load_sprite_sources(buildtree::Problems& problems);

// The Unit GFX Editor's part list rows of the configuration file holding frame `label` (from that
// frame to the end of the table; none for an unknown label), and remembers the file in
// sprite_cfg_edit_path. A row's cells: the frame's index, the part's index, on a frame's first
// part its label and part count less one (else two empty cells), x, y, y offset, size code, tile
// field, x offset and the tiles of the part's graphics file.
std::vector<std::vector<std::string>> list_sprite_cfg_parts(const std::string& label);

} // namespace objgfx
