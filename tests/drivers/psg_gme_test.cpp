// The PSG emulation against Debian's libgme, on small VGM files the tests write: the same
// writes must give the same pitch and, step by step, the same loudness.
#include "drivers/psg.h"
#include "psg_test_util.h"
#include "support/audio_analysis.h"
#include "support/vgm_writer.h"

#include <gme/gme.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testenv::side_of;
using testenv::tail_of;

// A stream of PSG writes and waits, played both by libgme (as a VGM file) and by our chips.
struct Script {
    struct Step {
        enum Kind { WRITE, STEREO, WAIT } kind;
        int value;
    };
    std::vector<Step> steps;

    Script& write(std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            steps.push_back({Step::WRITE, b});
        return *this;
    }
    Script& tone(int channel, int period, int attenuation)
    {
        return write({0x80 | (channel << 5) | (period & 0x0F), (period >> 4) & 0x3F,
                      0x90 | (channel << 5) | attenuation});
    }
    Script& stereo(int mask)
    {
        steps.push_back({Step::STEREO, mask});
        return *this;
    }
    Script& wait(int samples)
    {
        steps.push_back({Step::WAIT, samples});
        return *this;
    }

    std::string vgm() const
    {
        testenv::VgmWriter writer;
        for (const auto& s : steps) {
            if (s.kind == Step::WRITE)
                writer.psg(static_cast<std::uint8_t>(s.value));
            else if (s.kind == Step::STEREO)
                writer.gg_stereo(static_cast<std::uint8_t>(s.value));
            else
                writer.wait(static_cast<std::uint32_t>(s.value));
        }
        return writer.bytes();
    }

    std::vector<std::int16_t> play_ours() const
    {
        drivers::reset_psg_state();
        std::vector<std::int16_t> out;
        for (const auto& s : steps) {
            if (s.kind == Step::WRITE) {
                drivers::psg_write(s.value, 0);
            } else if (s.kind == Step::STEREO) {
                drivers::psg_write_stereo(s.value, 0);
            } else {
                const auto part = psgtest::render(static_cast<std::size_t>(s.value));
                out.insert(out.end(), part.begin(), part.end());
            }
        }
        return out;
    }

    std::vector<std::int16_t> play_gme() const
    {
        std::size_t frames = 0;
        for (const auto& s : steps)
            frames += s.kind == Step::WAIT ? static_cast<std::size_t>(s.value) : 0;
        const std::string file = vgm();
        Music_Emu* emu = nullptr;
        if (gme_open_data(file.data(), static_cast<long>(file.size()), &emu, 44100) != nullptr)
            return {};
        gme_ignore_silence(emu, 1);
        // Flat response: libgme's default tone controls would colour the comparison.
        gme_equalizer_t flat{};
        flat.treble = 0.0;
        flat.bass = 1.0;
        gme_set_equalizer(emu, &flat);
        std::vector<std::int16_t> out(frames * 2);
        if (gme_start_track(emu, 0) != nullptr ||
            gme_play(emu, static_cast<int>(out.size()), out.data()) != nullptr)
            out.clear();
        gme_delete(emu);
        return out;
    }
};

// Level in dB of each segment of `length` samples, skipping the start of each.
std::vector<double> segment_levels(const std::vector<double>& samples, std::size_t length,
                                   std::size_t count)
{
    std::vector<double> levels;
    for (std::size_t k = 0; k < count; ++k) {
        const std::vector<double> part(samples.begin() + k * length + length / 5,
                                       samples.begin() + (k + 1) * length);
        levels.push_back(testenv::rms_db(part));
    }
    return levels;
}

TEST(PsgAgainstLibgme, TonePitchAgrees)
{
    for (int period : {0x3FF, 0x2A0, 0x1AC, 0x0FE, 0x080, 0x040, 0x020}) {
        Script script;
        script.tone(0, period, 2).wait(44100);
        const auto ours = script.play_ours();
        const auto theirs = script.play_gme();
        ASSERT_EQ(theirs.size(), ours.size());
        const double expected = 3579545.0 / (32.0 * period);
        const double our_pitch = testenv::measure_pitch(tail_of(side_of(ours, 0), 4410));
        const double their_pitch = testenv::measure_pitch(tail_of(side_of(theirs, 0), 4410));
        EXPECT_NEAR(our_pitch, their_pitch, their_pitch * 0.005) << period;
        EXPECT_NEAR(our_pitch, expected, expected * 0.001) << period;
    }
}

TEST(PsgAgainstLibgme, PeriodicNoisePitchAgrees)
{
    for (int noise : {0, 1, 2, 3}) {
        Script script;
        script.tone(2, 0x0C0, 15).write({0xE0 | noise, 0xF1}).wait(88200);
        const auto ours = script.play_ours();
        const auto theirs = script.play_gme();
        ASSERT_EQ(theirs.size(), ours.size());
        const double our_pitch = testenv::measure_pitch(tail_of(side_of(ours, 0), 4410));
        const double their_pitch = testenv::measure_pitch(tail_of(side_of(theirs, 0), 4410));
        EXPECT_NEAR(our_pitch, their_pitch, their_pitch * 0.005) << noise;
    }
}

TEST(PsgAgainstLibgme, LoudnessPerStepAgrees)
{
    constexpr std::size_t SEGMENT = 8820;
    Script script;
    script.tone(1, 0x0FE, 0).wait(SEGMENT);
    for (int step = 1; step < 15; ++step)
        script.write({0xB0 | step}).wait(SEGMENT);
    const auto ours = segment_levels(side_of(script.play_ours(), 0), SEGMENT, 15);
    const auto theirs = segment_levels(side_of(script.play_gme(), 0), SEGMENT, 15);
    ASSERT_EQ(theirs.size(), 15u);
    for (int step = 1; step < 15; ++step) {
        const double our_drop = ours[step] - ours[0];
        const double their_drop = theirs[step] - theirs[0];
        // libgme keeps its levels as whole numbers up to 64 (50, 39, 31, 24, 19, 15, 12, 9, 7,
        // ...), so from step 8 on it falls more than 1 dB below the chip's 2 dB a step (8 dB at
        // step 14); there only the chip's own figure is checked.
        if (step <= 7) {
            EXPECT_NEAR(our_drop, their_drop, 1.0) << step;
        }
        EXPECT_NEAR(our_drop, -2.0 * step, 0.1) << step;
    }
}

TEST(PsgAgainstLibgme, StereoMaskAgrees)
{
    for (int mask : {0xFF, 0x10, 0x01, 0x20, 0x8F, 0x00}) {
        Script script;
        script.tone(0, 0x0FE, 0).tone(1, 0x150, 0).write({0xE4, 0xF0}).stereo(mask).wait(8820);
        const auto ours = script.play_ours();
        const auto theirs = script.play_gme();
        ASSERT_EQ(theirs.size(), ours.size());
        for (int side : {0, 1}) {
            const double our_db = testenv::rms_db(tail_of(side_of(ours, side), 882));
            const double their_db = testenv::rms_db(tail_of(side_of(theirs, side), 882));
            EXPECT_EQ(our_db > -100, their_db > -100) << mask << " side " << side;
        }
    }
}

} // namespace
