// Block animations and their rows in the item browser.
#include "objgfx/animations.h"

#include "objgfx/tileset_save.h"

#include "objgfx_fixture.h"
#include "support/problem_lines.h"

#include <functional>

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
    // The game reads the words in pairs: a third value on a line shifts the frames after it.
    ASSERT_EQ(a[1].frames.size(), 5u);
    EXPECT_EQ(a[1].frames[1].metatile, 16);
    EXPECT_EQ(a[1].frames[2].timer, 9);
    EXPECT_EQ(a[1].frames[3].metatile, 1);
    EXPECT_EQ(a[1].frames[3].timer, 18);
    EXPECT_EQ(a[1].frames[4].metatile, 0xFFFF);
    EXPECT_EQ(a[1].frames[4].timer, 2);
    EXPECT_EQ(a[2].name, "silo");
    EXPECT_EQ(a[2].frames[1].metatile, 20);

    // One list row per frame: the name and footprint head each animation's first row, words read
    // signed.
    const BuildingAnimationRef buildings[] = {{"other", 3}, {"silo", 1}, {"silo", 2}};
    EXPECT_EQ(
        animation_list_rows(buildings),
        (std::vector<AnimationRow>{
            {"factory_anim", 16, 8}, {"", 17, 9}, {"", 1, 18}, {"", -1, 2}, {"silo", 20, 4, 1}}));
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

    const std::vector<AnimationRow> rows = {{"factory_anim", 64, 30}, {"", 65, 31}};
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.animations = rows})));
    std::vector<std::string> expected = lines;
    expected.back() = "\tdc.w\t$41, $1F";
    EXPECT_EQ(tree.read("gfx/blk_anims.asm"), testenv::ansi_lines(expected));
}

// The rows the browser shows, as the Save takes them.
std::vector<AnimationRow> browser_rows()
{
    return animation_list_rows({});
}

// Frames are words however they are written, and a Save touches only the animations and words
// that changed: labels include.asm names stay where they are.
TEST(BlockAnimations, FramesAreWordsAndASaveChangesOnlyTheirOwnBytes)
{
    const std::vector<std::string> file = {
        "; buildings",         "blkanim_00:",         "\t\tdc.w\t$1,\t$3C",
        "blkanim_01:",         "\t\tdc\t$1,\t$3C",    "blkanim_02:",
        "\t\tdc.w\t$100,\t$8", "\t\tdc.w\t$14C,\t$8", "\t\tdc.w\t$0,\t$8"};
    const auto with = [&file](std::size_t line, const std::string& text) {
        std::vector<std::string> lines = file;
        if (text.empty()) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), text);
        }
        return testenv::ansi_lines(lines);
    };
    const auto replaced = [&file](std::size_t line, const std::string& text) {
        std::vector<std::string> lines = file;
        lines[line] = text;
        return testenv::ansi_lines(lines);
    };
    const struct {
        const char* what;
        std::function<void(std::vector<AnimationRow>&)> edit;
        std::string wanted;
    } cases[] = {
        {"no edit", [](std::vector<AnimationRow>&) {}, testenv::ansi_lines(file)},
        {"the time of the size-less frame", [](auto& rows) { rows[1].time = 30; },
         replaced(4, "\t\tdc\t$1,\t$1E")},
        {"a frame deleted", [](auto& rows) { rows.pop_back(); }, with(8, "")},
        {"a frame added to the last animation",
         [](auto& rows) {
             rows.push_back({"", 5, 9});
         },
         with(9, "\t\tdc.w\t$5,\t$9")},
        {"a new animation",
         [](auto& rows) {
             rows.push_back({"blkanim_03", 7, 1});
         },
         with(9, "blkanim_03:") + "\t\tdc.w\t$7,\t$1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TreeCwd tree;
        tree.write_lines("gfx/blk_anims.asm", file);
        EXPECT_TRUE(load_anims().empty());
        const auto& a = state().block_animations;
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(a[2].frames.size(), 2u);
        EXPECT_EQ(a[2].frames[1].metatile, 1);
        EXPECT_EQ(a[2].frames[1].timer, 60);
        std::vector<AnimationRow> rows = browser_rows();
        ASSERT_EQ(rows.size(), 5u);
        c.edit(rows);
        EXPECT_TRUE(testenv::no_problems(write_metatile_files({.animations = rows})));
        EXPECT_EQ(tree.read("gfx/blk_anims.asm"), c.wanted);
    }
}

// A frame more where the next animation follows has no room: the Save says so and writes
// nothing.
TEST(BlockAnimations, AFrameThatWouldMoveTheNextAnimationIsRefused)
{
    TreeCwd tree;
    const std::vector<std::string> file = {"blkanim_00:", "\t\tdc.w\t$1,\t$3C",
                                           "blkanim_01:", "\t\tdc.w\t$2,\t$3C"};
    tree.write_lines("gfx/blk_anims.asm", file);
    EXPECT_TRUE(load_anims().empty());
    std::vector<AnimationRow> rows = browser_rows();
    rows.insert(rows.begin() + 1, {"", 5, 9});
    const buildtree::Problems refused = write_metatile_files({.animations = rows});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("blkanim_00"), std::string::npos) << refused[0].text;
    EXPECT_EQ(tree.read("gfx/blk_anims.asm"), testenv::ansi_lines(file));
}

// A frame written as one long word is its metatile and time words.
TEST(BlockAnimations, AFrameWrittenAsOneLongIsItsTwoWords)
{
    TreeCwd tree;
    const std::vector<std::string> file = {"blkanim_00:", "\t\tdc.l\t$0001003C",
                                           "blkanim_01:", "\t\tdc.w\t$2,\t$3C"};
    tree.write_lines("gfx/blk_anims.asm", file);
    EXPECT_TRUE(load_anims().empty());
    const auto& a = state().block_animations;
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(a[1].frames.size(), 2u);
    EXPECT_EQ(a[1].frames[1].metatile, 1);
    EXPECT_EQ(a[1].frames[1].timer, 60);
    EXPECT_TRUE(testenv::no_problems(write_metatile_files({.animations = browser_rows()})));
    EXPECT_EQ(tree.read("gfx/blk_anims.asm"), testenv::ansi_lines(file));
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
