// PSG notes and envelopes: the period table, the level tables, the 17 ms stepper and note starts.
#include "drivers/psg_envelope.h"

#include "drivers/psg.h"

#include <algorithm>

namespace drivers {

const std::array<std::uint16_t, 97> psg_note_periods = {
    1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017,
    1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017, 1017,
    1017, 1017, 1017, 1017, 1017, 1017, 960,  906,  855,  807,  762,  719,  679,  641,
    605,  571,  539,  508,  480,  453,  428,  404,  381,  360,  339,  320,  302,  285,
    269,  254,  240,  226,  214,  202,  190,  180,  170,  160,  151,  143,  135,  127,
    120,  113,  107,  101,  95,   90,   85,   80,   76,   71,   67,   64,   60,   57,
    53,   50,   47,   45,   42,   40,   38,   35,   33,   32,   30,   28,   26,
};

namespace {

constexpr int LOWEST_NOTE = 33;
constexpr int HIGHEST_NOTE = 95;
constexpr int BEND_STEPS = 255; // bend units per semitone
constexpr int RATE_AT_ONCE = 32;
constexpr int SUB_LEVELS = 8; // a rate counts eighths of a level per step

bool valid_channel(int channel)
{
    return channel >= 0 && channel < PSG_CHANNELS;
}

int clamp_level(int level)
{
    return std::clamp(level, 0, 15);
}

// The levels from `from` to `to` at `rate`. A level is shown once fully reached, so the first
// steps of a slow attack stay at the start level; the last step is always `to`.
PsgEnvTable make_table(int rate, int from, int to)
{
    PsgEnvTable table;
    from = clamp_level(from);
    to = clamp_level(to);
    if (rate >= RATE_AT_ONCE || rate < 1 || from == to) {
        table.levels[0] = static_cast<std::uint8_t>(to);
        table.length = 1;
        return table;
    }
    const int direction = to > from ? 1 : -1;
    int position = from * SUB_LEVELS;
    const int target = to * SUB_LEVELS;
    table.length = 0;
    while (position != target && table.length < PSG_ENV_MAX_STEPS) {
        position += direction * std::min(rate, std::abs(target - position));
        const int level =
            direction > 0 ? position / SUB_LEVELS : (position + SUB_LEVELS - 1) / SUB_LEVELS;
        table.levels[table.length++] = static_cast<std::uint8_t>(level);
    }
    return table;
}

void store_table(int channel, PsgEnvKind kind, const PsgEnvTable& table)
{
    if (!valid_channel(channel))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    s.psg_env_tables[channel][kind] = table;
}

// Steps one channel; returns true when it sounds (a level is to be written).
bool step_channel(PsgEnvelopeChannel& ch, const std::array<PsgEnvTable, 3>& tables)
{
    if (ch.ticks_remaining > 0) {
        if (ch.phase == 0 || ch.phase == 1) {
            const PsgEnvTable& t = tables[ch.phase];
            ch.level = t.levels[std::min(ch.index, t.length - 1)];
            if (++ch.index >= t.length) {
                ++ch.phase;
                ch.index = 0;
            }
        }
        ch.release_index = -1;
        --ch.ticks_remaining;
        return true;
    }
    if (ch.level >= 15)
        return false;
    const PsgEnvTable& release = tables[PSG_ENV_RELEASE];
    if (ch.release_index < 0) {
        // The release goes on from the current level, wherever the note stopped.
        ch.release_index = 0;
        while (ch.release_index < release.length && release.levels[ch.release_index] < ch.level)
            ++ch.release_index;
    }
    ch.level = ch.release_index < release.length
                   ? std::max<int>(ch.level, release.levels[ch.release_index++])
                   : 15;
    if (ch.level >= 15)
        ch.release_index = -1;
    return true;
}

// Picks a channel for a note: a silent one first, else the quietest one that is releasing.
int choose_channel(const std::array<PsgEnvelopeChannel, PSG_CHANNELS>& envelopes, bool tone)
{
    const int first = tone ? 0 : PSG_NOISE_CHANNEL;
    const int last = tone ? 2 : PSG_NOISE_CHANNEL;
    int best = -1;
    for (int c = first; c <= last; ++c) {
        const auto& e = envelopes[c];
        if (e.ticks_remaining > 0)
            continue;
        if (best < 0 || e.level > envelopes[best].level)
            best = c;
    }
    return best;
}

void write_period(int base, int period, PsgChannelStatus& status)
{
    status.latch = base | (period & 0x0F);
    status.data = (period >> 4) & 0x3F;
    psg_write(status.latch, 0);
    psg_write(status.data, 0);
}

int clamp_rate(int rate)
{
    return std::clamp(rate, 1, RATE_AT_ONCE);
}

// Builds a channel's tables and parameters from a patch and starts its attack. The caller holds
// the envelope lock.
void start_envelope(PsgState& s, int channel, const PsgPatch& patch, int ticks)
{
    const int attack_level = patch.attack_level & 0x0F;
    const int sustain_level = patch.sustain_level & 0x0F;
    PsgEnvelopeChannel& e = s.envelopes[channel];
    e.attack_rate = clamp_rate(patch.attack_rate);
    e.attack_level = attack_level;
    e.decay_rate = clamp_rate(patch.decay_rate);
    e.sustain_level = sustain_level;
    e.release_rate = clamp_rate(patch.release_rate);
    auto& tables = s.psg_env_tables[channel];
    tables[PSG_ENV_ATTACK] = make_table(e.attack_rate, 15, attack_level);
    tables[PSG_ENV_DECAY] = make_table(e.decay_rate, attack_level, sustain_level);
    tables[PSG_ENV_RELEASE] = make_table(e.release_rate, 0, 15);
    e.ticks_remaining = e.ticks_total = std::max(ticks, 0);
    e.phase = 0;
    e.index = 0;
    e.release_index = -1;
}

} // namespace

int psg_note_period(int note, int pitch)
{
    note += pitch / BEND_STEPS;
    const int rest = pitch % BEND_STEPS;
    note = std::clamp(note, LOWEST_NOTE, HIGHEST_NOTE);
    const int here = psg_note_periods[note];
    // The table runs one note beyond each end of the range, so a neighbour always exists.
    const int neighbour = psg_note_periods[rest >= 0 ? note + 1 : note - 1];
    return here + (neighbour - here) * std::abs(rest) / BEND_STEPS;
}

namespace {

// Writes a channel's envelope level to its volume latch. The caller holds the envelope lock.
void write_level(PsgState& s, int channel)
{
    const int level = s.envelopes[channel].level;
    psg_write(0x90 | (channel << 5) | level, 0);
    s.psg_channel_status[channel].level = static_cast<std::uint8_t>(level);
}

// psg_note_on() under the envelope lock; the channel taken goes to `taken` (-1 for none).
int note_on(PsgState& s, int note, const PsgPatch& patch, int ticks, int pitch, int& taken)
{
    const bool tone = patch.type == 2;
    const int channel = choose_channel(s.envelopes, tone);
    taken = channel;
    if (channel < 0)
        return 0;
    const int base = 0x80 | (channel << 5);
    const int period = psg_note_period(note, pitch);
    PsgChannelStatus& status = s.psg_channel_status[channel];
    if (tone) {
        write_period(base, period, status);
    } else {
        const int mode = patch.noise_mode & 7;
        // Noise modes 3 and 7 shift at tone channel 2's rate, so the note goes there.
        if ((mode & 3) == 3)
            write_period(0xC0, period, s.psg_channel_status[2]);
        status.latch = 0xE0 | mode;
        status.noise_control = static_cast<std::uint8_t>(mode);
        psg_write(status.latch, 0);
    }
    start_envelope(s, channel, patch, ticks);
    return base;
}

} // namespace

int psg_note_on(int note, const PsgPatch& patch, int ticks, int pitch)
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    int channel = -1;
    return note_on(s, note, patch, ticks, pitch, channel);
}

