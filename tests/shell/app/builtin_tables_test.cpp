// The carried tables: the splash's timing, the font's tile map and the button maker's glyphs at
// their edges.
#include "shell/app/builtin_tables.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(BuiltinTables, TheSplashLastsItsFramesDelaysAndEndsAboveTheWindow)
{
    const auto frames = shell::make_splash_frames();
    int total = 0;
    for (int i = 1; i <= shell::SPLASH_FRAME_COUNT; ++i)
        total += frames[i].delay_ms;
    EXPECT_EQ(total, 3040);
    EXPECT_EQ(frames[1].y, 150);
    EXPECT_EQ(frames[24].y, 35);
    EXPECT_EQ(frames[24].delay_ms, 400);
    EXPECT_EQ(frames[27].picture, 600);
    EXPECT_EQ(frames[56].y, -95);
    EXPECT_EQ(frames[38].delay_ms, 400);
}

TEST(BuiltinTables, FontTilesAndGlyphsAtTheirEdges)
{
    const auto tiles = shell::make_font_tile_map();
    EXPECT_EQ(tiles['A'], 33);
    EXPECT_EQ(tiles['a'], 0); // lower case is not in the font
    EXPECT_EQ(tiles['\''], 0);
    EXPECT_EQ(tiles[1040], 33); // Cyrillic A shares the Latin tile
    EXPECT_EQ(tiles[1071], 82);
    EXPECT_EQ(tiles[1025], 95);
    const auto glyphs = shell::make_glyph_table();
    EXPECT_EQ(glyphs['W'].advance, 11);
    EXPECT_EQ(glyphs['W'].picture, 2118);
    EXPECT_EQ(glyphs['['].picture, 2085);
    EXPECT_EQ(glyphs['['].advance, 0);
    EXPECT_EQ(glyphs['a'].picture, 0);
    EXPECT_EQ(glyphs[1025].picture, 2100);
    EXPECT_EQ(glyphs[1071].advance, 7);
    EXPECT_EQ(glyphs['1'].advance, 5);
}

} // namespace
