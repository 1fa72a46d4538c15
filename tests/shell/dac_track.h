// A made-up track for tests of the track player: one channel whose third row plays a DAC sample
// of 110 bytes of 0xC0 (10 ms at 11,025 Hz), then runs on through empty rows.
#pragma once

#include "drivers/gems_banks.h"
#include "sound/track.h"

#include <cstddef>

namespace shelltest {

inline sound::TrackTables dac_track(std::size_t rows)
{
    sound::TrackTables tables;
    tables.instruments = {{"drum", {drivers::GEMS_PATCH_DAC, 0}, {}}};
    sound::SampleRecord drum;
    drum.rate = 11025;
    drum.data.assign(110, 0xC0);
    tables.samples = {drum};
    tables.track.assign(1, sound::TrackChannel(rows));
    sound::TrackEvent& hit = tables.track[0][2];
    hit.patch = 1;
    hit.sample = 1;
    return tables;
}

} // namespace shelltest
