// The voices of the interface sounds.
#include "platform/audio/sound_player.h"

#include <algorithm>

namespace audio {

void SoundPlayer::play(int number, std::shared_ptr<const Pcm> pcm, int volume, bool loop)
{
    if (!pcm || pcm->frames() == 0)
        return;
    // Volume 0..100 as a gain in 1/256.
    const int gain = std::clamp(volume, 0, 100) * 256 / 100;
    std::lock_guard lock(m_mutex);
    m_voices.push_back(Voice{number, std::move(pcm), 0, gain, loop});
}

void SoundPlayer::stop_all()
{
    std::lock_guard lock(m_mutex);
    m_voices.clear();
}

std::size_t SoundPlayer::voice_count() const
{
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

void SoundPlayer::render(std::int32_t* stereo, std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [&](Voice& v) { return !render_voice(v, stereo, frames); });
}

bool SoundPlayer::render_voice(Voice& voice, std::int32_t* stereo, std::size_t frames)
{
    const std::size_t length = voice.pcm->frames();
    const std::int16_t* data = voice.pcm->stereo.data();
    for (std::size_t f = 0; f < frames; ++f) {
        if (voice.position >= length) {
            if (!voice.loop)
                return false;
            voice.position = 0;
        }
        stereo[f * 2] += data[voice.position * 2] * voice.gain / 256;
        stereo[f * 2 + 1] += data[voice.position * 2 + 1] * voice.gain / 256;
        ++voice.position;
    }
    return voice.loop || voice.position < length;
}

} // namespace audio
