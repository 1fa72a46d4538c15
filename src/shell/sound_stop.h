// The sound services the shell's stop sequences call, until the sound layer provides them.
#pragma once

#if __has_include("sound/chip_control.h")
#include "sound/chip_control.h"
#include "sound/sound_state.h"

namespace shell {
inline void silence_sound_chips() { sound::reset_sound_chips(); }
inline void stop_gems_music() { sound::stop_gems_player(); }
inline void clear_playing_sample() { sound::state().playing_sample = 0; }
} // namespace shell
#else
#include "drivers/gems_player.h"

namespace shell {
inline void silence_sound_chips() {}
inline void stop_gems_music() { drivers::gemsplay_stop(); }
inline void clear_playing_sample() {}
} // namespace shell
#endif
