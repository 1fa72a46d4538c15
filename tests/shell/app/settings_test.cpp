// ZOQ.ini written by the pages and read at the next start, and the GEMS bank sizes.
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// What a page writes through its key is what the next start reads, next to the user's own lines.
TEST(WriteSetting, EveryKeyReadsBackAtTheNextStart)
{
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
    shelltest::reset_every_state();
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

TEST(GemsBanks, AllocatedZeroedAtTheirSizes)
{
    ASSERT_TRUE(shell::allocate_gems_banks());
    const shell::State& s = shell::state();
    EXPECT_EQ(s.players.gems_banks().modulation.size(), 2048u);
    EXPECT_EQ(s.players.gems_banks().patch.size(), 10240u);
    EXPECT_EQ(s.players.gems_banks().sample.size(), 6226965u);
    EXPECT_EQ(s.players.gems_banks().sequence.size(), 5000000u);
    EXPECT_EQ(s.players.gems_banks().sample.back(), 0);
}

} // namespace