int psg_note_on_at_once(int note, const PsgPatch& patch, int ticks, int pitch)
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    int channel = -1;
    const int base = note_on(s, note, patch, ticks, pitch, channel);
    if (channel >= 0 && step_channel(s.envelopes[channel], s.psg_env_tables[channel]))
        write_level(s, channel);
    return base;
}

void build_psg_attack_env(int channel, int rate, int level)
{
    store_table(channel, PSG_ENV_ATTACK, make_table(rate, 15, level));
}

void build_psg_decay_env(int channel, int rate, int from_level, int to_level)
{
    store_table(channel, PSG_ENV_DECAY, make_table(rate, from_level, to_level));
}

void build_psg_release_env(int channel, int rate)
{
    store_table(channel, PSG_ENV_RELEASE, make_table(rate, 0, 15));
}

void silence_psg_env_tables()
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    for (auto& channel : s.psg_env_tables)
        for (auto& table : channel)
            table.levels.fill(15);
}

void psg_envelopes_off()
{
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    for (int c = 0; c < PSG_CHANNELS; ++c) {
        PsgEnvelopeChannel& e = s.envelopes[c];
        e.ticks_remaining = 0;
        e.phase = 0;
        e.index = 0;
        e.release_index = -1;
        e.level = 15;
        s.psg_channel_status[c].level = 15;
    }
}

