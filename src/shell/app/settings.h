// The program's settings at start-up: ZOQ.ini, the sample editor's sampleseditor.cfg and the
// memory of the four GEMS banks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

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

// Writes `value` under `key` into ZOQ.ini (`state().ini_path`). Returns 1 when written, 0 on
// failure.
int write_setting(SettingKey key, const std::string& value);

constexpr std::size_t MODULATION_BANK_SIZE = 2048;
constexpr std::size_t PATCH_BANK_SIZE = 10240;
constexpr std::size_t SAMPLE_BANK_SIZE = 6226965;
constexpr std::size_t SEQUENCE_BANK_SIZE = 5000000;

// Reads `state().ini_path` into the settings fields. A missing file is not reported: every key
// keeps its missing value.
void read_settings();

// Reads sampleseditor.cfg of the current folder into the equaliser and conversion settings. A
// missing file sets equaliser levels 1..9 to 15 (0 dB).
void read_samples_editor_cfg();

// Allocates the four GEMS banks, zeroed. On failure shows the allocation box and returns false
// (the caller ends the program).
bool allocate_gems_banks();

} // namespace shell
