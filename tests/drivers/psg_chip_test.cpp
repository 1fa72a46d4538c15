// The SN76489 emulation: pitch, noise, attenuation, stereo, the two chips and the gain.
#include "drivers/psg.h"
#include "psg_test_util.h"
#include "support/audio_analysis.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using psgtest::render;
using psgtest::set_tone;
using psgtest::write;
using testenv::side_of;
using testenv::tail_of;

TEST(PsgChipTest, TonePitchFollowsThePeriod)
{
    struct Case {
        int period;
        double hz;
    };
    // clock / (32 x period)
    const Case cases[] = {
        {0x0FE, 440.40}, {0x3FF, 109.35}, {0x1AC, 261.36}, {0x040, 1747.83}, {0x00A, 11186.1}};
    for (const auto& c : cases) {
        testenv::reset_every_state();
        set_tone(1, c.period, 0);
        const auto out = side_of(render(44100), 0);
        EXPECT_NEAR(testenv::measure_pitch(tail_of(out, 441)), c.hz, c.hz * 0.001) << c.period;
    }
}

TEST(PsgChipTest, PeriodsZeroAndOneHoldTheOutputHigh)
{
    // Both toggle far above hearing on this chip; the volume register alone moves the output,
    // which is how software plays samples through it.
    for (int period : {0, 1}) {
        testenv::reset_every_state();
        set_tone(0, period, 15);
        render(100);
        write({0x90});
        const auto out = side_of(render(2000), 0);
        EXPECT_EQ(testenv::rising_crossings(out), 0u) << period;
        EXPECT_GT(out[0], 4000) << period;      // the step to full level
        EXPECT_LT(out[1999], out[0]) << period; // then the DC blocker lets it sink
    }
    testenv::reset_every_state();
    set_tone(0, 0, 0);
    const auto zero = render(3000);
    testenv::reset_every_state();
    set_tone(0, 1, 0);
    EXPECT_EQ(render(3000), zero);
}

TEST(PsgChipTest, WhiteNoiseRepeatsAfter57337Shifts)
{
    // At this clock the register shifts exactly once every 4 output samples.
    drivers::psg_set_clock(5644800, 0);
    write({0xE4, 0xF0}); // white noise at clock / 512, full volume
    constexpr std::size_t PERIOD = 57337;
    const auto out = side_of(render((2 * PERIOD + 100) * 4), 0);
    // A step of the output between groups of 4 samples is a change of the register's bit 0.
    // The first shift falls in the first sub-sample, so group k holds the bit after shift k + 1.
    std::vector<int> bits{0};
    for (std::size_t k = 1; k < 2 * PERIOD + 50; ++k) {
        const double step = out[4 * k + 2] - out[4 * k - 2];
        bits.push_back(step > 2000 ? 1 : step < -2000 ? 0 : bits.back());
    }
    // The first ones after shifts 15, 28, 31, 41, 47.
    std::vector<std::size_t> first_ones;
    for (std::size_t k = 1; k < bits.size() && first_ones.size() < 5; ++k)
        if (bits[k] == 1 && bits[k - 1] == 0)
            first_ones.push_back(k + 1);
    EXPECT_EQ(first_ones, (std::vector<std::size_t>{15, 28, 31, 41, 47}));
    std::size_t mismatches = 0;
    for (std::size_t k = 0; k + PERIOD < bits.size(); ++k)
        mismatches += bits[k] != bits[k + PERIOD];
    EXPECT_EQ(mismatches, 0u);
    // Not periodic any sooner: half the period already differs.
    std::size_t half = 0;
    for (std::size_t k = 0; k + PERIOD / 2 < bits.size(); ++k)
        half += bits[k] != bits[k + PERIOD / 2];
    EXPECT_GT(half, 10000u);
}

TEST(PsgChipTest, PeriodicNoiseIsATone)
{
    struct Case {
        int noise;
        double hz;
    };
    // A 16-shift cycle: shift rate / 16; mode 3 shifts at tone channel 2's rate.
    const Case cases[] = {{0, 3579545.0 / 512 / 16},
                          {1, 3579545.0 / 1024 / 16},
                          {2, 3579545.0 / 2048 / 16},
                          {3, 440.40 / 16}};
    for (const auto& c : cases) {
        testenv::reset_every_state();
        set_tone(2, 0x0FE, 15);
        write({0xE0 | c.noise, 0xF0});
        const auto out = side_of(render(44100 * 2), 0);
        EXPECT_NEAR(testenv::measure_pitch(tail_of(out, 4410)), c.hz, c.hz * 0.002) << c.noise;
    }
}

