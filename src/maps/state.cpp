// The map layer's one state object.
#include "maps/state.h"

#include "platform/os/process_state.h"

namespace maps {

namespace {
os::ProcessState<State> g_state;
}

State& state()
{
    return g_state.get();
}

bool reset_state()
{
    return g_state.reset();
}

} // namespace maps
