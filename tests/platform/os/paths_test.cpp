// Tree paths (refusals, case-insensitive lookup) and the user's Documents folder.
#include "platform/os/paths.h"

#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

TEST(TreePath, RefusesPathsThatLeaveTheBase)
{
    testenv::TempDir dir;
    const char* refused[] = {"..\\x.asm", "gfx\\..\\..\\x", "\\etc\\passwd", "/etc/passwd",
                             "C:\\x.asm", "c:x.asm",        "gfx/../x",      "\\\\server\\share"};
    for (const char* text : refused) {
        EXPECT_FALSE(os::tree_path(dir.path(), text).has_value()) << text;
    }
}

TEST(TreePath, MatchesComponentsIgnoringCase)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "GFX/Palettes/GamePal.asm", "x");
    testenv::write_bytes(dir / "Units/Юниты.asm", "y");
    struct Case {
        const char* tree;
        const char* expected;
    } cases[] = {
        {"gfx\\palettes\\gamepal.asm", "GFX/Palettes/GamePal.asm"},
        {"GFX/Palettes/GamePal.asm", "GFX/Palettes/GamePal.asm"},
        {"units\\юниты.ASM", "Units/Юниты.asm"},
        // Missing parts are kept as given, so a new file can be named.
        {"gfx\\palettes\\new.asm", "GFX/Palettes/new.asm"},
        {"gfx\\nothing\\Sub\\f.asm", "GFX/nothing/Sub/f.asm"},
        {".\\gfx\\\\palettes", "GFX/Palettes"},
    };
    for (const Case& c : cases) {
        const auto p = os::tree_path(dir.path(), c.tree);
        ASSERT_TRUE(p.has_value()) << c.tree;
        EXPECT_EQ(*p, dir / c.expected) << c.tree;
    }
    EXPECT_EQ(*os::tree_path(dir.path(), ""), dir.path());
}

TEST(TreePath, EmptyBaseIsTheCurrentFolder)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "Misc/House_Info.asm", "x");
    const auto p = [&] {
        testenv::CurrentFolder here(dir.path());
        return os::tree_path({}, "misc\\house_info.asm");
    }();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, fs::path("Misc/House_Info.asm"));
}

TEST(TreePath, ExactNameWinsOverOtherCase)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "a.asm", "lower");
    testenv::write_bytes(dir / "A.asm", "upper");
    EXPECT_EQ(*os::tree_path(dir.path(), "A.asm"), dir / "A.asm");
    EXPECT_EQ(*os::tree_path(dir.path(), "a.asm"), dir / "a.asm");
    // Neither exact: the first in name order.
    EXPECT_EQ(*os::tree_path(dir.path(), "a.ASM"), dir / "A.asm");
}

TEST(RealFolderWithin, OnlyRealFoldersWhoseRealPlaceIsInsideTheRoot)
{
    testenv::TempDir dir;
    const fs::path root = dir / "tree";
    fs::create_directories(root / "gems" / "song");
    fs::create_directories(dir / "elsewhere" / "deep");
    testenv::write_bytes(root / "gems" / "song" / "song.cfg", "x");
    fs::create_directory_symlink(dir / "elsewhere", root / "gems" / "link");
    fs::create_directory_symlink(root / "gems" / "song", root / "gems" / "inner_link");
    struct Case {
        fs::path folder;
        bool accepted;
    } cases[] = {
        {root / "gems" / "song", true},
        {root, true},
        {root / "gems" / "song" / ".." / "song", true},
        {root / "gems" / "song" / "song.cfg", false}, // a file
        {root / "gems" / "missing", false},
        {root / "gems" / "link", false},          // a link, even to a folder
        {root / "gems" / "inner_link", false},    // also one that stays inside
        {root / "gems" / "link" / "deep", false}, // a real folder reached through a link
        {dir / "elsewhere", false},
        {root / "..", false},
    };
    for (const Case& c : cases) {
        const auto real = os::real_folder_within(c.folder, root);
        EXPECT_EQ(real.has_value(), c.accepted) << c.folder;
        if (real) {
            EXPECT_EQ(*real, fs::canonical(c.folder)) << c.folder;
        }
    }
}

