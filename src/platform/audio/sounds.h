// Interface sounds: short Ogg Vorbis or WAV sounds held in memory, played by number through the
// mixer.
#pragma once

#include <cstddef>

namespace audio {

// The carried interface sound of a refused action (a save that cannot start, a click that does
// nothing).
constexpr int REFUSAL_SOUND = 256;

// Decodes an Ogg Vorbis or WAV file held in memory and keeps it under `number` (replacing what was
// there). Returns false when the data cannot be decoded.
bool load_sound(int number, const void* data, std::size_t size);

// Plays sound `number` at a volume of 0..100, once or looping. Returns false when none is loaded.
bool play_sound(int number, int volume = 100, bool loop = false);

} // namespace audio
