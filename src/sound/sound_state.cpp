// The sound pages' shared state.
#include "sound/sound_state.h"

namespace sound {

State& state()
{
    static State s;
    return s;
}

void reset_state()
{
    state().playing_sample = 0;
}

} // namespace sound
