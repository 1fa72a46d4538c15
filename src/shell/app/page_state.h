// State a page keeps for the whole run. The page declares its type in its own folder; the shell's
// state owns one object of each type, made on first use, so a reset of the state resets it too.
#pragma once

#include "shell/app/state.h"

#include <memory>
#include <mutex>
#include <typeindex>

namespace shell {

template <class PageState> PageState& page_state()
{
    State& s = state();
    const std::lock_guard lock(s.page_states_mutex);
    std::shared_ptr<void>& slot = s.page_states[std::type_index(typeid(PageState))];
    if (!slot)
        slot = std::make_shared<PageState>();
    return *static_cast<PageState*>(slot.get());
}

} // namespace shell
