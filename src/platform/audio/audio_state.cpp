// The audio layer's state.
#include "platform/audio/audio_state.h"

#include "platform/os/process_state.h"

namespace audio {

namespace {
os::ProcessState<State>& held()
{
    static auto* const instance = new os::ProcessState<State>;
    return *instance;
}
} // namespace

State& state()
{
    return held().get();
}

State::State()
{
    mixer.set_timeline(&timeline);
}

bool reset_state()
{
    State& s = state();
    s.output.close();
    s.timeline.cancel();
    s.sound_player->stop_all();
    return held().reset();
}

} // namespace audio
