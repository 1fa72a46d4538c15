// The GEMS sequencer's voices: FM notes and patches, PSG notes and envelopes, DAC samples and
// pitch writes, all on chip 0 of each kind.
#include "drivers/gems_sequencer.h"

#include "drivers/psg_envelope.h"

#include <algorithm>

namespace drivers {

namespace {

constexpr int CHIP = 0;
constexpr int DAC_VOICE = 5;
constexpr int NOISE_VOICE = 3;
constexpr int SILENT = 15;
constexpr int ENV_SILENT = 240;

// YM2612 F-numbers of the semitones of one octave, C to the C above.
constexpr int SEMITONE_FNUMS[13] = {644, 682,  723,  766,  811,  859, 910,
                                    965, 1022, 1083, 1147, 1215, 1288};

int key_code(int voice)
{
    return voice % 3 + (voice / 3) * 4;
}

// Whether operator slot `op` (register offsets +0, +4, +8, +12) is a carrier of the algorithm.
bool is_carrier(int algorithm, int op)
{
    if (algorithm < 4) {
        return op == 3;
    }
    if (algorithm == 4) {
        return op >= 2;
    }
    return algorithm == 7 || op >= 1;
}

// Moves an envelope level towards its target; rates of 32 and above arrive at once.
bool move_level(int& level, int target, int rate)
{
    int step = rate >= 32 ? ENV_SILENT : 2 * std::max(rate, 1);
    level = level < target ? std::min(level + step, target) : std::max(level - step, target);
    return level == target;
}

int floor_div(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

int gems_fm_frequency(int note, int pitch)
{
    int q = floor_div(pitch, 256);
    int r = pitch - 256 * q;
    int n = note + q;
    if (n < 0) {
        n = 0;
        r = 0;
    } else if (n > 95) {
        n = 95;
        r = 255;
    }
    int block = n / 12;
    int s = n - 12 * block;
    int f = SEMITONE_FNUMS[s] + (SEMITONE_FNUMS[s + 1] - SEMITONE_FNUMS[s]) * r / 256;
    return (f + block * 2048) & 0xFFFF;
}

GemsSequencer::Voice& GemsSequencer::take_voice(std::vector<Voice>& pool, int first, int last)
{
    // A free voice that has rested longest; when every one sounds, the oldest note gives way.
    Voice* best = nullptr;
    for (int i = first; i <= last; ++i) {
        Voice& v = pool[i];
        if (!best || (best->sounding && !v.sounding) ||
            (best->sounding == v.sounding && v.started < best->started)) {
            best = &v;
        }
    }
    best->started = ++m_order;
    return *best;
}

// The voice sounds `note` of `channel` with the channel's patch and volume until its duration ends.
void GemsSequencer::begin_voice(Voice& v, const Channel& ch, int channel, int note)
{
    v.sounding = true;
    v.channel = channel;
    v.off_tick = m_tick + ch.duration;
    v.note = note;
    v.patch = ch.patch;
    v.volume = ch.volume;
}

void GemsSequencer::fm_write(const Voice& v, int base, int value)
{
    m_host.opn_write(CHIP, base + v.index % 3 + (v.index / 3) * 0x100, value);
}

void GemsSequencer::fm_load_patch(Voice& v, const GemsFmPatch& patch, int volume)
{
    m_host.opn_write(CHIP, 0x22, patch.lfo());
    fm_write(v, 0xB0, patch.feedback_algorithm());
    fm_write(v, 0xB4, patch.pan_ams_fms());
    for (int op = 0; op < 4; ++op) {
        for (int field = 0; field < 6; ++field) {
            int value = patch.op(op, field);
            if (field == 1 && is_carrier(patch.algorithm(), op)) {
                value = std::min(127, value + volume);
            }
            fm_write(v, GemsFmPatch::OP_BASES[field] + 4 * op, value);
        }
        // A GEMS patch has no SSG-EG: a value left by another player must not colour it.
        fm_write(v, 0x90 + 4 * op, 0);
    }
    v.loaded_patch = v.patch;
    v.loaded_volume = volume;
}

void GemsSequencer::fm_note_on(const Channel& ch, int channel, int note)
{
    std::optional<GemsFmPatch> patch = gems_read_fm_patch(m_banks.patch, ch.patch);
    if (!patch) {
        return;
    }
    // Channel-3 special mode exists only on the third channel; the DAC takes the sixth.
    bool special = patch->ch3_special();
    Voice& v = special ? take_voice(m_fm, 2, 2) : take_voice(m_fm, 0, m_dac_on ? 4 : 5);
    if (v.keyed) {
        m_host.opn_write(CHIP, 0x28, key_code(v.index));
    }
    begin_voice(v, ch, channel, note);
    v.fixed_pitch = special;
    if (v.loaded_patch != v.patch || v.loaded_volume != v.volume) {
        fm_load_patch(v, *patch, v.volume);
    }
    int mode = special ? patch->ch3_mode() : 0;
    if (v.index == 2 && mode != m_ch3_mode) {
        m_host.opn_write(CHIP, 0x27, mode);
        m_ch3_mode = mode;
    }
    if (special) {
        for (int i = 0; i < 8; ++i) {
            m_host.opn_write(CHIP, GemsFmPatch::CH3_FREQ_REGS[i], patch->ch3_freq(i));
        }
    }
    start_modulation(v, ch);
    fm_write_pitch(v);
    m_host.opn_write(CHIP, 0x28, patch->key_mask() | key_code(v.index));
    v.keyed = true;
}

void GemsSequencer::fm_note_off(Voice& v)
{
    m_host.opn_write(CHIP, 0x28, key_code(v.index));
    v.keyed = false;
    v.sounding = false;
}

void GemsSequencer::fm_write_pitch(const Voice& v)
{
    if (v.fixed_pitch) {
        return;
    }
    int f = gems_fm_frequency(v.note, pitch_of(v));
    fm_write(v, 0xA4, f >> 8);
    fm_write(v, 0xA0, f & 0xFF);
}

void GemsSequencer::psg_note_on(const Channel& ch, int channel, int note)
{
    std::optional<GemsPsgPatch> patch = gems_read_psg_patch(m_banks.patch, ch.patch);
    if (!patch) {
        return;
    }
    Voice& v = patch->noise() ? take_voice(m_psg, NOISE_VOICE, NOISE_VOICE)
                              : take_voice(m_psg, 0, NOISE_VOICE - 1);
    v.psg = *patch;
    begin_voice(v, ch, channel, note);
    start_modulation(v, ch);
    if (patch->noise()) {
        m_host.psg_write(0xE0 | patch->noise_mode(), CHIP);
    }
    psg_write_pitch(v);
    v.env = ENV_ATTACK;
    v.env_level = ENV_SILENT;
    psg_step_envelope(v);
}

void GemsSequencer::psg_write_pitch(const Voice& v)
{
    // Noise modes 3 and 7 shift at the rate of tone channel 2, so the note tunes that channel.
    int tone = v.index;
    if (v.index == NOISE_VOICE) {
        if ((v.psg.noise_mode() & 3) != 3) {
            return;
        }
        tone = 2;
    }
    // The program's PSG note table; its bend steps are 1/255 semitone, close enough to ours.
    int period = psg_note_period(v.note, pitch_of(v));
    m_host.psg_write(0x80 | (tone << 5) | (period & 0x0F), CHIP);
    m_host.psg_write((period >> 4) & 0x3F, CHIP);
}

void GemsSequencer::psg_step_envelope(Voice& v)
{
    if (v.env == ENV_IDLE) {
        return;
    }
    switch (v.env) {
    case ENV_ATTACK:
        if (move_level(v.env_level, v.psg.attack_level() * 16, v.psg.attack_rate())) {
            v.env = ENV_DECAY;
        }
        break;
    case ENV_DECAY:
        if (move_level(v.env_level, v.psg.sustain_level() * 16, v.psg.decay_rate())) {
            v.env = ENV_SUSTAIN;
        }
        break;
    case ENV_RELEASE:
        if (move_level(v.env_level, ENV_SILENT, v.psg.release_rate())) {
            v.env = ENV_IDLE;
        }
        break;
    default:
        break;
    }
    int level = std::min(SILENT, v.env_level / 16 + v.volume / 8);
    if (level != v.written_level) {
        m_host.psg_write(0x90 | (v.index << 5) | level, CHIP);
        v.written_level = level;
    }
}

void GemsSequencer::dac_note_on(const Channel& ch, int note)
{
    std::optional<GemsSampleHeader> header = gems_read_sample_header(m_banks.sample, note);
    std::optional<GemsDacPatch> patch = gems_read_dac_patch(m_banks.patch, ch.patch);
    GemsBytes data = header ? gems_sample_data(m_banks.sample, *header) : GemsBytes{};
    if (data.empty() || !patch) {
        return;
    }
    int code = patch->rate_code() >= 5 ? patch->rate_code() : header->flags & 0x0F;
    int rate = gems_dac_rate_for_code(code);
    if (!m_dac_on) {
        Voice& v = m_fm[DAC_VOICE];
        if (v.keyed) {
            fm_note_off(v);
        }
        v.sounding = false;
        m_host.opn_write(CHIP, 0x2B, 0x80);
        m_dac_on = true;
    }
    m_host.play_dac_sample(CHIP, int(data.size()), data.data(), rate);
    m_dac_end_us = m_now + std::int64_t(data.size()) * 1000000 / rate;
}

void GemsSequencer::silence()
{
    for (Voice& v : m_fm) {
        for (int op = 0; op < 4; ++op) {
            fm_write(v, 0x80 + 4 * op, 0x0F);
        }
        fm_note_off(v);
        v.loaded_patch = -1;
        v.mod.reset();
        v.mod_offset = 0;
    }
    for (Voice& v : m_psg) {
        v.sounding = false;
        v.env = ENV_IDLE;
        v.mod.reset();
        v.mod_offset = 0;
        m_host.psg_write(0x90 | (v.index << 5) | SILENT, CHIP);
        v.written_level = SILENT;
    }
    if (m_dac_on) {
        m_host.play_dac_sample(CHIP, 0, nullptr, 0);
        m_host.opn_write(CHIP, 0x2B, 0);
        m_dac_on = false;
    }
    m_dac_end_us = m_now;
}

} // namespace drivers
