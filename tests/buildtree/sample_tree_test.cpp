// The committed sample tree: what the generator writes today, readable by the tree readers, and
// laid out as the include.asm loader and the build options reader expect.
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"

#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace buildtree {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> tree_lines(const std::string& name)
{
    TreeFile file;
    EXPECT_TRUE(file.open(testenv::sample_tree() / name)) << name;
    std::vector<std::string> lines;
    while (!file.at_end()) {
        lines.push_back(file.read_line());
    }
    return lines;
}

// The record files named by the first `count` incbin statements from a section label on.
std::vector<std::string> section_files(const AsmSource& source, const std::string& label,
                                       std::size_t count)
{
    std::vector<std::string> files;
    const std::optional<std::size_t> from = source.find_label(label);
    for (std::size_t i = from.value_or(source.size()); i < source.size(); ++i) {
        const std::string name = incbin_file(source.statement(i));
        if (!name.empty() && files.size() < count) {
            files.push_back(name);
        }
    }
    return files;
}

TEST(SampleTree, IsWhatTheGeneratorWrites)
{
    testenv::TempDir out;
    // The tree's own files, then its working folder and plugins from the carried data.
    const std::string tools = (testenv::source_dir() / "tools").string();
    const std::string command = "python3 \"" + tools + "/make_sample_tree.py\" \"" +
                                out.path().string() + "\" >/dev/null && python3 \"" + tools +
                                "/make_workfolder.py\" \"" + out.path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(testenv::hash_tree(out.path()), testenv::hash_tree(testenv::sample_tree()))
        << "run tools/make_sample_tree.py, then tools/make_workfolder.py, and commit sample-tree/";
}

TEST(SampleTree, IncludeAsmPassesTheStartUpCheckAndNamesEveryRecordFile)
{
    const std::string bytes = testenv::read_bytes(testenv::sample_tree() / "include.asm");
    ASSERT_GT(bytes.size(), 0u);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    const AsmSource source = AsmSource::from_bytes(bytes);
    // The start-up check asks for every table on the line after its label.
    for (std::size_t i = 0; i < source.size(); ++i) {
        EXPECT_FALSE(!source.statement(i).label.empty() && source.statement(i).is_data())
            << source.text(i);
    }

    const std::vector<std::string> lines = tree_lines("include.asm");
    const struct {
        const char* label;
        std::size_t count;
        std::int64_t size;
    } sections[] = {{"unit_types", 32, 92}, {"builds_types", 19, 102}};
    {
        testenv::CurrentFolder here(testenv::sample_tree());
        for (const auto& section : sections) {
            const std::vector<std::string> files =
                section_files(source, section.label, section.count);
            ASSERT_EQ(files.size(), section.count) << section.label;
            EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), section.count);
            for (const std::string& file : files) {
                EXPECT_EQ(tree_file_size(file), section.size) << file;
            }
        }
    }
    for (const char* label : {"bmenubuild_ico:", "bmenuunits_ico:", "icons_struc_lg:",
                              "icons_units_lg:", "unit_names_eng:", "unit_names_rus:",
                              "buildings_names_eng:", "buildings_names_rus:", "builds_anim:"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), label), lines.end()) << label;
    }
}

TEST(SampleTree, BuildRomInfoHoldsTheSixteenOptions)
{
    const std::vector<std::string> lines = tree_lines("build_rom_info.asm");
    ASSERT_EQ(lines.size(), 20u);
    std::set<std::string> keys;
    for (const std::string& line : lines) {
        const std::string code = remove_all(remove_all(field_at(line, ";", 1), "\t"), " ");
        if (!code.empty()) {
            keys.insert(field_at(code, "=", 1));
        }
    }
    EXPECT_EQ(keys, (std::set<std::string>{
                        "EXPANDED_MAP", "EXT_RES", "NEW_SOUND_DRV", "TEST_MISSION", "SKIP_INTRO",
                        "INIT_DIFFICULTY", "TEST_HOUSE", "MAP_LOADMODIF", "NEW_MOVE_TYPE",
                        "ADD_ELECTRO", "MIXED_TEAMS", "CUST_PALACE", "CUST_SPLURGEOLA", "FIX_TIMER",
                        "FIX_HOLES", "FIX_HARVESTER"}));
}

} // namespace
} // namespace buildtree