TEST(PsgChipTest, NoiseWriteRestartsTheShiftRegister)
{
    // One shift every 4 samples, so whole groups of 4 keep the divided clock in step.
    drivers::psg_set_clock(5644800, 0);
    write({0xF0, 0xE4});
    const auto first = render(5000);
    render(1232);
    write({0x04}); // a data byte to the latched noise register restarts it too
    const auto again = render(5000);
    // Same bit sequence: the output steps at the same places (levels differ by the DC blocker).
    const auto a = side_of(first, 0);
    const auto b = side_of(again, 0);
    int differing = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        differing += ((a[i] - a[i - 1]) > 1000) != ((b[i] - b[i - 1]) > 1000);
    EXPECT_EQ(differing, 0);
}

TEST(PsgChipTest, AttenuationIsTwoDecibelsAStepAndFifteenIsSilent)
{
    double reference = 0.0;
    for (int step = 0; step < 16; ++step) {
        testenv::reset_every_state();
        set_tone(0, 0x0FE, step);
        const double level = testenv::rms(tail_of(side_of(render(22050), 0), 2205));
        if (step == 0) {
            reference = level;
            EXPECT_NEAR(level, 2048.0, 30.0); // a full-level channel: 0..4096
        } else if (step == 15) {
            EXPECT_EQ(level, 0.0);
        } else {
            EXPECT_NEAR(20 * std::log10(level / reference), -2.0 * step, 0.05) << step;
        }
    }
}

TEST(PsgChipTest, StereoMaskSendsEachChannelToItsSides)
{
    struct Case {
        int channel, mask;
        bool left, right;
    };
    const Case cases[] = {{0, 0xFF, true, true},   {0, 0x10, true, false}, {0, 0x01, false, true},
                          {0, 0xEE, false, false}, {1, 0x22, true, true},  {3, 0x80, true, false},
                          {3, 0x08, false, true},  {2, 0x00, false, false}};
    for (const auto& c : cases) {
        testenv::reset_every_state();
        if (c.channel == 3)
            write({0xE4, 0xF0});
        else
            set_tone(c.channel, 0x0FE, 0);
        drivers::psg_write_stereo(c.mask, 0);
        const auto out = render(4410);
        EXPECT_EQ(testenv::rms(side_of(out, 0)) > 100, c.left) << c.channel << " " << c.mask;
        EXPECT_EQ(testenv::rms(side_of(out, 1)) > 100, c.right) << c.channel << " " << c.mask;
    }
}

TEST(PsgChipTest, SecondChipIsMixedWhenTheFirstClockAnnouncesIt)
{
    auto play = [](bool chip0, bool chip1, std::uint32_t flag) {
        testenv::reset_every_state();
        drivers::psg_set_clock(drivers::PSG_NTSC_CLOCK | flag, 0);
        drivers::psg_set_clock(drivers::PSG_NTSC_CLOCK + 0x40000000, 1);
        if (chip0)
            set_tone(0, 0x0FE, 0, 0);
        if (chip1)
            set_tone(0, 0x07F, 2, 1);
        return render(8820);
    };
    const auto first = play(true, false, 0x40000000);
    const auto second = play(false, true, 0x40000000);
    const auto both = play(true, true, 0x40000000);
    for (std::size_t i = 0; i < both.size(); ++i)
        ASSERT_EQ(both[i], first[i] + second[i]) << i;
    EXPECT_NEAR(testenv::measure_pitch(side_of(second, 0)), 880.8, 1.0);
    // Without the flag only the first chip sounds.
    EXPECT_EQ(play(true, true, 0), first);
}

TEST(PsgChipTest, GainScalesTheOutput)
{
    struct Case {
        int gain;
        double factor;
    };
    // min(gain AND 0x7FFF, 1024) in 1/256
    const Case cases[] = {{256, 1.0},          {128, 0.5},  {512, 2.0},
                          {0x8000 | 256, 1.0}, {5000, 4.0}, {0, 0.0}};
    for (const auto& c : cases) {
        testenv::reset_every_state();
        drivers::psg_set_gain(c.gain, 0);
        set_tone(0, 0x0FE, 6);
        const double level = testenv::rms(tail_of(side_of(render(22050), 0), 2205));
        EXPECT_NEAR(level, 2048.0 * std::pow(10.0, -0.6) * c.factor, 20.0 * c.factor + 1) << c.gain;
    }
}

TEST(PsgChipTest, FixedWritesGiveAFixedOutput)
{
    set_tone(0, 0x0FE, 0);
    set_tone(1, 0x17D, 4);
    set_tone(2, 0x0A0, 8);
    write({0xE5, 0xF2});
    drivers::psg_write_stereo(0xB7, 0);
    auto out = render(20000);
    // A period change mid-way (tone 1 to period 3, above hearing), noise from tone 2.
    write({0xA3, 0x00, 0xE7, 0xD1});
    const auto more = render(20000);
    out.insert(out.end(), more.begin(), more.end());
    std::uint64_t hash = 14695981039346656037ull;
    for (std::int16_t s : out)
        hash = (hash ^ static_cast<std::uint16_t>(s)) * 1099511628211ull;
    EXPECT_EQ(hash, 10687390858696241815ull);
}

} // namespace
