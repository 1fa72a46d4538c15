// The graphics steps of the start-up: an unreadable tile set and a malformed sprite configuration
// line end the program with their messages.
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/program_fixture.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using shelltest::ProgramTest;

using GraphicsStartUp = ProgramTest;
using testenv::take_boxes;

TEST_F(GraphicsStartUp, AnEmptyTileSetEndsTheProgram)
{
    splash_off();
    testenv::write_bytes(tree() / "gfx" / "game.smd", "");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    EXPECT_EQ(shell::start_up(options), shell::StartupResult::END_PROGRAM);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{
                                "! / memory error",
                                "error | ошибка / cant read metatiles and tileset files | не могу "
                                "прочитать файлы метатайлов и тайл сэта"}));
}

TEST_F(GraphicsStartUp, AMalformedSpriteLineEndsTheProgram)
{
    splash_off();
    testenv::write_bytes(tree() / "gfx" / "sprites_gfx" / "7_conf_sprites_cfgs.asm",
                         "; sprites\r\n\t\tdc.w\t1, 2, 3\r\n");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    EXPECT_EQ(shell::start_up(options), shell::StartupResult::END_PROGRAM);
    EXPECT_EQ(take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / file 7_conf_sprites_cfgs.asm have error with 2 "
                  "string. it should have 5 commas for split params.\n\nв файле "
                  "7_conf_sprites_cfgs.asm в строке номер 2 ошибка. нехватает запятой, "
                  "разделяющей параметры."});
    EXPECT_FALSE(ui::model().window_exists(shell::MAIN_WINDOW));
}

TEST_F(GraphicsStartUp, TheSampleTreesGraphicsAreLoaded)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    EXPECT_EQ(objgfx::state().metatile_count, 512);
    EXPECT_EQ(objgfx::state().metatile_images[127].width(), 32);
    EXPECT_GT(objgfx::state().sprite_list.size(), 100u);
    EXPECT_FALSE(objgfx::state().font_tiles.empty());
    EXPECT_NE(objgfx::state().game_palettes[17].colours[13], 0u);
}

// The flip markers of the screen preview, drawn pixel by pixel: "#" the letter, "." black.
TEST_F(GraphicsStartUp, FlipMarkersAreMadeWithTheGraphics)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    const char* const x_letter[8] = {"....", ".#.#", ".#.#", "..#.",
                                     "..#.", ".#.#", ".#.#", "...."};
    const char* const y_letter[8] = {"....", "#.#.", "#.#.", ".##.",
                                     "..#.", "..#.", ".#..", "...."};
    struct Case {
        int picture;
        const char* const* rows;
        ui::Colour letter;
    };
    const ui::Colour green = ui::rgba(0, 160, 0, 255);
    const ui::Colour grey = ui::rgba(140, 140, 140, 255);
    const Case cases[] = {{1790, x_letter, green},
                          {1791, x_letter, grey},
                          {1792, y_letter, green},
                          {1793, y_letter, grey}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::model().pictures().exists(c.picture)) << c.picture;
        const ui::Picture marker = ui::model().pictures().get(c.picture);
        ASSERT_EQ(marker.width(), 4);
        ASSERT_EQ(marker.height(), 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(marker.pixel(x, y),
                          c.rows[y][x] == '#' ? c.letter : ui::rgba(0, 0, 0, 255))
                    << c.picture << " at " << x << "," << y;
    }
}

} // namespace