void set_psg_envelope(int channel, int attack_rate, int attack_level, int decay_rate,
                      int sustain_level, int release_rate)
{
    if (!valid_channel(channel))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    PsgEnvelopeChannel& e = s.envelopes[channel];
    e.attack_rate = attack_rate;
    e.attack_level = attack_level;
    e.decay_rate = decay_rate;
    e.sustain_level = sustain_level;
    e.release_rate = release_rate;
}

void set_psg_key_state(int channel, int ticks_remaining, int ticks_total, int phase)
{
    if (!valid_channel(channel))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    PsgEnvelopeChannel& e = s.envelopes[channel];
    e.ticks_remaining = std::max(ticks_remaining, 0);
    e.ticks_total = ticks_total;
    e.phase = std::clamp(phase, 0, 2);
    if (e.ticks_remaining > 0) {
        e.index = 0;
        e.release_index = -1;
    }
}

PsgEnvelopeChannel psg_envelope_channel(int channel)
{
    if (!valid_channel(channel))
        return {};
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    return s.envelopes[channel];
}

namespace {

// One step of every channel's envelope; the level each of channels 0 and 3 reports (-1 none).
std::array<int, PSG_CHANNELS> step_envelopes()
{
    PsgState& s = psg_state();
    std::array<int, PSG_CHANNELS> reported{-1, -1, -1, -1};
    std::lock_guard lock(s.envelope_mutex);
    for (int c = 0; c < PSG_CHANNELS; ++c) {
        PsgEnvelopeChannel& e = s.envelopes[c];
        if (!step_channel(e, s.psg_env_tables[c]))
            continue;
        write_level(s, c);
        reported[c] = e.level;
    }
    return reported;
}

// Levels kept for the hook beyond this are dropped: nobody takes them.
constexpr std::size_t MAX_REPORTS = 1024;

} // namespace

void psg_envelope_step()
{
    PsgState& s = psg_state();
    const std::array<int, PSG_CHANNELS> reported = step_envelopes();
    std::lock_guard hook_lock(s.hook_mutex);
    if (!s.level_hook)
        return;
    for (int c : {0, PSG_NOISE_CHANNEL})
        if (reported[c] >= 0)
            s.level_hook(c, reported[c]);
}

void psg_envelope_step_on_stream()
{
    PsgState& s = psg_state();
    const std::array<int, PSG_CHANNELS> reported = step_envelopes();
    std::lock_guard lock(s.report_mutex);
    for (int c : {0, PSG_NOISE_CHANNEL})
        if (reported[c] >= 0 && s.reports.size() < MAX_REPORTS)
            s.reports.emplace_back(c, reported[c]);
}

void psg_report_stream_levels()
{
    PsgState& s = psg_state();
    std::vector<std::pair<int, int>> reports;
    {
        std::lock_guard lock(s.report_mutex);
        reports.swap(s.reports);
    }
    std::lock_guard hook_lock(s.hook_mutex);
    if (!s.level_hook)
        return;
    for (const auto& [channel, level] : reports)
        s.level_hook(channel, level);
}

void set_psg_level_hook(std::function<void(int channel, int level)> hook)
{
    PsgState& s = psg_state();
    std::function<void(int, int)> old;
    std::lock_guard lock(s.hook_mutex);
    old.swap(s.level_hook);
    s.level_hook = std::move(hook);
}

PsgChannelStatus psg_channel_status(int channel)
{
    if (!valid_channel(channel))
        return {};
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    return s.psg_channel_status[channel];
}

void set_psg_channel_status(int channel, const PsgChannelStatus& status)
{
    if (!valid_channel(channel))
        return;
    PsgState& s = psg_state();
    std::lock_guard lock(s.envelope_mutex);
    s.psg_channel_status[channel] = status;
}

} // namespace drivers
