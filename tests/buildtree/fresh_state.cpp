// What each build-tree test starts from: the layer's state as the program starts, a fresh audio
// layer and headless UI.
#include "support/fresh_state.h"

#include "buildtree/state.h"
#include "platform/audio/audio_state.h"
#include "support/ui_fixture.h"

namespace testenv {

void reset_every_state()
{
    buildtree::reset_state();
    audio::reset_state();
    reset_ui();
}

} // namespace testenv
