// The Regions tab's block size dialog: its controls, "ok" appending a block of the chosen size to
// the part under edit with a row for it, and the close box adding nothing.
#include "maps/state.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/regions/region_block_dialog.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

class RegionBlockDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Model& m = ui::model();
        m.open_window(MAIN_WINDOW, 0, 0, 1000, 700, "main");
        m.create_control(LIST_REGION_BLOCKS, ui::ControlKind::LIST_VIEW, 0, 0, 200, 200);
        for (const char* column : {"n", "xpos", "ypos", "size"}) {
            m.add_column(LIST_REGION_BLOCKS, -1, column, 50);
        }
        // Two blocks and the closing one.
        maps::RegionPart& part = maps::state().regions.editor_state;
        part.blocks.push_back(maps::make_region_block(30, 40, 0));
        part.blocks.push_back(maps::make_region_block(8, -8, 5));
        part.blocks.push_back(maps::make_region_block(0, 0, 0));
        for (const char* row : {"1\n30\n40\n0", "2\n8\n-8\n5"}) {
            m.add_item(LIST_REGION_BLOCKS, -1, row);
        }
    }

    static ui::Model& m() { return ui::model(); }

    static void expect_closed()
    {
        EXPECT_FALSE(m().window_exists(WINDOW_REGION_BLOCK_SIZE));
        EXPECT_TRUE(m().find_window(MAIN_WINDOW)->enabled);
        EXPECT_EQ(m().active_window(), MAIN_WINDOW);
    }
};

TEST_F(RegionBlockDialog, OkAppendsABlockOfTheChosenSize)
{
    ASSERT_TRUE(open_region_block_dialog());
    EXPECT_FALSE(m().find_window(MAIN_WINDOW)->enabled);
    const ui::Window* dialog = m().find_window(WINDOW_REGION_BLOCK_SIZE);
    EXPECT_EQ(dialog->title, "size | размер");
    // Centred over the centred main window, owned by it and active, as every tool window.
    EXPECT_NE(dialog->flags & ui::WINDOW_CENTRED, 0u);
    EXPECT_EQ(dialog->owner, MAIN_WINDOW);
    EXPECT_EQ(m().active_window(), WINDOW_REGION_BLOCK_SIZE);
    EXPECT_EQ(m().text(TEXT_REGION_BLOCK_SIZE), "set size of image\nукажите размер изображения");
    ASSERT_EQ(m().item_count(COMBO_REGION_BLOCK_SIZE), 16);
    EXPECT_EQ(m().item_text(COMBO_REGION_BLOCK_SIZE, 0), "spr1x1");
    EXPECT_EQ(m().item_text(COMBO_REGION_BLOCK_SIZE, 3), "spr1x4");
    EXPECT_EQ(m().item_text(COMBO_REGION_BLOCK_SIZE, 4), "spr2x1");
    EXPECT_EQ(m().item_text(COMBO_REGION_BLOCK_SIZE, 15), "spr4x4");
    EXPECT_EQ(m().state(COMBO_REGION_BLOCK_SIZE), 0);

    m().user_set_state(COMBO_REGION_BLOCK_SIZE, 9); // spr3x2
    m().user_click(BUTTON_REGION_BLOCK_OK);
    run_region_block_loop();
    expect_closed();

    const maps::RegionPart& part = maps::state().regions.editor_state;
    ASSERT_EQ(part.last_block(), 4);
    EXPECT_EQ(part.blocks[3].size_code, 9);
    EXPECT_EQ(part.blocks[3].width(), 24);
    EXPECT_EQ(part.blocks[3].height(), 16);
    EXPECT_EQ(maps::region_block_position(part, 3).x, 38);
    EXPECT_EQ(maps::region_block_position(part, 3).y, 32);
    EXPECT_TRUE(part.blocks[4].is_closing());
    // The undo copy is the part before the block came.
    EXPECT_EQ(maps::state().regions.editor_state_2.last_block(), 3);
    ASSERT_EQ(m().item_count(LIST_REGION_BLOCKS), 3);
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, 2, 0), "3");
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, 2, 1), "0");
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, 2, 2), "0");
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, 2, 3), "9");
}

TEST_F(RegionBlockDialog, CloseBoxAddsNothing)
{
    ASSERT_TRUE(open_region_block_dialog());
    m().user_set_state(COMBO_REGION_BLOCK_SIZE, 15);
    m().user_close_window(WINDOW_REGION_BLOCK_SIZE);
    run_region_block_loop();
    expect_closed();
    EXPECT_EQ(maps::state().regions.editor_state.last_block(), 3);
    EXPECT_EQ(m().item_count(LIST_REGION_BLOCKS), 2);
}

} // namespace
} // namespace shell
