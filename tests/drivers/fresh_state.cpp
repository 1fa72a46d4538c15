// What each driver test starts from: the FM and PSG drivers closed with their registers,
// envelopes and hooks at their start values, a fresh audio layer (the stream's time too, which
// paces the players) and headless UI.
#include "support/fresh_state.h"

#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/audio_state.h"
#include "support/ui_fixture.h"

namespace testenv {

void reset_every_state()
{
    drivers::reset_opn_state();
    drivers::reset_psg_state();
    audio::reset_state();
    reset_ui();
}

} // namespace testenv
