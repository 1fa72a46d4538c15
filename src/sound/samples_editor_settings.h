// The Samples Editor's settings file, sampleseditor.cfg of the working folder: the equaliser's
// levels and centre frequencies and the conversion switches of a sample import.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

inline constexpr std::string_view SAMPLES_EDITOR_CFG_FILE = "sampleseditor.cfg";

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

struct SamplesEditorSettings {
    std::uint8_t bass_eq_enabled = 0;
    std::array<std::int32_t, EQ_BAND_COUNT> eq_levels{};
    std::array<EqBand, EQ_BAND_COUNT> eq_bands = default_eq_bands();
    std::uint8_t bass_normalize = 0;
    std::uint8_t sample_import_frequency = 0;
    std::uint8_t sox_normalize = 0;
    std::uint8_t sox_dither = 0;
};

// Reads the file at `path` into the settings and readies the bands' working values. A missing
// file sets equaliser levels 1..9 to 15 (0 dB).
void read_samples_editor_cfg(const std::filesystem::path& path, SamplesEditorSettings& settings);

// A centre frequency as the file and the editor's fields show it ("%g").
std::string eq_frequency_text(float hz);

// The lines of the file for the settings, as its reader reads them.
std::vector<std::string> samples_editor_cfg_lines(const SamplesEditorSettings& settings);

// Writes the file at a tree path as tree text (buildtree::write_tree_lines); false when it cannot.
bool write_samples_editor_cfg(std::string_view tree_path, const SamplesEditorSettings& settings);

} // namespace sound
