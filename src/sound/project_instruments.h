// What the sound editors read of a GEMS song project: its FM and PSG instruments with the patch
// files they import, and its modulations; the 7-byte PSG patch file and the modulation file as
// the editors show and write them.
#pragma once

#include "drivers/gems_banks.h"
#include "sound/fm_patch_fields.h"
#include "sound/track.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sound {

// The FM instruments of the project file `project` (a real path): one per "importraw" line of 39
// bytes in the instrument files its "instrument" lines name, with the line's name, the patch
// file's path and its bytes (type byte FM). Files the project names are taken from its folder by
// plain name only; missing and empty files are passed over.
std::vector<InstrumentRecord> read_project_fm_instruments(const std::filesystem::path& project);

// The same for PSG instruments: "importraw" files of exactly 7 bytes, the noise mode masked to 3
// bits, both levels to 4 bits, a decay rate of 0 taken as 255.
std::vector<InstrumentRecord> read_project_psg_instruments(const std::filesystem::path& project);

// The DAC samples of a project and the DAC instruments that may play them.
struct ProjectSamples {
    // Kind DAC: patch {type, rate code}; `path` the instrument file.
    std::vector<InstrumentRecord> dac_instruments;
    std::vector<SampleRecord> samples;
};

// The rate in Hz of a DAC instrument's rate code: codes 5..10 the DAC rates, others as read.
int dac_instrument_rate(int code);

// The samples the project's "sample" lines configure, each configuration read as the compiler
// reads it (read_gems_sample_config: RAW file above 0 bytes; the rate the player gives FLAGS;
// FIRST size when not 0) and the DAC instruments its instrument files hold ("DAC" lines but code
// 4). Then, walking the code file, each sample gets
// the instrument of the first "patch" line under which a "note s..." line names it.
ProjectSamples read_project_samples(const std::filesystem::path& project);

// The modulations the project's "modulation" lines name, with their files' paths.
std::vector<ModulationRecord> read_project_modulations(const std::filesystem::path& project);

// A PSG patch as its editor shows it: rates 1..32 (32 the fastest, kept in the file as 255),
// levels and the noise mode masked to their register widths, the type as read.
struct PsgPatchValues {
    int type = 2;
    int noise_mode = 0;
    int attack_rate = 31;
    int attack_level = 0;
    int decay_rate = 5;
    int sustain_level = 5;
    int release_rate = 20;

    bool operator==(const PsgPatchValues&) const = default;
};

constexpr int PSG_RATE_MAX = 32;
constexpr std::uint8_t PSG_RATE_FASTEST_BYTE = 255;

// The editor's values of a patch file's bytes; bytes past the end of `bytes` read as 0.
PsgPatchValues psg_patch_values(const std::vector<std::uint8_t>& bytes);

// The seven bytes of a patch file, in file order (type, noise mode, attack rate, sustain level,
// attack level, decay rate, release rate); a rate above 31 is written as 255.
std::array<std::uint8_t, 7> psg_patch_file_bytes(const PsgPatchValues& values);

// Writes the patch file (through a temporary file renamed over it); false when it cannot.
bool write_psg_patch_file(const std::filesystem::path& path, const PsgPatchValues& values);

// The bytes of an FM patch file: the patch as the editor holds it, the operator key mask moved to
// the high nibble of its byte, as the song's patch files have it.
std::vector<std::uint8_t> fm_patch_file_bytes(const FmPatchBytes& patch);

// Writes the FM patch file (through a temporary file renamed over it); false when it cannot.
bool write_fm_patch_file(const std::filesystem::path& path, const FmPatchBytes& patch);

// The bytes of a modulation file: start, then each segment's ticks and change, then the end byte
// 0. Segments of 0 ticks are left out (they would end the file early); ticks are kept in 8 bits.
std::vector<std::uint8_t>
modulation_file_bytes(int start, const std::vector<drivers::GemsModulationSegment>& segments);

// Writes a modulation file (through a temporary file renamed over it); false when it cannot.
bool write_modulation_file(const std::filesystem::path& path, int start,
                           const std::vector<drivers::GemsModulationSegment>& segments);

} // namespace sound
