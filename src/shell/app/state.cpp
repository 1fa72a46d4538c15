// The shell's one state object.
#include "shell/app/state.h"

#include "platform/os/process_state.h"
#include "platform/os/single_instance.h"

namespace shell {

namespace {

os::ProcessState<State> g_state;

} // namespace

State& state()
{
    return g_state.get();
}

bool reset_state()
{
    State& s = state();
    s.splash_thread.stop_and_join();
    s.players.stop_threads();
    // The pages go first, joining their threads while everything those threads use is there.
    s.registry = Registry{};
    return g_state.reset();
}

} // namespace shell
