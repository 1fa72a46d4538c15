// The YM2612 core: register writes, key on/off, the cached per-operator parameters, timers,
// LFO and the per-sample operator and channel computation.
#include "drivers/ym2612.h"

#include <algorithm>
#include <utility>

namespace drivers {

namespace {

// Register slot of each operator in diagram order: OP1 +0, OP2 +8, OP3 +4, OP4 +0xC.
constexpr int OPERATOR_SLOT[4] = {0, 8, 4, 12};

// One output sample spans 1,278,409 / 1,058,400 native samples (7,670,454 / (144 x 44,100)).
constexpr std::uint32_t RESAMPLE_STEP = 1278409;
constexpr std::uint32_t RESAMPLE_UNIT = 1058400;

} // namespace

Ym2612::Ym2612() : m_tables(ym2612_tables())
{
    reset();
}

void Ym2612::reset()
{
    m_regs.fill(0);
    for (int c = 0; c < 3; ++c) {
        m_regs[0xB4 + c] = 0xC0;
        m_regs[0x1B4 + c] = 0xC0;
    }
    m_channels = {};
    m_fnum_latch = m_ch3_fnum_latch = 0;
    m_ch3_block_fnum = {};
    m_eg_counter = m_eg_divider = 0;
    m_lfo_divider = m_lfo_counter = 0;
    m_lfo_am = 126;
    m_lfo_pm_step = 0;
    m_timer_a = 0;
    m_csm_pending = false;
    m_dac_value = 0x80;
    m_dac_stream = {};
    m_resample_position = RESAMPLE_UNIT; // the first output takes a fresh native sample
    m_prev_left = m_prev_right = m_cur_left = m_cur_right = 0;
}

int Ym2612::operator_offset(int ch, int op)
{
    return channel_offset(ch) + OPERATOR_SLOT[op];
}

std::uint8_t Ym2612::read_register(int reg) const
{
    return reg >= 0 && reg < YM2612_REGISTER_COUNT ? m_regs[reg] : 0;
}

void Ym2612::write(int reg, std::uint8_t value)
{
    if (reg < 0 || reg >= YM2612_REGISTER_COUNT)
        return;
    const int port = reg >> 8;
    const int address = reg & 0xFF;
    if (address < 0x21 || (port == 1 && address < 0x30))
        return; // the absent SSG part, and globals exist in part I only
    const std::uint8_t old = m_regs[reg];
    m_regs[reg] = value;
    if (address < 0x30) {
        write_global(address, value, old);
        return;
    }
    if ((address & 3) == 3)
        return; // not a channel
    const int ch = (address & 3) + port * 3;
    if (address >= 0xA0 && address < 0xB0)
        write_frequency(port, address, value);
    m_channels[ch].dirty = true;
}

void Ym2612::write_global(int address, std::uint8_t value, std::uint8_t old)
{
    switch (address) {
    case 0x22:
        if (!lfo_enable()) {
            // A stopped LFO holds its counter at 0: no PM, but AM stays at its maximum.
            m_lfo_counter = 0;
            m_lfo_divider = 0;
            m_lfo_am = 126;
            m_lfo_pm_step = 0;
        }
        for (auto& ch : m_channels)
            ch.dirty = true;
        break;
    case 0x27:
        if ((value & 1) && !(old & 1))
            m_timer_a = static_cast<std::uint32_t>(timer_a_value());
        m_channels[2].dirty = true;
        break;
    case 0x28:
        write_key(value);
        break;
    case 0x2A:
        m_dac_value = value;
        break;
    default:
        break;
    }
}

void Ym2612::write_frequency(int port, int address, std::uint8_t value)
{
    const int c = address & 3;
    switch (address & 0xFC) {
    case 0xA4:
        m_fnum_latch = value;
        break;
    case 0xA0:
        m_channels[c + port * 3].block_fnum =
            static_cast<std::uint16_t>((m_fnum_latch & 0x3F) << 8 | value);
        break;
    case 0xAC:
        if (port == 0)
            m_ch3_fnum_latch = value;
        break;
    case 0xA8:
        if (port == 0) {
            m_ch3_block_fnum[c] =
                static_cast<std::uint16_t>((m_ch3_fnum_latch & 0x3F) << 8 | value);
            m_channels[2].dirty = true;
        }
        break;
    default:
        break;
    }
}

void Ym2612::write_key(std::uint8_t value)
{
    if ((value & 3) == 3)
        return;
    Channel& ch = m_channels[(value & 3) + ((value & 4) ? 3 : 0)];
    if (ch.dirty)
        refresh_channel(static_cast<int>(&ch - m_channels.data()));
    for (int n = 0; n < 4; ++n)
        set_key(ch.op[n], (value >> (4 + n)) & 1, ch.op[n].key_csm);
}

void Ym2612::set_key(Operator& op, bool key_register, bool key_csm)
{
    op.key_register = key_register;
    op.key_csm = key_csm;
    const bool key = key_register || key_csm;
    if (key == op.key)
        return;
    if (key) {
        op.key = true;
        op.phase = 0;
        op.ssg_direction = false;
        start_attack(op);
    } else {
        // An inverted SSG envelope is released from the level that was heard.
        if (op.ssg && ((op.ssg_direction ^ bool(op.ssg & 4))))
            op.level = (0x200 - op.level) & 0x3FF;
        op.key = false;
        op.state = EG_RELEASE;
    }
    update_attenuation(op);
}

// Attack starts from the current level; a level already at 0 passes straight on, and rates of
// 62 and above jump to 0 at once.
void Ym2612::start_attack(Operator& op)
{
    op.state = EG_ATTACK;
    if (op.rate[EG_ATTACK] >= 62)
        op.level = 0;
    if (op.level == 0) {
        op.state = EG_DECAY;
        if (op.sustain == 0)
            op.state = EG_SUSTAIN;
    }
}

// Frequency word (block << 11 | fnum) of an operator: in channel-3 special mode OP1..OP3 of
// channel 3 take their own.
int Ym2612::operator_block_fnum(int ch, int op) const
{
    if (ch == 2 && ch3_mode() != 0 && op < 3) {
        static constexpr int CH3_INDEX[3] = {1, 2, 0}; // OP1 at 0xA9, OP2 at 0xAA, OP3 at 0xA8
        return m_ch3_block_fnum[CH3_INDEX[op]];
    }
    return m_channels[ch].block_fnum;
}

std::uint32_t Ym2612::compute_step(int ch, int op, int block_fnum, int key_code) const
{
    const int o = operator_offset(ch, op);
    const int block = (block_fnum >> 11) & 7;
    const int fnum = block_fnum & 0x7FF;
    int fnum12 = fnum << 1;
    const int pms = m_channels[ch].pms;
    if (pms != 0 && m_lfo_pm_step != 0) {
        const int h = fnum >> 4;
        const int k = m_lfo_pm_step < 0 ? -m_lfo_pm_step : m_lfo_pm_step;
        const int shifts = YM2612_PM_SHIFTS[pms][k];
        int d = 0;
        for (int s = 0; s < 3; ++s)
            if (shifts & (1 << s))
                d += h >> s;
        if (pms > 5)
            d <<= pms - 5;
        d >>= 2;
        fnum12 = (fnum12 + (m_lfo_pm_step < 0 ? -d : d)) & 0xFFF;
    }
    std::uint32_t base = static_cast<std::uint32_t>(fnum12 << block) >> 2;
    const int dt = op_detune(o);
    const std::uint32_t delta = m_tables.detune[dt & 3][key_code];
    base = ((dt & 4) ? base - delta : base + delta) & 0x1FFFF; // the wrap is the chip's
    const int mul = op_multiple(o);
    const std::uint32_t m2 = mul == 0 ? 1 : 2u * mul;
    return ((base * m2) >> 1) & 0xFFFFF;
}

void Ym2612::refresh_channel(int c)
{
    Channel& ch = m_channels[c];
    const int co = channel_offset(c);
    ch.algorithm = static_cast<std::uint8_t>(ch_algorithm(co));
    const int fb = ch_feedback(co);
    ch.feedback_shift = static_cast<std::uint8_t>(fb ? 10 - fb : 0);
    ch.left = ch_left(co);
    ch.right = ch_right(co);
    ch.am_shift = YM2612_AM_SHIFTS[ch_ams(co)];
    ch.pms = static_cast<std::uint8_t>(lfo_enable() ? ch_pms(co) : 0);
    for (int n = 0; n < 4; ++n) {
        Operator& op = ch.op[n];
        const int o = operator_offset(c, n);
        const int block_fnum = operator_block_fnum(c, n);
        const int kc = ym2612_key_code((block_fnum >> 11) & 7, block_fnum & 0x7FF);
        op.step = compute_step(c, n, block_fnum, kc);
        const int ksv = kc >> (3 - op_key_scale(o));
        auto effective = [ksv](int value) {
            return static_cast<std::uint8_t>(value == 0 ? 0 : std::min(63, value + ksv));
        };
        op.rate[EG_ATTACK] = effective(2 * op_attack_rate(o));
        op.rate[EG_DECAY] = effective(2 * op_decay_rate(o));
        op.rate[EG_SUSTAIN] = effective(2 * op_sustain_rate(o));
        op.rate[EG_RELEASE] = effective(4 * op_release_rate(o) + 2);
        const int sl = op_sustain_level(o);
        op.sustain = static_cast<std::uint16_t>((sl == 15 ? 31 : sl) * 32);
        op.total_level = static_cast<std::uint16_t>(op_total_level(o) << 3);
        const int ssg = op_ssg_eg(o);
        op.ssg = static_cast<std::uint8_t>((ssg & 8) ? ssg : 0);
        op.am = op_am_enable(o);
        update_attenuation(op);
    }
    ch.dirty = false;
}

void Ym2612::update_attenuation(Operator& op)
{
    std::uint32_t env = op.level;
    if (op.ssg && op.key && (op.ssg_direction ^ bool(op.ssg & 4)))
        env = (0x200 - env) & 0x3FF;
    op.atten = static_cast<std::uint16_t>(std::min<std::uint32_t>(1023, env + op.total_level));
}

void Ym2612::clock_lfo()
{
    if (!lfo_enable())
        return;
    if (++m_lfo_divider < YM2612_LFO_DIVIDERS[lfo_rate()])
        return;
    m_lfo_divider = 0;
    m_lfo_counter = (m_lfo_counter + 1) & 127;
    const std::uint32_t c = m_lfo_counter;
    m_lfo_am = c < 64 ? 2 * (63 - c) : 2 * (c - 64);
    const int position = static_cast<int>(c >> 2);
    int k = position & 7;
    if (position & 8)
        k = 7 - k;
    const int pm_step = (position & 16) ? -k : k;
    if (pm_step != m_lfo_pm_step) {
        m_lfo_pm_step = pm_step;
        for (auto& ch : m_channels)
            if (ch.pms)
                ch.dirty = true;
    }
}

// Timer A only matters to a write-only player through CSM: each overflow keys channel 3 on for
// one sample.
void Ym2612::clock_timer_a()
{
    Channel& ch3 = m_channels[2];
    if (m_csm_pending) {
        m_csm_pending = false;
        for (auto& op : ch3.op)
            set_key(op, op.key_register, false);
    }
    if (!timer_a_load())
        return;
    if (++m_timer_a < 1024)
        return;
    m_timer_a = static_cast<std::uint32_t>(timer_a_value());
    if (ch3_mode() == 2) {
        if (ch3.dirty)
            refresh_channel(2);
        for (auto& op : ch3.op)
            set_key(op, op.key_register, true);
        m_csm_pending = true;
    }
}

void Ym2612::play_dac_stream(std::vector<std::uint8_t> data, int rate)
{
    m_dac_stream.data = std::move(data);
    m_dac_stream.position = 0;
    m_dac_stream.playing = !m_dac_stream.data.empty() && rate > 0;
    if (!m_dac_stream.playing) {
        m_dac_stream.data.clear();
        m_dac_value = 0x80;
        return;
    }
    m_dac_stream.step = (std::uint64_t(rate) << 32) * YM2612_CLOCK_DIVIDER / YM2612_CLOCK;
}

void Ym2612::clock_dac_stream()
{
    DacStream& s = m_dac_stream;
    if (!s.playing)
        return;
    const std::uint64_t index = s.position >> 32;
    if (index >= s.data.size()) {
        // The register keeps the last byte, as the chip's does: a return to the centre would
        // click at the end of every block and leave a dip until the next one starts.
        s.playing = false;
        s.data.clear();
        return;
    }
    m_dac_value = s.data[index];
    s.position += s.step;
}

std::int32_t Ym2612::dac_output() const
{
    return ((std::int32_t(m_dac_value) - 128) << 1) | dac_low_bit();
}

void Ym2612::clock(std::int32_t& left, std::int32_t& right)
{
    for (int c = 0; c < 6; ++c)
        if (m_channels[c].dirty)
            refresh_channel(c);
    clock_timer_a();
    clock_lfo();
    clock_dac_stream();
    if (++m_eg_divider == 3) {
        m_eg_divider = 0;
        clock_envelopes();
    }
    std::int32_t l = 0, r = 0;
    for (int c = 0; c < 6; ++c) {
        Channel& ch = m_channels[c];
        std::int32_t out;
        if (c == 5 && dac_enable()) {
            // FM channel 6 keeps running underneath but is not heard.
            for (auto& op : ch.op)
                op.phase = (op.phase + op.step) & 0xFFFFF;
            out = dac_output();
        } else {
            out = channel_output(ch);
        }
        l += ch.left ? out : 0;
        r += ch.right ? out : 0;
    }
    left = l;
    right = r;
}

void Ym2612::render(std::int32_t* stereo, std::size_t frames, int gain)
{
    for (std::size_t i = 0; i < frames; ++i) {
        while (m_resample_position >= RESAMPLE_UNIT) {
            m_resample_position -= RESAMPLE_UNIT;
            m_prev_left = m_cur_left;
            m_prev_right = m_cur_right;
            clock(m_cur_left, m_cur_right);
        }
        // Linear interpolation between the two latest native samples.
        const std::int64_t t = m_resample_position;
        const std::int64_t l =
            m_prev_left * std::int64_t(RESAMPLE_UNIT) + (m_cur_left - m_prev_left) * t;
        const std::int64_t r =
            m_prev_right * std::int64_t(RESAMPLE_UNIT) + (m_cur_right - m_prev_right) * t;
        stereo[2 * i] += static_cast<std::int32_t>(l * gain / RESAMPLE_UNIT);
        stereo[2 * i + 1] += static_cast<std::int32_t>(r * gain / RESAMPLE_UNIT);
        m_resample_position += RESAMPLE_STEP;
    }
}

int Ym2612::operator_attenuation(int channel, int op) const
{
    return m_channels[channel % 6].op[(op - 1) & 3].level;
}

EgState Ym2612::operator_state(int channel, int op) const
{
    return m_channels[channel % 6].op[(op - 1) & 3].state;
}

std::uint32_t Ym2612::operator_phase_step(int channel, int op) const
{
    return m_channels[channel % 6].op[(op - 1) & 3].step;
}

} // namespace drivers
