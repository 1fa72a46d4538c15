// Open tree files: ANSI lines in and out, byte access past the end, atomic commit, tree paths.
#include "buildtree/tree_file.h"

#include "platform/os/text_codec.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace buildtree {
namespace {

std::vector<std::string> all_lines(TreeFile& file)
{
    std::vector<std::string> lines;
    while (!file.at_end()) {
        lines.push_back(file.read_line());
    }
    return lines;
}

TEST(TreeFileLines, RemoveCrLfOrLfAndDecodeTheCodePage)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"x\ry\r\n", {"x\ry"}}, // a lone CR is text
        {"tail\r", {"tail\r"}}, // so is one at the very end
        {"\xcf\xf0\xe8\xe2\xe5\xf2\r\n", {"Привет"}},
        {"\x98\r\n", {"\xef\xa2\x98"}}, // the unmapped byte keeps its private character
    };
    for (const Case& c : cases) {
        TreeFile file = TreeFile::from_bytes(c.bytes);
        EXPECT_EQ(all_lines(file), c.lines);
        EXPECT_EQ(file.read_line(), "");
    }
}

TEST(TreeFileLines, WrittenLinesReadBackAndKeepEveryByte)
{
    test::TreeCwd tree;
    std::string every_byte;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') {
            every_byte += static_cast<char>(b);
        }
    }
    TreeFile out;
    out.create("texts/out.asm");
    std::filesystem::create_directories("texts");
    const std::vector<std::string> lines = {"Текст", "", "\tdc.b 'A',0",
                                            os::ansi_to_utf8(every_byte)};
    for (const std::string& line : lines) {
        out.write_line(line);
    }
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(testenv::read_bytes("texts/out.asm"),
              "\xd2\xe5\xea\xf1\xf2\r\n\r\n\tdc.b 'A',0\r\n" + every_byte + "\r\n");

    TreeFile in;
    ASSERT_TRUE(in.open("texts/out.asm"));
    EXPECT_EQ(all_lines(in), lines);
}

TEST(TreeFileBytes, ReadPastTheEndGivesNothingAndWritesPadWithZeros)
{
    TreeFile file = TreeFile::from_bytes("\x01\x02");
    EXPECT_EQ(file.read_byte(), 1);
    EXPECT_EQ(file.read_byte(), 2);
    EXPECT_EQ(file.read_byte(), -1);
    file.seek(4);
    file.write_byte(0xAB);
    EXPECT_EQ(file.bytes(), std::string("\x01\x02\x00\x00\xab", 5));
    file.seek(1);
    file.write_bytes("xyz");
    EXPECT_EQ(file.bytes(), std::string("\x01xyz\xab", 5));
    EXPECT_EQ(file.position(), 4);
    char buffer[8] = {};
    EXPECT_EQ(file.read_bytes(buffer, sizeof buffer), 1u);
    EXPECT_EQ(buffer[0], '\xab');

    TreeFile closed;
    closed.write_byte(1);
    EXPECT_EQ(closed.read_byte(), -1);
    EXPECT_EQ(closed.size(), 0);
    EXPECT_FALSE(closed.commit());
}

TEST(TreeFileOpen, RefusesMissingFilesAndFolders)
{
    test::TreeCwd tree;
    std::filesystem::create_directories("folder");
    TreeFile file;
    EXPECT_FALSE(file.open("missing.asm"));
    EXPECT_FALSE(file.open("folder"));
    EXPECT_FALSE(file.is_open());
}

TEST(TreeFileCommit, AFailedCommitLeavesTheOldFile)
{
    test::TreeCwd tree;
    tree.write("a.bin", "old");
    TreeFile file;
    ASSERT_TRUE(file.open("a.bin"));
    file.write_bytes("new");
    // Patching in place goes through the same atomic write.
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(testenv::read_bytes("a.bin"), "new");

    TreeFile elsewhere;
    elsewhere.create("no-such-folder/a.bin");
    elsewhere.write_line("x");
    EXPECT_FALSE(elsewhere.commit());
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
    EXPECT_FALSE(TreeFile::from_bytes("x").commit());
}

TEST(ResolveTreePath, KeepsPathsInsideTheTreeAndMatchesNamesIgnoringCase)
{
    test::TreeCwd tree;
    tree.write("units/units_extras.asm", "x");
    EXPECT_EQ(resolve_tree_path("units\\units_extras.asm"), "units/units_extras.asm");
    EXPECT_EQ(resolve_tree_path("UNITS\\Units_Extras.ASM"), "units/units_extras.asm");
    EXPECT_EQ(resolve_tree_path("gfx/new.smd"), "gfx/new.smd"); // still to be created
    for (const char* refused : {"", "\\etc\\passwd", "/etc/passwd", "C:\\x.bin", "c:x.bin",
                                "..\\x.bin", "gfx\\..\\..\\x.bin", "a/../b"}) {
        EXPECT_TRUE(resolve_tree_path(refused).empty()) << refused;
    }
}

TEST(TreeFileSize, TellsMissingFilesAndFoldersApart)
{
    test::TreeCwd tree;
    tree.write("gfx/a.smd", "1234");
    tree.write("gfx/empty.smd", "");
    EXPECT_EQ(tree_file_size("gfx\\a.smd"), 4);
    EXPECT_EQ(tree_file_size("gfx\\empty.smd"), 0);
    EXPECT_EQ(tree_file_size("gfx\\missing.smd"), -1);
    EXPECT_EQ(tree_file_size("gfx"), -2);
    EXPECT_EQ(tree_file_size("..\\gfx\\a.smd"), -1);
}

} // namespace
} // namespace buildtree
