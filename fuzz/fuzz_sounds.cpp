// Fuzz target: WAV and Ogg sounds decoded from the input's bytes.
#include "platform/audio/sound_player.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    audio::decode_sound(data, size);
    audio::decode_wav(data, size);
    audio::decode_ogg(data, size);
    return 0;
}
