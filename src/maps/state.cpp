// The map layer's one state object.
#include "maps/state.h"

namespace maps {

namespace {
State g_state;
}

State& state()
{
    return g_state;
}

void reset_state()
{
    g_state = State{};
}

} // namespace maps
