// The build-tree layer's state.
#include "buildtree/state.h"

namespace buildtree {

namespace {
State g_state;
} // namespace

State& state()
{
    return g_state;
}

void reset_state()
{
    g_state = State{};
}

} // namespace buildtree
