// The shell's one state object.
#include "shell/app/state.h"

#include "platform/os/process_state.h"
#include "platform/os/single_instance.h"

namespace shell {

namespace {

os::ProcessState<State> g_state;

// Copied out first: a thread being stopped may still ask for its page's state.
std::vector<PageStateSlot> page_state_slots()
{
    const std::lock_guard lock(state().page_states_mutex);
    return state().page_states;
}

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
    for (const PageStateSlot& slot : page_state_slots())
        slot.stop_threads(slot.object.get());
    return g_state.reset();
}

void end_page_threads()
{
    for (const PageStateSlot& slot : page_state_slots())
        slot.end_threads(slot.object.get());
}

} // namespace shell
