// build_rom_info.asm: the reading (tabs and blanks removed, comments cut, numbers cut to a byte,
// TEST_HOUSE 6 when absent) and the whole-file rewrite.
#include "buildtree/build_options.h"

#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace buildtree {
namespace {

class BuildOptionsFile : public ::testing::Test {
protected:
    void read(const std::string& text)
    {
        options = BuildOptions();
        tree.write("build_rom_info.asm", text);
        ASSERT_TRUE(read_build_rom_info(options));
    }
    test::TreeCwd tree;
    BuildOptions options;
};

TEST_F(BuildOptionsFile, LinesAreReadAsTheBuilderWritesThem)
{
    const struct {
        const char* text;
        int test_mission;
        int test_house;
        int fix_timer;
        const char* expanded_map;
    } cases[] = {
        {"TEST_MISSION=3;x\r\n", 3, 6, 0, ""},
        {"\tTEST_MISSION\t =\t3\r\n", 3, 6, 0, ""},
        {"TEST_HOUSE  = 2 ; atr\r\nFIX_TIMER = $1\r\n", 0, 2, 1, ""},
        {"TEST_HOUSE = -1\r\nFIX_TIMER = 300\r\n", 0, -1, 44, ""},
        {"EXPANDED_MAP = 1\t; maps\r\nexpanded_map = 0\r\n", 0, 6, 0, "1"},
        {"; EXPANDED_MAP = 1\r\n\r\nFIX_TIMER=%11\r\nFIX_TIMER=%10\r\n", 0, 6, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        read(c.text);
        const BuildOptions& s = options;
        EXPECT_EQ(s.test_mission_option, c.test_mission);
        EXPECT_EQ(s.test_house_option, c.test_house);
        EXPECT_EQ(s.fix_timer_option, c.fix_timer);
        EXPECT_EQ(s.expanded_map_option, c.expanded_map);
    }
    EXPECT_TRUE(ui::headless().shown().empty());
}

TEST_F(BuildOptionsFile, TheFileIsRewrittenWholeAndReadsBackTheSame)
{
    read("EXPANDED_MAP=\r\nEXT_RES = 1\r\nSKIP_INTRO = 2\r\nFIX_HARVESTER = 300\r\nOTHER = 5\r\n");
    ASSERT_TRUE(write_build_rom_info(options));
    const std::string written = tree.read("build_rom_info.asm");
    const std::string utf8 = os::ansi_to_utf8(written);
    EXPECT_EQ(utf8.rfind("EXPANDED_MAP    = \t; 1 = собирать ром с картами 128x128.\r\n"
                         "EXT_RES         = 1\t; 1 = собирать ром с разрешением 480x464.\r\n",
                         0),
              0u);
    EXPECT_NE(utf8.find("\r\n\r\nTEST_HOUSE      = 6 ; выбор дома (0-4). 6 - выбор дома вручную "
                        "в игре.\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(utf8.find("FIX_HARVESTER   = 44 ; "), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 20);
    EXPECT_EQ(written.find("OTHER"), std::string::npos);

    ASSERT_TRUE(read_build_rom_info(options));
    ASSERT_TRUE(write_build_rom_info(options));
    EXPECT_EQ(tree.read("build_rom_info.asm"), written);
}

} // namespace
} // namespace buildtree
