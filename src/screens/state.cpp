// The screen graphics' state and its start-up values.
#include "screens/state.h"

#include "platform/os/process_state.h"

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

os::ProcessState<State>& held()
{
    static os::ProcessState<State> state{fresh_state};
    return state;
}

} // namespace

State& state()
{
    return held().get();
}

bool reset_state()
{
    return held().reset();
}

} // namespace screens
