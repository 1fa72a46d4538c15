// Small fixed tables the program carries: the splash animation's frames, the cell positions of
// the 5 x 5 map templates, the character-to-tile map of the 8x8 font and the glyphs of the button
// maker.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// One frame of the splash animation: the picture drawn, the wait after it, its y position.
struct SplashFrame {
    std::int32_t picture = 0;
    std::uint16_t delay_ms = 0;
    std::int32_t y = 0;
};

constexpr int SPLASH_FRAME_COUNT = 56;

// Entries 1..56 (entry 0 unused): a frame falls, its five animation pictures show, it falls on.
std::array<SplashFrame, SPLASH_FRAME_COUNT + 1> make_splash_frames();

// Where cell k = 5 x row + column + 1 of a map template sits in the template editor's 34-pixel
// grid and in the template's preview picture.
struct TemplateCellPos {
    std::uint16_t editor_x = 0;
    std::uint16_t editor_y = 0;
    std::uint16_t preview_x = 0;
    std::uint16_t preview_y = 0;
};

// Entries 1..25 used, of 27.
std::array<TemplateCellPos, 27> make_template_cell_pos();

constexpr int FONT_TILE_MAP_SIZE = 1104;

// The tile of the 96-tile font font01.smd drawn for each character code 0..1103 (0 = blank).
std::array<std::uint8_t, FONT_TILE_MAP_SIZE> make_font_tile_map();

// A glyph of the button maker: its picture, its advance in pixels, its letter (set elsewhere).
struct GlyphRecord {
    std::int32_t picture = 0;
    std::int16_t advance = 0;
    std::string letter;
};

// Indexed by character code 0..1103; characters not listed have picture 0 and advance 0.
std::vector<GlyphRecord> make_glyph_table();

} // namespace shell
