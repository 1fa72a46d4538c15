// The FM driver's entry points: opening and closing the chip bank, register writes and DAC
// playback, each taken as one unit against the audio thread.
#include "drivers/opn_driver.h"

#include "platform/audio/mixer.h"
#include "platform/os/process_state.h"

namespace drivers {

namespace {

// Renders the open chips into the mix. The mixer asks for one short chunk at a time, so a
// writer waits at most for one chunk of three chips.
class OpnOutput : public audio::Source {
public:
    void render(std::int32_t* stereo, std::size_t frames) override
    {
        OpnState& s = opn_state();
        std::lock_guard lock(s.chips_mutex);
        for (auto& chip : s.chips)
            chip->render(stereo, frames, OPN_OUTPUT_GAIN);
    }
};

bool valid_register(int chip, int reg)
{
    return chip >= 0 && chip < OPN_MAX_CHIPS && reg >= 0 && reg < OPN_REGISTER_COUNT;
}

os::ProcessState<OpnState>& held()
{
    // Never destroyed: the audio thread may outlive exit.
    static auto* const state = new os::ProcessState<OpnState>;
    return *state;
}

} // namespace

OpnState& opn_state()
{
    return held().get();
}

namespace {

void close_locked(OpnState& s)
{
    if (s.output) {
        audio::remove_source(s.output);
        s.output.reset();
    }
    std::lock_guard lock(s.chips_mutex);
    s.chips.clear();
}

} // namespace

int OpenOPNDriver(int chips)
{
    if (chips < 1 || chips > OPN_MAX_CHIPS)
        return 0;
    OpnState& s = opn_state();
    std::lock_guard open_lock(s.open_mutex);
    close_locked(s);
    {
        std::lock_guard lock(s.chips_mutex);
        for (int i = 0; i < chips; ++i)
            s.chips.push_back(std::make_unique<Ym2612>());
    }
    s.output = std::make_shared<OpnOutput>();
    audio::add_source(s.output);
    return 1;
}

void CloseOPNDriver()
{
    OpnState& s = opn_state();
    std::lock_guard open_lock(s.open_mutex);
    close_locked(s);
}

void OPN_Write(int chip, int reg, int value)
{
    OpnState& s = opn_state();
    std::lock_guard lock(s.chips_mutex);
    if (chip < 0 || chip >= static_cast<int>(s.chips.size()))
        return;
    s.chips[static_cast<std::size_t>(chip)]->write(reg, static_cast<std::uint8_t>(value));
}

void OPN_Reset(int chip)
{
    OpnState& s = opn_state();
    std::lock_guard lock(s.chips_mutex);
    if (chip >= 0 && chip < static_cast<int>(s.chips.size()))
        s.chips[static_cast<std::size_t>(chip)]->reset();
}

void PlayDACSample(int chip, int length, const std::uint8_t* data, int rate)
{
    std::vector<std::uint8_t> copy;
    const bool play = length > 0 && data != nullptr && rate > 0;
    if (play)
        copy.assign(data, data + length); // copied outside the lock
    OpnState& s = opn_state();
    std::lock_guard lock(s.chips_mutex);
    if (chip < 0 || chip >= static_cast<int>(s.chips.size()))
        return;
    Ym2612& ym = *s.chips[static_cast<std::size_t>(chip)];
    if (play)
        ym.write(0x2B, static_cast<std::uint8_t>(ym.read_register(0x2B) | 0x80));
    ym.play_dac_stream(std::move(copy), play ? rate : 0);
}

std::int32_t opn_mirror_load(int chip, int reg)
{
    if (!valid_register(chip, reg))
        return 0;
    return opn_state().opn_register_mirror[chip][reg].load(std::memory_order_relaxed);
}

void opn_mirror_store(int chip, int reg, std::int32_t value)
{
    if (!valid_register(chip, reg))
        return;
    opn_state().opn_register_mirror[chip][reg].store(value, std::memory_order_relaxed);
}

bool reset_opn_state()
{
    CloseOPNDriver();
    return held().reset();
}

} // namespace drivers
