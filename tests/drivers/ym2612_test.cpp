// The YM2612 core against the chip's documented numbers: phase steps and pitch, operator levels,
// algorithms, envelope times, SSG-EG shapes, LFO, channel-3 mode, pan and the DAC.
#include "drivers/ym2612.h"
#include "drivers/ym2612_test_util.h"
#include "support/audio_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

using drivers::Ym2612;
using namespace ym2612_test;

namespace {

std::vector<double> as_doubles(const std::vector<std::int32_t>& v)
{
    return {v.begin(), v.end()};
}

// A single carrier (algorithm 7, OP1 only) at full level.
void single_carrier(Ym2612& chip, int ch, int dt_mul)
{
    OpPatch op1;
    op1.dt_mul = dt_mul;
    op1.tl = 0;
    load_channel(chip, ch, 7, 0, {op1, OpPatch{}, OpPatch{}, OpPatch{}});
}

std::int32_t peak_of(const std::vector<std::int32_t>& v)
{
    std::int32_t peak = 0;
    for (auto x : v)
        peak = std::max(peak, std::abs(x));
    return peak;
}

// Magnitude of one frequency in the signal (a single DFT bin).
double magnitude_at(const std::vector<std::int32_t>& v, double hz, double rate)
{
    std::complex<double> sum;
    for (std::size_t i = 0; i < v.size(); ++i)
        sum += double(v[i]) * std::polar(1.0, -2 * M_PI * hz * double(i) / rate);
    return std::abs(sum) / double(v.size());
}

// How much the harmonics 1..8 of 440.53 Hz differ between two renders, relative to the first.
double spectral_change(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b)
{
    const double rate = drivers::YM2612_NATIVE_RATE;
    double diff = 0, total = 0;
    for (int k = 1; k <= 8; ++k) {
        const double x = magnitude_at(a, k * 440.53, rate);
        diff += std::abs(x - magnitude_at(b, k * 440.53, rate));
        total += x;
    }
    return diff / total;
}

} // namespace

TEST(Ym2612, DetuneTableMatchesThePublishedRows)
{
    static const int ROWS[3][32] = {
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
         2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
        {1, 1, 1, 1, 2, 2, 2, 2,  2,  3,  3,  3,  4,  4,  4,  5,
         5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
        {2, 2, 2, 2,  2,  3,  3,  3,  4,  4,  4,  5,  5,  6,  6,  7,
         8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
    };
    const auto& t = drivers::ym2612_tables();
    for (int m = 1; m <= 3; ++m)
        for (int kc = 0; kc < 32; ++kc)
            EXPECT_EQ(t.detune[m][kc], ROWS[m - 1][kc]) << "DT " << m << " kc " << kc;
}

// Phase step from fnum, block, multiple and detune, and the pitch heard at 44,100 Hz.
TEST(Ym2612, PhaseStepAndPitch)
{
    struct Case {
        int fnum, block, dt_mul;
        std::uint32_t step;
        double hz;
    };
    static const Case CASES[] = {
        {1084, 4, 0x01, 8672, 440.53},   // A4
        {1084, 4, 0x00, 4336, 220.27},   // MUL 0 halves
        {1084, 4, 0x02, 17344, 881.07},  // MUL 2
        {644, 4, 0x01, 5152, 261.72},    // C4 ...
        {1288, 3, 0x01, 5152, 261.72},   // ... the same step from the block below
        {1084, 4, 0x31, 8681, 440.99},   // DT +3 raises
        {1084, 4, 0x71, 8663, 440.08},   // DT -3 lowers
        {0, 0, 0x71, 131070, 6658.0},    // detune overflow: a huge step instead of silence
        {1083, 5, 0x03, 51984, 2640.79}, // MUL 3 at block 5
    };
    for (const auto& c : CASES) {
        Ym2612 chip;
        single_carrier(chip, 0, c.dt_mul);
        set_frequency(chip, 0, c.block, c.fnum);
        key(chip, 0, 1);
        run_native(chip, 1);
        EXPECT_EQ(chip.operator_phase_step(0, 1), c.step) << c.fnum << "/" << c.block;
        const double hz = testenv::measure_pitch(as_doubles(run_44k(chip, 44100)));
        EXPECT_NEAR(hz, c.hz, c.hz * 0.005) << c.fnum << "/" << c.block << " mul " << c.dt_mul;
    }
}

// Peak output of a single carrier by total level, and of four carriers in phase (saturation).
TEST(Ym2612, OperatorLevels)
{
    struct Case {
        int tl;
        std::int32_t peak;
    };
    for (const Case& c : {Case{0, 255}, Case{1, 234}, Case{8, 127}, Case{16, 63}}) {
        Ym2612 chip;
        OpPatch op1;
        op1.tl = c.tl;
        load_channel(chip, 0, 7, 0, {op1, OpPatch{}, OpPatch{}, OpPatch{}});
        set_frequency(chip, 0, 0, 100); // slow enough to visit every sine entry
        key(chip, 0, 1);
        const auto out = run_native(chip, 22000);
        // The negative half reaches one step further (the 9-bit cut is an arithmetic shift).
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), c.peak) << "TL " << c.tl;
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), -c.peak - 1) << "TL " << c.tl;
    }
    Ym2612 chip;
    OpPatch loud;
    loud.tl = 0;
    load_channel(chip, 0, 7, 0, {loud, loud, loud, loud});
    set_frequency(chip, 0, 0, 100);
    key(chip, 0, 0xF);
    const auto out = run_native(chip, 22000);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 255);
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), -256);
}

