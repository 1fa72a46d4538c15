// Sound files and recordings turned into the GEMS DAC's samples: decoding (libsndfile: WAV, FLAC,
// Ogg Vorbis and the rest it reads), the equaliser and normalising of the sample editor's
// settings, resampling to a DAC rate (libsamplerate) and 8-bit unsigned mono PCM; and the sample
// configuration (".sfx") the GEMS compiler reads beside the PCM file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// The most PCM bytes one import or recording may give: the sample configuration's FIRST, the
// length the sample bank plays, has four hexadecimal digits.
constexpr std::size_t SAMPLE_CAPTURE_BLOCK = 0xFFFF;
// The largest file the importer reads (a minute of 48 kHz 16-bit stereo is 11 MB).
constexpr std::size_t SAMPLE_FILE_MAX = 64u << 20;

// The DAC rates in Hz of the rate codes 5..10 of a sample configuration's FLAGS.
constexpr std::array<int, 6> DAC_RATES = {10400, 8700, 7300, 6500, 5800, 5200};
constexpr int DAC_FIRST_RATE_CODE = 5;

// The rate code (5..10) of a DAC rate; 0 for a rate that has none.
int sample_rate_code(int rate);

// The equaliser bands 1..9 of the settings (entry 0 unused), levels 0..30 with 15 = 0 dB.
constexpr int EQ_BANDS = 9;
constexpr int EQ_LEVEL_FLAT = 15;

// How an import treats the sound, from the sample editor's settings.
struct SampleImportSettings {
    bool equalise = false;
    std::array<int, EQ_BANDS + 1> eq_levels{};
    std::array<float, EQ_BANDS + 1> eq_centres{};
    bool normalise_source = false; // peak to full scale before the equaliser
    int rate = DAC_RATES[0];
    bool normalise_result = false; // peak to full scale after the rate change
    bool dither = false;           // when reducing to 8 bits
};

// A sound as mono samples in -1..1 at `rate` Hz.
struct MonoSound {
    int rate = 0;
    std::vector<float> samples;
};

// The file's sound mixed down to mono (no samples for an empty file or one without frames);
// nullopt for bytes no decoder takes or a rate of 0. Stops reading a little past the frames any
// import could use.
std::optional<MonoSound> decode_sound_file(const std::uint8_t* data, std::size_t size);

// An imported sample, or the message that says why there is none.
struct SampleImport {
    std::vector<std::uint8_t> pcm; // 8-bit unsigned, 0x80 silence
    int rate = 0;
    std::string error;
};

// The sound converted by `settings`: equalised, normalised, at the settings' rate, 8-bit. A sound
// that would pass SAMPLE_CAPTURE_BLOCK bytes gives an error and no bytes.
SampleImport convert_sound(const MonoSound& sound, const SampleImportSettings& settings);

// A file's bytes decoded and converted; an error for a damaged, empty or too long sound.
SampleImport import_sound_file(const std::vector<std::uint8_t>& bytes,
                               const SampleImportSettings& settings);

// The text of a sample configuration for a PCM file `raw` of `size` bytes played at `rate` (CR LF
// lines): FLAGS holds the rate code in bits 0-3 and keeps bits 4-7 of `old` (the configuration
// it replaces; 4 when empty); the whole sound is played (no skip, loop or end part).
std::string sample_config_text(std::string_view old, const std::string& raw, std::size_t size,
                               int rate);

// A song's project text (its bytes as they are) with a "sample" line for sample `name` and its
// configuration file added at the end, CR LF; a last line without a line end gets one first.
std::string project_text_with_sample(std::string text, std::string_view name,
                                     std::string_view config_file);

// True when the decoder and the resampler are there and work.
bool sample_import_available();

} // namespace sound
