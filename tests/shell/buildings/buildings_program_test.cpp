// The whole program on a copy of the sample tree, as a user works on the Buildings page: change the
// starport's prices and the heavy factory's build list, Save each, start again and see the same
// values; the tree's files differ only where the edits say.
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/buildings/buildings_page.h"
#include "shell/program_fixture.h"
#include "shell/units/units_page.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using shelltest::ProgramTest;

class BuildingsProgram : public ProgramTest {
protected:
    void start()
    {
        splash_off();
        ProgramTest::start();
        // The page's controls wait hidden under the Units page.
        EXPECT_FALSE(ui::model().control_visible(shell::FIELD_BUILDING_COST));
        ui::model().user_click(shell::BUTTON_BUILDINGS);
        idle();
    }
    static void select(int row)
    {
        ui::model().user_select_row(shell::LIST_ITEMS, row);
        idle();
    }

    // The sample tree's files whose bytes the program changed.
    std::set<std::string> changed_sample_files() const
    {
        std::set<std::string> changed;
        const auto sample = testenv::sample_tree();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sample)) {
            const std::string name =
                std::filesystem::relative(entry.path(), sample).generic_string();
            if (entry.is_regular_file() &&
                testenv::read_bytes(entry.path()) != testenv::read_bytes(tree() / name)) {
                changed.insert(name);
            }
        }
        return changed;
    }
};

TEST_F(BuildingsProgram, StarportPricesAndHeavyFactoryListSurviveARestart)
{
    start();
    ui::Model& m = ui::model();
    ASSERT_EQ(m.text(shell::FRAME_ITEM_BROWSER), shell::BUILDINGS_KIND.caption);
    ASSERT_EQ(m.item_count(shell::LIST_ITEMS), 19);
    EXPECT_EQ(m.item_text(shell::LIST_ITEMS, 11, 1), "buildings\\starport.bin");
    select(11);
    EXPECT_TRUE(m.control_visible(shell::FIELD_MIN_PRICE));
    EXPECT_EQ(m.text(shell::FIELD_MIN_PRICE + 1), "60");
    m.user_set_text(shell::FIELD_MIN_PRICE + 1, "55");
    m.user_set_text(shell::FIELD_MAX_PRICE + 1, "125");
    m.user_click(shell::BUTTON_SAVE);
    idle();
    select(4);
    // The preview shows the factory's metatiles, not a blank canvas.
    const ui::Picture preview = m.canvas_picture(shell::CANVAS_FOOTPRINT);
    ASSERT_EQ(preview.width(), 96);
    EXPECT_NE(preview.pixel(16, 16), ui::rgba(255, 255, 255, 255));
    m.user_check_row(shell::LIST_CAN_PRODUCE, 17, false); // no MCV
    m.user_check_row(shell::LIST_CAN_PRODUCE, 11, true);  // a devastator
    m.user_click(shell::BUTTON_SAVE);
    idle();
    EXPECT_EQ(changed_sample_files(),
              (std::set<std::string>{"buildings/can_build.asm", "buildings/starport_stock.asm"}));

    shell::common_end();
    shelltest::reset_program();
    start();
    ui::Model& again = ui::model();
    select(11);
    EXPECT_EQ(again.text(shell::FIELD_MIN_PRICE + 1), "55");
    EXPECT_EQ(again.text(shell::FIELD_MAX_PRICE + 1), "125");
    EXPECT_EQ(again.text(shell::FIELD_MIN_PRICE), "70");
    select(4);
    for (int u = 0; u < 32; ++u) {
        EXPECT_EQ(again.item_checked(shell::LIST_CAN_PRODUCE, u),
                  u == 7 || u == 9 || u == 10 || u == 11 || u == 16 || u == 30)
            << u;
    }
}

// The sample tile set lays the buildings' first frames from metatile 256 on, in record order,
// each footprint row by row: the palace's 9 cells at 256, the light factory's 4 at 265, ...
TEST_F(BuildingsProgram, EachPreviewShowsTheBuildingsOwnMetatiles)
{
    start();
    struct Case {
        int row;
        int first_metatile;
        int columns;
        int rows;
    };
    const Case cases[] = {
        {2, 256, 3, 3},  {3, 265, 2, 2},  {4, 269, 3, 2},  {5, 275, 3, 2},
        {6, 281, 2, 2},  {7, 285, 2, 2},  {8, 289, 2, 2},  {9, 293, 2, 2},
        {10, 297, 2, 2}, {11, 301, 3, 3}, {12, 310, 3, 2}, {13, 316, 3, 2},
        {15, 322, 1, 1}, {16, 323, 1, 1}, {17, 324, 2, 2}, {18, 328, 2, 2},
    };
    const auto& images = objgfx::state().metatile_images;
    ASSERT_GT(images.size(), 332u);
    for (const Case& c : cases) {
        select(c.row);
        const ui::Picture preview = ui::model().canvas_picture(shell::CANVAS_FOOTPRINT);
        ASSERT_EQ(preview.width(), 32 * c.columns) << c.row;
        ASSERT_EQ(preview.height(), 32 * c.rows) << c.row;
        int wrong_cells = 0;
        for (int cell = 0; cell < c.columns * c.rows; ++cell) {
            const ui::Picture& expected = images[static_cast<std::size_t>(c.first_metatile + cell)];
            const int x0 = 32 * (cell % c.columns);
            const int y0 = 32 * (cell / c.columns);
            bool same = true;
            for (int y = 0; y < 32 && same; ++y)
                for (int x = 0; x < 32 && same; ++x)
                    same = (preview.pixel(x0 + x, y0 + y) & 0xFFFFFF) ==
                           (expected.pixel(x, y) & 0xFFFFFF);
            wrong_cells += same ? 0 : 1;
        }
        EXPECT_EQ(wrong_cells, 0) << "building row " << c.row;
    }
}

TEST_F(BuildingsProgram, CopyTableMenusFillTheClipboard)
{
    start();
    ui::Model& m = ui::model();
    m.user_menu(shell::ITEM_COPY_BUILDINGS);
    idle();
    const std::string buildings = m.clipboard().text();
    EXPECT_EQ(buildings.rfind("шняготаблица\tБроня\tЦена", 0), 0u);
    EXPECT_NE(buildings.find("\t-100\t"), std::string::npos); // the windtrap's energy
    m.user_menu(shell::ITEM_COPY_UNITS);
    idle();
    EXPECT_EQ(m.clipboard().text().rfind("шняготаблица\tУрон", 0), 0u);
}

} // namespace
