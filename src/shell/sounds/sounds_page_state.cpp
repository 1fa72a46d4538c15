// How the Sounds page's threads stop.
#include "shell/sounds/sounds_page_state.h"

namespace shell {

void SoundsPageState::stop_threads()
{
    register_monitor_thread.stop_and_join();
    level_meter_thread.stop_and_join();
}

} // namespace shell