// Every algorithm: each carrier alone is heard, each modulator alone is not, and a modulator at
// twice the carrier's frequency puts energy at three times it.
TEST(Ym2612, AlgorithmsCarriersAndModulators)
{
    static const int CARRIERS[8] = {0b1000, 0b1000, 0b1000, 0b1000, 0b1010, 0b1110, 0b1110, 0b1111};
    for (int alg = 0; alg < 8; ++alg) {
        for (int n = 0; n < 4; ++n) {
            std::array<OpPatch, 4> ops{};
            ops[n].tl = 0;
            Ym2612 chip;
            load_channel(chip, 0, alg, 0, ops);
            set_frequency(chip, 0, 4, 1084);
            key(chip, 0, 0xF);
            const bool heard = peak_of(run_native(chip, 2000)) > 100;
            EXPECT_EQ(heard, bool((CARRIERS[alg] >> n) & 1)) << "ALG " << alg << " OP" << n + 1;
        }
        for (int n = 0; n < 4; ++n) {
            if ((CARRIERS[alg] >> n) & 1)
                continue;
            // Carriers loud, the other modulators moderate, this one (at MUL 2) off or on.
            auto render = [&](int modulator_tl) {
                std::array<OpPatch, 4> ops{};
                for (int k = 0; k < 4; ++k)
                    ops[k].tl = ((CARRIERS[alg] >> k) & 1) ? 0 : 40;
                ops[n].dt_mul = 0x02;
                ops[n].tl = modulator_tl;
                Ym2612 chip;
                load_channel(chip, 0, alg, 0, ops);
                set_frequency(chip, 0, 4, 1084);
                key(chip, 0, 0xF);
                run_native(chip, 200);
                return run_native(chip, 8192);
            };
            EXPECT_GT(spectral_change(render(127), render(20)), 0.2)
                << "ALG " << alg << " OP" << n + 1;
        }
    }
    // Feedback turns OP1's sine into a richer wave.
    for (int fb : {0, 6}) {
        Ym2612 chip;
        OpPatch op1;
        op1.tl = 0;
        load_channel(chip, 0, 7, fb, {op1, OpPatch{}, OpPatch{}, OpPatch{}});
        set_frequency(chip, 0, 4, 1084);
        key(chip, 0, 1);
        const auto out = run_native(chip, 8192);
        const double rate = drivers::YM2612_NATIVE_RATE;
        const double ratio = magnitude_at(out, 2 * 440.53, rate) / magnitude_at(out, 440.53, rate);
        if (fb == 0) {
            EXPECT_LT(ratio, 0.02);
        } else {
            EXPECT_GT(ratio, 0.1);
        }
    }
}

