// PSG notes and envelopes: the period table lookup, the level tables, the stepper, note starts,
// the stepper thread and its level hook.
#include "drivers/psg.h"
#include "platform/audio/output.h"
#include "psg_test_util.h"
#include "support/eventually.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace {

class PsgEnvelopeTest : public ::testing::Test {
protected:
    static int attenuation(int channel)
    {
        std::lock_guard lock(drivers::psg_state().chip_mutex);
        return drivers::psg_state().chips[0].attenuation(channel);
    }
    static int period(int channel)
    {
        std::lock_guard lock(drivers::psg_state().chip_mutex);
        return drivers::psg_state().chips[0].tone_period(channel);
    }
    // The levels the stepper writes to `channel` over `steps` steps.
    static std::vector<int> step_levels(int channel, int steps)
    {
        std::vector<int> levels;
        for (int i = 0; i < steps; ++i) {
            drivers::psg_envelope_step();
            levels.push_back(attenuation(channel));
        }
        return levels;
    }
};

TEST_F(PsgEnvelopeTest, NotePeriodLooksUpBendsAndClamps)
{
    struct Case {
        int note, pitch, period;
    };
    const Case cases[] = {
        {57, 0, 254},  {34, 0, 960},      {33, 0, 1017},   {10, 0, 1017},    {95, 0, 28},
        {120, 0, 28},  {57, 255, 240},    {57, -255, 269}, {57, 128, 247},   {57, -300, 271},
        {95, 200, 27}, {-5, -1000, 1017}, {56, 510, 240},  {33, -128, 1017}, {86, 0, 47},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drivers::psg_note_period(c.note, c.pitch), c.period) << c.note << " " << c.pitch;
}

// Each builder's table as the stepper plays it, one level a step: an attack reached at once
// leads into the decay, a note of one step into the release.
TEST_F(PsgEnvelopeTest, BuildersMakeLevelTablesAtTheirRates)
{
    using drivers::build_psg_attack_env, drivers::build_psg_decay_env,
        drivers::build_psg_release_env, drivers::set_psg_key_state;
    build_psg_attack_env(0, 8, 0);
    set_psg_key_state(0, 15, 15, 0);
    EXPECT_EQ(step_levels(0, 15),
              (std::vector<int>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    build_psg_attack_env(3, 255, 3);
    set_psg_key_state(3, 1, 1, 0);
    EXPECT_EQ(step_levels(3, 1), std::vector<int>{3});
    build_psg_attack_env(0, 1, 14);
    set_psg_key_state(0, 8, 8, 0);
    EXPECT_EQ(step_levels(0, 8), (std::vector<int>{15, 15, 15, 15, 15, 15, 15, 14}));
    build_psg_attack_env(0, 32, 2);
    build_psg_decay_env(0, 12, 2, 6);
    set_psg_key_state(0, 5, 5, 0);
    EXPECT_EQ(step_levels(0, 5), (std::vector<int>{2, 3, 5, 6, 6}));
    build_psg_attack_env(3, 32, 6);
    build_psg_decay_env(3, 5, 7, 7);
    set_psg_key_state(3, 3, 3, 0);
    EXPECT_EQ(step_levels(3, 3), (std::vector<int>{6, 7, 7}));
    build_psg_attack_env(0, 32, 0);
    build_psg_release_env(0, 16);
    set_psg_key_state(0, 1, 1, 0);
    EXPECT_EQ(step_levels(0, 10), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 15, 15}));
    build_psg_attack_env(3, 32, 0);
    build_psg_release_env(3, 1);
    set_psg_key_state(3, 1, 1, 0);
    const std::vector<int> slow = step_levels(3, 122);
    EXPECT_EQ(slow[1], 0);
    EXPECT_EQ(slow[119], 14);
    EXPECT_EQ(slow[120], 15); // the 120th step of the release
}

TEST_F(PsgEnvelopeTest, StepperRunsAttackDecaySustainThenReleasesByItself)
{
    drivers::build_psg_attack_env(0, 32, 0);
    drivers::build_psg_decay_env(0, 8, 0, 4);
    drivers::build_psg_release_env(0, 8);
    drivers::set_psg_key_state(0, 8, 8, 0);
    const auto levels = step_levels(0, 22);
    // attack at once, decay 1 level a step, sustain, then the release from level 4
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3,  4,  4,  4,  4,  4,  5,  6,
                                        7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15}));
    EXPECT_EQ(drivers::psg_channel_status(0).level, 15);
    // An idle channel is left alone: a level written by someone else stays.
    psgtest::write({0x95});
    step_levels(0, 3);
    EXPECT_EQ(attenuation(0), 5);
}

