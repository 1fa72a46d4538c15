// Colour words and screen colours, the level digits and the colour field groups.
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(md_color_to_rgb(c.word), c.rgb) << std::hex << c.word;
    }
    EXPECT_EQ(rgb_to_md_color(ui::rgb(36, 72, 181)), 0x0A42);
    EXPECT_EQ(md_color_text(ui::rgb(36, 72, 181)), "$A42");
    // A component that is no level is written as 0, the others kept.
    EXPECT_EQ(md_color_text(ui::rgb(100, 255, 0)), "$0E0");
    // Every one of the 512 words survives the round trip.
    for (int w = 0; w < 0x1000; ++w) {
        if ((w & 0x111) == 0) {
            EXPECT_EQ(rgb_to_md_color(md_color_to_rgb(std::uint16_t(w))), w);
        }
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

class ColourFields : public testenv::UiTest {
protected:
    void SetUp() override
    {
        testenv::UiTest::SetUp();
        reset_state();
        ui::Model& m = ui::model();
        m.open_window(1100, 0, 0, 400, 300, "Palette Editor");
        for (const int field : {1116, 1119, 1122, 1543, 1540, 1537, 1838, 1835, 1832}) {
            m.create_control(field, ui::ControlKind::TEXT_FIELD, 0, 0, 30, 20, "0");
        }
        m.create_control(1112, ui::ControlKind::PICTURE, 0, 0, 20, 20);
        m.create_control(1830, ui::ControlKind::CANVAS, 0, 0, 20, 20);
    }
};

TEST_F(ColourFields, ReadMakesTheColourAndPaintsTheSwatch)
{
    ui::Model& m = ui::model();
    m.set_text(1116, "2"); // red
    m.set_text(1119, "4"); // green
    m.set_text(1122, "A"); // blue
    read_rgb_fields_palette_editor();
    EXPECT_EQ(state().palette_editor_selection.colour, ui::rgb(36, 72, 181));
    const ui::Picture swatch = m.pictures().get(1113);
    ASSERT_EQ(swatch.width(), 20);
    EXPECT_EQ(swatch.pixel(19, 19) & 0xFFFFFFu, ui::rgb(36, 72, 181));

    // A field that is no level digit reads as level 0 for its component only.
    m.set_text(1838, "7");
    m.set_text(1835, "E");
    m.set_text(1832, "");
    EXPECT_EQ(read_rgb_fields_screens_page(), ui::rgb(0, 255, 0));
    EXPECT_EQ(m.canvas_picture(1830).pixel(10, 10) & 0xFFFFFFu, ui::rgb(0, 255, 0));
}

TEST_F(ColourFields, SetWritesLevelDigitsAndZeroForOtherValues)
{
    set_rgb_fields_mentat_page(ui::rgb(100, 219, 255));
    EXPECT_EQ(ui::model().text(1543), "0");
    EXPECT_EQ(ui::model().text(1540), "C");
    EXPECT_EQ(ui::model().text(1537), "E");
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
