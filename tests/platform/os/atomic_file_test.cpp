// Atomic writes and the unit writer: a failure leaves the old files.
#include "platform/os/atomic_file.h"

#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every fsync of this process, seen through the C library's own entry: what the descriptor named
// and held at that moment.
struct Sync {
    fs::path path;
    std::string bytes;
};
std::vector<Sync> g_syncs;

} // namespace

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    std::error_code ec;
    Sync seen{fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec), {}};
    char buffer[256];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) {
            break;
        }
        seen.bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    g_syncs.push_back(seen);
    return real(fd);
}

namespace {
// Names in the folder, to see that no temporary file stays behind.
std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(AtomicFile, WriteReplacesWholeFileAndFailsCleanly)
{
    testenv::TempDir dir;
    ASSERT_TRUE(os::write_file_atomic(dir / "a.asm", "first version\r\n"));
    ASSERT_TRUE(os::write_file_atomic(dir / "a.asm", "2"));
    EXPECT_EQ(testenv::read_bytes(dir / "a.asm"), "2");
    EXPECT_FALSE(os::write_file_atomic(dir / "missing" / "a.asm", "x"));
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"a.asm"});
}

TEST(TreeWriter, CommitRenamesAllStagedFiles)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "game.smd", "old tiles");
    os::TreeWriter writer;
    ASSERT_TRUE(writer.stage(dir / "game.smd", "new tiles"));
    ASSERT_TRUE(writer.stage(dir / "metatiles.bin", "new metatiles"));
    // Until the commit, the old files stand.
    EXPECT_EQ(testenv::read_bytes(dir / "game.smd"), "old tiles");
    EXPECT_FALSE(fs::exists(dir / "metatiles.bin"));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(testenv::read_bytes(dir / "game.smd"), "new tiles");
    EXPECT_EQ(testenv::read_bytes(dir / "metatiles.bin"), "new metatiles");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"game.smd", "metatiles.bin"}));
}

TEST(TreeWriter, WithoutCommitOrAfterAFailedStageNothingChanges)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "game.smd", "old tiles");
    const auto before = testenv::hash_tree(dir.path());
    {
        os::TreeWriter writer;
        ASSERT_TRUE(writer.stage(dir / "game.smd", "new tiles"));
    }
    EXPECT_EQ(testenv::hash_tree(dir.path()), before);

    os::TreeWriter writer;
    ASSERT_TRUE(writer.stage(dir / "game.smd", "new tiles"));
    EXPECT_FALSE(writer.stage(dir / "no-such-folder" / "metatiles.bin", "x"));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(testenv::hash_tree(dir.path()), before);
}

TEST(TreeWriter, ARenameFailingHalfWayPutsBackTheFilesRenamedBeforeIt)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "bmenu_map.bin", "old map");
    ASSERT_EQ(::chmod((dir / "bmenu_map.bin").c_str(), 0640), 0);
    // A folder where the third file should go: its temporary file is written, its rename fails.
    fs::create_directory(dir / "b_anim.asm");
    const auto before = testenv::hash_tree(dir.path());
    os::TreeWriter writer;
    ASSERT_TRUE(writer.stage(dir / "bmenu_map.bin", "new map"));
    ASSERT_TRUE(writer.stage(dir / "animdata1.bin", "new frames"));
    ASSERT_TRUE(writer.stage(dir / "b_anim.asm", "new settings"));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(testenv::read_bytes(dir / "bmenu_map.bin"), "old map");
    EXPECT_FALSE(fs::exists(dir / "animdata1.bin"));
    EXPECT_EQ(testenv::hash_tree(dir.path()), before);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"b_anim.asm", "bmenu_map.bin"}));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "bmenu_map.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The two ways of writing a tree file, each turning "old\r\n" into "new\r\n".
using Write = bool (*)(const fs::path&);
const struct {
    const char* name;
    Write write;
} WRITES[] = {
    {"whole file", [](const fs::path& p) { return os::write_file_atomic(p, "new\r\n"); }},
    {"unit writer",
     [](const fs::path& p) {
         os::TreeWriter writer;
         return writer.stage(p, "new\r\n") && writer.commit();
     }},
};