// Envelope times in native samples against the published rate tables (within 10%).
TEST(Ym2612, EnvelopeTimes)
{
    enum Phase { ATTACK, DECAY, RELEASE };
    struct Case {
        const char* name;
        Phase phase;
        OpPatch op;
        double samples;
        int block = 0; // block 0 keeps key scaling at 0
    };
    auto patch = [](int ks_ar, int am_d1r, int d2r, int sl_rr) {
        OpPatch p;
        p.tl = 0;
        p.ks_ar = ks_ar;
        p.am_d1r = am_d1r;
        p.d2r = d2r;
        p.sl_rr = sl_rr;
        return p;
    };
    const Case CASES[] = {
        {"D1R 24 (rate 48)", DECAY, patch(0x1F, 24, 24, 0xF0), 3069},
        {"D1R 30 (rate 60)", DECAY, patch(0x1F, 30, 30, 0xF0), 384},
        {"D1R 16 (rate 32)", DECAY, patch(0x1F, 16, 16, 0xF0), 49104},
        {"RR 15 (rate 62)", RELEASE, patch(0x1F, 0, 0, 0x0F), 384},
        {"RR 7 (rate 30)", RELEASE, patch(0x1F, 0, 0, 0x07), 65472},
        {"AR 24 (rate 48)", ATTACK, patch(24, 0, 0, 0x0F), 219},
        {"AR 20 (rate 40)", ATTACK, patch(20, 0, 0, 0x0F), 868},
        {"AR 16 (rate 32)", ATTACK, patch(16, 0, 0, 0x0F), 3478},
        {"AR 16 KS 3 block 7 (rate 63)", ATTACK, patch(0xD0, 0, 0, 0x0F), 0, 7},
    };
    for (const auto& c : CASES) {
        Ym2612 chip;
        load_channel(chip, 0, 7, 0, {c.op, OpPatch{}, OpPatch{}, OpPatch{}});
        set_frequency(chip, 0, c.block, 1084);
        key(chip, 0, 1);
        int n = 0;
        if (c.phase == RELEASE) {
            key(chip, 0, 0);
            // Release starts from full level only if attack was instant.
            ASSERT_EQ(chip.operator_attenuation(0, 1), 0) << c.name;
        }
        const int target = c.phase == ATTACK ? 0 : 1023;
        while (chip.operator_attenuation(0, 1) != target && n < 2000000) {
            run_native(chip, 1);
            ++n;
        }
        EXPECT_NEAR(n, c.samples, c.samples * 0.1 + 3) << c.name;
    }
}

TEST(Ym2612, SustainLevelEndsTheDecay)
{
    for (int sl : {1, 8, 15}) {
        Ym2612 chip;
        OpPatch op;
        op.tl = 0;
        op.am_d1r = 31;
        op.sl_rr = sl << 4 | 0x0F;
        load_channel(chip, 0, 7, 0, {op, OpPatch{}, OpPatch{}, OpPatch{}});
        key(chip, 0, 1);
        run_native(chip, 5000);
        EXPECT_EQ(chip.operator_state(0, 1), drivers::EG_SUSTAIN);
        EXPECT_EQ(chip.operator_attenuation(0, 1), sl == 15 ? 992 : sl * 32) << "SL " << sl;
    }
}

