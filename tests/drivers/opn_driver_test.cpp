// The FM driver's entry points through the program's mixer: open and close, writes, DAC samples,
// the register mirror, and writes from several threads while the mix is pulled.
#include "drivers/opn_driver.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "support/audio_analysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A440 on channel `ch` of `chip`: one full-level carrier (algorithm 7).
void play_note(int chip, int ch)
{
    const int c = (ch / 3) * 0x100 + ch % 3;
    drivers::OPN_Write(chip, 0xB0 + c, 0x07);
    drivers::OPN_Write(chip, 0x30 + c, 0x01);
    drivers::OPN_Write(chip, 0x40 + c, 0x00);
    drivers::OPN_Write(chip, 0x50 + c, 0x1F);
    drivers::OPN_Write(chip, 0xA4 + c, 4 << 3 | 4);
    drivers::OPN_Write(chip, 0xA0 + c, 0x3C);
    drivers::OPN_Write(chip, 0x28, 0x10 | (ch / 3) << 2 | ch % 3);
}

std::vector<double> left_of_mix(std::size_t frames)
{
    return testenv::side_of(audio::NullDevice().pull(frames), 0);
}

} // namespace

TEST(OpnDriver, EveryEntryPointThroughTheMixer)
{
    EXPECT_EQ(drivers::OpenOPNDriver(3), 1);
    EXPECT_EQ(testenv::peak_to_peak(left_of_mix(1000)), 0); // power-on: silent

    play_note(2, 4); // last chip, port 1
    const auto note = left_of_mix(8820);
    EXPECT_NEAR(testenv::measure_pitch(note), 440.53, 2.2);
    EXPECT_GT(testenv::peak_to_peak(note), 2 * 255 * drivers::OPN_OUTPUT_GAIN * 0.9);

    drivers::OPN_Write(2, 0x28, 0x05);  // key off with release rate 0 keeps sounding ...
    drivers::OPN_Write(2, 0x181, 0x0F); // ... until the release rate is raised
    left_of_mix(2000);
    EXPECT_EQ(testenv::peak_to_peak(left_of_mix(1000)), 0);

    std::vector<std::uint8_t> square(4000);
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 5) % 2 ? 0x40 : 0xC0;
    drivers::PlayDACSample(0, static_cast<int>(square.size()), square.data(), 8000);
    square.assign(square.size(), 0x80); // the driver plays its own copy
    const auto drum = left_of_mix(4410);
    EXPECT_NEAR(testenv::measure_pitch(drum), 800.0, 4.0);
    drivers::PlayDACSample(0, 0, nullptr, 0);
    // Silent from the next native sample on (the first output frame still interpolates).
    EXPECT_EQ(testenv::peak_to_peak(testenv::tail_of(left_of_mix(1000), 2)), 0);

    drivers::CloseOPNDriver();
    drivers::OPN_Write(0, 0x28, 0xF0); // ignored while closed
    EXPECT_EQ(audio::state().mixer.source_count(), 0u);
}

TEST(OpnDriver, RefusesBadCountsAndIgnoresBadAddresses)
{
    EXPECT_EQ(drivers::OpenOPNDriver(0), 0);
    EXPECT_EQ(drivers::OpenOPNDriver(drivers::OPN_MAX_CHIPS + 1), 0);
    EXPECT_EQ(drivers::OpenOPNDriver(1), 1);
    drivers::OPN_Write(1, 0x28, 0xF0); // no such chip
    drivers::OPN_Write(-1, 0x28, 0xF0);
    drivers::OPN_Write(0, 0x200, 0xF0); // beyond port 1
    drivers::PlayDACSample(3, 10, nullptr, 8000);
    EXPECT_EQ(testenv::peak_to_peak(left_of_mix(500)), 0);
    // Reopening replaces the bank rather than adding a second mixer source.
    EXPECT_EQ(drivers::OpenOPNDriver(3), 1);
    EXPECT_EQ(audio::state().mixer.source_count(), 1u);
}

// Every register of both ports can be recorded, including those past 0x1B7 that a table of 440
// entries would not hold; indices outside the chip are refused.
TEST(OpnDriver, RegisterMirrorCoversBothPorts)
{
    for (int reg : {0x22, 0xB6, 0x1A2, 0x1B8, 0x1FF}) {
        drivers::opn_mirror_store(2, reg, reg ^ 0x55);
        EXPECT_EQ(drivers::opn_mirror_load(2, reg), reg ^ 0x55);
        EXPECT_EQ(drivers::opn_mirror_load(0, reg), 0);
    }
    drivers::opn_mirror_store(0, 0x200, 7);
    drivers::opn_mirror_store(drivers::OPN_MAX_CHIPS, 0x22, 7);
    EXPECT_EQ(drivers::opn_mirror_load(0, 0x200), 0);
    EXPECT_EQ(drivers::opn_mirror_load(drivers::OPN_MAX_CHIPS, 0x22), 0);
    EXPECT_EQ(drivers::opn_mirror_load(-1, 0), 0);
    drivers::reset_opn_state(); // the driver's own reset is what is tested
    EXPECT_EQ(drivers::opn_mirror_load(2, 0x1B8), 0);
}

// Players on several threads write while the audio thread renders: every call lands whole.
TEST(OpnDriver, WritesFromSeveralThreadsWhileRendering)
{
    ASSERT_EQ(drivers::OpenOPNDriver(3), 1);
    std::atomic<bool> stop{false};
    std::thread audio_thread([&] {
        while (!stop)
            audio::NullDevice().pull(256);
    });
    std::vector<std::thread> writers;
    for (int chip = 0; chip < 3; ++chip)
        writers.emplace_back([chip] {
            std::vector<std::uint8_t> pcm(64, 0x90);
            for (int i = 0; i < 2000; ++i) {
                play_note(chip, i % 6);
                drivers::OPN_Write(chip, 0x28, i % 3);
                if (i % 100 == 0)
                    drivers::PlayDACSample(chip, static_cast<int>(pcm.size()), pcm.data(), 8000);
            }
            play_note(chip, 0);
        });
    for (auto& t : writers)
        t.join();
    stop = true;
    audio_thread.join();
    drivers::PlayDACSample(0, 0, nullptr, 0);
    drivers::PlayDACSample(1, 0, nullptr, 0);
    drivers::PlayDACSample(2, 0, nullptr, 0);
    for (int chip = 0; chip < 3; ++chip)
        drivers::OPN_Write(chip, 0x2B, 0);
    // Three chips each playing the same A440 on channel 1.
    const auto mix = left_of_mix(8820);
    EXPECT_NEAR(testenv::measure_pitch(mix), 440.53, 2.2);
}