TEST_F(PsgEnvelopeTest, StopDuringTheAttackStartsTheReleaseAtOnce)
{
    drivers::build_psg_attack_env(3, 4, 0);
    drivers::build_psg_decay_env(3, 4, 0, 8);
    drivers::build_psg_release_env(3, 16);
    drivers::set_psg_key_state(3, 50, 50, 0);
    EXPECT_EQ(step_levels(3, 6), (std::vector<int>{15, 14, 14, 13, 13, 12}));
    drivers::set_psg_key_state(3, 0, 0, 0);
    EXPECT_EQ(step_levels(3, 3), (std::vector<int>{12, 14, 15}));
}

TEST_F(PsgEnvelopeTest, SilencedTablesOnlyMakeSilence)
{
    drivers::build_psg_attack_env(0, 8, 0);
    drivers::build_psg_decay_env(0, 8, 0, 2);
    drivers::build_psg_release_env(0, 2);
    drivers::set_psg_key_state(0, 30, 30, 0);
    step_levels(0, 5);
    drivers::silence_psg_env_tables();
    EXPECT_EQ(step_levels(0, 3), (std::vector<int>{15, 15, 15}));
    drivers::set_psg_key_state(0, 0, 0, 0);
    EXPECT_EQ(step_levels(0, 1), std::vector<int>{15});
}

TEST_F(PsgEnvelopeTest, NoteOnTakesFreeChannelsAndWritesThePeriod)
{
    drivers::PsgPatch tone;
    tone.attack_rate = 255;   // read as 32: at once
    tone.attack_level = 0x12; // masked to 2
    tone.sustain_level = 5;
    tone.decay_rate = 0; // read as 1
    tone.release_rate = 31;
    EXPECT_EQ(drivers::psg_note_on(57, tone, 10, 0), 0x80);
    EXPECT_EQ(drivers::psg_note_on(45, tone, 10, 128), 0xA0);
    EXPECT_EQ(drivers::psg_note_on(69, tone, 10, 0), 0xC0);
    EXPECT_EQ(drivers::psg_note_on(60, tone, 10, 0), 0); // every tone channel sounds
    EXPECT_EQ(period(0), 254);
    EXPECT_EQ(period(1), drivers::psg_note_period(45, 128));
    EXPECT_EQ(period(2), 127);
    const auto status = drivers::psg_channel_status(1);
    EXPECT_EQ(status.latch, 0xA0 | (period(1) & 0x0F));
    EXPECT_EQ(status.data, period(1) >> 4);
    const auto e = drivers::psg_envelope_channel(0);
    EXPECT_EQ(e.attack_rate, 32);
    EXPECT_EQ(e.decay_rate, 1);
    EXPECT_EQ(e.attack_level, 2);
    EXPECT_EQ(e.ticks_total, 10);
    drivers::psg_envelope_step();
    EXPECT_EQ(attenuation(0), 2);

    drivers::PsgPatch noise = tone;
    noise.type = 3;
    noise.noise_mode = 7; // white noise at tone channel 2's rate
    EXPECT_EQ(drivers::psg_note_on(40, noise, 5, 0), 0xE0);
    EXPECT_EQ(drivers::psg_channel_status(3).noise_control, 7);
    EXPECT_EQ(period(2), 679);
    {
        std::lock_guard lock(drivers::psg_state().chip_mutex);
        EXPECT_EQ(drivers::psg_state().chips[0].noise_control(), 7);
    }
    // Once its note has ended, the quietest releasing channel is taken first.
    step_levels(0, 11);
    EXPECT_EQ(drivers::psg_note_on(50, tone, 10, 0), 0x80);
}

// A note started at once sounds its first level before any step of the stepper, and its whole
// envelope runs one step ahead of the same note started the usual way: the levels of steps
// 1..n of the one are those of steps 2..n+1 of the other.
TEST_F(PsgEnvelopeTest, NoteStartedAtOnceSoundsItsFirstLevelAndKeepsItsEnvelope)
{
    drivers::PsgPatch patch;
    patch.attack_rate = 8; // one level a step from 15 down to 4
    patch.attack_level = 4;
    patch.decay_rate = 16;
    patch.sustain_level = 8;
    patch.release_rate = 16;
    ASSERT_EQ(drivers::psg_note_on(57, patch, 20, 0), 0x80);
    EXPECT_EQ(attenuation(0), 15);
    const std::vector<int> usual = step_levels(0, 30);
    ASSERT_LT(usual[0], 15);

    testenv::reset_every_state();
    ASSERT_EQ(drivers::psg_note_on_at_once(57, patch, 20, 0), 0x80);
    EXPECT_EQ(attenuation(0), usual[0]);
    EXPECT_EQ(drivers::psg_channel_status(0).level, usual[0]);
    const std::vector<int> at_once = step_levels(0, 29);
    EXPECT_EQ(at_once, std::vector<int>(usual.begin() + 1, usual.end()));
}

