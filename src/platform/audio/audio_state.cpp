// The audio layer's state.
#include "platform/audio/audio_state.h"

#include "platform/os/renew.h"

namespace audio {

State& state()
{
    static State* const instance = new State;
    return *instance;
}

State::State()
{
    mixer.set_timeline(&timeline);
}

void reset_state()
{
    State& s = state();
    s.output.close();
    s.timeline.cancel();
    s.sound_player->stop_all();
    os::renew(s);
}

} // namespace audio
