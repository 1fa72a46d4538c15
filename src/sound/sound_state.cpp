// The sound pages' shared state, and the test melody's, reset with it.
#include "sound/sound_state.h"

#include "platform/os/process_state.h"
#include "sound/fm_test_melody.h"

namespace sound {

namespace {

os::ProcessState<State>& held_state()
{
    static os::ProcessState<State> held;
    return held;
}

os::ProcessState<TestMelody>& held_melody()
{
    static os::ProcessState<TestMelody> held;
    return held;
}

} // namespace

State& state()
{
    return held_state().get();
}

TestMelody& test_melody()
{
    return held_melody().get();
}

bool reset_state()
{
    const bool state_made = held_state().reset();
    return held_melody().reset() && state_made;
}

} // namespace sound
