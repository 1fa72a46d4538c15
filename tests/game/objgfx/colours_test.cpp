// Colour words and screen colours and the level digits.
#include "objgfx/colours.h"

#include "objgfx_fixture.h"

namespace objgfx {
namespace {

TEST(MdColour, LevelTableBothWaysAndEverythingElseIsZero)
{
    const int md[] = {0, 2, 4, 6, 8, 10, 12, 14};
    const int rgb[] = {0, 36, 72, 109, 145, 181, 219, 255};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(md_color_level(std::uint8_t(md[i]), 0), rgb[i]);
        EXPECT_EQ(md_color_level(std::uint8_t(rgb[i]), 1), md[i]);
        EXPECT_EQ(md_color_level(std::uint8_t(rgb[i]), 7), md[i]); // any direction but 0
    }
    for (const int odd : {1, 7, 15, 16, 255}) {
        EXPECT_EQ(md_color_level(std::uint8_t(odd), 0), 0) << odd;
    }
    for (const int other : {1, 35, 37, 100, 200, 254}) {
        EXPECT_EQ(md_color_level(std::uint8_t(other), 1), 0) << other;
    }
}

TEST(MdColour, WordsToScreenColoursAndBack)
{
    struct Case {
        std::uint16_t word;
        ui::Colour rgb;
    };
    const Case cases[] = {
        {0x0EEE, ui::rgb(255, 255, 255)},
        {0x0A42, ui::rgb(36, 72, 181)},
        {0x0E08, ui::rgb(145, 0, 255)},
        {0xF000, 0},
        {0x0111, 0},
        {0x0E0E, ui::rgb(255, 0, 255)},
        // The console ignores bit 0 of each level.
        {0x0FFF, ui::rgb(255, 255, 255)},
        {0x06AD, ui::rgb(219, 181, 109)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(md_color_to_rgb(c.word), c.rgb) << std::hex << c.word;
    }
    EXPECT_EQ(rgb_to_md_color(ui::rgb(36, 72, 181)), 0x0A42);
    // A component that is no level is written as 0, the others kept.
    EXPECT_EQ(rgb_to_md_color(ui::rgb(100, 255, 0)), 0x00E0);
    // Every one of the 512 words survives the round trip.
    for (int w = 0; w < 0x1000; ++w) {
        if ((w & 0x111) == 0) {
            EXPECT_EQ(rgb_to_md_color(md_color_to_rgb(std::uint16_t(w))), w);
        }
    }
}

// A Save writes the file's own word for a colour that still shows as it, and the shown colour's
// word for an edited one.
TEST(MdColour, WordsToWriteKeepTheFilesWordUntilTheColourChanges)
{
    struct Case {
        ui::Colour shown;
        std::uint16_t file_word;
        std::uint16_t written;
        const char* text;
    };
    const Case cases[] = {
        {ui::rgb(255, 255, 255), 0x0FFF, 0x0FFF, "$FFF"},
        {ui::rgb(219, 181, 109) | 0xFF000000u, 0x06AD, 0x06AD, "$6AD"},
        {ui::rgb(255, 0, 0), 0x1E0E, 0x000E, "$00E"}, // edited: the shown colour's word
        {ui::rgb(255, 0, 255), 0x1E0E, 0x1E0E, "$1E0E"},
        {0, 0, 0, "$000"},
        {ui::rgb(36, 72, 181), 0x0000, 0x0A42, "$A42"},
    };
    std::array<ui::Colour, 16> shown{};
    ColourWords file_words{};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        EXPECT_EQ(md_color_word_to_write(c.shown, c.file_word), c.written) << k;
        EXPECT_EQ(md_word_text(c.written), c.text) << k;
        shown[k] = c.shown;
        file_words[k] = c.file_word;
    }
    const ColourWords words = md_color_words_to_write(shown, file_words);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(words[k], cases[k].written) << k;
    }
}

TEST(MdColour, DigitSteps)
{
    const char* digits[] = {"0", "2", "4", "6", "8", "A", "C", "E"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(md_color_digit_step(digits[i], 1), digits[std::min(i + 1, 7)]);
        EXPECT_EQ(md_color_digit_step(digits[i], 255), digits[std::max(i - 1, 0)]);
    }
    for (const char* other : {"1", "a", "e", "", "00", "F"}) {
        EXPECT_EQ(md_color_digit_step(other, 1), "") << other;
    }
}

TEST(MdColour, LevelDigitTextsToColourAndBack)
{
    struct Case {
        const char* red;
        const char* green;
        const char* blue;
        ui::Colour colour;
    };
    // A text that is no level digit reads as level 0 for its component only.
    for (const Case& c :
         {Case{"2", "4", "A", ui::rgb(36, 72, 181)}, Case{"7", "E", "", ui::rgb(0, 255, 0)},
          Case{"0", "C", "E", ui::rgb(0, 219, 255)}}) {
        EXPECT_EQ(md_color_of_level_digits(c.red, c.green, c.blue), c.colour)
            << c.red << c.green << c.blue;
    }
    // A component that is no level is written as digit 0.
    EXPECT_EQ(md_color_level_digit(100), "0");
    EXPECT_EQ(md_color_level_digit(219), "C");
    EXPECT_EQ(md_color_level_digit(255), "E");
}

TEST(ColourPicker, EveryCellIsItsMegaDriveColour)
{
    const ui::Picture picker = make_color_picker_picture();
    ASSERT_EQ(picker.width(), 256);
    ASSERT_EQ(picker.height(), 32);
    for (const auto& [b, g, r] : {std::array{0, 0, 0}, {7, 7, 7}, {2, 5, 3}, {7, 0, 1}}) {
        const auto word = std::uint16_t(2 * b << 8 | 2 * g << 4 | 2 * r);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {3, 3}}) {
            EXPECT_EQ(picker.pixel(32 * b + 4 * r + dx, 4 * g + dy) & 0xFFFFFFu,
                      md_color_to_rgb(word));
        }
    }
}

} // namespace
} // namespace objgfx