// Key off releases the note; key off and on again within one output sample is still a new note.
TEST(Ym2612, KeyOffReleasesAndRetriggers)
{
    Ym2612 chip;
    OpPatch op;
    op.tl = 0;
    op.sl_rr = 0x0A; // RR 10: about 60 ms
    load_channel(chip, 0, 7, 0, {op, OpPatch{}, OpPatch{}, OpPatch{}});
    set_frequency(chip, 0, 4, 1084);
    key(chip, 0, 1);
    EXPECT_GT(peak_of(run_44k(chip, 2000)), 200);
    key(chip, 0, 0);
    EXPECT_EQ(chip.operator_state(0, 1), drivers::EG_RELEASE);
    EXPECT_GT(peak_of(run_44k(chip, 200)), 100); // the release is heard, not cut
    run_44k(chip, 8000);
    EXPECT_EQ(peak_of(run_44k(chip, 1000)), 0);

    op.sl_rr = 0x0F;
    op.ks_ar = 0x0A; // a slow attack, so the retrigger is visible in the level
    load_channel(chip, 0, 7, 0, {op, OpPatch{}, OpPatch{}, OpPatch{}});
    key(chip, 0, 1);
    run_native(chip, 3000);
    const int level = chip.operator_attenuation(0, 1);
    key(chip, 0, 0);
    key(chip, 0, 1);
    EXPECT_EQ(chip.operator_state(0, 1), drivers::EG_ATTACK);
    EXPECT_EQ(chip.operator_attenuation(0, 1), level); // attack resumes from the current level
}

// SSG-EG shapes: the heard attenuation over a few cycles, sampled every 16 envelope ticks.
TEST(Ym2612, SsgEnvelopeShapes)
{
    auto heard_levels = [](int shape) {
        Ym2612 chip;
        OpPatch op;
        op.tl = 0;
        op.am_d1r = 20;
        op.d2r = 20;
        op.sl_rr = 0xF0;
        op.ssg = shape;
        load_channel(chip, 0, 7, 0, {op, OpPatch{}, OpPatch{}, OpPatch{}});
        set_frequency(chip, 0, 7, 1084);
        key(chip, 0, 1);
        std::vector<double> levels;
        for (int i = 0; i < 200; ++i) {
            const auto out = run_native(chip, 64);
            levels.push_back(double(peak_of(out)));
        }
        return levels;
    };
    auto count_rises = [](const std::vector<double>& v) {
        int rises = 0;
        for (std::size_t i = 1; i < v.size(); ++i)
            rises += v[i] > v[i - 1] * 3 + 20;
        return rises;
    };
    const auto repeat = heard_levels(0x08);      // \\\\ : falls and restarts
    const auto once_silent = heard_levels(0x09); // \___
    const auto once_loud = heard_levels(0x0B);   // \---
    const auto inverted = heard_levels(0x0D);    // /---
    const auto alternate = heard_levels(0x0A);   // \/\/
    EXPECT_GE(count_rises(repeat), 3);
    EXPECT_EQ(count_rises(once_silent), 0);
    EXPECT_EQ(once_silent.back(), 0);
    EXPECT_EQ(count_rises(once_loud), 1);
    EXPECT_GT(once_loud.back(), 200);
    EXPECT_GT(inverted.back(), 200);
    EXPECT_LT(inverted.front(), 150); // starts quiet and grows
    // Alternate rises smoothly instead of jumping: no sample-to-sample jump to full level.
    EXPECT_EQ(count_rises(alternate), 0);
    EXPECT_LT(*std::min_element(alternate.begin() + 20, alternate.end()), 50);
    EXPECT_GT(*std::max_element(alternate.begin() + 20, alternate.end()), 200);
}

