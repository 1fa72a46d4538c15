// Tree text: the lines every reader gets from a file as the game's tools wrote it, and the bytes
// every writer leaves on disk, worked out by hand from the code page (Д=C4 ю=FE н=ED а=E0 in
// Windows-1251) and the CR LF line end.
#include "buildtree/tree_text.h"

#include "buildtree/asm_source.h"
#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace buildtree {
namespace {

namespace fs = std::filesystem;

const std::string DUNE_ANSI = "\xc4\xfe\xed\xe0"; // "Дюна"

mode_t mode_of(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(TreeText, ReadsTheLinesOfAFileAsTheToolsLeaveIt)
{
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // nullopt: no file at misc/text.asm
        const char* tree_path;
        bool read;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF, Cyrillic",
         "; " + DUNE_ANSI + "\r\n\tdc.b 1\r\n",
         "misc\\text.asm",
         true,
         {"; Дюна", "\tdc.b 1"}},
        {"LF only", "a\nb\n", "misc\\text.asm", true, {"a", "b"}},
        {"no final line end", "a\r\nb", "misc\\text.asm", true, {"a", "b"}},
        {"empty lines kept", "a\r\n\r\n\r\n", "misc\\text.asm", true, {"a", "", ""}},
        {"a lone CR is text", "x\ry\r\ntail\r", "misc\\text.asm", true, {"x\ry", "tail\r"}},
        {"empty file", "", "misc\\text.asm", true, {}},
        {"name in another case", "a\r\n", "MISC\\Text.ASM", true, {"a"}},
        {"missing file", std::nullopt, "misc\\text.asm", false, {}},
        {"empty path", "a\r\n", "", false, {}},
        {"a path out of the tree", "a\r\n", "..\\text.asm", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TreeCwd tree;
        if (c.bytes) {
            tree.write("misc/text.asm", *c.bytes);
            testenv::write_bytes(tree.outside() / "text.asm", *c.bytes);
        }
        std::vector<std::string> lines = {"stale"};
        EXPECT_EQ(read_tree_lines(c.tree_path, lines), c.read);
        EXPECT_EQ(lines, c.lines);
        if (c.bytes && c.read) {
            EXPECT_EQ(tree_text_lines(*c.bytes), c.lines);
        }
    }
}

// A lone CR is a character of its line for every reader of tree text, and stays one when a
// writer puts a line end after it.
TEST(TreeText, EveryReaderAndWriterTakesALoneCrAlike)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"\n\r", {"", "\r"}},
        {"\r", {"\r"}},
        {"a\r\r\nb\r", {"a\r", "b\r"}},
        {"x\ry\n\r\n\r\r", {"x\ry", "", "\r\r"}},
        {"a\r\n", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(tree_text_lines(c.bytes), c.lines);
        AsmSource source = AsmSource::from_bytes(c.bytes);
        EXPECT_EQ(source.texts(), c.lines);
        EXPECT_EQ(source.bytes(), c.bytes);
        TreeFile file = TreeFile::from_bytes(c.bytes);
        std::vector<std::string> read;
        while (!file.at_end()) {
            read.push_back(file.read_line());
        }
        EXPECT_EQ(read, c.lines);
        // A line added after the last one gives the old last line a line end.
        source.insert_line(source.size(), "next");
        std::vector<std::string> longer = c.lines;
        longer.push_back("next");
        EXPECT_EQ(AsmSource::from_bytes(source.bytes()).texts(), longer);
        EXPECT_EQ(tree_text_lines(tree_text_bytes(c.lines)), c.lines);
    }
}

