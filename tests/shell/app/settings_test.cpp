// ZOQ.ini and sampleseditor.cfg at start-up: the reading rules on the lines that matter, and the
// GEMS bank sizes.
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct IniCase {
    const char* name;
    std::string file; // bytes of ZOQ.ini
    std::function<void(const shell::State&)> check;
};

void PrintTo(const IniCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadSettings : public ::testing::TestWithParam<IniCase> {};

TEST_P(ReadSettings, Reads)
{
    shell::reset_state();
    testenv::TempDir dir;
    shelltest::set_folders(dir.path());
    testenv::write_bytes(shell::state().ini_path, GetParam().file);
    shell::read_settings();
    GetParam().check(shell::state());
}

const IniCase INI_CASES[] = {
    {"PathAfterEquals", "[MAIN]\r\nEmulatorPath=/opt/emu/run\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.emulator_path, "/opt/emu/run"); }},
    // Paths may hold "=": the whole text after the first "=" is kept.
    {"ValueKeepsEquals", "EmulatorPath=/opt/a=b/run\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.emulator_path, "/opt/a=b/run"); }},
    {"BlankBeforeEqualsIsAnotherKey", "EmulatorPath =/opt/emu\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.emulator_path, ""); }},
    {"LeadingBlankIsAnotherKey", " EmulatorPath=/opt/emu\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.emulator_path, ""); }},
    {"LetterCaseMatters", "emulatorpath=/opt/emu\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.emulator_path, ""); }},
    {"EmptyAutoConvertIsTwo", "AutoConvert=\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.auto_convert_setting, "2"); }},
    {"AutoConvertOne", "AutoConvert=1\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.auto_convert_setting, "1"); }},
    {"DitherZeroStaysOff", "Dither=0\r\n",
     [](const shell::State& s) {
         EXPECT_EQ(s.dither_setting, "0");
         EXPECT_EQ(s.dither_enabled, 0);
     }},
    {"DitherOneTurnsOn", "Dither=1\r\n",
     [](const shell::State& s) {
         EXPECT_EQ(s.dither_setting, "1");
         EXPECT_EQ(s.dither_enabled, 1);
     }},
    {"DitherOneThenZeroStaysOn", "Dither=1\r\nDither=0\r\n",
     [](const shell::State& s) {
         EXPECT_EQ(s.dither_setting, "0");
         EXPECT_EQ(s.dither_enabled, 1);
     }},
    {"HexadecimalNumber", "MAPSaveFlag=$2\r\n",
     [](const shell::State& s) { EXPECT_EQ(s.map_save_mode, 2); }},
    {"ByteKeepsLowBits", "SaveAllTyles=300\r\nAltBatFileEnable=-1\r\n",
     [](const shell::State& s) {
         EXPECT_EQ(s.save_all_tiles, 44);
         EXPECT_EQ(s.alt_bat_enabled, 255);
     }},
    {"NumbersStopAtOtherText", "WelcomeSound=%101x\r\nDisableMissionChecks= \t7;\r\n",
     [](const shell::State& s) {
         EXPECT_EQ(s.welcome_sound_enabled, 5);
         EXPECT_EQ(s.mission_checks_disabled, 7);
     }},
    {"LastOfTwiceWins", "GEMSGame=1\nGEMSGame=2\n",
     [](const shell::State& s) { EXPECT_EQ(s.gems_game_setting, "2"); }},
    {"AnsiTextBecomesUtf8", "AltBatFileName=\xF1\xE1\xEE\xF0\xEA\xE0.bat\r\nSplashScreen=2",
     [](const shell::State& s) {
         EXPECT_EQ(s.alt_bat_file_name, "сборка.bat");
         EXPECT_EQ(s.splash_screen_setting, "2");
     }},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReadSettings, ::testing::ValuesIn(INI_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSettingsFile, MissingFileGivesMissingValues)
{
    shell::reset_state();
    testenv::TempDir dir;
    shelltest::set_folders(dir.path());
    shell::read_settings();
    const shell::State& s = shell::state();
    EXPECT_EQ(s.auto_convert_setting, "2");
    EXPECT_EQ(s.splash_screen_setting, "");
    EXPECT_EQ(s.emulator_path, "");
    EXPECT_EQ(s.map_save_mode, 0);
}

// What a page writes through its key is what the next start reads, next to the user's own lines.
TEST(WriteSetting, EveryKeyReadsBackAtTheNextStart)
{
    shell::reset_state();
    testenv::TempDir dir;
    shelltest::set_folders(dir.path());
    testenv::write_bytes(shell::state().ini_path, "[MAIN]\r\nDither=1\r\nSaveAllTyles=1\r\n");
    struct Case {
        shell::SettingKey key;
        const char* value;
    };
    static const Case CASES[] = {
        {shell::SETTING_EMULATOR_PATH, "/opt/эмулятор=2/run"},
        {shell::SETTING_SPLASH_SCREEN, "2"},
        {shell::SETTING_GEMS_GAME, "1"},
        {shell::SETTING_GEMS_INTRO, "2"},
        {shell::SETTING_AUTO_CONVERT, "1"},
        {shell::SETTING_NO_MESSAGE_82, "1"},
        {shell::SETTING_DITHER, "0"},
        {shell::SETTING_WELCOME_SOUND, "1"},
        {shell::SETTING_ALT_BAT_FILE_NAME, "/home/u/сборка.bat"},
        {shell::SETTING_ALT_BAT_ENABLE, "1"},
        {shell::SETTING_DISABLE_MISSION_CHECKS, "1"},
        {shell::SETTING_MAP_SAVE_FLAG, "2"},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(shell::write_setting(c.key, c.value), 1) << c.key.name;
    }
    shell::reset_state();
    shelltest::set_folders(dir.path());
    shell::read_settings();
    const shell::State& s = shell::state();
    EXPECT_EQ(s.emulator_path, "/opt/эмулятор=2/run");
    EXPECT_EQ(s.splash_screen_setting, "2");
    EXPECT_EQ(s.gems_game_setting, "1");
    EXPECT_EQ(s.gems_intro_setting, "2");
    EXPECT_EQ(s.auto_convert_setting, "1");
    EXPECT_EQ(s.no_message_82_setting, "1");
    EXPECT_EQ(s.dither_setting, "0");
    EXPECT_EQ(s.dither_enabled, 0); // its line was replaced, not followed by a second one
    EXPECT_EQ(s.save_all_tiles, 1); // a line no page writes stays
    EXPECT_EQ(s.welcome_sound_enabled, 1);
    EXPECT_EQ(s.alt_bat_file_name, "/home/u/сборка.bat");
    EXPECT_EQ(s.alt_bat_enabled, 1);
    EXPECT_EQ(s.mission_checks_disabled, 1);
    EXPECT_EQ(s.map_save_mode, 2);
}

TEST(SamplesEditorCfg, MissingFileSetsLevelsToZeroDecibels)
{
    testenv::TempTree dir{testenv::TreeStart::EMPTY, shell::reset_state};
    shell::read_samples_editor_cfg();
    const shell::State& s = shell::state();
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(s.eq_levels[i], 15) << i;
        EXPECT_EQ(s.eq_bands[i].working_centre, s.eq_bands[i].centre_frequency) << i;
        EXPECT_EQ(s.eq_bands[i].bandwidth, 1.0f) << i;
        EXPECT_EQ(s.eq_bands[i].channel, -1) << i;
    }
    EXPECT_EQ(s.eq_levels[10], 0);
    EXPECT_EQ(s.eq_bands[1].centre_frequency, 80.0f);
    EXPECT_EQ(s.eq_bands[10].centre_frequency, 14700.0f);
}

TEST(SamplesEditorCfg, ReadsKeysAndLeavesMissingOnes)
{
    testenv::TempTree dir{testenv::TreeStart::EMPTY, shell::reset_state};
    testenv::write_bytes(dir / "sampleseditor.cfg",
                         "BASSEQ=1\r\n; a comment line\r\n\tBASSEQ01 = 12 ; low\r\nBASSEQ02=$10\r\n"
                         "BASSEQ05FR=2500.5\r\nBASSEQ09FR=15000\r\nBASSNORM=1\r\nSEIMPFREQ=3\r\n"
                         "SOXNORM=1\r\nSOXDITH=257\r\nBASSEQ10=9\r\nbasseq04=9\r\n\r\n");
    shell::read_samples_editor_cfg();
    const shell::State& s = shell::state();
    EXPECT_EQ(s.bass_eq_enabled, 1);
    EXPECT_EQ(s.eq_levels[1], 12);
    EXPECT_EQ(s.eq_levels[2], 16);
    // Keys that are not in the file leave their level at 0 although the file exists.
    EXPECT_EQ(s.eq_levels[3], 0);
    EXPECT_EQ(s.eq_levels[4], 0);
    EXPECT_EQ(s.eq_levels[10], 0);
    EXPECT_FLOAT_EQ(s.eq_bands[5].centre_frequency, 2500.5f);
    EXPECT_FLOAT_EQ(s.eq_bands[5].working_centre, 2500.5f);
    EXPECT_FLOAT_EQ(s.eq_bands[9].working_centre, 15000.0f);
    EXPECT_FLOAT_EQ(s.eq_bands[3].working_centre, 310.0f);
    EXPECT_EQ(s.bass_normalize, 1);
    EXPECT_EQ(s.sample_import_frequency, 3);
    EXPECT_EQ(s.sox_normalize, 1);
    EXPECT_EQ(s.sox_dither, 1);
}

TEST(GemsBanks, AllocatedZeroedAtTheirSizes)
{
    shell::reset_state();
    ASSERT_TRUE(shell::allocate_gems_banks());
    const shell::State& s = shell::state();
    EXPECT_EQ(s.modulation_bank.size(), 2048u);
    EXPECT_EQ(s.patch_bank.size(), 10240u);
    EXPECT_EQ(s.sample_bank.size(), 6226965u);
    EXPECT_EQ(s.sequence_bank.size(), 5000000u);
    EXPECT_EQ(s.sample_bank.back(), 0);
}

} // namespace
