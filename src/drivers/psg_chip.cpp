// The SN76489 emulation. Every output sample is the average of 16 sub-samples; the counters run
// in input clocks, so a sub-sample is only visited when a counter expires inside it.
#include "drivers/psg_chip.h"

#include <algorithm>
#include <cmath>

namespace drivers {

namespace {

constexpr int OVERSAMPLING = 16;
constexpr std::int64_t OVERSAMPLED_RATE = 44100 * OVERSAMPLING; // 705,600
constexpr int FRACTION_BITS = 24;
constexpr std::uint32_t CLOCK_MASK = 0x3FFFFFFF;

// Amplitude of one channel per attenuation step: 2 dB a step, 15 silent.
constexpr int FULL_LEVEL = 4096;
const std::array<int, 16> LEVELS = [] {
    std::array<int, 16> levels{};
    for (int n = 0; n < 15; ++n)
        levels[n] = static_cast<int>(std::lround(FULL_LEVEL * std::pow(10.0, -n / 10.0)));
    return levels;
}();

// Runs a counter across the 16 sub-samples of one output sample and returns how many of them
// saw the output high. `expire` handles one expiry and returns the output after it.
template <typename Expire>
int run_counter(std::int64_t& count, std::int64_t reload, std::int64_t step, bool high,
                Expire expire)
{
    if (count > step * OVERSAMPLING) {
        count -= step * OVERSAMPLING;
        return high ? OVERSAMPLING : 0;
    }
    int seen_high = 0;
    std::int64_t remaining = OVERSAMPLING;
    while (remaining > 0) {
        // The first sub-sample at which the counter reaches 0.
        const std::int64_t k = (count + step - 1) / step;
        if (k > remaining) {
            count -= remaining * step;
            seen_high += high ? static_cast<int>(remaining) : 0;
            break;
        }
        seen_high += high ? static_cast<int>(k - 1) : 0;
        count -= k * step;
        while (count <= 0) {
            count += reload;
            high = expire();
        }
        seen_high += high ? 1 : 0;
        remaining -= k;
    }
    return seen_high;
}

} // namespace

void PsgChip::reset()
{
    m_period.fill(0);
    m_attenuation.fill(15);
    m_noise = 0;
    // The chip powers up latched to the second channel's volume.
    m_latch = 3;
    m_stereo = 0xFF;
    m_shift = 0x8000;
    m_counter.fill(Counter{});
    if (m_step == 0)
        set_clock(PSG_NTSC_CLOCK);
    m_gain = 256;
    m_dc_input.fill(0);
    m_dc_output.fill(0);
}

void PsgChip::set_clock(std::uint32_t clock)
{
    clock &= CLOCK_MASK;
    if (clock == 0)
        return;
    m_step = (static_cast<std::int64_t>(clock) << FRACTION_BITS) / OVERSAMPLED_RATE;
}

void PsgChip::set_gain(int gain)
{
    m_gain = std::clamp(gain, 0, 1024);
}

void PsgChip::write(std::uint8_t value)
{
    if (value & 0x80)
        m_latch = (value >> 4) & 7;
    const int channel = m_latch >> 1;
    const bool volume = m_latch & 1;
    if (volume) {
        m_attenuation[channel] = value & 0x0F;
    } else if (channel < 3) {
        if (value & 0x80)
            m_period[channel] =
                static_cast<std::uint16_t>((m_period[channel] & 0x3F0) | (value & 0x0F));
        else
            m_period[channel] =
                static_cast<std::uint16_t>((m_period[channel] & 0x00F) | ((value & 0x3F) << 4));
    } else {
        // Latch and data bytes alike set the noise control and restart the shift register.
        m_noise = value & 7;
        m_shift = 0x8000;
    }
}

std::int64_t PsgChip::tone_reload(int channel) const
{
    // The counter runs at clock / 16 and the Sega chips treat a period of 0 as 1.
    const std::int64_t period = std::max<std::int64_t>(m_period[channel], 1);
    return (period * 16) << FRACTION_BITS;
}

std::int64_t PsgChip::noise_reload() const
{
    const int rate = m_noise & 3;
    const std::int64_t period =
        rate == 3 ? std::max<std::int64_t>(m_period[2], 1) : (std::int64_t{16} << rate);
    return (period * 16) << FRACTION_BITS;
}

int PsgChip::run_tone(int channel)
{
    Counter& c = m_counter[channel];
    // Periods 0 and 1 toggle at 112 kHz, far above hearing: the output is held high, so that
    // the volume register alone shapes the wave (how software plays samples on this chip).
    if (m_period[channel] <= 1) {
        c.high = true;
        c.count = 1;
        return OVERSAMPLING;
    }
    const std::int64_t reload = tone_reload(channel);
    // A tone above the output's Nyquist limit (periods 2..5 at the console's clock) cannot be
    // sampled: averaged over 16 sub-samples it would fold back as an audible tone. It is
    // inaudible on the console, so the channel gives its mean level, half its volume.
    if (reload < m_step * OVERSAMPLING)
        return OVERSAMPLING / 2;
    return run_counter(c.count, reload, m_step, c.high, [&c] {
        c.high = !c.high;
        return c.high;
    });
}

int PsgChip::run_noise()
{
    Counter& c = m_counter[3];
    const bool white = m_noise & 4;
    bool output = m_shift & 1;
    // c.high is the divided clock; the output is bit 0 of the shift register.
    return run_counter(c.count, noise_reload(), m_step, output, [&] {
        c.high = !c.high;
        // The register shifts on the rising edge of the divided clock.
        if (c.high) {
            const std::uint16_t in = white ? ((m_shift ^ (m_shift >> 3)) & 1) : (m_shift & 1);
            m_shift = static_cast<std::uint16_t>((m_shift >> 1) | (in << 15));
        }
        return (m_shift & 1) != 0;
    });
}

void PsgChip::mix_frame(const std::array<int, 4>& high, std::int32_t* frame)
{
    std::array<std::int64_t, 2> side{};
    for (int ch = 0; ch < 4; ++ch) {
        const int level = LEVELS[m_attenuation[ch]] * high[ch];
        if (m_stereo & (0x10 << ch))
            side[0] += level;
        if (m_stereo & (0x01 << ch))
            side[1] += level;
    }
    for (int s = 0; s < 2; ++s) {
        const auto x = static_cast<std::int32_t>(side[s] * m_gain / (OVERSAMPLING * 256));
        // One-pole high-pass near 7 Hz, in 1/256 units.
        m_dc_output[s] +=
            (static_cast<std::int64_t>(x - m_dc_input[s]) << 8) - (m_dc_output[s] >> 10);
        m_dc_input[s] = x;
        frame[s] += static_cast<std::int32_t>(m_dc_output[s] >> 8);
    }
}

void PsgChip::render(std::int32_t* stereo, std::size_t frames)
{
    for (std::size_t f = 0; f < frames; ++f) {
        const std::array<int, 4> high{run_tone(0), run_tone(1), run_tone(2), run_noise()};
        mix_frame(high, stereo + f * 2);
    }
}

} // namespace drivers
