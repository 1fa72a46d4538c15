// How the Sounds page's threads stop.
#include "shell/sounds/sounds_page_state.h"

#include "shell/app/thread_end.h"

namespace shell {

void SoundsPageState::stop_threads()
{
    register_monitor_thread.stop_and_join();
    level_meter_thread.stop_and_join();
    track_thread.stop_and_join();
}

void SoundsPageState::end_threads()
{
    stop_at_end(track_thread, "track player");
}

} // namespace shell
