// The game-object graphics' state and its start-up values.
#include "objgfx/state.h"

namespace objgfx {

namespace {

State fresh_state()
{
    State s;
    for (int row = 1; row < GAME_PALETTE_ROWS; ++row) {
        s.game_palettes[row].colours[0] = MAGENTA;
    }
    s.game_palettes_backup = s.game_palettes;
    s.cursor_palette[0] = MAGENTA;
    s.cursor_palette[1] = ui::rgb(0, 200, 0);
    // An empty search set starts every green level at its upper end entry.
    s.palette_lookup_index.fill(1);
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

} // namespace objgfx
