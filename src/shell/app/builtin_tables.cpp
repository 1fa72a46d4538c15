// The carried tables' values.
#include "shell/app/builtin_tables.h"

namespace shell {

std::array<SplashFrame, SPLASH_FRAME_COUNT + 1> make_splash_frames()
{
    std::array<SplashFrame, SPLASH_FRAME_COUNT + 1> frames{};
    // The falling frame pauses at three points on its way down and once on its way up.
    const auto delay = [](int frame) -> std::uint16_t {
        return frame == 6 || frame == 15 || frame == 24 || frame == 38 ? 400 : 20;
    };
    for (int i = 1; i <= 24; ++i)
        frames[i] = {597, delay(i), 155 - 5 * i};
    for (int i = 25; i <= 29; ++i)
        frames[i] = {598 + (i - 25), 100, 35};
    for (int i = 30; i <= SPLASH_FRAME_COUNT; ++i)
        frames[i] = {597, delay(i), 35 - 5 * (i - 30)};
    return frames;
}

std::array<std::uint8_t, FONT_TILE_MAP_SIZE> make_font_tile_map()
{
    std::array<std::uint8_t, FONT_TILE_MAP_SIZE> map{};
    for (int code = 32; code <= 96; ++code)
        map[code] = static_cast<std::uint8_t>(code - 32);
    // The font has no apostrophe and no at sign.
    map[39] = 0;
    map[64] = 0;
    map[169] = 32;
    map[174] = 0;
    map[1025] = 95;
    // Cyrillic capitals that look like Latin ones share their tiles.
    static const std::uint8_t cyrillic[32] = {33, 68, 34, 70, 71, 37, 73, 74, 76, 78, 43,
                                              81, 45, 40, 47, 83, 48, 35, 52, 85, 86, 56,
                                              87, 89, 90, 65, 69, 67, 66, 72, 75, 82};
    for (int i = 0; i < 32; ++i)
        map[1040 + i] = cyrillic[i];
    return map;
}

std::vector<GlyphRecord> make_glyph_table()
{
    std::vector<GlyphRecord> glyphs(FONT_TILE_MAP_SIZE);
    const auto set = [&](int code, int picture, int advance) {
        glyphs[code].picture = picture;
        glyphs[code].advance = static_cast<std::int16_t>(advance);
    };
    for (int code = 32; code <= 47; ++code)
        set(code, 2085, 7);
    for (int code = 58; code <= 64; ++code)
        set(code, 2085, 7);
    for (int code : {91, 92, 93, 94, 95, 96, 169, 174})
        set(code, 2085, 0);
    static const int digit_advance[10] = {8, 5, 7, 7, 8, 7, 7, 7, 7, 7};
    for (int d = 0; d < 10; ++d)
        set('0' + d, 2086 + d, digit_advance[d]);
    for (int letter = 0; letter < 26; ++letter) {
        const char c = static_cast<char>('A' + letter);
        int advance = 7;
        if (c == 'W')
            advance = 11;
        else if (c == 'I')
            advance = 5;
        else if (c == 'G' || c == 'L' || c == 'M' || c == 'N')
            advance = 8;
        set(c, 2096 + letter, advance);
    }
    set(1025, 2100, 7);
    static const int cyrillic_picture[32] = {2096, 2123, 2097, 2128, 2125, 2100, 2142, 2141,
                                             2129, 2130, 2106, 2131, 2108, 2103, 2110, 2133,
                                             2111, 2098, 2115, 2137, 2127, 2119, 2124, 2122,
                                             2134, 2135, 2136, 2138, 2132, 2126, 2140, 2139};
    static const int cyrillic_advance[32] = {7, 7, 7, 6, 9, 7, 8, 7, 8, 8,  7, 8,  8, 7, 7,  7,
                                             7, 7, 7, 7, 9, 7, 8, 7, 9, 11, 8, 10, 7, 7, 10, 7};
    for (int i = 0; i < 32; ++i)
        set(1040 + i, cyrillic_picture[i], cyrillic_advance[i]);
    return glyphs;
}

} // namespace shell
