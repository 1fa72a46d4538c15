// Fuzz target: a VGM or VGZ file read, parsed, replayed and converted as the Sounds page does.
// Every DAC block must lie inside the file, every event's block index must exist, and the
// replay and conversion must stay inside the file's bytes.
#include "drivers/gems_host.h"
#include "sound/vgm_player.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

class NoClock : public sound::VgmClock {
public:
    bool wait_until(std::uint64_t) override { return true; }
};

class Sink : public drivers::GemsHost {
public:
    void play_dac_sample(int, int length, const std::uint8_t* data, int) override
    {
        // Touch the bytes, so a block outside the file is caught.
        for (int i = 0; i < length; ++i)
            sum += data[i];
    }
    unsigned sum = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inflated files are small here: the fuzzer's inputs are, and the limit is tested apart.
    std::optional<std::vector<std::uint8_t>> file;
    const std::span<const std::uint8_t> input(data, size);
    if (size >= 3 && data[0] == 'V' && data[1] == 'g' && data[2] == 'm')
        file.emplace(input.begin(), input.end());
    else
        file = sound::inflate_buffer(input, 1 << 20);
    if (!file)
        return 0;
    const sound::VgmParse song = sound::parse_vgm(*file, nullptr, {});
    for (const sound::VgmDacBlock& block : song.dac_blocks)
        if (std::uint64_t(block.offset) + block.count > file->size())
            std::abort();
    for (const sound::VgmEvent& event : song.events)
        if (event.kind == sound::VgmEventKind::DAC_BLOCK &&
            event.dac_block() >= song.dac_blocks.size())
            std::abort();
    Sink sink;
    NoClock clock;
    sound::VgmPlayback playback;
    playback.host = &sink;
    playback.clock = &clock;
    playback.view = 3;
    const std::optional<sound::VgmConversion> conversion =
        sound::vgm_play_and_convert(*file, song, playback);
    if (!conversion || conversion->fm_patches.size() != conversion->patch_extras.size())
        std::abort();
    return 0;
}
