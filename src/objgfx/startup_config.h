// The graphics configuration read at start-up: the game palettes with the per-metatile tables,
// the sprite sources, the palette previews' icons, the screen tile budgets, the mentats' face
// positions, the game font, the intro flags and the campaign region tables.
#pragma once

#include "buildtree/problems.h"

#include <filesystem>

namespace objgfx {

// Indexes of the tile budgets of ZOQ\TylesLimit.ini.
enum TileLimit {
    LIMIT_HERBS = 0,
    LIMIT_TITLE = 1, // and 2, the same value
    LIMIT_FINAL = 3,
    LIMIT_BUILD_MENU = 4,
    LIMIT_STARPORT = 5,
    LIMIT_OPTIONS = 6,
    LIMIT_PASSWORD = 7,
    LIMIT_VICTORY = 8,
    LIMIT_STATISTIC1 = 9,
    LIMIT_LOOSE = 10,
    LIMIT_STATISTIC2 = 11,
    LIMIT_STATISTIC3 = 12,
};

// The game palettes, the per-metatile tables sized to the metatile count, the radar colours,
// the block types and, when gfx\block_nums.asm exists and is not empty, the block numbers.
// Returns what their readers reported, in order.
buildtree::Problems load_map_editor_graphics(bool no_message_82);

// The five small icons of the palette previews (a file that cannot be read leaves its zeros).
void load_preview_icons();

// The tile budgets of a TylesLimit.ini file: the keys of its LIMITS section, found as every ini
// file's keys are (os::profile_key_values); unknown keys ignored; a missing file leaves them 0.
void load_tile_limits(const std::filesystem::path& file);

// The eyes and mouth positions of mentats 1..5 from the first ten pairs of words of
// gfx\mentat\face_pos.asm (missing: all 0).
void load_face_positions();

// The game font read whole (reported "!" with the file's name when it cannot be read).
buildtree::Problems load_game_font(const std::filesystem::path& file);

// The four intro-ship flags from the first byte value of misc\intro.asm (reported "!" /
// "intro.asm" when missing).
buildtree::Problems load_intro_flags();

// The campaign tables of misc\region_colors.asm (missing: reported "!" with the file's name, the
// tables stay zero).
buildtree::Problems load_region_colors();

// The 4 x 8 markers of a name-table word's flip bits, which the screen preview draws over each
// cell: horizontal set, horizontal clear, vertical set, vertical clear.
constexpr int FLIP_MARKER_PICTURE_FIRST = 1790;

// Draws the four flip markers into pictures 1790..1793: black, with an "x" (horizontal) or a "y"
// (vertical) in green when the bit is set and in grey when it is clear.
void make_flip_marker_pictures();

// Where the working-folder files lie.
struct GraphicsConfigFiles {
    std::filesystem::path tile_limits; // ZOQ\TylesLimit.ini
    std::filesystem::path font;        // ZOQ\font\font01.smd
};

// The graphics configuration step of the start-up: metatile images, sprite sources, preview
// icons, tile budgets, face positions, font, intro, flip markers and region colours, adding what
// went wrong to `problems` in order. False when a malformed sprite configuration line ends the
// program.
bool load_graphics_configuration(const GraphicsConfigFiles& files, buildtree::Problems& problems);

} // namespace objgfx
