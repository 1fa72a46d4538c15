// Interface sounds: the numbered bank of decoded sounds, played through one mixer source.
#include "platform/audio/sounds.h"

#include "platform/audio/audio_state.h"

#include <new>

namespace audio {

bool load_sound(int number, const void* data, std::size_t size)
{
    try {
        auto pcm = decode_sound(data, size);
        if (!pcm)
            return false;
        auto shared = std::make_shared<const Pcm>(std::move(*pcm));
        std::lock_guard lock(state().sounds_mutex);
        state().sounds[number] = std::move(shared);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool play_sound(int number, int volume, bool loop)
{
    std::shared_ptr<const Pcm> pcm;
    {
        std::lock_guard lock(state().sounds_mutex);
        auto it = state().sounds.find(number);
        if (it == state().sounds.end())
            return false;
        pcm = it->second;
    }
    state().sound_player->play(number, std::move(pcm), volume, loop);
    add_source(state().sound_player);
    return true;
}

} // namespace audio
