// Block animations and their rows in the item browser.
#include "objgfx/animations.h"

#include "objgfx/tileset_save.h"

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
              (std::vector<std::vector<std::string>>{{"factory_anim", "-1", "16", "8"},
                                                     {"", "", "17", "9"},
                                                     {"", "", "18", "-1"},
                                                     {"silo", "1", "20", "4"}}));
}

// A name the file equates to a number is read as that number (an equate's name starts no
// animation), and a Save that keeps the frame keeps the name.
TEST(BlockAnimations, NamesTheFileEquatesAreReadAsTheirNumbers)
{
    TreeCwd tree;
    const std::vector<std::string> lines = {"SLOW equ 30 ; медленно", "FIRST = $40",
                                            "factory_anim:", "\tdc.w\tFIRST, SLOW",
                                            "\tdc.w\t$41, SLOW"};
    tree.write_lines("gfx/blk_anims.asm", lines);
    EXPECT_TRUE(load_anims().empty());
    const auto& a = state().block_animations;
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(a[1].frames.size(), 3u);
    EXPECT_EQ(a[1].frames[1].metatile, 0x40);
    EXPECT_EQ(a[1].frames[1].timer, 30);

    const std::vector<AnimationRow> rows = {{"factory_anim", "64", "30"}, {"", "65", "31"}};
    ASSERT_TRUE(write_block_animations(rows));
    std::vector<std::string> expected = lines;
    expected.back() = "\tdc.w\t$41, $1F";
    EXPECT_EQ(tree.read("gfx/blk_anims.asm"), testenv::ansi_lines(expected));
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
