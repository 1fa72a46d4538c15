// The build-tree layer's state.
#include "buildtree/state.h"

namespace buildtree {

namespace {
State g_state;
} // namespace

std::array<UnitRecord, UNIT_COUNT + 1> new_unit_table()
{
    std::array<UnitRecord, UNIT_COUNT + 1> units{};
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        units[k].gfx_enable = 1;
    }
    return units;
}

State& state()
{
    return g_state;
}

void reset_state()
{
    g_state = State{};
}

} // namespace buildtree