TEST_F(PsgEnvelopeTest, StepperThreadStepsEvery17MsAndStopsWithinItsBound)
{
    std::atomic<int> calls{0};
    std::atomic<int> last_level{-1};
    drivers::set_psg_level_hook([&](int channel, int level) {
        if (channel == 0) {
            last_level = level;
            ++calls;
        }
    });
    drivers::PsgPatch patch;
    patch.attack_rate = 32;
    patch.attack_level = 3;
    patch.decay_rate = 32;
    patch.sustain_level = 3;
    ASSERT_EQ(drivers::psg_note_on(57, patch, 1000, 0), 0x80);
    ASSERT_TRUE(drivers::psg_envelope_start());
    EXPECT_TRUE(drivers::psg_envelope_start());
    testenv::eventually([&] { return calls >= 5; });
    EXPECT_GE(calls, 5);
    EXPECT_EQ(last_level, 3);
    EXPECT_TRUE(drivers::psg_envelope_stop(std::chrono::milliseconds(2000)));
    const int after = calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(calls, after);
}

// The stepper with the PSG on the mixer and a stream that moves: the envelopes step as the
// stream renders, every 750 frames (17 ms). A note started while the device stands still, then
// pulled late, sounds its three steps in that pull, each on its frame; the hook still hears the
// levels, from the stepper's thread.
TEST_F(PsgEnvelopeTest, EnvelopesStepOnTheStreamSoADeviceThatPullsLateHearsEveryStep)
{
    ASSERT_TRUE(drivers::psg_waveout_start());
    audio::close_output();
    audio::NullDevice device;
    device.pull(4410);
    std::atomic<int> heard_level{-1};
    drivers::set_psg_level_hook([&](int channel, int level) {
        if (channel == 0 && level != 15)
            heard_level = level;
    });
    ASSERT_TRUE(drivers::psg_envelope_start());
    // Attack, decay and release at once: level 2 for three steps, then silence.
    drivers::PsgPatch patch;
    patch.attack_rate = 32;
    patch.attack_level = 2;
    patch.decay_rate = 32;
    patch.sustain_level = 2;
    patch.release_rate = 32;
    // A step's frames pass with no pull: the stream stands still, here for 400 ms.
    ASSERT_EQ(drivers::psg_note_on(57, patch, 3, 0), 0x80);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // The late pull, a frame at a time, tells on which frame each level came.
    std::vector<std::pair<std::size_t, int>> changes;
    int level = attenuation(0);
    for (std::size_t frame = 0; frame < 5000; ++frame) {
        device.pull(1);
        if (attenuation(0) != level) {
            level = attenuation(0);
            changes.emplace_back(frame, level);
        }
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].second, 2);
    EXPECT_LT(changes[0].first, drivers::PSG_ENVELOPE_STEP_FRAMES);
    EXPECT_EQ(changes[1].second, 15);
    EXPECT_EQ(changes[1].first - changes[0].first, 3 * drivers::PSG_ENVELOPE_STEP_FRAMES);
    testenv::eventually([&] { return heard_level == 2; });
    EXPECT_EQ(heard_level, 2);
    EXPECT_TRUE(drivers::psg_envelope_stop(std::chrono::milliseconds(2000)));
}

TEST_F(PsgEnvelopeTest, RemovingTheHookWaitsForACallInProgress)
{
    std::atomic<bool> inside{false};
    std::promise<void> entered;
    drivers::set_psg_level_hook([&](int, int) {
        if (inside.exchange(true))
            return;
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        inside = false;
    });
    drivers::build_psg_attack_env(0, 32, 0);
    drivers::set_psg_key_state(0, 5, 5, 0);
    auto stepping = std::async(std::launch::async, [] { drivers::psg_envelope_step(); });
    entered.get_future().wait();
    drivers::set_psg_level_hook(nullptr);
    // What the old hook drew into may go away now: the call has ended.
    EXPECT_FALSE(inside);
    stepping.get();
}

} // namespace
