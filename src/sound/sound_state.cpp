// The sound pages' shared state.
#include "sound/sound_state.h"

#include "platform/os/renew.h"
#include "sound/fm_test_melody.h"

namespace sound {

State& state()
{
    static State s;
    return s;
}

void reset_state()
{
    os::renew(state());
    os::renew(test_melody());
}

} // namespace sound
