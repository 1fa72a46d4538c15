// Decoding, equalising, resampling and 8-bit conversion of imported samples.
#include "sound/sample_import.h"

#include "sound/gems_project.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace sound {

namespace {

constexpr const char* CANT_DECODE =
    "This file is not a sound file that can be read. | Этот файл не является читаемым звуковым "
    "файлом.";
constexpr const char* NO_SOUND = "The file holds no sound. | Файл не содержит звука.";
constexpr const char* CUT_SHORT = "This sound file is damaged: it ends before its sound does. | "
                                  "Этот звуковой файл повреждён: он обрывается раньше звука.";
constexpr const char* TOO_LONG_EN = "The sound is too long: at most ";
constexpr const char* TOO_LONG_RU = "Звук слишком длинный: не более ";

// Frames read at most: the result fits the capture block even at 5,200 Hz only below 13 s, so
// 8M frames (20 s at 384 kHz) is past any file that could be imported.
constexpr sf_count_t MAX_FRAMES = sf_count_t(8) << 20;
// libsamplerate's ratio range.
constexpr double MAX_RATIO = 256.0;

// A file in memory, as libsndfile's virtual I/O reads it.
struct MemoryFile {
    const std::uint8_t* data;
    sf_count_t size;
    sf_count_t at = 0;
};

sf_count_t mem_length(void* user)
{
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t mem_seek(sf_count_t offset, int whence, void* user)
{
    MemoryFile& f = *static_cast<MemoryFile*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = f.at;
    else if (whence == SEEK_END)
        base = f.size;
    const sf_count_t to = base + offset;
    if (to < 0 || to > f.size)
        return -1;
    f.at = to;
    return f.at;
}

sf_count_t mem_read(void* out, sf_count_t count, void* user)
{
    MemoryFile& f = *static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, f.size - f.at);
    if (n > 0)
        std::memcpy(out, f.data + f.at, std::size_t(n));
    f.at += n;
    return n;
}

sf_count_t mem_write(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t mem_tell(void* user)
{
    return static_cast<MemoryFile*>(user)->at;
}

// One band of the equaliser: a peaking filter of one octave around its centre.
class Peaking {
public:
    Peaking(double centre, double gain_db, double rate)
    {
        const double a = std::pow(10.0, gain_db / 40.0);
        const double w0 = 2.0 * std::numbers::pi * centre / rate;
        const double bandwidth = 1.0; // octaves
        const double alpha =
            std::sin(w0) * std::sinh(std::numbers::ln2 / 2.0 * bandwidth * w0 / std::sin(w0));
        const double a0 = 1.0 + alpha / a;
        m_b0 = (1.0 + alpha * a) / a0;
        m_b1 = -2.0 * std::cos(w0) / a0;
        m_b2 = (1.0 - alpha * a) / a0;
        m_a1 = m_b1;
        m_a2 = (1.0 - alpha / a) / a0;
    }

    void run(std::vector<float>& samples)
    {
        for (float& s : samples) {
            const double x = s;
            const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
            m_x2 = m_x1;
            m_x1 = x;
            m_y2 = m_y1;
            m_y1 = y;
            s = float(y);
        }
    }

private:
    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

void equalise(std::vector<float>& samples, int rate, const SampleImportSettings& settings)
{
    for (int band = 1; band <= EQ_BANDS; ++band) {
        const double gain =
            std::clamp(settings.eq_levels[band], 0, 2 * EQ_LEVEL_FLAT) - double(EQ_LEVEL_FLAT);
        const double centre = settings.eq_centres[band];
        // A band at or above the Nyquist frequency has nothing to act on.
        if (gain == 0.0 || !(centre > 0.0) || centre >= 0.45 * rate)
            continue;
        Peaking(centre, gain, rate).run(samples);
    }
}

void normalise(std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    if (peak < 1e-6f)
        return;
    for (float& s : samples)
        s /= peak;
}

std::string too_long(int rate)
{
    // Tenths of a second, cut down, so the length said always fits.
    const std::size_t tenths = SAMPLE_CAPTURE_BLOCK * 10 / std::size_t(rate);
    const std::string seconds = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                                " s (" + std::to_string(SAMPLE_CAPTURE_BLOCK);
    return TOO_LONG_EN + seconds + " bytes) at " + std::to_string(rate) + " Hz. | " + TOO_LONG_RU +
           seconds + " байт) на " + std::to_string(rate) + " Гц.";
}

// Triangular dither of one step, from a small generator of our own so that an import gives the
// same bytes every time.
class Dither {
public:
    float next() { return unit() - unit(); }

private:
    float unit()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return float(m_state >> 8) / float(1u << 24);
    }
    std::uint32_t m_state = 0x2545F491u;
};

std::uint32_t read_size(const std::uint8_t* at, bool big_endian)
{
    return big_endian ? std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 |
                            std::uint32_t(at[2]) << 8 | at[3]
                      : std::uint32_t(at[3]) << 24 | std::uint32_t(at[2]) << 16 |
                            std::uint32_t(at[1]) << 8 | at[0];
}

// True when a WAV (RIFF, RIFX) or AIFF file announces more sound than it holds: its sound chunk
// reaches past the end of the file. The decoder would quietly give the part that is there. A
// size of 0 or 0xFFFFFFFF is a stream's "unknown", not a promise.
bool sound_chunk_cut_short(const std::uint8_t* data, std::size_t size)
{
    if (size < 12)
        return false;
    const std::string_view head(reinterpret_cast<const char*>(data), 4);
    const std::string_view form(reinterpret_cast<const char*>(data) + 8, 4);
    std::string_view sound_chunk;
    bool big_endian = false;
    if ((head == "RIFF" || head == "RIFX") && form == "WAVE") {
        sound_chunk = "data";
        big_endian = head == "RIFX";
    } else if (head == "FORM" && (form == "AIFF" || form == "AIFC")) {
        sound_chunk = "SSND";
        big_endian = true;
    } else {
        return false;
    }
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t length = read_size(data + at + 4, big_endian);
        if (std::string_view(reinterpret_cast<const char*>(data) + at, 4) == sound_chunk)
            return length != 0 && length != 0xFFFFFFFFu && length > size - at - 8;
        at += 8 + std::size_t(length) + (length & 1);
    }
    return false;
}

} // namespace

