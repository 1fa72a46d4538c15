// Plays GEMS banks through the program's FM and PSG chips into 44.1 kHz stereo, each register
// written at its sample position, for the tests and benchmarks that listen to a song.
#pragma once

#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"
#include "drivers/psg.h"
#include "platform/audio/output.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testenv {

// `seconds` of the song of `banks` played through `host` (the real chips behind it); the FM
// chips must be open.
inline std::vector<std::int16_t> render_gems(const drivers::GemsBankSet& banks,
                                             drivers::GemsHost& host, double seconds)
{
    drivers::GemsSequencer seq(banks, host, true);
    audio::NullDevice fm_out;
    const std::int64_t total = std::int64_t(seconds * 44100);
    std::vector<std::int16_t> out(2 * total);
    std::vector<std::int16_t> psg;
    std::int64_t frame = 0;
    while (frame < total) {
        std::int64_t next = std::min(total, (seq.next_event_us() * 44100 + 999999) / 1000000);
        if (next > frame) {
            const std::size_t n = std::size_t(next - frame);
            std::int16_t* at = out.data() + 2 * frame;
            fm_out.pull(at, n);
            psg.resize(2 * n);
            drivers::psg_render(psg.data(), n);
            for (std::size_t i = 0; i < 2 * n; ++i)
                at[i] = std::int16_t(std::clamp(at[i] + psg[i], -32768, 32767));
            frame = next;
        }
        seq.advance_to(frame * 1000000 / 44100);
    }
    return out;
}

} // namespace testenv