// Every writer of tree text ends each line with CR LF in the code page, replaces the file in one
// step that keeps its mode, refuses a read-only file, a path out of the tree and an empty one,
// and writes through a link that stays within the tree.
TEST(TreeText, WritesAFileInOneStepKeepingWhatTheUserSet)
{
    const std::vector<std::string> lines = {"; Дюна", "\tdc.b 1", ""};
    const std::string written = "; " + DUNE_ANSI + "\r\n\tdc.b 1\r\n\r\n";
    struct Case {
        const char* name;
        std::optional<mode_t> old_mode; // nullopt: no file before
        bool linked;                    // misc/text.asm is a link to gfx/shared.asm
        const char* tree_path;
        bool ok;
        mode_t mode_after;
    };
    const Case cases[] = {
        {"a new file", std::nullopt, false, "misc\\text.asm", true, 0644},
        {"replaced, group-writable", 0664, false, "misc\\text.asm", true, 0664},
        {"replaced, private", 0600, false, "misc\\text.asm", true, 0600},
        {"replaced through a link in the tree", 0644, true, "misc\\text.asm", true, 0644},
        {"read-only", 0444, false, "misc\\text.asm", false, 0444},
        {"empty path", 0644, false, "", false, 0644},
        {"a path out of the tree", 0644, false, "..\\text.asm", false, 0644},
    };
    const std::string old_bytes = "old\r\n";
    for (const Case& c : cases) {
        for (const bool as_lines : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (as_lines ? ", lines" : ", bytes"));
            test::TreeCwd tree;
            fs::create_directories(tree / "misc");
            const fs::path file = c.linked ? tree / "gfx/shared.asm" : tree / "misc/text.asm";
            const fs::path outside = tree.outside() / "text.asm";
            if (c.old_mode) {
                tree.write(c.linked ? "gfx/shared.asm" : "misc/text.asm", old_bytes);
                testenv::write_bytes(outside, old_bytes);
                ASSERT_EQ(::chmod(file.c_str(), *c.old_mode), 0);
            }
            if (c.linked) {
                fs::create_symlink("../gfx/shared.asm", tree / "misc/text.asm");
            }
            const bool ok = as_lines ? write_tree_lines(c.tree_path, lines)
                                     : write_tree_bytes(c.tree_path, tree_text_bytes(lines));
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(testenv::read_bytes(file), c.ok ? written : old_bytes);
            EXPECT_EQ(mode_of(file), c.mode_after);
            EXPECT_EQ(fs::is_symlink(tree / "misc/text.asm"), c.linked);
            if (c.old_mode) {
                EXPECT_EQ(testenv::read_bytes(outside), old_bytes);
            }
            // Nothing is left beside the file, nor in the tree root.
            std::vector<std::string> names;
            for (const auto& entry : fs::recursive_directory_iterator(tree.path())) {
                names.push_back(entry.path().lexically_relative(tree.path()).generic_string());
            }
            std::sort(names.begin(), names.end());
            const std::vector<std::string> expected_names =
                c.linked
                    ? std::vector<std::string>{"gfx", "gfx/shared.asm", "misc", "misc/text.asm"}
                : (c.old_mode || c.ok) ? std::vector<std::string>{"misc", "misc/text.asm"}
                                       : std::vector<std::string>{"misc"};
            EXPECT_EQ(names, expected_names);
        }
    }
}

// A folder on the way that is a link counts by where it leads: out of the tree nothing is written
// and the user is told the file's real place lies outside the tree; within the tree the file is
// written where the link leads. Any other failure is still the busy file.
TEST(TreeText, AWriteThroughAFolderLinkGoesOnlyWhereTheLinkStaysInTheTree)
{
    const std::vector<std::string> lines = {"; Дюна"};
    test::TreeCwd tree;
    const fs::path shared = tree.outside() / "shared";
    fs::create_directories(shared);
    testenv::write_bytes(shared / "surfaces.asm", "old\r\n");
    fs::create_directory_symlink(shared, tree / "misc");
    tree.write("data/units/script_id.asm", "old\r\n");
    fs::create_directory_symlink("data/units", tree / "units");
    tree.write("texts/dialogs_hack.asm", "old\r\n");
    ASSERT_EQ(::chmod((tree / "texts/dialogs_hack.asm").c_str(), 0444), 0);

    for (const bool as_lines : {true, false}) {
        SCOPED_TRACE(as_lines ? "lines" : "bytes");
        const auto write = [&](const char* tree_path) {
            return as_lines ? write_tree_lines(tree_path, lines)
                            : write_tree_bytes(tree_path, tree_text_bytes(lines));
        };
        EXPECT_FALSE(write("misc\\surfaces.asm"));
        EXPECT_FALSE(write("misc\\new.asm"));
        EXPECT_EQ(testenv::read_bytes(shared / "surfaces.asm"), "old\r\n");
        EXPECT_FALSE(fs::exists(shared / "new.asm"));
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
        EXPECT_TRUE(write("units\\script_id.asm"));
        EXPECT_EQ(tree.read("data/units/script_id.asm"), "; " + DUNE_ANSI + "\r\n");
        EXPECT_FALSE(write("texts\\dialogs_hack.asm"));
    }
    EXPECT_EQ(unwritten_tree_file_text("surfaces.asm", "misc\\surfaces.asm"),
              "file surfaces.asm is not written: its real place lies outside the build tree (a "
              "link leads out) | файл surfaces.asm не записан: его настоящее место вне дерева "
              "сборки (ссылка ведёт наружу)");
    // A read-only file says so; one held by another program keeps the busy text.
    EXPECT_EQ(unwritten_tree_file_text("dialogs_hack.asm", "texts\\dialogs_hack.asm"),
              "file dialogs_hack.asm is not written: it is read-only | файл dialogs_hack.asm не "
              "записан: он только для чтения");
    EXPECT_EQ(unwritten_tree_file_text("script_id.asm", "units\\script_id.asm"),
              "file script_id.asm is busy for rewrite | файл script_id.asm занят другим "
              "приложением");
}

} // namespace
} // namespace buildtree
