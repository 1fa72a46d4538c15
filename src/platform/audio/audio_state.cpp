// The audio layer's state.
#include "platform/audio/audio_state.h"

namespace audio {

State& state()
{
    static State* const instance = [] {
        auto* s = new State;
        s->mixer.set_timeline(&s->timeline);
        return s;
    }();
    return *instance;
}

void reset_state()
{
    State& s = state();
    s.output.close();
    s.timeline.cancel();
    s.mixer.clear();
    s.sound_player->stop_all();
    {
        std::lock_guard lock(s.sounds_mutex);
        s.sounds.clear();
    }
    std::lock_guard lock(s.settings_mutex);
    s.output_drivers = {"", "dummy"};
}

} // namespace audio
