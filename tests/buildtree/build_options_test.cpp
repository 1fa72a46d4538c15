// build_rom_info.asm: the reading (equates in every form the assembler takes, comments cut,
// numbers cut to a byte, TEST_HOUSE 6 when absent) and the changes made in place.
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
        {"EXPANDED_MAP\tequ\t1\r\nTEST_MISSION EQU $A ; x\r\n", 10, 6, 0, "1"},
        {"EXPANDED_MAP:\tEqu 1\nFIX_TIMER:=1\nTEST_HOUSE\tequ\t%10", 0, 2, 1, "1"},
        {"* EXPANDED_MAP = 1\r\nDEBUG_MENU = 1\r\nTEST_MISSION = 2", 2, 6, 0, ""},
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

// An option change replaces the operand of its own equate and keeps every other byte: lines the
// program does not know, notation, case, comments, line ends, a missing last line end.
TEST_F(BuildOptionsFile, AChangeEditsOnlyThatEquatesOperand)
{
    const struct {
        const char* text;
        void (*change)(BuildOptions&);
        const char* expected;
    } cases[] = {
        {"EXPANDED_MAP\tequ\t1\nDEBUG_MENU = 1\nTEST_MISSION    = 0 ; старт\nFIX_TIMER = $1",
         [](BuildOptions& o) { o.test_mission_option = 3; },
         "EXPANDED_MAP\tequ\t1\nDEBUG_MENU = 1\nTEST_MISSION    = 3 ; старт\nFIX_TIMER = $1"},
        // No EXT_RES in the file: it gets no line until it is set.
        {"EXPANDED_MAP = 0\r\nSKIP_INTRO EQU 2\r\n",
         [](BuildOptions& o) { o.skip_intro_option = 0; },
         "EXPANDED_MAP = 0\r\nSKIP_INTRO EQU 0\r\n"},
        {"EXPANDED_MAP = 0\r\n", [](BuildOptions& o) { o.ext_res_option = "1"; },
         "EXPANDED_MAP = 0\r\nEXT_RES         = 1\r\n"},
        {"TEST_HOUSE = 6", [](BuildOptions& o) { o.fix_holes_option = 1; },
         "TEST_HOUSE = 6\r\nFIX_HOLES       = 1"},
        // The last of two definitions is the one that counts.
        {"FIX_TIMER = 0\r\nFIX_TIMER = 1\r\n", [](BuildOptions& o) { o.fix_timer_option = 0; },
         "FIX_TIMER = 0\r\nFIX_TIMER = 0\r\n"},
        {"EXPANDED_MAP    = \t; карты\r\nEXT_RES=\r\n",
         [](BuildOptions& o) {
             o.expanded_map_option = "1";
             o.ext_res_option = "0";
         },
         "EXPANDED_MAP    = 1\t; карты\r\nEXT_RES= 0\r\n"},
        {"\tTEST_MISSION\t =\t3\r\n", [](BuildOptions& o) { o.test_mission_option = 9; },
         "\tTEST_MISSION\t =\t9\r\n"},
        // A changed number keeps the notation of the one it replaces.
        {"FIX_TIMER = $01\r\nTEST_MISSION = %0011\r\n",
         [](BuildOptions& o) {
             o.fix_timer_option = 0;
             o.test_mission_option = 5;
         },
         "FIX_TIMER = $00\r\nTEST_MISSION = %0101\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string bytes = os::utf8_to_ansi(c.text);
        read(bytes);
        ASSERT_TRUE(write_build_rom_info(options));
        EXPECT_EQ(tree.read("build_rom_info.asm"), bytes) << "no change";
        c.change(options);
        ASSERT_TRUE(write_build_rom_info(options));
        EXPECT_EQ(os::ansi_to_utf8(tree.read("build_rom_info.asm")), c.expected);
    }
}

TEST_F(BuildOptionsFile, AMissingFileIsWrittenInTheProgramsLayout)
{
    options.skip_intro_option = 2;
    options.test_house_option = 6;
    ASSERT_TRUE(write_build_rom_info(options));
    const std::string written = tree.read("build_rom_info.asm");
    const std::string utf8 = os::ansi_to_utf8(written);
    EXPECT_EQ(utf8.rfind("EXPANDED_MAP    = \t; 1 = собирать ром с картами 128x128.\r\n", 0), 0u);
    EXPECT_NE(utf8.find("\r\n\r\nTEST_HOUSE      = 6 ; выбор дома (0-4). 6 - выбор дома вручную "
                        "в игре.\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(utf8.find("SKIP_INTRO      = 2 ; "), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 20);
}

} // namespace
} // namespace buildtree
