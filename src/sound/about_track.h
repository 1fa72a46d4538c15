// The About page's music: a piece of our own of about 334 s on nine channels (six FM, three
// PSG) and the eleven instruments it plays with, made once at start-up.
#pragma once

#include "sound/track.h"

namespace sound {

// The tempo the About piece plays at (a row of 24 ms).
constexpr int ABOUT_TEMPO = 120;

// The About piece: 9 channels and instruments 1..11. Row 0 of every channel but 5 names the
// channel's instrument; a note row holds instrument, note, volume and duration, a key-off row
// note 255 alone, and each duration reaches the channel's next event.
TrackTables make_about_tables();

// Fills state().about_tables.
void load_about_track();

} // namespace sound
