// Decoded interface sounds and the mixer source that plays them: any number of voices at once,
// each with its own volume, once or looping.
#pragma once

#include "platform/audio/mixer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace audio {

// A decoded sound: interleaved 16-bit stereo at 44,100 Hz.
struct Pcm {
    std::vector<std::int16_t> stereo;
    std::size_t frames() const { return stereo.size() / 2; }
};

// Decodes an Ogg Vorbis or RIFF WAV file held in memory (PCM 8/16/24/32-bit or 32-bit float,
// any channel count and rate) to 44,100 Hz stereo. Returns nothing when it cannot be decoded.
std::optional<Pcm> decode_sound(const void* data, std::size_t size);

// Decodes an Ogg Vorbis file held in memory; nothing when it is not one.
std::optional<Pcm> decode_ogg(const void* data, std::size_t size);

// Decodes a RIFF WAV file held in memory; nothing when it is not one.
std::optional<Pcm> decode_wav(const void* data, std::size_t size);

// Turns interleaved samples of `channels` channels at `rate` Hz into 44,100 Hz stereo (the first
// two channels; mono goes to both sides), with linear interpolation.
Pcm to_output_format(const std::vector<float>& samples, int channels, long rate);

class SoundPlayer : public Source {
public:
    // Starts a voice; `volume` 0..100.
    void play(int number, std::shared_ptr<const Pcm> pcm, int volume, bool loop);
    void stop_all();
    // Voices still playing (finished single plays are dropped as they end).
    std::size_t voice_count() const;

    void render(std::int32_t* stereo, std::size_t frames) override;

private:
    struct Voice {
        int number;
        std::shared_ptr<const Pcm> pcm;
        std::size_t position;
        int gain;
        bool loop;
    };
    // Returns false once the voice has ended.
    static bool render_voice(Voice& voice, std::int32_t* stereo, std::size_t frames);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
};

} // namespace audio
