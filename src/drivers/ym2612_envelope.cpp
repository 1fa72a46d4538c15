// The YM2612's envelope generator (with SSG-EG) and the per-sample operator and channel output.
#include "drivers/ym2612.h"

#include <algorithm>

namespace drivers {

namespace {

constexpr std::uint32_t SILENT_ATTENUATION = 832; // from here an operator outputs 0 everywhere

} // namespace

// One envelope tick (every third sample): the 12-bit counter skips 0, so it runs 1..4095.
void Ym2612::clock_envelopes()
{
    if (++m_eg_counter == 4096)
        m_eg_counter = 1;
    for (auto& ch : m_channels)
        for (auto& op : ch.op) {
            if (op.state == EG_RELEASE && op.level == 0x3FF)
                continue; // finished: nothing moves until the next key-on
            if (op.ssg)
                clock_ssg(op);
            clock_envelope(op);
            update_attenuation(op);
        }
}

// SSG-EG acts once the level passes 0x200 outside attack: repeat shapes restart the attack
// (alternating ones flip the direction, the others reset the phase); hold shapes park the
// level at full output (0xB, 0xD) or silence (0x9, 0xF).
void Ym2612::clock_ssg(Operator& op)
{
    if (op.level < 0x200 || op.state == EG_ATTACK)
        return;
    if (op.state == EG_RELEASE) {
        op.level = 0x3FF;
        return;
    }
    const bool alternate = op.ssg & 2;
    if (op.ssg & 1) {
        if (alternate)
            op.ssg_direction = true;
        const bool inverted = op.ssg_direction ^ bool(op.ssg & 4);
        op.level = inverted ? 0x200 : 0x3FF;
        return;
    }
    if (alternate)
        op.ssg_direction = !op.ssg_direction;
    else
        op.phase = 0;
    start_attack(op);
}

void Ym2612::clock_envelope(Operator& op)
{
    if (op.state == EG_ATTACK && op.level == 0)
        op.state = EG_DECAY;
    if (op.state == EG_DECAY && op.level >= op.sustain)
        op.state = EG_SUSTAIN;
    const int rate = op.rate[op.state];
    const int shift = std::max(0, 11 - rate / 4);
    if (m_eg_counter & ((1u << shift) - 1))
        return;
    const int increment = m_tables.eg_increment[rate][(m_eg_counter >> shift) & 7];
    if (increment == 0)
        return;
    int level = op.level;
    if (op.state == EG_ATTACK) {
        // Exponential approach to 0; rates of 62 and more set the level at key-on and a rate
        // raised there later blocks the attack.
        if (rate < 62)
            level += (~level * increment) >> 4;
    } else if (op.ssg) {
        if (level < 0x200)
            level += 4 * increment;
    } else {
        level += increment;
    }
    op.level = static_cast<std::uint16_t>(std::clamp(level, 0, 0x3FF));
}

// Output of one channel in 9-bit units: operators in slot order OP1, OP3, OP2, OP4, each
// carrier truncated to 9 bits and the sum saturated after every addition. One instance per
// algorithm, so the routing folds away.
template <int ALG> std::int32_t Ym2612::channel_output(Channel& ch)
{
    constexpr AlgorithmRoute ROUTE = YM2612_ALGORITHMS[ALG];
    auto& op = ch.op;

    // A channel whose carriers are all silent only advances its phases.
    bool audible = false;
    for (int n = 0; n < 4; ++n)
        if ((ROUTE.carriers >> n) & 1)
            audible |= op[n].atten < SILENT_ATTENUATION;
    if (!audible) {
        for (auto& o : op) {
            o.phase = (o.phase + o.step) & 0xFFFFF;
            o.out = 0;
        }
        ch.feedback[0] = ch.feedback[1] = 0;
        return 0;
    }

    const std::uint16_t* wave = m_tables.wave.data();
    const std::uint16_t* power = m_tables.power.data();
    const std::uint32_t am = m_lfo_am >> ch.am_shift;
    // Branch-free: the sine's quarter and sign change every few samples and would mispredict.
    auto compute = [&](Operator& o, std::int32_t modulation) {
        const std::uint32_t atten = o.atten + (am & -std::uint32_t(o.am));
        std::int32_t value = 0;
        if (atten < SILENT_ATTENUATION) {
            const std::uint32_t w = wave[((o.phase >> 10) + std::uint32_t(modulation)) & 0x3FF];
            const std::uint32_t level = (w & 0x7FFF) + (atten << 2); // below 6,000: shift < 32
            const std::int32_t sign = -static_cast<std::int32_t>(w >> 15);
            value = static_cast<std::int32_t>(power[level & 0xFF] >> (level >> 8));
            value = (value ^ sign) - sign;
        }
        o.phase = (o.phase + o.step) & 0xFFFFF;
        o.out = value;
    };

    // Outputs of the previous sample for the links that read them.
    const std::int32_t op1_prev = op[0].out;
    const std::int32_t op2_prev = op[1].out;

    // OP1 with self-feedback from its two previous outputs.
    const std::int32_t fb =
        ch.feedback_shift ? (ch.feedback[0] + ch.feedback[1]) >> ch.feedback_shift : 0;
    compute(op[0], fb);
    ch.feedback[1] = ch.feedback[0];
    ch.feedback[0] = op[0].out;

    auto input = [&](std::uint8_t mask) {
        std::int32_t sum = 0;
        if (mask & IN_OP1)
            sum += op[0].out;
        if (mask & IN_OP1_PREV)
            sum += op1_prev;
        if (mask & IN_OP2)
            sum += op[1].out;
        if (mask & IN_OP2_PREV)
            sum += op2_prev;
        if (mask & IN_OP3)
            sum += op[2].out;
        return sum >> 1;
    };
    compute(op[2], input(ROUTE.op3_in));
    compute(op[1], input(ROUTE.op2_in));
    compute(op[3], input(ROUTE.op4_in));

    std::int32_t sum = 0;
    static constexpr int SLOT_ORDER[4] = {0, 2, 1, 3};
    for (int n : SLOT_ORDER)
        if ((ROUTE.carriers >> n) & 1)
            sum = std::clamp(sum + (op[n].out >> 5), -256, 255);
    return sum;
}

std::int32_t Ym2612::channel_output(Channel& ch)
{
    switch (ch.algorithm & 7) {
    case 0:
        return channel_output<0>(ch);
    case 1:
        return channel_output<1>(ch);
    case 2:
        return channel_output<2>(ch);
    case 3:
        return channel_output<3>(ch);
    case 4:
        return channel_output<4>(ch);
    case 5:
        return channel_output<5>(ch);
    case 6:
        return channel_output<6>(ch);
    default:
        return channel_output<7>(ch);
    }
}

} // namespace drivers
