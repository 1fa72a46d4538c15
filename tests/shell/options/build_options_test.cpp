// build_rom_info.asm: the start-up reading (tabs and blanks removed, comments cut, numbers cut to
// a byte, TEST_HOUSE 6 when absent) and the whole-file rewrite.
#include "platform/os/text_codec.h"
#include "shell/app/state.h"
#include "shell/options/build_options.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class BuildOptions : public ::testing::Test {
protected:
    void read(const std::string& text)
    {
        shell::reset_state();
        tree.write("build_rom_info.asm", text);
        shell::read_build_rom_info();
    }
    testenv::TempTree tree{testenv::TreeStart::EMPTY, shell::reset_state};
};

TEST_F(BuildOptions, LinesAreReadAsTheBuilderWritesThem)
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
        const shell::State& s = shell::state();
        EXPECT_EQ(s.test_mission_option, c.test_mission);
        EXPECT_EQ(s.test_house_option, c.test_house);
        EXPECT_EQ(s.fix_timer_option, c.fix_timer);
        EXPECT_EQ(s.expanded_map_option, c.expanded_map);
    }
    EXPECT_TRUE(ui::headless().shown().empty());
}

// TEST_HOUSE 6 is "the player chooses": the next save must not write 0 (Harkonnen) for it.
TEST_F(BuildOptions, AFileThatCannotBeOpenedIsReportedAndLeavesTheDefaults)
{
    for (const bool folder : {false, true}) {
        if (folder)
            std::filesystem::create_directories(tree / "build_rom_info.asm");
        shell::state().test_house_option = 0;
        ui::headless().clear_shown();
        ui::headless().answer_message(ui::MessageAnswer::OK);
        shell::read_build_rom_info();
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].title, "Error! | Ошибка!");
        EXPECT_EQ(ui::headless().shown()[0].text,
                  "cant find build_rom_info.asm | не могу найти файл build_rom_info.asm");
        EXPECT_EQ(shell::state().test_house_option, 6) << folder;
        EXPECT_EQ(shell::state().fix_timer_option, 0);
    }
}

TEST_F(BuildOptions, TheFileIsRewrittenWholeAndReadsBackTheSame)
{
    read("EXPANDED_MAP=\r\nEXT_RES = 1\r\nSKIP_INTRO = 2\r\nFIX_HARVESTER = 300\r\nOTHER = 5\r\n");
    shell::save_build_rom_info();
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

    shell::read_build_rom_info();
    shell::save_build_rom_info();
    EXPECT_EQ(tree.read("build_rom_info.asm"), written);
}

} // namespace
