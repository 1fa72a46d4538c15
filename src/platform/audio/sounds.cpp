// Interface sounds (placeholder until the decoder and mixer are in place).
#include "platform/audio/sounds.h"

namespace audio {

bool load_sound(int, const void*, std::size_t) { return false; }
bool play_sound(int, int, bool) { return false; }
void stop_sound(int) {}

} // namespace audio
