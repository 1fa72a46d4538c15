// The program's own settings file, ZOQ.ini: the keys of its MAIN section and the values the
// program keeps of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace buildtree {

// A key of ZOQ.ini's MAIN section, spelled here once for the reader and every page that writes it.
struct SettingKey {
    std::string_view name;
};

inline constexpr SettingKey SETTING_EMULATOR_PATH{"EmulatorPath"};
inline constexpr SettingKey SETTING_SPLASH_SCREEN{"SplashScreen"};
inline constexpr SettingKey SETTING_GEMS_GAME{"GEMSGame"};
inline constexpr SettingKey SETTING_GEMS_INTRO{"GEMSIntro"};
inline constexpr SettingKey SETTING_AUTO_CONVERT{"AutoConvert"};
inline constexpr SettingKey SETTING_NO_MESSAGE_82{"NoMessage82"};
inline constexpr SettingKey SETTING_DITHER{"Dither"};
inline constexpr SettingKey SETTING_SAVE_ALL_TILES{"SaveAllTyles"};
inline constexpr SettingKey SETTING_WELCOME_SOUND{"WelcomeSound"};
inline constexpr SettingKey SETTING_ALT_BAT_FILE_NAME{"AltBatFileName"};
inline constexpr SettingKey SETTING_ALT_BAT_ENABLE{"AltBatFileEnable"};
inline constexpr SettingKey SETTING_DISABLE_MISSION_CHECKS{"DisableMissionChecks"};
inline constexpr SettingKey SETTING_MAP_SAVE_FLAG{"MAPSaveFlag"};
// The address of the online music list; empty = the program's own list. Read when it is fetched.
inline constexpr SettingKey SETTING_MUSIC_LIST_ADDRESS{"MusicListAddress"};

struct ProgramSettings {
    std::string emulator_path;
    std::string splash_screen_setting;
    std::string gems_game_setting;
    std::string gems_intro_setting;
    std::string auto_convert_setting;
    std::string no_message_82_setting;
    std::string dither_setting;
    std::uint8_t dither_enabled = 0;
    std::uint8_t save_all_tiles = 0;
    std::int32_t welcome_sound_enabled = 0;
    std::string alt_bat_file_name;
    std::uint8_t alt_bat_enabled = 0;
    std::uint8_t mission_checks_disabled = 0;
    std::uint8_t map_save_mode = 0;
};

// Sets `key` in the MAIN section of the file at `ini_path` (file and section made when missing).
// A key the file gives twice has its last line changed, the one the reader takes. Returns 1 when
// written; 0 when the file cannot be written or the value holds characters its code page lacks
// (os::characters_outside_code_page), nothing written then.
int write_program_setting(const std::filesystem::path& ini_path, SettingKey key,
                          const std::string& value);

// The value of `key` as the reader below takes it; "" when the file or key is missing.
std::string read_program_setting(const std::filesystem::path& ini_path, SettingKey key);

// Reads the file at `ini_path` into the settings: the keys of its MAIN section (of every section
// of that name), each value the whole text after the line's first "=". A missing file is not a
// fault: every key keeps its value; AutoConvert is "2" when the file does not set it. A key given
// twice takes its last value.
void read_program_settings(const std::filesystem::path& ini_path, ProgramSettings& settings);

} // namespace buildtree
