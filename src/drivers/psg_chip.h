// One emulated SN76489 as the Mega Drive's video chip carries it: three square-wave tone channels
// and a noise channel, rendered at 44,100 Hz with 16x oversampling.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace drivers {

constexpr std::uint32_t PSG_NTSC_CLOCK = 3579545;

class PsgChip {
public:
    PsgChip() { reset(); }

    // Silent start: every attenuation 15, periods 0, noise 0, both sides on, unity gain.
    void reset();

    // One port byte: a latch byte 1cctdddd or a data byte 0xdddddd.
    void write(std::uint8_t value);

    // The stereo mask: bit k sends channel k (3 = noise) to the right, bit k + 4 to the left.
    void write_stereo(std::uint8_t mask) { m_stereo = mask; }

    // The input clock in Hz; 0 is ignored.
    void set_clock(std::uint32_t clock);

    // Output gain in 1/256 (256 = unity), 0..1024.
    void set_gain(int gain);

    // Adds `frames` frames of 44,100 Hz stereo to `stereo`.
    void render(std::int32_t* stereo, std::size_t frames);

    // Register values: tone period of channel 0..2, attenuation of channel 0..3, noise control.
    int tone_period(int channel) const { return m_period[channel & 3]; }
    int attenuation(int channel) const { return m_attenuation[channel & 3]; }
    int noise_control() const { return m_noise; }

private:
    // A channel's down-counter, in input clocks scaled by 2^24 so that the step per sub-sample
    // (clock x 2^24 / 705,600) keeps the clock's fraction.
    struct Counter {
        std::int64_t count = 1;
        bool high = false;
    };

    std::int64_t tone_reload(int channel) const;
    std::int64_t noise_reload() const;
    int run_tone(int channel);
    int run_noise();
    void mix_frame(const std::array<int, 4>& high, std::int32_t* frame);

    std::array<std::uint16_t, 3> m_period{};
    std::array<std::uint8_t, 4> m_attenuation{};
    std::uint8_t m_noise = 0;
    std::uint8_t m_latch = 0;
    std::uint8_t m_stereo = 0xFF;
    std::uint16_t m_shift = 0x8000;
    std::array<Counter, 4> m_counter{};
    std::int64_t m_step = 0;
    int m_gain = 256;
    // DC blocker per side: the chip's output is unipolar, the console's output stage is not.
    std::array<std::int32_t, 2> m_dc_input{};
    std::array<std::int64_t, 2> m_dc_output{};
};

} // namespace drivers
