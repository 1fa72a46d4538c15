// A layer's state: one value, made at its first use (a static initialiser elsewhere may already
// ask for it) and made afresh whole at each reset.
#pragma once

namespace os {

template <typename State, State (*Fresh)()> struct LayerState {
    static State& get()
    {
        static State held = Fresh();
        return held;
    }
    static void reset() { get() = Fresh(); }
};

} // namespace os
