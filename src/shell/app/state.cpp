// The shell's one state object.
#include "shell/app/state.h"

#include "platform/os/single_instance.h"

#include <memory>

namespace shell {

namespace {
std::unique_ptr<State> g_state = std::make_unique<State>();
}

State& state()
{
    return *g_state;
}

void reset_state()
{
    g_state->splash_thread.stop_and_join();
    g_state->blink_615_thread.stop_and_join();
    g_state->blink_616_thread.stop_and_join();
    g_state->register_monitor_thread.stop_and_join();
    g_state->level_meter_thread.stop_and_join();
    g_state->track_stop_requested = 1;
    g_state->credits_stop_requested = 1;
    g_state->credits_phase = 2;
    g_state->track_thread.stop_and_join();
    g_state->credits_thread.stop_and_join();
    g_state = std::make_unique<State>();
}

} // namespace shell