// A write's real place, every link on the way followed: folder links count as file links do, and
// ".." is taken after the link before it. Only a path named outside the tree and no link is left
// to its caller.
TEST(LeadsOutOfTree, TheRealPlaceDecidesForEveryLinkOnTheWay)
{
    testenv::TempDir dir;
    const fs::path tree = dir / "tree";
    const fs::path outside = dir / "outside";
    fs::create_directories(tree / "misc");
    fs::create_directories(tree / "data" / "units");
    fs::create_directories(outside / "units");
    testenv::write_bytes(tree / "misc" / "a.asm", "x");
    testenv::write_bytes(tree / "data" / "units" / "tank.bin", "x");
    testenv::write_bytes(outside / "units" / "tank.bin", "x");
    testenv::write_bytes(outside / "secret.asm", "x");
    fs::create_symlink("a.asm", tree / "misc" / "pal.asm");
    fs::create_symlink("pal.asm", tree / "misc" / "pal_again.asm");
    fs::create_symlink(outside / "secret.asm", tree / "misc" / "secret.asm");
    fs::create_symlink("secret.asm", tree / "misc" / "secret_again.asm");
    fs::create_symlink("loop", tree / "misc" / "loop");
    fs::create_directory_symlink("data/units", tree / "units");
    fs::create_directory_symlink(outside / "units", tree / "far");
    fs::create_directory_symlink("far", tree / "far_again");
    fs::create_directory_symlink(tree / "data", outside / "back");
    struct Case {
        fs::path path;
        bool out;
    } cases[] = {
        {"misc/a.asm", false},
        {"misc/new.asm", false},
        {"nothing/new.asm", false},
        {"misc/pal.asm", false},
        {"misc/pal_again.asm", false},
        {"misc/secret.asm", true},
        {"misc/secret_again.asm", true},
        {"misc/loop", true},
        {"units/tank.bin", false},
        {"units/new.bin", false},
        {"far/tank.bin", true},
        {"far/new.bin", true},
        {"far", true},
        {"far_again/tank.bin", true},
        {"far/../back/units/tank.bin", false}, // out and back in: the real place is in the tree
        {"units/../misc/a.asm", false},        // data/misc/a.asm, missing but in the tree
        {"far/../secret.asm", true},
        {"misc/../../outside/secret.asm", true},
        {"../tree/misc/a.asm", false},
        {tree / "far" / "tank.bin", true},
        {tree / "misc" / "a.asm", false},
        {outside / "secret.asm", false}, // named outside: a place the caller chose
        {outside / "back" / "units" / "tank.bin", false},
    };
    testenv::CurrentFolder in_tree(tree);
    for (const Case& c : cases) {
        EXPECT_EQ(os::leads_out_of_tree(c.path), c.out) << c.path;
    }
}

TEST(DocumentsFolder, UserDirsFileThenFallback)
{
    const fs::path home = testenv::test_home();
    const fs::path dirs = home / ".config" / "user-dirs.dirs";
    EXPECT_EQ(os::documents_folder(), home / "Documents");

    testenv::write_bytes(dirs, "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n"
                               "XDG_DOCUMENTS_DIR=\"$HOME/Мои документы\"\n");
    EXPECT_EQ(os::documents_folder(), home / "Мои документы");

    testenv::write_bytes(dirs, "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
    EXPECT_EQ(os::documents_folder(), fs::path("/srv/docs"));

    // A relative value is not valid in the file: the fallback applies.
    testenv::write_bytes(dirs, "XDG_DOCUMENTS_DIR=\"docs\"\n");
    EXPECT_EQ(os::documents_folder(), home / "Documents");
    fs::remove(dirs);
}

TEST(ExecutablePath, NamesThisTestProgram)
{
    EXPECT_EQ(os::executable_path().filename(), "platform_tests");
}
