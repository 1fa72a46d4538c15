// What each platform test starts from: no sound device, no source or sound in the mix, the
// default settings, a fresh headless UI.
#include "support/fresh_state.h"

#include "platform/audio/audio_state.h"
#include "support/ui_fixture.h"

namespace testenv {

void reset_every_state()
{
    audio::reset_state();
    reset_ui();
}

} // namespace testenv