// LFO: a stopped LFO still attenuates AM operators by 11.8 dB; a running one makes the level
// move with the documented period; PM bends the step both ways.
TEST(Ym2612, LfoAmAndPm)
{
    Ym2612 chip;
    OpPatch op;
    op.tl = 0;
    op.am_d1r = 0x80;
    load_channel(chip, 0, 7, 0, {op, OpPatch{}, OpPatch{}, OpPatch{}});
    chip.write(0xB4, 0xC0 | 3 << 4 | 7); // AMS 3, PMS 7
    set_frequency(chip, 0, 0, 100);
    key(chip, 0, 1);
    const auto held = peak_of(run_native(chip, 22000));
    EXPECT_NEAR(20 * std::log10(255.0 / held), 11.8, 0.5);

    chip.write(0x22, 0x08 | 7); // rate 7: 640 samples per cycle
    set_frequency(chip, 0, 7, 1084);
    std::uint32_t low = ~0u, high = 0;
    std::vector<std::int32_t> envelope;
    for (int i = 0; i < 2000; ++i) {
        envelope.push_back(peak_of(run_native(chip, 32)));
        low = std::min(low, chip.operator_phase_step(0, 1));
        high = std::max(high, chip.operator_phase_step(0, 1));
    }
    const double centre = 8672 * 8;                      // 1084 at block 7
    EXPECT_NEAR(double(high) / centre - 1, 0.047, 0.01); // PMS 7: 80 cents
    EXPECT_NEAR(1 - double(low) / centre, 0.047, 0.01);
    std::vector<double> am(envelope.begin(), envelope.end());
    EXPECT_NEAR(testenv::measure_pitch(am, drivers::YM2612_NATIVE_RATE / 32), 83.23, 2.0);
}

// Channel-3 special mode gives OP1..OP3 their own frequencies; normal mode does not.
TEST(Ym2612, Channel3SpecialMode)
{
    Ym2612 chip;
    load_channel(chip, 2, 7, 0, {});
    chip.write(0xAC, 4 << 3 | 2); // OP3: 644 at block 4
    chip.write(0xA8, 0x84);
    chip.write(0xAD, 3 << 3 | 5); // OP1: 1288 at block 3
    chip.write(0xA9, 0x08);
    chip.write(0xAE, 4 << 3 | 4); // OP2: 1083 at block 4
    chip.write(0xAA, 0x3B);
    set_frequency(chip, 2, 4, 1084); // OP4
    run_native(chip, 1);
    for (int op = 1; op <= 4; ++op)
        EXPECT_EQ(chip.operator_phase_step(2, op), 8672u);
    chip.write(0x27, 0x40);
    run_native(chip, 1);
    EXPECT_EQ(chip.operator_phase_step(2, 1), 5152u);
    EXPECT_EQ(chip.operator_phase_step(2, 2), 8664u);
    EXPECT_EQ(chip.operator_phase_step(2, 3), 5152u);
    EXPECT_EQ(chip.operator_phase_step(2, 4), 8672u);
}

// CSM: each Timer A overflow keys channel 3 on for one sample, without any 0x28 write.
TEST(Ym2612, CsmKeysChannel3FromTimerA)
{
    Ym2612 chip;
    OpPatch op;
    op.tl = 0;
    op.ks_ar = 0x1F; // instant attack: a key-on of one sample is enough to be heard
    op.sl_rr = 0x0F;
    load_channel(chip, 2, 7, 0, {op, OpPatch{}, OpPatch{}, OpPatch{}});
    set_frequency(chip, 2, 4, 1084);
    chip.write(0x24, 0xFF - 25); // Timer A period 104 samples
    chip.write(0x25, 0x00);
    run_native(chip, 500);
    EXPECT_EQ(chip.operator_attenuation(2, 1), 1023); // timer not running: nothing happens
    chip.write(0x27, 0x80 | 0x01);
    run_native(chip, 150);
    EXPECT_EQ(chip.operator_state(2, 1), drivers::EG_RELEASE); // keyed for one sample only
    EXPECT_LT(chip.operator_attenuation(2, 1), 1023);
    chip.write(0x27, 0x40 | 0x01); // special mode without CSM: no more key-ons
    run_native(chip, 2000);
    EXPECT_EQ(chip.operator_attenuation(2, 1), 1023);
}

