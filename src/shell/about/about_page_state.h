// The About page's own state: the credits roll's thread and the cue it takes from the music.
#pragma once

#include "shell/about/credits_window.h"
#include "shell/app/page_state.h"
#include "shell/app/worker.h"

namespace shell {

struct AboutPageState {
    // Before the thread, so that it outlives it.
    CreditsCue cue;
    Worker credits_thread;

    void stop_threads() { credits_thread.stop_and_join(); }
    void end_threads();
};

inline AboutPageState& about_page_state()
{
    return page_state<AboutPageState>();
}

} // namespace shell
