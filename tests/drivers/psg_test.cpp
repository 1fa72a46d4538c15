// The PSG stream on the sound output, its failure without any output, writes from many
// threads, and every PSG entry point once.
#include "drivers/psg.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "platform/ui/model.h"
#include "psg_test_util.h"
#include "support/audio_analysis.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using testenv::side_of;

TEST(PsgTest, WaveoutStreamPlaysTheChipsAtOnce)
{
    ASSERT_TRUE(drivers::psg_waveout_start());
    EXPECT_TRUE(drivers::psg_waveout_running());
    EXPECT_FALSE(audio::output_driver().empty());
    EXPECT_TRUE(ui::headless().shown().empty());
    // Listen through the null device from here on.
    audio::close_output();
    // From the chips' power-on state: the output's thread may have run their counters meanwhile,
    // leaving the tone to start in its low half (half a period of silence on a busy machine).
    drivers::psg_reset_chips();
    psgtest::set_tone(0, 0x0FE, 0);
    audio::NullDevice device;
    const auto heard = side_of(device.pull(2048), 0);
    // The note sounds from the first frame pulled after its writes, not a queue later.
    EXPECT_LT(testenv::onset_of(heard), 16u);
    EXPECT_NEAR(testenv::measure_pitch(heard), 440.4, 2.0);

    drivers::psg_waveout_stop();
    EXPECT_FALSE(drivers::psg_waveout_running());
    EXPECT_EQ(testenv::rms(side_of(device.pull(1024), 0)), 0.0);
}

TEST(PsgTest, WithoutAnyOutputTheStartReportsAndTheProgramGoesOn)
{
    audio::set_output_drivers({"no-such-driver"});
    EXPECT_FALSE(drivers::psg_waveout_start());
    EXPECT_FALSE(drivers::psg_waveout_running());
    EXPECT_EQ(audio::state().mixer.source_count(), 0u);
    // The failure is handed back; the shell shows it.
    EXPECT_TRUE(ui::headless().shown().empty());
    // The chips still take writes and render.
    psgtest::set_tone(0, 0x0FE, 0);
    EXPECT_GT(testenv::rms(side_of(psgtest::render(1000), 0)), 100.0);
}

TEST(PsgTest, WritesFromManyThreadsWhileTheStreamPlays)
{
    ASSERT_TRUE(drivers::psg_waveout_start());
    ASSERT_TRUE(drivers::psg_envelope_start());
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 5000; ++i) {
                drivers::psg_write(0x80 | (t << 5) | (i & 15), t & 1);
                drivers::psg_write((i >> 4) & 0x3F, t & 1);
                drivers::psg_write_stereo(i & 0xFF, t & 1);
            }
        });
    }
    audio::NullDevice device;
    for (int i = 0; i < 20; ++i)
        device.pull(1024);
    for (auto& w : writers)
        w.join();
    EXPECT_TRUE(drivers::psg_envelope_stop());
    drivers::psg_waveout_stop();
}

TEST(PsgTest, EveryEntryPointOnce)
{
    drivers::psg_set_clock(drivers::PSG_NTSC_CLOCK | 0x40000000, 0);
    drivers::psg_set_clock(drivers::PSG_NTSC_CLOCK, 1);
    drivers::psg_set_clock(0, 0); // ignored
    drivers::psg_set_gain(300, 1);
    drivers::psg_write_stereo(0xF0, 1);
    drivers::psg_write(0x9F, 7); // no such chip
    drivers::build_psg_attack_env(0, 10, 1);
    drivers::build_psg_decay_env(0, 10, 1, 5);
    drivers::build_psg_release_env(0, 10);
    drivers::build_psg_attack_env(3, 10, 1);
    drivers::build_psg_decay_env(3, 10, 1, 5);
    drivers::build_psg_release_env(3, 10);
    drivers::set_psg_envelope(0, 10, 1, 10, 5, 10);
    drivers::set_psg_key_state(0, 3, 3, 0);
    drivers::PsgPatch patch;
    patch.type = 3;
    EXPECT_EQ(drivers::psg_note_on(50, patch, 3, 0), 0xE0);
    drivers::set_psg_channel_status(2, {0xC5, 0x12, 9, 0});
    EXPECT_EQ(drivers::psg_channel_status(2).latch, 0xC5);
    EXPECT_EQ(drivers::psg_channel_status(9).latch, 0);
    for (int i = 0; i < 5; ++i)
        drivers::psg_envelope_step();
    drivers::silence_psg_env_tables();
    EXPECT_EQ(drivers::psg_envelope_channel(0).attack_rate, 10);
    EXPECT_GT(testenv::rms(side_of(psgtest::render(2000), 0)), 10.0);
}

} // namespace
