// The "code logs" conversion: key-ons become notes with their patch, volume and pitch, DAC
// blocks become sample notes, and the time between them delays in GEMS ticks.
#include "sound/vgm_convert.h"

#include "drivers/gems_sequencer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound {

namespace {

constexpr int KEY_ON_REGISTER = 0x28;
constexpr int MAX_TICKS = 65535;
// One GEMS tick lasts 2880 / tempo ms: 127,008 / tempo samples at 44,100 Hz.
constexpr std::int64_t SAMPLES_PER_TICK_AT_TEMPO_1 = 127008;
constexpr int OPERATOR_OFFSETS[4] = {0, 4, 8, 12};
constexpr int CH3_FREQ_REGS[8] = {0xA6, 0xA2, 0xAC, 0xA8, 0xAD, 0xA9, 0xAE, 0xAA};

std::string hex2(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", unsigned(value) & 0xFF);
    return text;
}

std::string hex4(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned(value) & 0xFFFF);
    return text;
}

// The frequency word as one number that grows with the pitch: F-number << block.
int frequency_value(int word)
{
    return (word & 0x7FF) << ((word >> 11) & 7);
}

} // namespace

VgmNote vgm_note_of_frequency(int frequency)
{
    const int target = frequency_value(frequency);
    int note = 0;
    for (int n = 1; n <= 95; ++n)
        if (frequency_value(drivers::gems_fm_frequency(n, 0)) <= target)
            note = n;
    const int base = frequency_value(drivers::gems_fm_frequency(note, 0));
    // The player interpolates an F-number towards the next semitone's, 1/256 at a time.
    const int next = frequency_value(drivers::gems_fm_frequency(note, 255));
    const double step = (next - base) / 255.0;
    int pitch = step > 0 ? int(std::lround((target - base) / step)) : 0;
    pitch = std::clamp(pitch, -32768, 32767);
    return {note, pitch};
}

VgmConverter::VgmConverter(int tempo, std::span<const std::uint8_t> file,
                           std::function<void(int channel, const std::string&)> on_line)
    : m_tempo(tempo > 0 ? tempo : 150), m_file(file), m_on_line(std::move(on_line))
{
    // The exported DAC channel starts with delay 0 and duration 1 of its own.
    m_channels[VGM_DAC_CHANNEL].delay = 0;
    m_channels[VGM_DAC_CHANNEL].duration = 1;
}

std::int64_t VgmConverter::ticks(std::uint64_t time) const
{
    return (std::int64_t(time) * m_tempo * 2 + SAMPLES_PER_TICK_AT_TEMPO_1) /
           (2 * SAMPLES_PER_TICK_AT_TEMPO_1);
}

int VgmConverter::reg(int channel, int offset) const
{
    return m_regs[std::size_t(offset + channel % 3 + (channel / 3) * 0x100)];
}

void VgmConverter::line(int channel, std::string text)
{
    if (m_on_line)
        m_on_line(channel, text);
    m_out.lines[std::size_t(channel)].push_back(std::move(text));
}

void VgmConverter::write(int reg_index, int value, std::uint64_t time)
{
    if (reg_index < 0 || reg_index >= int(m_regs.size()))
        return;
    m_regs[std::size_t(reg_index)] = std::uint8_t(value);
    if (reg_index == KEY_ON_REGISTER) {
        const int code = value & 7;
        if (code == 3 || code == 7)
            return;
        const int channel = code < 4 ? code : code - 1;
        if (value & 0xF0)
            key_on(channel, value & 0xF0, ticks(time));
        else
            key_off(channel, ticks(time));
        return;
    }
    // Drivers often set the frequency or level right after the key-on, in the same tick.
    const int port = reg_index >> 8;
    const int low = reg_index & 0xFF;
    if (low < 0x30 || (low & 3) == 3)
        return;
    const int channel = port * 3 + (low & 3);
    Note& note = m_channels[std::size_t(channel)].note;
    if (note.open && note.end < 0 && note.start == ticks(time) &&
        ((low >= 0xA0 && low <= 0xA6) || (low >= 0x4C && low <= 0x4E)))
        start_fm_note(channel, note.start);
}

void VgmConverter::key_on(int channel, int operators, std::int64_t tick)
{
    Channel& ch = m_channels[std::size_t(channel)];
    if (ch.note.open)
        close_note(channel, tick);
    rest(ch, channel, tick);
    ch.note = Note{};
    ch.note.patch = patch_of(channel, operators);
    start_fm_note(channel, tick);
}

void VgmConverter::key_off(int channel, std::int64_t tick)
{
    Note& note = m_channels[std::size_t(channel)].note;
    if (note.open && note.end < 0)
        note.end = tick;
}

void VgmConverter::start_fm_note(int channel, std::int64_t tick)
{
    Note& note = m_channels[std::size_t(channel)].note;
    const VgmNote pitch = vgm_note_of_frequency(reg(channel, 0xA4) << 8 | reg(channel, 0xA0));
    note.open = true;
    note.start = tick;
    note.note = pitch.note;
    note.pitch = pitch.pitch;
    // The patch number rides along so the export can measure the level from the patch's own.
    note.volume = std::int64_t(note.patch) * 65536 + reg(channel, 0x4C);
    VgmPatchExtra& extra = m_out.patch_extras[std::size_t(note.patch - 1)];
    for (int op = 0; op < 4; ++op)
        extra.values[std::size_t(op)] = std::min<std::int32_t>(
            extra.values[std::size_t(op)], reg(channel, 0x40 + OPERATOR_OFFSETS[op]) & 0x7F);
}

