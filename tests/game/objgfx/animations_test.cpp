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
    EXPECT_EQ(test::boxes_of(load_anims()),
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

    // One browser row per frame: the name and footprint head each animation's first row.
    const BuildingAnimationRef buildings[] = {{"other", 3}, {"silo", 1}, {"silo", 2}};
    EXPECT_EQ(animation_list_rows(buildings),
              (std::vector<std::string>{"factory_anim\n-1\n16\n8", "\n\n17\n9", "\n\n18\n-1",
                                        "silo\n1\n20\n4"}));
}

TEST(BlockAnimations, MissingFileKeepsTheTable)
{
    TreeCwd tree;
    state().block_animations.push_back({"kept", {}});
    EXPECT_EQ(test::boxes_of(load_anims()), std::vector<std::string>{"error / gfx\\blk_anims.asm"});
    EXPECT_EQ(state().block_animations.size(), 2u);
}

} // namespace
} // namespace objgfx
