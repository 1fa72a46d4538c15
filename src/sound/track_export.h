// The track export: the last "code logs" conversion of a VGM song written as a GEMS project
// (project file, code text, an instrument and a 39-byte FM patch per patch, sample data and
// configuration per sample) over a song of the track list.
#pragma once

#include "sound/vgm_convert.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sound {

// The DAC rate the exported samples are brought to when the GEMS rate codes have none near.
constexpr int TRACK_EXPORT_RESAMPLE_RATE = 10400;

// The rate code text of a recorded rate, and whether the data must be resampled first.
struct DacRateCode {
    const char* code;
    bool resample;
};
DacRateCode dac_rate_code(int rate);

// The sample `data` recorded at `rate` Hz brought to 10,400 Hz the way GEMS projects expect it:
// the smaller neighbour plus the share of the step, first byte and last three 0x80. Never reads
// past the data.
std::vector<std::uint8_t> resample_dac_sample(std::span<const std::uint8_t> data, int rate);

// The 39 bytes of an exported FM patch.
std::vector<std::uint8_t> track_export_patch(const VgmFmPatch& patch, const VgmPatchExtra& extra);

// The code text of the conversion's channels (empty channels left out), LF between lines;
// volume lines measured from each patch's loudest level, sample notes without their rate.
// Empty when no channel holds a line.
std::string build_track_code(const VgmConversion& conversion, int tempo);

// One file of the export, in writing order, with the message of its failure.
struct TrackExportFile {
    std::string name;
    std::string bytes;
    const char* failure;
};

// Every file the export writes for the project named `base`. Empty when there is no code.
std::vector<TrackExportFile> track_export_files(const VgmConversion& conversion,
                                                const std::string& base, int tempo);

// Writes the project into `folder` as one unit: either every file is replaced or none. Returns
// "" on success, else the message to show ("no context for code file", "cant create cfg
// file"...).
std::string export_track(const std::filesystem::path& folder, const std::string& base,
                         const VgmConversion& conversion, int tempo);

} // namespace sound