// The channel's patch as a number from 1, added when it is new.
int VgmConverter::patch_of(int channel, int key_on)
{
    VgmFmPatch patch;
    patch.values[0] = reg(channel, 0xB0);
    patch.values[1] = reg(channel, 0xB4);
    int k = 2;
    for (int base : {0x30, 0x50, 0x60, 0x70, 0x80})
        for (int op : OPERATOR_OFFSETS)
            patch.values[std::size_t(k++)] = reg(channel, base + op);
    auto found = std::find(m_out.fm_patches.begin(), m_out.fm_patches.end(), patch);
    if (found != m_out.fm_patches.end())
        return int(found - m_out.fm_patches.begin()) + 1;
    m_out.fm_patches.push_back(patch);
    VgmPatchExtra extra;
    for (int op = 0; op < 4; ++op)
        extra.values[std::size_t(op)] = 127;
    extra.values[VGM_EXTRA_LFO] = m_regs[0x22];
    extra.values[VGM_EXTRA_CH3_MODE] = m_regs[0x27];
    for (int i = 0; i < 8; ++i)
        extra.values[std::size_t(VGM_EXTRA_CH3_FREQ + i)] = m_regs[std::size_t(CH3_FREQ_REGS[i])];
    extra.values[VGM_EXTRA_KEY_ON] = key_on;
    m_out.patch_extras.push_back(extra);
    return int(m_out.fm_patches.size());
}

void VgmConverter::dac(const VgmDacBlock& block, std::uint64_t time)
{
    if (block.count < VGM_MIN_DAC_SAMPLE || block.duration == 0)
        return;
    const int rate = int(std::uint64_t(block.count) * 44100 / block.duration);
    auto found = std::find_if(m_out.dac_samples.begin(), m_out.dac_samples.end(),
                              [&](const VgmDacSample& s) { return s.offset == block.offset; });
    if (found == m_out.dac_samples.end()) {
        VgmDacSample sample;
        sample.offset = block.offset;
        sample.number = int(m_out.dac_samples.size()) + 1;
        sample.channels.push_back(VGM_DAC_CHANNEL);
        m_out.dac_samples.push_back(sample);
        found = m_out.dac_samples.end() - 1;
    }
    found->rate = std::max(found->rate, rate);
    found->length = std::max(found->length, int(block.count));
    const std::int64_t tick = ticks(time);
    Channel& ch = m_channels[VGM_DAC_CHANNEL];
    if (ch.note.open)
        close_note(VGM_DAC_CHANNEL, tick);
    rest(ch, VGM_DAC_CHANNEL, tick);
    ch.note = Note{};
    ch.note.open = true;
    ch.note.start = tick;
    ch.note.sample = found->number;
    ch.note.rate = rate;
}

void VgmConverter::set_time(int channel, const char* keyword, int& current, int value)
{
    if (current == value)
        return;
    current = value;
    line(channel, std::string(" ") + keyword + " " + std::to_string(value));
}

// Waits until `until` with the channel silent: a delay while the duration is 0 is a rest.
void VgmConverter::rest(Channel& ch, int channel, std::int64_t until)
{
    while (ch.tick < until) {
        const int part = int(std::min<std::int64_t>(until - ch.tick, MAX_TICKS));
        set_time(channel, "duration", ch.duration, 0);
        ch.delay = -1; // two rests in a row are two delays
        set_time(channel, "delay", ch.delay, part);
        ch.tick += part;
    }
}

// Writes the channel's open note, which lasts until `next_tick` at most.
void VgmConverter::close_note(int channel, std::int64_t next_tick)
{
    Channel& ch = m_channels[std::size_t(channel)];
    Note& note = ch.note;
    note.open = false;
    // A note followed in the same tick by the next one on its channel never sounds.
    if (next_tick <= note.start)
        return;
    const std::int64_t end = note.end >= 0 ? std::min(note.end, next_tick) : next_tick;
    const int delay = int(std::min<std::int64_t>(next_tick - note.start, MAX_TICKS));
    if (channel == VGM_DAC_CHANNEL) {
        set_time(channel, "duration", ch.duration, 1);
        set_time(channel, "delay", ch.delay, delay);
        line(channel, " note sample_" + hex2(note.sample) + " " + std::to_string(note.rate));
    } else {
        if (ch.patch != note.patch) {
            ch.patch = note.patch;
            line(channel, " patch patch_" + hex2(note.patch));
        }
        if (ch.volume != note.volume) {
            ch.volume = note.volume;
            line(channel, " volume " + std::to_string(note.volume));
        }
        if (ch.pitch != note.pitch) {
            ch.pitch = note.pitch;
            line(channel, " pitch $" + hex4(note.pitch));
        }
        // A note of no ticks would not sound at all.
        const int duration = int(std::clamp<std::int64_t>(end - note.start, 1, MAX_TICKS));
        set_time(channel, "duration", ch.duration, duration);
        set_time(channel, "delay", ch.delay, delay);
        line(channel, " note $" + hex2(note.note));
    }
    ch.tick = note.start + delay;
}

VgmConversion VgmConverter::finish(std::uint64_t time)
{
    const std::int64_t tick = ticks(time);
    for (int channel = 0; channel < VGM_CODE_CHANNELS; ++channel)
        if (m_channels[std::size_t(channel)].note.open)
            close_note(channel, std::max(tick, m_channels[std::size_t(channel)].note.start + 1));
    for (VgmDacSample& sample : m_out.dac_samples) {
        const std::size_t begin = std::min<std::size_t>(sample.offset, m_file.size());
        const std::size_t end =
            std::min<std::size_t>(begin + std::size_t(sample.length), m_file.size());
        sample.data.assign(m_file.begin() + std::ptrdiff_t(begin),
                           m_file.begin() + std::ptrdiff_t(end));
        sample.length = int(sample.data.size());
    }
    m_channels = {};
    return std::move(m_out);
}

} // namespace sound
