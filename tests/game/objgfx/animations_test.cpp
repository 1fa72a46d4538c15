// Block animations and their rows in the item browser.
#include "objgfx/animations.h"

#include "objgfx_fixture.h"

namespace objgfx {
namespace {

using test::TreeCwd;

TEST(BlockAnimations, LabelsFramesAndTheOneWarning)
{
    TreeCwd tree;
    tree.write_lines("gfx/blk_anims.asm",
                     {"\tdc.w 7, 7 ; before any label", "; metatile 0 is a pause",
                      "factory_anim:", "\tdc.w\t$10, 8", "\tdc.w 17,9,1", "\tdc.w 18, $FFFF, 2",
                      "silo: dc.w 20, 4", "idle:"});
    test::expect_boxes(1);
    load_anims();
    EXPECT_EQ(test::take_boxes(),
              std::vector<std::string>{"Error | Ошибка / One string for anims.asm can have two "
                                       "values - metatile and timer\n\nВ файле anims.asm в одной "
                                       "строчке может быть только два значения: метатайл и его "
                                       "таймер.\n\n17,9,1"});
    const auto& a = state().block_animations;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].frames.size(), 2u); // the frame before the first label
    EXPECT_EQ(a[1].name, "factory_anim");
    ASSERT_EQ(a[1].frames.size(), 4u);
    EXPECT_EQ(a[1].frames[1].metatile, 16);
    EXPECT_EQ(a[1].frames[2].timer, 9);
    EXPECT_EQ(a[1].frames[3].timer, 0xFFFF);
    EXPECT_EQ(a[2].name, "silo");
    EXPECT_EQ(a[2].frames[1].metatile, 20);

    ui::model().open_window(1, 0, 0, 100, 100, "main");
    ui::model().create_control(ANIMATION_LIST, ui::ControlKind::LIST_VIEW, 0, 0, 90, 90);
    for (int c = 0; c < 4; ++c) {
        ui::model().add_column(ANIMATION_LIST, c, "c", 20);
    }
    const BuildingAnimationRef buildings[] = {{"other", 3}, {"silo", 1}, {"silo", 2}};
    fill_animation_list(buildings);
    ui::Model& m = ui::model();
    ASSERT_EQ(m.item_count(ANIMATION_LIST), 4);
    EXPECT_EQ(m.item_text(ANIMATION_LIST, 0, 0), "factory_anim");
    EXPECT_EQ(m.item_text(ANIMATION_LIST, 0, 1), "-1");
    EXPECT_EQ(m.item_text(ANIMATION_LIST, 1, 0), "");
    EXPECT_EQ(m.item_text(ANIMATION_LIST, 2, 3), "-1");
    EXPECT_EQ(m.item_text(ANIMATION_LIST, 3, 1), "1");
    EXPECT_EQ(m.item_text(ANIMATION_LIST, 3, 2), "20");
}

TEST(BlockAnimations, MissingFileKeepsTheTable)
{
    TreeCwd tree;
    state().block_animations.push_back({"kept", {}});
    test::expect_boxes(1);
    load_anims();
    EXPECT_EQ(test::take_boxes(), std::vector<std::string>{"error / gfx\\blk_anims.asm"});
    EXPECT_EQ(state().block_animations.size(), 2u);
}

} // namespace
} // namespace objgfx
