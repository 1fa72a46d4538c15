// The GEMS sequencer's clock and command interpreter (voice output is in gems_voices.cpp).
#include "drivers/gems_sequencer.h"

#include <algorithm>

namespace drivers {

namespace {

// A channel whose loop never waits would hold the sequencer for ever: past this many commands
// in one tick the channel is ended.
constexpr int MAX_COMMANDS_PER_TICK = 4096;

constexpr int FM_VOICES = 6;
constexpr int PSG_VOICES = 4;

} // namespace

GemsSequencer::GemsSequencer(const GemsBankSet& banks, GemsHost& host, bool gems28)
    : m_banks(banks), m_host(host), m_gems28(gems28), m_fm(FM_VOICES), m_psg(PSG_VOICES)
{
    for (int i = 0; i < FM_VOICES; ++i) {
        m_fm[i].index = i;
    }
    for (int i = 0; i < PSG_VOICES; ++i) {
        m_psg[i].index = i;
    }
    for (std::size_t stream : gems_sequence_channels(m_banks.sequence, 0)) {
        Channel ch;
        ch.pos = stream;
        m_channels.push_back(ch);
    }
}

std::int64_t GemsSequencer::tick_time(std::int64_t tick) const
{
    // Counted from the last tempo change so that the tick times never drift.
    std::int64_t n = tick - m_tempo_origin_tick;
    if (!m_gems28) {
        return m_tempo_origin_us + n * 1000000 / 60;
    }
    return m_tempo_origin_us + n * 2880000 / m_tempo;
}

std::int64_t GemsSequencer::frame_time(std::int64_t frame) const
{
    return frame * 1000000 / GEMS_ENVELOPE_FRAMES_PER_SECOND;
}

std::int64_t GemsSequencer::next_event_us() const
{
    return std::min(tick_time(m_tick), frame_time(m_frame));
}

void GemsSequencer::advance_to(std::int64_t time_us)
{
    for (;;) {
        std::int64_t tick_at = tick_time(m_tick);
        std::int64_t frame_at = frame_time(m_frame);
        if (std::min(tick_at, frame_at) > time_us) {
            return;
        }
        if (tick_at <= frame_at) {
            m_now = tick_at;
            run_tick();
        } else {
            m_now = frame_at;
            for (Voice& v : m_psg) {
                psg_step_envelope(v);
            }
            ++m_frame;
        }
    }
}

bool GemsSequencer::finished() const
{
    auto quiet = [](const Voice& v) { return !v.sounding && v.env == ENV_IDLE; };
    return std::all_of(m_channels.begin(), m_channels.end(),
                       [](const Channel& c) { return c.ended; }) &&
           std::all_of(m_fm.begin(), m_fm.end(), [](const Voice& v) { return !v.sounding; }) &&
           std::all_of(m_psg.begin(), m_psg.end(), quiet) && m_now >= m_dac_end_us;
}

void GemsSequencer::set_tempo(int tempo)
{
    // The new tempo times the ticks from the current one on.
    m_tempo_origin_us = tick_time(m_tick);
    m_tempo_origin_tick = m_tick;
    m_tempo = tempo == 0 ? GEMS_DEFAULT_TEMPO : tempo;
}

void GemsSequencer::run_tick()
{
    end_notes_due();
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        run_channel(int(i));
    }
    step_modulations();
    ++m_tick;
}

void GemsSequencer::run_channel(int index)
{
    Channel& ch = m_channels[index];
    for (int n = 0; !ch.ended && ch.wait_until <= m_tick; ++n) {
        if (n == MAX_COMMANDS_PER_TICK || !run_command(index, ch)) {
            ch.ended = true;
        }
    }
}

