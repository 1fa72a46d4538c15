// Replaying parsed VGM events on the chips.
#include "sound/vgm_player.h"

#include "drivers/gems_host.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "sound/chip_control.h"

#include <algorithm>
#include <cstdio>

namespace sound {

namespace {

constexpr int SAMPLE_RATE = 44100;
// The FM chip songs play on, and its DAC.
constexpr int FM_CHIP = 0;

bool stopped(const std::atomic<std::uint8_t>* stop)
{
    return stop != nullptr && *stop != 0;
}

// The "$A4 $A0" log: a row per frequency write of an FM channel.
void log_frequency(const VgmPlayback& playback, int port, int reg, int value)
{
    const int low = reg & 0x0F;
    if ((reg & 0xF8) != 0xA0 || (low & 3) == 3 || !playback.on_line)
        return;
    char text[24];
    std::snprintf(text, sizeof text, "%s$ = %X", reg >= 0xA4 ? "A4" : "A0", unsigned(value));
    playback.on_line(port * 3 + (low & 3), text);
}

} // namespace

int vgm_dac_rate(const VgmDacBlock& block)
{
    if (block.count < VGM_MIN_DAC_SAMPLE || block.duration == 0)
        return 0;
    return int(std::uint64_t(block.count) * SAMPLE_RATE / block.duration);
}

void apply_vgm_psg_setup(const VgmPsgSetup& setup)
{
    for (int chip = 0; chip < 2; ++chip) {
        drivers::psg_set_clock(setup.clock[chip], chip);
        if (setup.gain[chip] >= 0)
            drivers::psg_set_gain(setup.gain[chip], chip);
    }
}

void reset_vgm_chips(const VgmPsgSetup& setup)
{
    drivers::OPN_Reset(FM_CHIP);
    drivers::psg_reset_chips();
    apply_vgm_psg_setup(setup);
}

std::optional<VgmConversion> vgm_play_and_convert(std::span<const std::uint8_t> file,
                                                  const VgmParse& song, const VgmPlayback& playback)
{
    drivers::GemsHost& host = *playback.host;
    std::optional<VgmConverter> converter;
    if (playback.view == 3)
        converter.emplace(playback.tempo, file, playback.on_line);
    std::uint64_t time = 0;
    std::uint64_t paced = 0;
    bool running = true;
    for (auto it = song.events.begin(); running && it != song.events.end(); ++it) {
        const VgmEvent& event = *it;
        if (stopped(playback.stop))
            break;
        switch (event.kind) {
        case VgmEventKind::FM_PORT0:
        case VgmEventKind::FM_PORT1: {
            const int port = event.kind == VgmEventKind::FM_PORT1 ? 1 : 0;
            const int reg = port * 0x100 + event.reg;
            host.opn_write(0, reg, event.value);
            if (converter)
                converter->write(reg, event.value, time);
            else if (playback.view == 2)
                log_frequency(playback, port, event.reg, event.value);
            break;
        }
        case VgmEventKind::WAIT: {
            time += event.wait();
            playback.clock->set_time(time);
            const int step = playback.resolution ? std::max(1, playback.resolution()) : 1;
            if (time - paced >= std::uint64_t(step)) {
                running = playback.clock->wait_until(time);
                paced = time;
            }
            break;
        }
        case VgmEventKind::DAC_BLOCK: {
            if (event.dac_block() >= song.dac_blocks.size())
                break;
            const VgmDacBlock& block = song.dac_blocks[event.dac_block()];
            const int rate = vgm_dac_rate(block);
            if (rate == 0 || std::uint64_t(block.offset) + block.count > file.size())
                break;
            host.play_dac_sample(FM_CHIP, int(block.count), file.data() + block.offset, rate);
            if (converter)
                converter->dac(block, time);
            break;
        }
        case VgmEventKind::PSG:
            host.psg_write(event.value, 0);
            break;
        case VgmEventKind::PSG2:
            host.psg_write(event.value, 1);
            break;
        case VgmEventKind::GG_STEREO:
        case VgmEventKind::GG_STEREO2:
            // The Mega Drive's PSG has no stereo register, and the page's solo owns the mask.
            break;
        }
    }
    // Nothing the song started goes on sounding after it: a stop is silenced by the page.
    if (running && !stopped(playback.stop)) {
        silence_song(host, FM_CHIP);
        playback.clock->play_out();
    }
    if (!converter)
        return std::nullopt;
    return converter->finish(time);
}

} // namespace sound
