// Every state of the game layer and the layers below it back to its start values, as the program
// starts: no player running (the sound layer's first: its VGM worker plays on the drivers), the
// drivers, the audio layer, the build tree, the graphics, the maps, the screens and a fresh
// headless UI. The shell's tests reset through it too, after the shell's own.
#pragma once

#include "buildtree/state.h"
#include "drivers/gems_player.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/audio/audio_state.h"
#include "screens/state.h"
#include "sound/sound_state.h"
#include "support/ui_fixture.h"

namespace testenv {

inline void reset_layer_states()
{
    drivers::reset_gems_player();
    sound::reset_state();
    drivers::reset_opn_state();
    drivers::reset_psg_state();
    audio::reset_state();
    buildtree::reset_state();
    objgfx::reset_state();
    maps::reset_state();
    screens::reset_state();
    reset_ui();
}

} // namespace testenv
