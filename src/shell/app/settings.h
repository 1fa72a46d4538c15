// The program's settings at start-up: ZOQ.ini and the memory of the four GEMS banks.
#pragma once

#include "buildtree/program_settings.h"

#include <cstddef>
#include <string>

namespace shell {

// The keys of ZOQ.ini, under the names the pages write them by.
using buildtree::SETTING_ALT_BAT_ENABLE;
using buildtree::SETTING_ALT_BAT_FILE_NAME;
using buildtree::SETTING_AUTO_CONVERT;
using buildtree::SETTING_DISABLE_MISSION_CHECKS;
using buildtree::SETTING_DITHER;
using buildtree::SETTING_EMULATOR_PATH;
using buildtree::SETTING_GEMS_GAME;
using buildtree::SETTING_GEMS_INTRO;
using buildtree::SETTING_MAP_SAVE_FLAG;
using buildtree::SETTING_MUSIC_LIST_ADDRESS;
using buildtree::SETTING_NO_MESSAGE_82;
using buildtree::SETTING_SAVE_ALL_TILES;
using buildtree::SETTING_SPLASH_SCREEN;
using buildtree::SETTING_WELCOME_SOUND;
using buildtree::SettingKey;

// Writes `value` under `key` into ZOQ.ini (`state().ini_path`). Returns 1 when written, 0 on
// failure (a value holding characters the file's code page lacks is never written).
int write_setting(SettingKey key, const std::string& value);

// Whether ZOQ.ini can keep the path as it is; false after a box naming the characters its code
// page lacks, for the page to keep the setting it had.
bool setting_path_fits(const std::string& path);

constexpr std::size_t MODULATION_BANK_SIZE = 2048;
constexpr std::size_t PATCH_BANK_SIZE = 10240;
constexpr std::size_t SAMPLE_BANK_SIZE = 6226965;
constexpr std::size_t SEQUENCE_BANK_SIZE = 5000000;

// Reads `state().ini_path` into the settings fields. A missing file is not reported: every key
// keeps its missing value.
void read_settings();

// Allocates the four GEMS banks, zeroed. On failure shows the allocation box and returns false
// (the caller ends the program).
bool allocate_gems_banks();

} // namespace shell
