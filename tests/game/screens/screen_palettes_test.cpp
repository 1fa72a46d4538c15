// The open screen's palette rows: which files a screen reads, and the bytes a save writes.
#include "screens/screen_palettes.h"

#include "objgfx/palettes.h"
#include "screens/screen_export.h"

#include "screens_fixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using test::bytes;
using test::expect_boxes;
using test::take_boxes;
using test::TreeCwd;

const ui::Colour RED = ui::rgb(255, 0, 0);
const ui::Colour GREEN = ui::rgb(0, 255, 0);
const ui::Colour BLUE = ui::rgb(0, 0, 255);

TEST(ScreenPalettes, FileBytesAreColourWordsWithColourZeroBlank)
{
    objgfx::ScreenPaletteRow row;
    row.colours[0] = ui::rgb(255, 0, 255);
    row.colours[1] = RED;
    row.colours[2] = GREEN;
    row.colours[3] = BLUE;
    row.colours[4] = ui::rgb(254, 254, 254); // no Mega Drive level: written as 0
    row.colours[15] = ui::rgb(255, 255, 255);
    const std::string out = screen_palette_bytes(row);
    ASSERT_EQ(out.size(), 32u);
    EXPECT_EQ(out.substr(0, 10), bytes({0, 0, 0x00, 0x0E, 0x00, 0xE0, 0x0E, 0x00, 0, 0}));
    EXPECT_EQ(out.substr(30, 2), bytes({0x0E, 0xEE}));
}

// A palette file read and saved gives back every word the user did not edit, odd levels and
// unused bits included; colour 0 stays blank.
TEST(ScreenPalettes, WordsTheUserLeftAloneAreWrittenBackAsRead)
{
    TreeCwd tree;
    const std::string file = bytes({0x0E, 0x0E, 0x0F, 0xFF, 0x06, 0xAD, 0x10, 0x0E, 0x0E, 0xEE});
    tree.write("pal.bin", file + std::string(22, '\0'));
    ASSERT_TRUE(objgfx::load_screen_palette_bin("pal.bin", 2).empty());
    objgfx::ScreenPaletteRow& row = objgfx::state().screen_palettes[2];
    EXPECT_EQ(row.colours[1], ui::rgb(255, 255, 255));
    row.colours[4] = BLUE;
    EXPECT_EQ(screen_palette_bytes(row),
              bytes({0, 0, 0x0F, 0xFF, 0x06, 0xAD, 0x10, 0x0E, 0x0E, 0x00}) +
                  std::string(22, '\0'));
}

TEST(ScreenPalettes, EachScreenReadsItsOwnRows)
{
    TreeCwd tree(true);
    auto& rows = objgfx::state().screen_palettes;
    for (auto& row : rows) {
        row.path = "old";
    }
    copy_screen_palettes(SCREEN_MENU);
    for (int r = 0; r < 8; ++r) {
        const std::string expected = r == 2   ? "gfx\\menu\\building\\builmenu_pal3.bin"
                                     : r == 6 ? "ZOQ\\menu\\builmenu_pal3.bin"
                                              : "";
        EXPECT_EQ(rows[r].path, expected) << r;
    }
    EXPECT_EQ(rows[8].path, "old"); // the editors' rows are theirs
    copy_screen_palettes(SCREEN_LOSE);
    EXPECT_EQ(rows[2].path, "gfx\\win_lose\\losepic\\losepic_pal3.bin");
    EXPECT_EQ(rows[3].path, "");
    EXPECT_EQ(rows[6].path, "ZOQ\\lose\\lose_pal3.bin");
    EXPECT_EQ(rows[7].path, "");
    copy_screen_palettes(13);
    EXPECT_EQ(rows[2].path, "gfx\\win_lose\\losepic\\losepic_pal3.bin");
}

TEST(ScreenPalettes, SaveWritesOnlyTheScreensFilesAndTheRowsFollowTheCommit)
{
    TreeCwd tree(true);
    const std::string options_before = tree.read("gfx/menu/options/optsmenu_pal1.bin");
    copy_screen_palettes(SCREEN_MENU);
    auto& rows = objgfx::state().screen_palettes;
    const ui::Colour colour_zero = rows[2].colours[0];
    const ui::Colour old_first = rows[2].colours[1];
    rows[6].colours[0] = ui::rgb(1, 2, 3);
    rows[6].colours[1] = RED;
    rows[6].colours[2] = GREEN;
    rows[6].colours[3] = BLUE;
    TreeUpdate out;
    save_screen_palettes(out);
    ASSERT_EQ(out.files().size(), 1u);
    EXPECT_EQ(out.files()[0].first, "gfx\\menu\\building\\builmenu_pal3.bin");
    EXPECT_EQ(rows[2].colours[1], old_first); // nothing written yet
    ASSERT_TRUE(out.commit());
    const std::string saved = tree.read("gfx/menu/building/builmenu_pal3.bin");
    ASSERT_EQ(saved.size(), 32u);
    EXPECT_EQ(saved.substr(0, 8), bytes({0, 0, 0x00, 0x0E, 0x00, 0xE0, 0x0E, 0x00}));
    EXPECT_EQ(rows[2].colours[1], RED);
    EXPECT_EQ(rows[2].colours[3], BLUE);
    EXPECT_EQ(rows[2].colours[0], colour_zero); // colour 0 is not the working row's
    EXPECT_EQ(tree.read("gfx/menu/options/optsmenu_pal1.bin"), options_before);
}

TEST(ScreenPalettes, UnreadableFileLeavesNoPathToWriteInto)
{
    TreeCwd tree(true);
    copy_screen_palettes(SCREEN_OPTIONS);
    ASSERT_EQ(objgfx::state().screen_palettes[0].path, "gfx\\menu\\options\\optsmenu_pal1.bin");
    std::filesystem::remove(tree / "gfx/menu/password/passmenu_pal1.bin");
    EXPECT_EQ(testenv::problem_lines(copy_screen_palettes(SCREEN_PASSWORD)),
              (std::vector<std::string>{"! / gfx\\menu\\password\\passmenu_pal1.bin"}));
    EXPECT_EQ(objgfx::state().screen_palettes[0].path, "");
    const std::string options_before = tree.read("gfx/menu/options/optsmenu_pal1.bin");
    TreeUpdate out;
    save_screen_palettes(out);
    EXPECT_TRUE(out.files().empty());
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(tree.read("gfx/menu/options/optsmenu_pal1.bin"), options_before);
}

// The palettes are written with the rest of the Export: a file that cannot be written leaves
// every file as it was, and the saved rows too.
TEST(ScreenPalettes, FileThatCannotBeWrittenLeavesTreeAndRowsAsTheyWere)
{
    TreeCwd tree(true);
    copy_screen_palettes(SCREEN_VICTORY);
    auto& rows = objgfx::state().screen_palettes;
    const std::string before = tree.read("gfx/win_lose/winpic/winpic_pal3.bin");
    const auto saved_before = rows[2].colours;
    rows[1].path = "gfx\\nowhere\\pal.bin";
    rows[6].colours[1] = RED;
    TreeUpdate out;
    save_screen_palettes(out);
    EXPECT_EQ(out.files().size(), 3u);
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(tree.read("gfx/win_lose/winpic/winpic_pal3.bin"), before);
    EXPECT_EQ(rows[2].colours, saved_before);
}

} // namespace
} // namespace screens
