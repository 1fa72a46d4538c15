// Folder making, removal and link making under the write rule: nothing is made, removed or linked
// where a link leads out of the tree; links that stay in the tree and the user's own folders
// outside it are served.
#include "platform/os/tree_entries.h"

#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

bool present(const fs::path& path)
{
    return fs::exists(fs::symlink_status(path));
}

} // namespace

TEST(TreeEntries, NothingIsMadeRemovedOrLinkedWhereALinkLeadsOut)
{
    testenv::TempTree tree;
    const fs::path away = tree.outside() / "away";
    fs::create_directories(away / "old");
    testenv::write_bytes(away / "file.asm", "kept");
    testenv::write_bytes(away / "old" / "file.asm", "kept");
    fs::create_directory_symlink(away, tree / "out");
    fs::create_symlink(away / "file.asm", tree / "file_out.asm");
    const std::uint64_t before = testenv::hash_tree(away);

    EXPECT_FALSE(os::make_folder(tree / "out" / "new"));
    EXPECT_FALSE(os::make_folders(tree / "out" / "new" / "deeper"));
    EXPECT_FALSE(os::make_folders(fs::path("out/relative")));
    EXPECT_FALSE(os::remove_entry(tree / "out" / "file.asm"));
    EXPECT_FALSE(os::remove_entry(tree / "file_out.asm"));
    EXPECT_FALSE(os::remove_entries(tree / "out" / "old"));
    EXPECT_FALSE(os::make_link("/bin/sh", tree / "out" / "sh"));
    EXPECT_EQ(testenv::hash_tree(away), before);
    EXPECT_TRUE(fs::is_symlink(tree / "file_out.asm"));
}

TEST(TreeEntries, LinksInsideTheTreeAndTheUsersOwnFoldersAreServed)
{
    testenv::TempTree tree;
    fs::create_directories(tree / "kept");
    fs::create_directory_symlink(tree / "kept", tree / "in");
    const fs::path own = tree.outside() / "Documents" / "GEMSDATABASE";

    const struct {
        fs::path folder;
        fs::path real;
    } cases[] = {{tree / "in" / "a" / "b", tree / "kept" / "a" / "b"},
                 {own / "song", own / "song"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(os::make_folders(c.folder));
        EXPECT_TRUE(fs::is_directory(c.real));
        EXPECT_TRUE(os::make_folder(c.folder / "one"));
        // A link may lead anywhere (the system's sox); its own place is what counts.
        EXPECT_TRUE(os::make_link("/bin/sh", c.folder / "sh"));
        EXPECT_TRUE(fs::is_symlink(c.real / "sh"));
        testenv::write_bytes(c.folder / "one" / "target.txt", "kept");
        EXPECT_TRUE(os::remove_entry(c.folder / "one" / "target.txt"));
        EXPECT_FALSE(present(c.real / "one" / "target.txt"));
        EXPECT_TRUE(os::remove_entries(c.folder));
        EXPECT_FALSE(present(c.real));
    }
    EXPECT_TRUE(fs::exists("/bin/sh"));

    // A link in the tree leading to a file in it: its own entry goes, never what it leads to.
    testenv::write_bytes(tree / "kept" / "target.txt", "kept");
    ASSERT_TRUE(os::make_link(tree / "kept" / "target.txt", tree / "in" / "link.txt"));
    EXPECT_TRUE(os::remove_entry(tree / "in" / "link.txt"));
    EXPECT_FALSE(present(tree / "kept" / "link.txt"));
    EXPECT_EQ(testenv::read_bytes(tree / "kept" / "target.txt"), "kept");
    // Nothing there is nothing to remove.
    EXPECT_TRUE(os::remove_entry(tree / "none"));
}
