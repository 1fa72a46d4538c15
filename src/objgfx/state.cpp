// The game-object graphics' state and its start-up values.
#include "objgfx/state.h"

#include "platform/os/process_state.h"

namespace objgfx {

namespace {

State fresh_state()
{
    State s;
    for (int row = 1; row < GAME_PALETTE_ROWS; ++row) {
        s.game_palettes[row].colours[0] = MAGENTA;
    }
    s.cursor_palette[0] = MAGENTA;
    s.cursor_palette[1] = ui::rgb(0, 200, 0);
    // An empty search set starts every green level at its upper end entry.
    s.palette_lookup_index.fill(1);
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

} // namespace objgfx
