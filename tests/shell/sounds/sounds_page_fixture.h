// The Sounds page made on a copy of the sample tree, its browser listing tracks and the FM chip
// open; whatever a test set playing is stopped and the chips and the sound state start afresh.
#pragma once

#include "shell/page_fixture.h"
#include "shell/recording_page.h"

#include "drivers/opn_driver.h"
#include "shell/sounds/sounds_page.h"
#include "sound/sound_state.h"

namespace shelltest {

class SoundsPageTree : public PageTree {
protected:
    void SetUp() override
    {
        register_pages();
        open_browser(&shell::TRACKS_KIND);
        page_shown_as(shell::PAGE_SOUNDS)->create_controls();
        drivers::OpenOPNDriver(3);
    }
    // The page's threads and the players end with the reset, before the chips they play on.
    void TearDown() override { reset_every_state(); }
};

} // namespace shelltest
