// Ini values, the Documents folder and the recursive file listing.
#include "buildtree/ini_values.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace buildtree;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> listed(const fs::path& folder, const std::string& suffix, int dir_number,
                                const std::string& prefix)
{
    std::vector<std::string> rows;
    list_files_recursive(
        folder, suffix, [&](const std::string& r) { rows.push_back(r); }, dir_number, prefix);
    std::sort(rows.begin(), rows.end());
    return rows;
}
} // namespace

TEST(IniValues, ReadKeyByKey)
{
    testenv::TempDir dir;
    const fs::path ini = dir / "ZOQ.ini";
    EXPECT_EQ(read_ini_string(ini, "Anim", "Speed"), "");
    testenv::write_bytes(
        ini, "[MAIN]\r\nMAPSaveFlag=1\r\n[Anim]\r\nSpeed=" + std::string(600, '7') + "\r\n");
    EXPECT_EQ(read_ini_string(ini, "main", "mapsaveflag"), "1");
    EXPECT_EQ(read_ini_string(ini, "ANIM", "Speed"), std::string(511, '7'));
    EXPECT_EQ(read_ini_string(ini, "Anim", "Missing"), "");
}

TEST(SpecialFolder, DocumentsEndsInOneSeparator)
{
    const fs::path dirs = testenv::test_home() / ".config" / "user-dirs.dirs";
    EXPECT_EQ(get_special_folder_path(CSIDL_PERSONAL),
              (testenv::test_home() / "Documents").string() + "/");
    testenv::write_bytes(dirs, "XDG_DOCUMENTS_DIR=\"/\"\n");
    EXPECT_EQ(get_special_folder_path(CSIDL_PERSONAL), "/");
    fs::remove(dirs);
    EXPECT_EQ(get_special_folder_path(0x1A), "");
}

TEST(ListFiles, SuffixIsCaseSensitiveAndRowsAreRelative)
{
    testenv::TempDir dir;
    for (const char* f :
         {"a.cfg", "sub/b.cfg", "sub/deeper/e.cfg", "c.CFG", "d.cfg.bak", "f.txt"}) {
        testenv::write_bytes(dir / f, "x");
    }
    fs::create_directories(dir / "empty");
    EXPECT_EQ(listed(dir.path(), ".cfg", 0, ""),
              (std::vector<std::string>{"a.cfg", "sub\\b.cfg", "sub\\deeper\\e.cfg"}));
    EXPECT_EQ(listed(dir / "sub", "", 0, "song"),
              (std::vector<std::string>{"song\\b.cfg", "song\\deeper\\e.cfg"}));
    EXPECT_TRUE(listed(dir / "missing", "", 0, "").empty());

    // No sink: the folder is walked but nothing is listed, and nothing breaks.
    list_files_recursive(dir.path(), ".cfg", RowSink(), 0, "");
}

TEST(ListFiles, DepthStopsAtTheLastDirectoryNumberAndLinksAreNotFollowed)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "top.cfg", "x");
    testenv::write_bytes(dir / "one/mid.cfg", "x");
    testenv::write_bytes(dir / "one/two/low.cfg", "x");
    fs::create_directory_symlink(dir.path(), dir / "one" / "loop");
    EXPECT_EQ(listed(dir.path(), ".cfg", 254, ""),
              (std::vector<std::string>{"one\\mid.cfg", "top.cfg"}));
    EXPECT_EQ(listed(dir.path(), ".cfg", 255, ""), (std::vector<std::string>{"top.cfg"}));
    EXPECT_EQ(listed(dir.path(), ".cfg", 0, ""),
              (std::vector<std::string>{"one\\mid.cfg", "one\\two\\low.cfg", "top.cfg"}));
}
