// The application shell's state: the program's folders, the start-up check results, the settings
// of ZOQ.ini and sampleseditor.cfg, and the GEMS banks.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// One band of the sample editor's equaliser.
struct EqBand {
    float centre_frequency = 0.0f;
    float working_centre = 0.0f;
    float bandwidth = 0.0f;
    std::int32_t channel = 0;
};

constexpr std::size_t EQ_BAND_COUNT = 11;

// Bands 1..10 start at these centre frequencies (Hz) before sampleseditor.cfg is read.
constexpr std::array<EqBand, EQ_BAND_COUNT> default_eq_bands()
{
    constexpr float centres[] = {80, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 14700};
    std::array<EqBand, EQ_BAND_COUNT> bands{};
    for (std::size_t i = 0; i < 10; ++i)
        bands[i + 1].centre_frequency = centres[i];
    return bands;
}

struct State {
    // Folders, set once at start-up. Tree files are addressed relative to the current folder.
    std::filesystem::path program_folder;
    std::filesystem::path work_folder;
    std::filesystem::path sox_folder;
    std::filesystem::path gems_database_folder;
    std::filesystem::path ini_path;
    std::int64_t include_asm_size = 0;

    std::uint8_t bass_available = 0;
    std::uint8_t plugins_present = 0;

    // Start-up check: entry 0 = some row failed, entries 1..13 = repair items.
    std::array<std::uint8_t, 14> startup_check_states{};
    std::uint32_t startup_check_mask = 0;
    std::uint8_t repair_failed = 0;
    std::uint8_t rewrite_build_options = 0;

    // ZOQ.ini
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

    // sampleseditor.cfg
    std::uint8_t bass_eq_enabled = 0;
    std::array<std::int32_t, EQ_BAND_COUNT> eq_levels{};
    std::array<EqBand, EQ_BAND_COUNT> eq_bands = default_eq_bands();
    std::uint8_t bass_normalize = 0;
    std::uint8_t sample_import_frequency = 0;
    std::uint8_t sox_normalize = 0;
    std::uint8_t sox_dither = 0;

    // GEMS banks, allocated once and filled by the GEMS compiler.
    std::vector<std::uint8_t> modulation_bank;
    std::vector<std::uint8_t> patch_bank;
    std::vector<std::uint8_t> sample_bank;
    std::vector<std::uint8_t> sequence_bank;
};

// The shell's state.
State& state();

// Back to the start-up values (tests).
void reset_state();

} // namespace shell
