// The screen graphics' state and its start-up values.
#include "screens/state.h"

#include "platform/os/layer_state.h"

namespace screens {

namespace {

State fresh_state()
{
    State s;
    const char* houses[] = {"harkonnen", "atreides", "ordos", "fremen", "corrino"};
    for (int i = 1; i < HOUSE_RECORDS; ++i) {
        s.house_selects[i].house = houses[i - 1];
    }
    return s;
}

using Held = os::LayerState<State, fresh_state>;

} // namespace

State& state()
{
    return Held::get();
}

void reset_state()
{
    Held::reset();
}

} // namespace screens
