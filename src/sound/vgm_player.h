// The VGM player: a parsed song replayed on the program's FM and PSG chips at its own pace,
// with the Sounds page's channel mutes, the "$A4 $A0" log and the "code logs" conversion.
#pragma once

#include "drivers/stream_clock.h"
#include "sound/vgm_convert.h"
#include "sound/vgm_file.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace drivers {
class GemsHost;
}

namespace sound {

// Where the player's time comes from (drivers/stream_clock.h).
using VgmClock = drivers::SongClock;

struct VgmPlayback {
    drivers::GemsHost* host = nullptr;
    VgmClock* clock = nullptr;
    const std::atomic<std::uint8_t>* stop = nullptr; // may be null
    // Samples the player runs ahead between two waits for the clock (the page's resolution).
    std::function<int()> resolution;
    // The register view: frequency writes are logged in view 2, the song converted in view 3.
    int view = 0;
    int tempo = 150;
    // Each log or code line: channel 0..5 the FM channels 1..6, VGM_DAC_CHANNEL the DAC.
    std::function<void(int channel, const std::string&)> on_line;
};

// Replays the events of `song` (bytes of `file`); at its end FM chip 0 and both PSG chips are
// silenced and the sound played out. Returns the conversion in view 3, also when a stop ended
// the replay early; nullopt in the other views.
std::optional<VgmConversion> vgm_play_and_convert(std::span<const std::uint8_t> file,
                                                  const VgmParse& song,
                                                  const VgmPlayback& playback);

// The rate in Hz a DAC block is played at; 0 for a block the player leaves out.
int vgm_dac_rate(const VgmDacBlock& block);

// Sets the PSG clocks and gains the header asked for.
void apply_vgm_psg_setup(const VgmPsgSetup& setup);

// Returns the chips a song plays on to their power-on state at once (FM chip 0 with its
// envelopes, LFO, timers, DAC and resampling; both PSG chips with their counters, noise register
// and output filters), then sets the PSG clocks and gains of `setup`: silent, exact zero on the
// output, and the same for every play.
void reset_vgm_chips(const VgmPsgSetup& setup = {});

} // namespace sound
