// A process-wide state put back to its start values whole: the object is made afresh where it
// lies, so a member added later can never be left behind by a reset, and a reference to the
// object still finds it. For states that cannot simply be assigned (locks, atomics, threads).
#pragma once

#include <memory>

namespace os {

// Whoever renews `state` first ends every thread that may use it.
template <class T> void renew(T& state)
{
    std::destroy_at(&state);
    std::construct_at(&state);
}

} // namespace os
