// Fuzz target: a GEMS code text read into channel streams, and into the track player's rows;
// whatever the compiler reads must make a sequence bank that passes the player's own check, and
// the rows must stay within their channel and row limits.
#include "drivers/gems_banks.h"
#include "sound/gems_code.h"
#include "sound/track.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const sound::GemsCodeNames names{{"lead", "bass", "drums"}, {"kick", "snare"}, {"wob"}};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sound::GemsCode code = sound::read_gems_code(text, names);
    if (code.error.empty() &&
        !drivers::gems_check_sequence_bank(drivers::gems_encode_sequence_bank({code.channels})))
        std::abort();

    static const sound::TrackTables tables = [] {
        sound::TrackTables t;
        for (const char* name : {"lead", "bass"}) {
            t.instruments.emplace_back();
            t.instruments.back().name = name;
        }
        t.samples.emplace_back();
        t.samples.back().name = "kick";
        t.samples.back().rate = 8000;
        t.modulations.emplace_back();
        t.modulations.back().name = "wob";
        return t;
    }();
    std::int8_t master_volume = 0;
    const sound::TrackText rows = sound::read_track_text(text, tables, master_volume, {});
    if (rows.track.size() > std::size_t(sound::TRACK_MAX_CHANNELS))
        std::abort();
    for (const sound::TrackChannel& channel : rows.track) {
        if (std::int64_t(channel.size()) > sound::TRACK_MAX_ROWS)
            std::abort();
    }
    return 0;
}
