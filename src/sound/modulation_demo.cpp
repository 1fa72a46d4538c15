// The modulation demonstration note.
#include "sound/modulation_demo.h"

#include "sound/chip_control.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr int REG_KEY = 0x28;
constexpr int REG_FREQ_HIGH = 0xA4;
constexpr int REG_FREQ_LOW = 0xA0;

void write_frequency(drivers::GemsHost& chips, const ModulationDemoLink& link, int note, int pitch)
{
    const std::uint16_t f = note_to_ym2612_freq(std::int16_t(note), std::int16_t(pitch));
    if (link.show_frequency)
        link.show_frequency(f);
    chips.opn_write(0, REG_FREQ_HIGH, f >> 8);
    chips.opn_write(0, REG_FREQ_LOW, f & 0xFF);
}

} // namespace

int clamp_modulation_bpm(int bpm)
{
    return std::clamp(bpm, MODULATION_BPM_MIN, MODULATION_BPM_MAX);
}

int modulation_tick_ms(int bpm)
{
    return int(std::lround(60.0 / clamp_modulation_bpm(bpm) * 48.0));
}

std::vector<std::int16_t>
modulation_pitch_sequence(const std::vector<drivers::GemsModulationSegment>& rows)
{
    std::vector<std::int16_t> sequence = {0};
    for (const drivers::GemsModulationSegment& row : rows) {
        const int ticks = row.ticks & 0xFF;
        for (int k = 0; k < ticks; ++k)
            sequence.push_back(std::int16_t(sequence.back() + std::int16_t(row.change)));
    }
    return sequence;
}

int modulation_demo_thread(int key_on_mask, const ModulationDemoSettings& settings,
                           drivers::GemsHost& chips, const ModulationDemoLink& link)
{
    const int tick = modulation_tick_ms(settings.bpm);
    const std::vector<std::int16_t> sequence = modulation_pitch_sequence(settings.rows);
    const int last = int(sequence.size()) - 1;
    const int start = std::int16_t(settings.start);
    write_frequency(chips, link, settings.note, start);
    chips.opn_write(0, REG_KEY, (key_on_mask & 0x0F) << 4);
    // A length of 0 (an empty field) ends the note at the first tick, as a length of 1 does.
    const int duration = std::max(settings.duration, 0);
    const int key_off = std::max(duration, 1);
    for (int i = 1; i <= duration + MODULATION_RELEASE_TICKS; ++i) {
        // The last step sounds too, as the song's player applies every step.
        if (i <= last)
            write_frequency(chips, link, settings.note, start + sequence[std::size_t(i)]);
        if (i == key_off)
            chips.opn_write(0, REG_KEY, 0);
        if (link.modulation_changed && link.modulation_changed->exchange(0) != 0) {
            chips.opn_write(0, REG_KEY, 0);
            return 0;
        }
        if (link.wait && !link.wait(tick)) {
            chips.opn_write(0, REG_KEY, 0);
            return 0;
        }
    }
    return 0;
}

} // namespace sound
