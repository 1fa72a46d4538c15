// Renders a small song built as GEMS banks through the real FM and PSG chips into a WAV under
// the build folder, and checks that it sounds like the melody it encodes: each solo note at its
// pitch, the drum hits heard, nothing clipped, silence at the end.
#include "drivers/gems_sequencer.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/output.h"
#include "support/test_env.h"

#include "drivers/gems_song.h"
#include "support/audio_analysis.h"
#include "support/gems_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

using namespace drivers;
using gemstest::Song;
using gemstest::Stream;

namespace {

constexpr int TEMPO = 120;
constexpr double TICK_SECONDS = 2.88 / TEMPO; // 24 ms
constexpr int BEAT = 20;                      // ticks between the notes of the melody
constexpr int HELD = 16;                      // ticks each note is held
const int MELODY[] = {60, 64, 67, 72};        // C E G C above A 440 (note 57)

// A bass drum: a sine falling from 150 to 50 Hz that dies away, 8-bit unsigned at 10,400 Hz.
std::vector<std::uint8_t> kick_drum()
{
    std::vector<std::uint8_t> pcm(2000);
    double phase = 0.0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        double t = double(i) / pcm.size();
        phase += 2.0 * std::numbers::pi * (150.0 - 100.0 * t) / 10400.0;
        pcm[i] = std::uint8_t(std::lround(128.0 + 120.0 * (1.0 - t) * std::sin(phase)));
    }
    return pcm;
}

// FM plays the melody alone, then PSG plays it backwards alone, then four drum hits, then all
// three together.
Song the_song()
{
    Song song;
    // One carrier with a little modulation: a clean tone that does not clip.
    std::vector<std::uint8_t> fm = gemstest::fm_patch(0);
    fm[5 + 6 * 1 + 1] = 0x30;
    song.patches = {fm, gemstest::psg_patch(GEMS_PATCH_PSG_TONE, 0, 255, 2, 0, 8, 16),
                    gemstest::dac_patch(0)};
    song.samples = {{5, kick_drum()}};
    Stream lead = Stream().tempo(TEMPO).patch(0).duration(HELD).delay(BEAT);
    Stream psg = Stream().delay(4 * BEAT).patch(1).duration(HELD).delay(BEAT);
    Stream dac = Stream().delay(8 * BEAT).patch(2).duration(1).delay(BEAT / 2);
    for (int note : MELODY) {
        lead.note(note);
    }
    for (int i = 3; i >= 0; --i) {
        psg.note(MELODY[i]);
    }
    dac.loop(3).note(0).loop_end();
    lead.patch(0).duration(0).delay(6 * BEAT).duration(HELD).delay(BEAT);
    psg.patch(1).duration(0).delay(2 * BEAT).duration(4 * BEAT).delay(BEAT).note(48);
    dac.loop(7).note(0).loop_end();
    for (int note : MELODY) {
        lead.note(note);
    }
    song.channels = {lead.end(), psg.end(), dac.end()};
    return song;
}

double note_hz(int note)
{
    return 440.0 * std::pow(2.0, (note - 57) / 12.0);
}

std::vector<std::int16_t> render(const GemsBankSet& banks, double seconds)
{
    std::shared_ptr<GemsHost> host = make_chip_host();
    return testenv::render_gems(banks, *host, seconds);
}

std::vector<double> window(const std::vector<double>& s, double from, double to)
{
    auto a = std::ptrdiff_t(from * 44100);
    auto b = std::ptrdiff_t(to * 44100);
    return std::vector<double>(s.begin() + a, s.begin() + b);
}

} // namespace

TEST(GemsRender, ASongOfBanksSoundsLikeItsMelody)
{
    reset_psg_state();
    reset_opn_state();
    ASSERT_EQ(OpenOPNDriver(3), 1);
    psg_set_clock(3579545, 0);
    const double length = 20 * BEAT * TICK_SECONDS;
    std::vector<std::int16_t> out = render(the_song().banks(), length);

    const auto file = testenv::artefacts_dir() / "gems_song.wav";
    ASSERT_TRUE(testenv::write_wav(file, out, 2, 44100));

    const std::vector<double> left = testenv::side_of(out, 0);
    EXPECT_LT(testenv::peak_to_peak(left), 65535.0);
    const double beat = BEAT * TICK_SECONDS;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // FM alone, in the middle of each held note.
        double fm_hz = testenv::measure_pitch(window(left, i * beat + 0.08, i * beat + 0.3));
        EXPECT_NEAR(fm_hz, note_hz(MELODY[i]), note_hz(MELODY[i]) * 0.01);
        // PSG alone, the melody backwards.
        double at = (4 + i) * beat;
        double psg_hz = testenv::measure_pitch(window(left, at + 0.08, at + 0.3));
        EXPECT_NEAR(psg_hz, note_hz(MELODY[3 - i]), note_hz(MELODY[3 - i]) * 0.01);
        // Drum hits: loud at the hit, quiet before the next one.
        double hit = 8 * beat + i * beat / 2;
        EXPECT_GT(testenv::rms(window(left, hit, hit + 0.05)),
                  10 * testenv::rms(window(left, hit + 0.2, hit + 0.23)) + 30);
    }
    EXPECT_LT(testenv::rms(window(left, length - 0.1, length)), 5.0);
    CloseOPNDriver();
    reset_psg_state();
}