// Runs one command; false ends the channel.
bool GemsSequencer::run_command(int index, Channel& ch)
{
    GemsCommand cmd = gems_decode_command(m_banks.sequence, ch.pos);
    if (cmd.size == 0 || cmd.op == GEMS_SEQ_END) {
        return false;
    }
    ch.pos += cmd.size;
    switch (cmd.op) {
    case GEMS_SEQ_NOTE_LAST:
        start_note(index, ch, cmd.value);
        break;
    case GEMS_SEQ_PATCH:
        ch.patch = cmd.value;
        break;
    case GEMS_SEQ_MODULATION:
        ch.modulation = cmd.value;
        break;
    case GEMS_SEQ_RETRIGGER:
        ch.retrigger = cmd.value != 0;
        break;
    case GEMS_SEQ_VOLUME:
        ch.volume = cmd.value;
        break;
    case GEMS_SEQ_TEMPO:
        set_tempo(cmd.value);
        break;
    case GEMS_SEQ_DURATION:
        ch.duration = cmd.value;
        break;
    case GEMS_SEQ_DELAY:
        ch.delay = cmd.value;
        if (ch.duration == 0) {
            ch.wait_until = m_tick + ch.delay;
        }
        break;
    case GEMS_SEQ_PITCH_BEND:
        ch.bend = cmd.value;
        rewrite_pitch(index);
        break;
    case GEMS_SEQ_LOOP_START:
        if (ch.loops.size() == GEMS_SEQ_MAX_LOOP_DEPTH) {
            return false;
        }
        ch.loops.push_back({ch.pos, cmd.value == GEMS_SEQ_LOOP_FOREVER ? -1 : cmd.value});
        break;
    case GEMS_SEQ_LOOP_END:
        if (ch.loops.empty()) {
            return false;
        }
        if (ch.loops.back().remaining != 0) {
            ch.loops.back().remaining -= ch.loops.back().remaining > 0 ? 1 : 0;
            ch.pos = ch.loops.back().start;
        } else {
            ch.loops.pop_back();
        }
        break;
    default:
        return false;
    }
    return true;
}

void GemsSequencer::start_note(int index, Channel& ch, int note)
{
    switch (gems_patch_type(m_banks.patch, ch.patch)) {
    case GEMS_PATCH_FM:
        if (ch.duration > 0) {
            fm_note_on(ch, index, note);
        }
        break;
    case GEMS_PATCH_PSG_TONE:
    case GEMS_PATCH_PSG_NOISE:
        if (ch.duration > 0) {
            psg_note_on(ch, index, note);
        }
        break;
    case GEMS_PATCH_DAC:
        dac_note_on(ch, note);
        break;
    default:
        break;
    }
    if (!ch.retrigger) {
        ch.modulation = GEMS_SEQ_NO_MODULATION;
    }
    ch.wait_until = m_tick + ch.delay;
}

void GemsSequencer::end_notes_due()
{
    for (Voice& v : m_fm) {
        if (v.sounding && v.off_tick <= m_tick) {
            fm_note_off(v);
        }
    }
    for (Voice& v : m_psg) {
        if (v.sounding && v.off_tick <= m_tick) {
            v.sounding = false;
            if (v.env != ENV_IDLE) {
                v.env = ENV_RELEASE;
            }
        }
    }
}

void GemsSequencer::start_modulation(Voice& v, const Channel& ch)
{
    v.mod.reset();
    v.mod_offset = 0;
    if (ch.modulation == GEMS_SEQ_NO_MODULATION) {
        return;
    }
    v.mod = gems_read_modulation(m_banks.modulation, ch.modulation);
    if (v.mod) {
        v.mod_offset = v.mod->start;
        v.mod_segment = 0;
        v.mod_left = v.mod->segments.empty() ? 0 : v.mod->segments[0].ticks;
        v.mod_from_tick = m_tick + 1;
    }
}

// One step of every running pitch envelope; a finished one returns its note to its own pitch.
void GemsSequencer::step_modulations()
{
    auto step = [this](Voice& v) -> bool {
        if (!v.mod || v.mod_from_tick > m_tick) {
            return false;
        }
        if (v.mod_segment >= v.mod->segments.size()) {
            v.mod.reset();
            v.mod_offset = 0;
            return true;
        }
        v.mod_offset += v.mod->segments[v.mod_segment].change;
        if (--v.mod_left <= 0 && ++v.mod_segment < v.mod->segments.size()) {
            v.mod_left = v.mod->segments[v.mod_segment].ticks;
        }
        return true;
    };
    for (Voice& v : m_fm) {
        if (step(v) && v.sounding) {
            fm_write_pitch(v);
        }
    }
    for (Voice& v : m_psg) {
        if (step(v) && v.env != ENV_IDLE) {
            psg_write_pitch(v);
        }
    }
}

int GemsSequencer::pitch_of(const Voice& v) const
{
    int bend = v.channel >= 0 ? m_channels[v.channel].bend : 0;
    return bend + v.mod_offset;
}

void GemsSequencer::rewrite_pitch(int channel)
{
    for (Voice& v : m_fm) {
        if (v.sounding && v.channel == channel) {
            fm_write_pitch(v);
        }
    }
    for (Voice& v : m_psg) {
        if (v.sounding && v.channel == channel) {
            psg_write_pitch(v);
        }
    }
}

} // namespace drivers
