// What each game-layer test starts from: every layer as the program starts.
#include "game/layer_states.h"

namespace testenv {

void reset_every_state()
{
    reset_layer_states();
}

} // namespace testenv
