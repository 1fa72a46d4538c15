// The PSG emulation against Debian's libgme, on small VGM files the tests write: the same
// writes must give the same pitch and, step by step, the same loudness; tones the console
// cannot sound stay silent, and a note written to the FM and PSG chips at once starts at once.
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "support/audio_analysis.h"
#include "support/fresh_state.h"
#include "support/gme_player.h"
#include "support/vgm_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testenv::side_of;
using testenv::tail_of;

// A stream of PSG writes and waits, played both by libgme (as a VGM file) and by our chips.
struct Script {
    struct Step {
        enum Kind { WRITE, STEREO, WAIT, FM } kind;
        int value;
        int reg = 0; // FM: 0x000-0x1FF, port 1 at +0x100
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
    Script& fm(int reg, int value)
    {
        steps.push_back({Step::FM, value, reg});
        return *this;
    }
    bool has_fm() const
    {
        return std::any_of(steps.begin(), steps.end(),
                           [](const Step& s) { return s.kind == Step::FM; });
    }
    Script& wait(int samples)
    {
        steps.push_back({Step::WAIT, samples});
        return *this;
    }

    std::string vgm() const
    {
        testenv::VgmWriter writer;
        if (has_fm())
            writer.set_ym2612_clock(drivers::YM2612_CLOCK);
        for (const auto& s : steps) {
            if (s.kind == Step::FM)
                writer.ym2612(s.reg >> 8, static_cast<std::uint8_t>(s.reg & 0xFF),
                              static_cast<std::uint8_t>(s.value));
            else if (s.kind == Step::WRITE)
                writer.psg(static_cast<std::uint8_t>(s.value));
            else if (s.kind == Step::STEREO)
                writer.gg_stereo(static_cast<std::uint8_t>(s.value));
            else
                writer.wait(static_cast<std::uint32_t>(s.value));
        }
        return writer.bytes();
    }

    // Plays the script the way the program plays: the chips on the mixer, heard through the
    // null device.
    std::vector<std::int16_t> play_ours() const
    {
        testenv::reset_every_state();
        if (!drivers::psg_waveout_start())
            return {};
        audio::close_output();
        if (has_fm())
            drivers::OpenOPNDriver(1);
        audio::NullDevice device;
        std::vector<std::int16_t> out;
        for (const auto& s : steps) {
            if (s.kind == Step::FM) {
                drivers::OPN_Write(0, s.reg, s.value);
            } else if (s.kind == Step::WRITE) {
                drivers::psg_write(s.value, 0);
            } else if (s.kind == Step::STEREO) {
                drivers::psg_write_stereo(s.value, 0);
            } else {
                const auto part = device.pull(static_cast<std::size_t>(s.value));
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
        return testenv::play_vgm_with_libgme(vgm(), frames);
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

TEST(PsgAgainstLibgme, TonesAboveTheOutputsNyquistLimitAreSilent)
{
    // Periods 2..5 are 55.9, 37.3, 28.0 and 22.4 kHz; 6 is 18.6 kHz, still below 22.05 kHz.
    struct Case {
        int period;
        bool heard;
    };
    for (const Case c :
         {Case{2, false}, Case{3, false}, Case{4, false}, Case{5, false}, Case{6, true}}) {
        Script script;
        script.tone(0, c.period, 0).tone(1, c.period, 0).wait(44100);
        const auto ours = script.play_ours();
        const auto theirs = script.play_gme();
        ASSERT_EQ(theirs.size(), ours.size());
        // Half a second lets the DC blocker settle on the channels' mean level.
        const double our_db = testenv::rms_db(tail_of(side_of(ours, 0), 22050));
        const double their_db = testenv::rms_db(tail_of(side_of(theirs, 0), 22050));
        EXPECT_EQ(our_db > -70.0, c.heard) << c.period << ": " << our_db << " dBFS";
        // libgme silences period 6 too; above the limit both must be silent.
        if (!c.heard) {
            EXPECT_LT(their_db, -70.0) << c.period << ": libgme";
        }
    }
}

// FM channel 1 on the left only (one sine carrier, instant attack, 440 Hz) and PSG tone 0 on the
// right only, both keyed by writes made at the same moment, after `silence` samples.
Script chord_on_both_chips(int silence)
{
    Script script;
    script.fm(0x22, 0).fm(0x27, 0).fm(0x28, 0).fm(0xB0, 0x07).fm(0xB4, 0x80);
    for (int slot : {0x0, 0x4, 0x8, 0xC}) {
        script.fm(0x30 + slot, 0x01).fm(0x40 + slot, slot == 0xC ? 0x00 : 0x7F);
        script.fm(0x50 + slot, 0x1F).fm(0x60 + slot, 0).fm(0x70 + slot, 0);
        script.fm(0x80 + slot, 0x0F).fm(0x90 + slot, 0);
    }
    script.fm(0xA4, (4 << 3) | (1083 >> 8)).fm(0xA0, 1083 & 0xFF);
    script.stereo(0x0F).wait(silence);
    script.fm(0x28, 0xF0).tone(0, 0x0FE, 0).wait(22050);
    return script;
}

TEST(PsgAgainstLibgme, NoteWrittenToBothChipsAtOnceStartsTogether)
{
    constexpr int SILENCE = 3000;
    constexpr double FIVE_MS = 0.005 * testenv::RATE_44K;
    const Script script = chord_on_both_chips(SILENCE);
    const auto ours = script.play_ours();
    const auto theirs = script.play_gme();
    ASSERT_EQ(theirs.size(), ours.size());
    const double our_fm = static_cast<double>(testenv::onset_of(side_of(ours, 0)));
    const double our_psg = static_cast<double>(testenv::onset_of(side_of(ours, 1)));
    const double their_fm = static_cast<double>(testenv::onset_of(side_of(theirs, 0)));
    const double their_psg = static_cast<double>(testenv::onset_of(side_of(theirs, 1)));
    EXPECT_LT(std::abs(our_fm - our_psg), FIVE_MS) << our_fm << " " << our_psg;
    // Both notes start where the stream wrote them, as libgme plays them.
    EXPECT_LT(std::abs(our_fm - their_fm), FIVE_MS) << our_fm << " " << their_fm;
    EXPECT_LT(std::abs(our_psg - their_psg), FIVE_MS) << our_psg << " " << their_psg;
    EXPECT_GE(our_psg, SILENCE);
}

} // namespace