TEST(AtomicFile, EveryWayOfWritingRefusesAReadOnlyFile)
{
    for (const auto& c : WRITES) {
        SCOPED_TRACE(c.name);
        testenv::TempDir dir;
        const fs::path file = dir / "starport_stock.asm";
        testenv::write_bytes(file, "old\r\n");
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        EXPECT_FALSE(c.write(file));
        EXPECT_EQ(testenv::read_bytes(file), "old\r\n");
        EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"starport_stock.asm"});
        // Made writable again, the same write goes through.
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        EXPECT_TRUE(c.write(file));
        EXPECT_EQ(testenv::read_bytes(file), "new\r\n");
    }
}

TEST(AtomicFile, TheNewContentAndThenItsFolderAreSynced)
{
    for (const auto& c : WRITES) {
        SCOPED_TRACE(c.name);
        testenv::TempDir dir;
        const fs::path file = dir / "turret_dmg.asm";
        testenv::write_bytes(file, "old\r\n");
        const fs::path folder = fs::canonical(dir.path());
        g_syncs.clear();
        ASSERT_TRUE(c.write(file));
        const auto content = std::find_if(g_syncs.begin(), g_syncs.end(), [&](const Sync& s) {
            return s.path.parent_path() == folder && s.bytes == "new\r\n";
        });
        ASSERT_NE(content, g_syncs.end()) << "the new bytes were never synced";
        const auto rename =
            std::find_if(content, g_syncs.end(), [&](const Sync& s) { return s.path == folder; });
        EXPECT_NE(rename, g_syncs.end()) << "the folder was not synced after the file";
    }
}

