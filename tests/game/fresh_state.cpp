// What each game-layer test starts from: every layer as the program starts.
#include "support/fresh_state.h"

#include "layers/states.h"
#include "support/ui_fixture.h"

namespace testenv {

void reset_every_state()
{
    expect_made_afresh(layers::reset_layer_states());
    fail_on_unexpected_boxes();
}

} // namespace testenv
