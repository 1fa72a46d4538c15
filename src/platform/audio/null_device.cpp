// The null device: the mix rendered on demand, for tests and tools.
#include "platform/audio/mixer.h"
#include "platform/audio/output.h"

namespace audio {

std::vector<std::int16_t> NullDevice::pull(std::size_t frames)
{
    std::vector<std::int16_t> out(frames * 2);
    pull(out.data(), frames);
    return out;
}

void NullDevice::pull(std::int16_t* out, std::size_t frames)
{
    mix(out, frames);
}

} // namespace audio
