// ZOQ.ini at start-up: the reading rules on the lines that matter.
#include "buildtree/program_settings.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace buildtree {
namespace {

struct IniCase {
    const char* name;
    std::string file; // bytes of ZOQ.ini
    std::function<void(const ProgramSettings&)> check;
};

void PrintTo(const IniCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadSettings : public ::testing::TestWithParam<IniCase> {};

TEST_P(ReadSettings, Reads)
{
    testenv::TempDir dir;
    testenv::write_bytes(dir / "ZOQ.ini", GetParam().file);
    ProgramSettings s;
    read_program_settings(dir / "ZOQ.ini", s);
    GetParam().check(s);
}

const IniCase INI_CASES[] = {
    {"PathAfterEquals", "[MAIN]\r\nEmulatorPath=/opt/emu/run\r\n",
     [](const ProgramSettings& s) { EXPECT_EQ(s.emulator_path, "/opt/emu/run"); }},
    // Paths may hold "=": the whole text after the first "=" is kept.
    {"ValueKeepsEquals", "[MAIN]\r\nEmulatorPath=/opt/a=b/run\r\n",
     [](const ProgramSettings& s) { EXPECT_EQ(s.emulator_path, "/opt/a=b/run"); }},
    // A key is found as the writer finds it: blanks around it and letter case do not count...
    {"KeysAsTheWriterFindsThem", "[main]\r\n emulatorpath =/opt/emu\r\nGEMSGAME=1\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.emulator_path, "/opt/emu");
         EXPECT_EQ(s.gems_game_setting, "1");
     }},
    // ...and only the MAIN section's lines are settings, however often the section is given.
    {"OnlyMainSectionsHoldSettings",
     "EmulatorPath=/opt/none\r\n[MAIN]\r\nEmulatorPath=/opt/first\r\nGEMSGame=1\r\n"
     "[Other]\r\nGEMSGame=7\r\nGEMSIntro=7\r\n[MAIN]\r\nEmulatorPath=/opt/second\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.emulator_path, "/opt/second");
         EXPECT_EQ(s.gems_game_setting, "1");
         EXPECT_EQ(s.gems_intro_setting, "");
     }},
    {"EmptyAutoConvertIsTwo", "[MAIN]\r\nAutoConvert=\r\n",
     [](const ProgramSettings& s) { EXPECT_EQ(s.auto_convert_setting, "2"); }},
    {"AutoConvertOne", "[MAIN]\r\nAutoConvert=1\r\n",
     [](const ProgramSettings& s) { EXPECT_EQ(s.auto_convert_setting, "1"); }},
    {"DitherZeroStaysOff", "[MAIN]\r\nDither=0\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.dither_setting, "0");
         EXPECT_EQ(s.dither_enabled, 0);
     }},
    {"DitherOneTurnsOn", "[MAIN]\r\nDither=1\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.dither_setting, "1");
         EXPECT_EQ(s.dither_enabled, 1);
     }},
    {"DitherOneThenZeroStaysOn", "[MAIN]\r\nDither=1\r\nDither=0\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.dither_setting, "0");
         EXPECT_EQ(s.dither_enabled, 1);
     }},
    {"HexadecimalNumber", "[MAIN]\r\nMAPSaveFlag=$2\r\n",
     [](const ProgramSettings& s) { EXPECT_EQ(s.map_save_mode, 2); }},
    {"ByteKeepsLowBits", "[MAIN]\r\nSaveAllTyles=300\r\nAltBatFileEnable=-1\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.save_all_tiles, 44);
         EXPECT_EQ(s.alt_bat_enabled, 255);
     }},
    {"NumbersStopAtOtherText", "[MAIN]\r\nWelcomeSound=%101x\r\nDisableMissionChecks= \t7;\r\n",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.welcome_sound_enabled, 5);
         EXPECT_EQ(s.mission_checks_disabled, 7);
     }},
    {"LastOfTwiceWins", "[MAIN]\r\nGEMSGame=1\nGEMSGame=2\n",
     [](const ProgramSettings& s) { EXPECT_EQ(s.gems_game_setting, "2"); }},
    {"AnsiTextBecomesUtf8",
     "[MAIN]\r\nAltBatFileName=\xF1\xE1\xEE\xF0\xEA\xE0.bat\r\nSplashScreen=2",
     [](const ProgramSettings& s) {
         EXPECT_EQ(s.alt_bat_file_name, "сборка.bat");
         EXPECT_EQ(s.splash_screen_setting, "2");
     }},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReadSettings, ::testing::ValuesIn(INI_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSettingsFile, MissingFileGivesMissingValues)
{
    testenv::TempDir dir;
    ProgramSettings s;
    read_program_settings(dir / "ZOQ.ini", s);
    EXPECT_EQ(s.auto_convert_setting, "2");
    EXPECT_EQ(s.splash_screen_setting, "");
    EXPECT_EQ(s.emulator_path, "");
    EXPECT_EQ(s.map_save_mode, 0);
}

} // namespace
} // namespace buildtree
