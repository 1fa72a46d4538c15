// State a page keeps for the whole run. The page declares its type in its own folder; the shell's
// state owns one object of each type, made on first use, so a reset of the state resets it too.
// A type whose object owns threads stops them in `stop_threads()` (joined, before a reset) and
// `end_threads()` (the program's end, each within the end's bound).
#pragma once

#include "shell/app/state.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <typeindex>

namespace shell {

template <class PageState> PageState& page_state()
{
    State& s = state();
    const std::lock_guard lock(s.page_states_mutex);
    const std::type_index type(typeid(PageState));
    const auto found =
        std::find_if(s.page_states.begin(), s.page_states.end(),
                     [&type](const PageStateSlot& slot) { return slot.type == type; });
    if (found != s.page_states.end())
        return *static_cast<PageState*>(found->object.get());
    PageStateSlot& slot =
        s.page_states.emplace_back(PageStateSlot{type, std::make_shared<PageState>()});
    slot.stop_threads = []([[maybe_unused]] void* object) {
        if constexpr (requires(PageState & page) { page.stop_threads(); })
            static_cast<PageState*>(object)->stop_threads();
    };
    slot.end_threads = []([[maybe_unused]] void* object) {
        if constexpr (requires(PageState & page) { page.end_threads(); })
            static_cast<PageState*>(object)->end_threads();
    };
    return *static_cast<PageState*>(slot.object.get());
}

} // namespace shell
