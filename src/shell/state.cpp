// The shell's one state object.
#include "shell/state.h"

namespace shell {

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

} // namespace shell
