// The map-saved jingle: three rising notes (C, E, G) struck one after another, each a sine with a
// little octave overtone and a soft exponential decay, faded out at the end.
#include "shell/map_editor/map_saved_jingle.h"

#include "drivers/opn_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shell {

namespace {

constexpr int DAC_CHIP = 2;
constexpr std::array<double, 3> NOTE_HZ = {523.25, 659.26, 783.99};
constexpr double NOTE_SPACING_S = 0.16;
constexpr double DECAY_S = 0.30;
constexpr int ATTACK_SAMPLES = 48;
constexpr int FADE_SAMPLES = 600;
constexpr double PEAK = 110.0; // leaves headroom below 127 where the notes overlap

std::array<std::uint8_t, MAP_SAVED_JINGLE_LENGTH> make_jingle()
{
    std::array<std::uint8_t, MAP_SAVED_JINGLE_LENGTH> samples{};
    const double rate = MAP_SAVED_JINGLE_RATE;
    for (int i = 0; i < MAP_SAVED_JINGLE_LENGTH; ++i) {
        double value = 0.0;
        for (std::size_t n = 0; n < NOTE_HZ.size(); ++n) {
            const int start = static_cast<int>(static_cast<double>(n) * NOTE_SPACING_S * rate);
            if (i < start)
                continue;
            const int k = i - start;
            const double t = k / rate;
            const double phase = 2.0 * std::numbers::pi * NOTE_HZ[n] * t;
            const double attack = std::min(1.0, static_cast<double>(k) / ATTACK_SAMPLES);
            value += attack * std::exp(-t / DECAY_S) *
                     (0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase));
        }
        const int left = MAP_SAVED_JINGLE_LENGTH - 1 - i;
        const double fade = std::min(1.0, static_cast<double>(left) / FADE_SAMPLES);
        const double level = 128.0 + PEAK * 0.55 * value * fade;
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::clamp(std::lround(level), 0L, 255L));
    }
    return samples;
}

} // namespace

const std::array<std::uint8_t, MAP_SAVED_JINGLE_LENGTH>& map_saved_jingle()
{
    static const std::array<std::uint8_t, MAP_SAVED_JINGLE_LENGTH> jingle = make_jingle();
    return jingle;
}

void play_map_saved_jingle()
{
    drivers::OPN_Write(DAC_CHIP, 0x2B, 0x80);
    drivers::PlayDACSample(DAC_CHIP, MAP_SAVED_JINGLE_LENGTH, map_saved_jingle().data(),
                           MAP_SAVED_JINGLE_RATE);
}

} // namespace shell