// A user's tree keeps its files' modes: a group-writable source or an executable build script
// is still so after any way of writing it, and a new file gets the usual 0644.
TEST(AtomicFile, EveryWayOfWritingKeepsTheFilesMode)
{
    for (const auto& c : WRITES) {
        for (const mode_t mode : {0664u, 0755u, 0600u}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(mode));
            testenv::TempDir dir;
            const fs::path file = dir / "build.sh";
            testenv::write_bytes(file, "old\r\n");
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            ASSERT_TRUE(c.write(file));
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode);
        }
    }
    testenv::TempDir dir;
    ASSERT_TRUE(os::write_file_atomic(dir / "new.asm", "new\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "new.asm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A tree file that is a symbolic link (a shared palette linked into two trees, say) is written
// through while its target lies within the tree root, the current folder: the link stays a link
// and the temporary file goes beside the target. A link leading out of the tree is refused and
// nothing outside changes.
TEST(AtomicFile, EveryWayOfWritingFollowsOnlyALinkWithinTheTree)
{
    for (const auto& c : WRITES) {
        SCOPED_TRACE(c.name);
        testenv::TempDir root;
        testenv::TempDir outside;
        const fs::path tree = root / "tree";
        fs::create_directories(tree / "gfx" / "shared");
        fs::create_directories(tree / "misc");
        testenv::write_bytes(tree / "gfx" / "shared" / "pal.asm", "old\r\n");
        ASSERT_EQ(::chmod((tree / "gfx" / "shared" / "pal.asm").c_str(), 0664), 0);
        fs::create_symlink("../gfx/shared/pal.asm", tree / "misc" / "pal.asm");
        fs::create_symlink("pal.asm", tree / "misc" / "pal_again.asm"); // a link to the link
        testenv::write_bytes(outside / "secret.asm", "old\r\n");
        fs::create_symlink(outside / "secret.asm", tree / "misc" / "secret.asm");
        testenv::write_bytes(root / "beside.asm", "old\r\n");
        fs::create_symlink("../../beside.asm", tree / "misc" / "beside.asm");
        testenv::CurrentFolder in_tree(tree);

        ASSERT_TRUE(c.write(fs::path("misc") / "pal_again.asm"));
        EXPECT_TRUE(fs::is_symlink(tree / "misc" / "pal_again.asm"));
        EXPECT_TRUE(fs::is_symlink(tree / "misc" / "pal.asm"));
        EXPECT_EQ(testenv::read_bytes(tree / "gfx" / "shared" / "pal.asm"), "new\r\n");
        struct stat st {};
        ASSERT_EQ(::stat((tree / "gfx" / "shared" / "pal.asm").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(names_in(tree / "gfx" / "shared"), std::vector<std::string>{"pal.asm"});

        for (const char* away : {"secret.asm", "beside.asm"}) {
            SCOPED_TRACE(away);
            EXPECT_FALSE(c.write(fs::path("misc") / away));
            EXPECT_TRUE(fs::is_symlink(tree / "misc" / away));
        }
        EXPECT_EQ(testenv::read_bytes(outside / "secret.asm"), "old\r\n");
        EXPECT_EQ(testenv::read_bytes(root / "beside.asm"), "old\r\n");
        EXPECT_EQ(names_in(outside.path()), std::vector<std::string>{"secret.asm"});
        EXPECT_EQ(
            names_in(tree / "misc"),
            (std::vector<std::string>{"beside.asm", "pal.asm", "pal_again.asm", "secret.asm"}));
    }
}

// A folder link on the way counts as a file link does: through one leading out of the tree
// nothing is written, neither the file nor a temporary beside it; through one that stays in the
// tree the file is written where the link leads.
TEST(AtomicFile, EveryWayOfWritingRefusesAFolderLinkLeadingOut)
{
    for (const auto& c : WRITES) {
        SCOPED_TRACE(c.name);
        testenv::TempDir root;
        testenv::TempDir outside;
        const fs::path tree = root / "tree";
        fs::create_directories(tree / "data" / "units");
        testenv::write_bytes(tree / "data" / "units" / "tank.bin", "old\r\n");
        testenv::write_bytes(outside / "tank.bin", "old\r\n");
        fs::create_directory_symlink("data/units", tree / "units");
        fs::create_directory_symlink(outside.path(), tree / "far");
        fs::create_directory_symlink("far", tree / "far_again");
        testenv::CurrentFolder in_tree(tree);

        for (const char* away : {"far/tank.bin", "far_again/tank.bin", "far/../tank.bin"}) {
            SCOPED_TRACE(away);
            EXPECT_FALSE(c.write(away));
        }
        EXPECT_FALSE(c.write(tree / "far" / "tank.bin"));
        EXPECT_EQ(testenv::read_bytes(outside / "tank.bin"), "old\r\n");
        EXPECT_EQ(names_in(outside.path()), std::vector<std::string>{"tank.bin"});
        EXPECT_EQ(names_in(root.path()), std::vector<std::string>{"tree"});

        ASSERT_TRUE(c.write(fs::path("units") / "tank.bin"));
        EXPECT_EQ(testenv::read_bytes(tree / "data" / "units" / "tank.bin"), "new\r\n");
        EXPECT_EQ(names_in(tree / "data" / "units"), std::vector<std::string>{"tank.bin"});
        EXPECT_TRUE(fs::is_symlink(tree / "units"));
    }
}

// A failed unit names the file it could not write, as the caller staged it: a stage that
// failed, or the rename that failed.
TEST(TreeWriter, AFailedCommitNamesTheFileThatFailed)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "regions.asm", "old\r\n");
    fs::create_directory(dir / "region_parts.asm");
    {
        os::TreeWriter writer;
        ASSERT_TRUE(writer.stage(dir / "regions.asm", "new\r\n"));
        ASSERT_TRUE(writer.stage(dir / "region_parts.asm", "new\r\n"));
        EXPECT_FALSE(writer.commit());
        EXPECT_EQ(writer.failed(), dir / "region_parts.asm");
    }
    {
        os::TreeWriter writer;
        ASSERT_TRUE(writer.stage(dir / "regions.asm", "new\r\n"));
        EXPECT_FALSE(writer.stage(dir / "none" / "part01.bin", "x"));
        EXPECT_FALSE(writer.stage(dir / "none" / "part02.bin", "x"));
        EXPECT_FALSE(writer.commit());
        EXPECT_EQ(writer.failed(), dir / "none" / "part01.bin");
    }
    os::TreeWriter writer;
    ASSERT_TRUE(writer.stage(dir / "regions.asm", "new\r\n"));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(writer.failed(), fs::path());
    EXPECT_EQ(testenv::read_bytes(dir / "regions.asm"), "new\r\n");
}
