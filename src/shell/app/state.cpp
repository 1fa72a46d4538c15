// The shell's one state object.
#include "shell/app/state.h"

#include "platform/os/single_instance.h"

#include <memory>

namespace shell {

namespace {

std::unique_ptr<State> g_state = std::make_unique<State>();

// Copied out first: a thread being stopped may still ask for its page's state.
std::vector<PageStateSlot> page_state_slots()
{
    const std::lock_guard lock(g_state->page_states_mutex);
    return g_state->page_states;
}

} // namespace

State& state()
{
    return *g_state;
}

void reset_state()
{
    g_state->splash_thread.stop_and_join();
    g_state->blink_615_thread.stop_and_join();
    g_state->blink_616_thread.stop_and_join();
    g_state->players.stop_threads();
    for (const PageStateSlot& slot : page_state_slots())
        slot.stop_threads(slot.object.get());
    g_state = std::make_unique<State>();
}

void end_page_threads()
{
    for (const PageStateSlot& slot : page_state_slots())
        slot.end_threads(slot.object.get());
}

} // namespace shell
