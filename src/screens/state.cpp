// The screen graphics' state and its start-up values.
#include "screens/state.h"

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

State& instance()
{
    static State s = fresh_state();
    return s;
}

} // namespace

State& state()
{
    return instance();
}

void reset_state()
{
    instance() = fresh_state();
}

} // namespace screens