int sample_rate_code(int rate)
{
    for (std::size_t k = 0; k < DAC_RATES.size(); ++k)
        if (DAC_RATES[k] == rate)
            return DAC_FIRST_RATE_CODE + int(k);
    return 0;
}

std::optional<MonoSound> decode_sound_file(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return MonoSound{};
    if (data == nullptr || size > SAMPLE_FILE_MAX)
        return std::nullopt;
    MemoryFile file{data, sf_count_t(size)};
    SF_VIRTUAL_IO io{mem_length, mem_seek, mem_read, mem_write, mem_tell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (sf == nullptr)
        return std::nullopt;
    MonoSound sound;
    sound.rate = info.samplerate;
    const int channels = info.channels;
    // Above 400 kHz the frame limit would cut a sound that could still fit the block.
    if (channels < 1 || channels > 64 || sound.rate <= 0 || sound.rate > 400000) {
        sf_close(sf);
        return std::nullopt;
    }
    constexpr sf_count_t CHUNK = 4096;
    std::vector<float> buffer(std::size_t(CHUNK * channels));
    sf_count_t total = 0;
    while (total <= MAX_FRAMES) {
        const sf_count_t got = sf_readf_float(sf, buffer.data(), CHUNK);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got; ++i) {
            double sum = 0.0;
            for (int c = 0; c < channels; ++c)
                sum += buffer[std::size_t(i * channels + c)];
            const float mono = float(sum / channels);
            sound.samples.push_back(std::isfinite(mono) ? std::clamp(mono, -1.0f, 1.0f) : 0.0f);
        }
        total += got;
    }
    sf_close(sf);
    return sound;
}

