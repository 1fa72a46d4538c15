// The About page's own state: the thread of the credits roll.
#pragma once

#include "shell/app/page_state.h"
#include "shell/app/worker.h"

namespace shell {

struct AboutPageState {
    Worker credits_thread;

    void stop_threads() { credits_thread.stop_and_join(); }
    void end_threads();
};

inline AboutPageState& about_page_state()
{
    return page_state<AboutPageState>();
}

} // namespace shell
