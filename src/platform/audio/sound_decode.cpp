// Decoding of interface sounds held in memory: RIFF WAV by our own reader, Ogg Vorbis through
// libvorbisfile; both end as 44,100 Hz 16-bit stereo.
#include "platform/audio/sound_player.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {

namespace {

std::uint32_t le16(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8);
}

std::uint32_t le32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct WavFormat {
    unsigned tag = 0;
    int channels = 0;
    long rate = 0;
    int bits = 0;
};

constexpr unsigned WAV_PCM = 1;
constexpr unsigned WAV_FLOAT = 3;
constexpr unsigned WAV_EXTENSIBLE = 0xFFFE;

bool read_wav_format(const std::uint8_t* p, std::size_t size, WavFormat& format)
{
    if (size < 16)
        return false;
    format.tag = le16(p);
    format.channels = static_cast<int>(le16(p + 2));
    format.rate = static_cast<long>(le32(p + 4));
    format.bits = static_cast<int>(le16(p + 14));
    // The extensible form names the real format in the first two bytes of its sub-format GUID.
    if (format.tag == WAV_EXTENSIBLE && size >= 26)
        format.tag = le16(p + 24);
    const bool pcm = format.tag == WAV_PCM && (format.bits == 8 || format.bits == 16 ||
                                               format.bits == 24 || format.bits == 32);
    const bool floats = format.tag == WAV_FLOAT && format.bits == 32;
    return (pcm || floats) && format.channels >= 1 && format.channels <= 16 &&
           format.rate >= 1000 && format.rate <= 384000;
}

float wav_sample(const std::uint8_t* p, const WavFormat& format)
{
    switch (format.bits) {
    case 8:
        return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
        return static_cast<std::int16_t>(le16(p)) / 32768.0f;
    case 24:
        return static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) |
                                         (static_cast<std::uint32_t>(p[2]) << 24)) /
               2147483648.0f;
    default:
        if (format.tag == WAV_FLOAT) {
            float f;
            const std::uint32_t bits = le32(p);
            std::memcpy(&f, &bits, sizeof f);
            return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        }
        return static_cast<std::int32_t>(le32(p)) / 2147483648.0f;
    }
}

// Memory reader for libvorbisfile.
struct MemoryFile {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

std::size_t memory_read(void* out, std::size_t item, std::size_t count, void* source)
{
    auto* file = static_cast<MemoryFile*>(source);
    if (item == 0)
        return 0;
    const std::size_t n = std::min(count, (file->size - file->position) / item);
    std::memcpy(out, file->data + file->position, n * item);
    file->position += n * item;
    return n;
}

int memory_seek(void* source, ogg_int64_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(file->position);
    else if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(file->size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file->size))
        return -1;
    file->position = static_cast<std::size_t>(target);
    return 0;
}

long memory_tell(void* source)
{
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

} // namespace

Pcm to_output_format(const std::vector<float>& samples, int channels, long rate)
{
    Pcm pcm;
    if (channels < 1 || rate <= 0)
        return pcm;
    const std::size_t in_frames = samples.size() / static_cast<std::size_t>(channels);
    if (in_frames == 0)
        return pcm;
    const double step = static_cast<double>(rate) / SAMPLE_RATE;
    const auto out_frames = static_cast<std::size_t>((in_frames - 1) / step) + 1;
    pcm.stereo.resize(out_frames * 2);
    const auto side = [&](std::size_t frame, int c) {
        return samples[frame * channels + std::min(c, channels - 1)];
    };
    for (std::size_t f = 0; f < out_frames; ++f) {
        const double at = f * step;
        const auto i = static_cast<std::size_t>(at);
        const std::size_t j = std::min(i + 1, in_frames - 1);
        const float t = static_cast<float>(at - i);
        for (int c = 0; c < 2; ++c) {
            const float v = side(i, c) + (side(j, c) - side(i, c)) * t;
            pcm.stereo[f * 2 + c] = static_cast<std::int16_t>(
                std::lround(std::clamp(v * 32767.0f, -32768.0f, 32767.0f)));
        }
    }
    return pcm;
}

std::optional<Pcm> decode_wav(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (!p || size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavFormat format;
    bool have_format = false;
    std::size_t offset = 12;
    while (offset + 8 <= size) {
        const std::uint8_t* chunk = p + offset;
        const std::size_t available = size - offset - 8;
        const std::size_t length = std::min<std::size_t>(le32(chunk + 4), available);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            have_format = read_wav_format(chunk + 8, length, format);
            if (!have_format)
                return std::nullopt;
        } else if (std::memcmp(chunk, "data", 4) == 0 && have_format) {
            const std::size_t width = static_cast<std::size_t>(format.bits / 8);
            const std::size_t count = length / width / format.channels * format.channels;
            std::vector<float> samples(count);
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = wav_sample(chunk + 8 + i * width, format);
            return to_output_format(samples, format.channels, format.rate);
        }
        // Chunks are padded to an even length; a truncated last chunk ends the walk.
        offset += 8 + length + (length & 1);
    }
    return std::nullopt;
}

std::optional<Pcm> decode_ogg(const void* data, std::size_t size)
{
    if (!data || size < 4 || std::memcmp(data, "OggS", 4) != 0)
        return std::nullopt;
    MemoryFile file{static_cast<const std::uint8_t*>(data), size, 0};
    const ov_callbacks callbacks{memory_read, memory_seek, nullptr, memory_tell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0)
        return std::nullopt;
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        // A chained stream whose later part changes its layout is cut there.
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != channels || now->rate != rate)
            break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    if (channels < 1 || samples.empty())
        return std::nullopt;
    for (float& s : samples)
        s = std::clamp(s, -1.0f, 1.0f);
    return to_output_format(samples, channels, rate);
}

std::optional<Pcm> decode_sound(const void* data, std::size_t size)
{
    if (auto wav = decode_wav(data, size))
        return wav;
    return decode_ogg(data, size);
}

} // namespace audio