// The frequency latch is shared: a lone 0xA0 write reuses the last 0xA4 value of any channel.
TEST(Ym2612, SharedFrequencyLatch)
{
    Ym2612 chip;
    load_channel(chip, 1, 7, 0, {});
    chip.write(0xA4, 4 << 3 | 4);
    chip.write(0xA0, 0x3C); // channel 1: 1084 at block 4
    chip.write(0xA1, 0x3C); // channel 2 without its own 0xA5
    run_native(chip, 1);
    EXPECT_EQ(chip.operator_phase_step(1, 1), 8672u);
}

TEST(Ym2612, PanSelectsTheSides)
{
    for (int pan : {0x80, 0x40, 0x00}) {
        Ym2612 chip;
        single_carrier(chip, 4, 0x01);
        chip.write(0x1B4 + 1, static_cast<std::uint8_t>(pan));
        set_frequency(chip, 4, 4, 1084);
        key(chip, 4, 1);
        EXPECT_EQ(peak_of(run_44k(chip, 1000, false)) > 0, bool(pan & 0x80)) << pan;
        Ym2612 again;
        single_carrier(again, 4, 0x01);
        again.write(0x1B5, static_cast<std::uint8_t>(pan));
        set_frequency(again, 4, 4, 1084);
        key(again, 4, 1);
        EXPECT_EQ(peak_of(run_44k(again, 1000, true)) > 0, bool(pan & 0x40)) << pan;
    }
}

// The DAC replaces channel 6 with the 9-bit value of register 0x2A.
TEST(Ym2612, DacReplacesChannelSix)
{
    Ym2612 chip;
    single_carrier(chip, 5, 0x01);
    set_frequency(chip, 5, 4, 1084);
    key(chip, 5, 1);
    EXPECT_GT(peak_of(run_native(chip, 200)), 200);
    chip.write(0x2B, 0x80);
    for (auto [value, out] : {std::pair{0x80, 0}, {0xFF, 254}, {0x00, -256}}) {
        chip.write(0x2A, static_cast<std::uint8_t>(value));
        const auto v = run_native(chip, 50);
        EXPECT_EQ(*std::min_element(v.begin(), v.end()), out);
        EXPECT_EQ(*std::max_element(v.begin(), v.end()), out);
    }
}

// A streamed sample plays at its own rate: a 16-sample square wave at 8,000 Hz is a 500 Hz tone
// lasting length / rate seconds.
TEST(Ym2612, DacStreamPlaysAtTheRequestedRate)
{
    for (int rate : {8000, 11025, 22050}) {
        Ym2612 chip;
        chip.write(0x2B, 0x80);
        std::vector<std::uint8_t> data(static_cast<std::size_t>(rate / 2));
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = (i / 8) % 2 ? 0x20 : 0xE0;
        chip.play_dac_stream(data, rate);
        const auto out = run_44k(chip, 44100);
        const std::vector<std::int32_t> first(out.begin(), out.begin() + 20000);
        EXPECT_NEAR(testenv::measure_pitch(as_doubles(first)), rate / 16.0, rate / 16.0 * 0.005);
        // It ends after half a second, and the DAC holds its last byte from then on: the end is
        // where the last run of equal bytes began plus that run's length.
        std::size_t run = 0;
        while (run < data.size() && data[data.size() - 1 - run] == data.back())
            ++run;
        EXPECT_EQ(out.back(), (data.back() - 128) * 2) << rate;
        auto last =
            std::find_if(out.rbegin(), out.rend(), [&](std::int32_t v) { return v != out.back(); });
        const double seconds = double(out.rend() - last) / 44100.0 + double(run) / rate;
        EXPECT_NEAR(seconds, 0.5, 0.002) << rate;
        EXPECT_FALSE(chip.dac_stream_playing());
    }
}
