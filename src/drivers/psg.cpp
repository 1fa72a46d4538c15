// The PSG services over the two emulated chips, and the stream that plays them.
#include "drivers/psg.h"

#include "platform/audio/mixer.h"
#include "platform/audio/output.h"
#include "platform/os/process_state.h"

#include <algorithm>
#include <array>

namespace drivers {

namespace {

constexpr std::uint32_t DUAL_CHIP_FLAG = 0x40000000;

bool valid_chip(int chip)
{
    return chip == 0 || chip == 1;
}

// Adds the chips' frames to `stereo`; chip_mutex is held.
void render_chips(PsgState& s, std::int32_t* stereo, std::size_t frames)
{
    s.chips[0].render(stereo, frames);
    if (s.mix_second_chip)
        s.chips[1].render(stereo, frames);
}

// Renders the chips straight into the mix when the mixer is pulled, like the FM output: no queue
// of its own, so both chips play on the mixer's one clock. The envelopes step here too when the
// stream is their clock, each step on its frame.
class PsgOutput : public audio::Source {
public:
    void render(std::int32_t* stereo, std::size_t frames) override
    {
        PsgState& s = psg_state();
        while (frames > 0) {
            std::size_t n = frames;
            if (s.steps_on_stream) {
                // Before the chips' lock: a step takes the envelope lock first.
                if (s.frames_to_step == 0) {
                    psg_envelope_step_on_stream();
                    s.frames_to_step = PSG_ENVELOPE_STEP_FRAMES;
                }
                n = std::min(n, s.frames_to_step);
                s.frames_to_step -= n;
            }
            {
                std::lock_guard lock(s.chip_mutex);
                render_chips(s, stereo, n);
            }
            stereo += 2 * n;
            frames -= n;
        }
    }
};

} // namespace

PsgState::~PsgState()
{
    psg_envelope_stop();
    psg_waveout_stop();
}

namespace {
os::ProcessState<PsgState>& held()
{
    static os::ProcessState<PsgState> state;
    return state;
}
} // namespace

PsgState& psg_state()
{
    return held().get();
}

bool reset_psg_state()
{
    psg_envelope_stop();
    psg_waveout_stop();
    return held().reset();
}

void psg_reset_chips()
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.chip_mutex);
    for (auto& chip : s.chips) {
        chip.set_clock(PSG_NTSC_CLOCK);
        chip.reset();
    }
    s.mix_second_chip = false;
}

void psg_write(int value, int chip)
{
    if (!valid_chip(chip))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.chip_mutex);
    s.chips[chip].write(static_cast<std::uint8_t>(value));
}

void psg_set_clock(std::uint32_t clock, int chip)
{
    if (!valid_chip(chip) || clock == 0)
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.chip_mutex);
    s.chips[chip].set_clock(clock);
    if (chip == 0)
        s.mix_second_chip = (clock & DUAL_CHIP_FLAG) != 0;
}

void psg_set_gain(int gain, int chip)
{
    if (!valid_chip(chip))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.chip_mutex);
    s.chips[chip].set_gain(std::min(gain & 0x7FFF, 1024));
}

void psg_write_stereo(int mask, int chip)
{
    if (!valid_chip(chip))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.chip_mutex);
    s.chips[chip].write_stereo(static_cast<std::uint8_t>(mask));
}

void psg_render(std::int16_t* buffer, std::size_t frames)
{
    constexpr std::size_t CHUNK = 512;
    std::array<std::int32_t, CHUNK * 2> sum;
    PsgState& s = psg_state();
    std::lock_guard lock(s.chip_mutex);
    while (frames > 0) {
        const std::size_t n = std::min(frames, CHUNK);
        std::fill_n(sum.begin(), n * 2, 0);
        render_chips(s, sum.data(), n);
        for (std::size_t i = 0; i < n * 2; ++i)
            buffer[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
        buffer += n * 2;
        frames -= n;
    }
}

bool psg_waveout_start()
{
    PsgState& s = psg_state();
    if (s.waveout_running)
        return true;
    if (!audio::open_output())
        return false;
    s.waveout_stream = std::make_shared<PsgOutput>();
    audio::add_source(s.waveout_stream);
    s.waveout_running = 1;
    return true;
}

void psg_waveout_stop()
{
    PsgState& s = psg_state();
    if (!s.waveout_stream)
        return;
    s.waveout_running = 0;
    audio::remove_source(s.waveout_stream);
    s.waveout_stream.reset();
}

bool psg_waveout_running()
{
    return psg_state().waveout_running != 0;
}

} // namespace drivers
