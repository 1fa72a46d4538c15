// Small fixed tables the program carries: the splash animation's frames, the character-to-tile
// map of the 8x8 font and the glyphs of the button maker. (The map templates' cells are laid out
// where they are drawn: maps/template_strip.cpp and maps/templates.cpp.)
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