SampleImport convert_sound(const MonoSound& sound, const SampleImportSettings& settings)
{
    SampleImport out;
    const int rate = settings.rate;
    if (sound.samples.empty() || sound.rate <= 0) {
        out.error = NO_SOUND;
        return out;
    }
    const double ratio = double(rate) / sound.rate;
    if (rate <= 0 || ratio > MAX_RATIO || ratio < 1.0 / MAX_RATIO) {
        out.error = CANT_DECODE;
        return out;
    }
    // Refused before the work: the length the rate change will give.
    if (double(sound.samples.size()) * ratio > double(SAMPLE_CAPTURE_BLOCK) + 1.0) {
        out.error = too_long(rate);
        return out;
    }
    std::vector<float> work = sound.samples;
    if (settings.normalise_source)
        normalise(work);
    if (settings.equalise)
        equalise(work, sound.rate, settings);

    std::vector<float> resampled;
    if (sound.rate == rate) {
        resampled = std::move(work);
    } else {
        resampled.resize(std::size_t(std::ceil(double(work.size()) * ratio)) + 16);
        SRC_DATA src{};
        src.data_in = work.data();
        src.input_frames = long(work.size());
        src.data_out = resampled.data();
        src.output_frames = long(resampled.size());
        src.src_ratio = ratio;
        if (src_simple(&src, SRC_SINC_MEDIUM_QUALITY, 1) != 0) {
            out.error = CANT_DECODE;
            return out;
        }
        resampled.resize(std::size_t(src.output_frames_gen));
    }
    if (resampled.size() > SAMPLE_CAPTURE_BLOCK) {
        out.error = too_long(rate);
        return out;
    }
    if (resampled.empty()) {
        out.error = NO_SOUND;
        return out;
    }
    if (settings.normalise_result)
        normalise(resampled);

    Dither dither;
    out.pcm.reserve(resampled.size());
    for (float s : resampled) {
        const float noise = settings.dither ? dither.next() : 0.0f;
        const float level = std::round(std::clamp(s, -1.0f, 1.0f) * 127.0f + noise) + 128.0f;
        out.pcm.push_back(std::uint8_t(std::clamp(level, 0.0f, 255.0f)));
    }
    out.rate = rate;
    return out;
}

SampleImport import_sound_file(const std::vector<std::uint8_t>& bytes,
                               const SampleImportSettings& settings)
{
    if (sound_chunk_cut_short(bytes.data(), bytes.size())) {
        SampleImport out;
        out.error = CUT_SHORT;
        return out;
    }
    const std::optional<MonoSound> sound = decode_sound_file(bytes.data(), bytes.size());
    if (!sound) {
        SampleImport out;
        out.error = CANT_DECODE;
        return out;
    }
    return convert_sound(*sound, settings);
}

std::string sample_config_text(std::string_view old, const std::string& raw, std::size_t size,
                               int rate)
{
    // Bits 4-7 of FLAGS are not the rate's: a replaced sound keeps them; a new one gets the 4
    // the tree's configurations have.
    const int high = old.empty() ? 0x40 : read_gems_sample_config(old).flags & 0xF0;
    const int flags = high | (sample_rate_code(rate) & 0x0F);
    char numbers[96];
    std::snprintf(
        numbers, sizeof numbers,
        "FLAGS =$%02X\r\nSKIP  =$0000\r\nFIRST =$%04X\r\nLOOP  =$0000\r\nEND   =$0000\r\n",
        unsigned(flags), unsigned(size));
    return "RAW '" + raw + "'\r\n" + numbers;
}

std::string project_text_with_sample(std::string text, std::string_view name,
                                     std::string_view config_file)
{
    if (!text.empty() && text.back() != '\n')
        text += "\r\n";
    return text + "sample " + std::string(name) + ",'" + std::string(config_file) + "'\r\n";
}

bool sample_import_available()
{
    // One tenth of a second of a tone through the whole chain.
    MonoSound tone{22050, std::vector<float>(2205)};
    for (std::size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = float(std::sin(double(i) * 0.1));
    const SampleImport result = convert_sound(tone, SampleImportSettings{});
    return sf_version_string() != nullptr && result.error.empty() && !result.pcm.empty();
}

} // namespace sound
