// Writes a short PSG piece, an arpeggio over a bass line with noise drums, to a WAV file under
// the build folder for listening, played the way the program plays PSG notes: psg_note_on and
// an envelope step every 17 ms.
#include "drivers/psg.h"
#include "psg_test_util.h"
#include "support/audio_analysis.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

drivers::PsgPatch patch(int type, int noise_mode, int attack_level, int decay_rate,
                        int sustain_level, int release_rate)
{
    drivers::PsgPatch p;
    p.type = static_cast<std::uint8_t>(type);
    p.noise_mode = static_cast<std::uint8_t>(noise_mode);
    p.attack_rate = 255;
    p.attack_level = static_cast<std::uint8_t>(attack_level);
    p.decay_rate = static_cast<std::uint8_t>(decay_rate);
    p.sustain_level = static_cast<std::uint8_t>(sustain_level);
    p.release_rate = static_cast<std::uint8_t>(release_rate);
    return p;
}

// Renders `seconds` of sound with an envelope step every 17 ms, carrying the fraction over.
class Player {
public:
    void play(double seconds, std::vector<std::int16_t>& out)
    {
        m_until += seconds * 44100.0;
        while (m_done < m_until) {
            if (m_done >= m_next_step) {
                drivers::psg_envelope_step();
                m_next_step += 44100.0 * 0.017;
            }
            const auto n = static_cast<std::size_t>(
                std::max(1.0, std::ceil(std::min(m_until, m_next_step) - m_done)));
            const auto part = psgtest::render(n);
            out.insert(out.end(), part.begin(), part.end());
            m_done += static_cast<double>(n);
        }
    }

private:
    double m_done = 0.0, m_until = 0.0, m_next_step = 0.0;
};

TEST(PsgArpeggio, WritesAWavOfAnArpeggioWithNoiseDrums)
{
    const auto lead = patch(2, 0, 2, 10, 9, 12);
    const auto bass = patch(2, 0, 1, 2, 4, 8);
    const auto kick = patch(3, 6, 0, 24, 15, 32);
    const auto snare = patch(3, 4, 1, 10, 15, 20);
    const auto hat = patch(3, 4, 7, 31, 15, 32);
    // C, A minor, F, G: root note and the arpeggio's chord notes (note 57 is A at 440 Hz).
    const int roots[] = {48, 45, 41, 43};
    const int chords[][4] = {
        {60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}};
    constexpr double SIXTEENTH = 0.125;
    std::vector<std::int16_t> out;
    Player player;
    for (int bar = 0; bar < 8; ++bar) {
        for (int s = 0; s < 16; ++s) {
            const int chord = bar % 4;
            if (s % 8 == 0)
                drivers::psg_note_on(roots[chord], bass, 26, 0);
            drivers::psg_note_on(chords[chord][s % 4] + (s >= 8 ? 12 : 0), lead, 5, 0);
            if (s == 0 || s == 8 || s == 10)
                drivers::psg_note_on(40, kick, 3, 0);
            else if (s == 4 || s == 12)
                drivers::psg_note_on(40, snare, 4, 0);
            else if (s % 2 == 1)
                drivers::psg_note_on(40, hat, 1, 0);
            player.play(SIXTEENTH, out);
        }
    }
    player.play(0.5, out); // let the last notes release

    const std::filesystem::path file = testenv::artefacts_dir() / "psg_arpeggio.wav";
    ASSERT_TRUE(testenv::write_wav(file, out, 2, 44100));
    EXPECT_EQ(std::filesystem::file_size(file), 44 + out.size() * 2);

    const auto left = testenv::side_of(out, 0);
    EXPECT_LT(testenv::peak_to_peak(left), 65535.0); // no clipping
    // Every sixteenth sounds; the released end is silent but for the DC blocker's tail.
    for (std::size_t k = 0; k < 8 * 16; ++k) {
        const auto at = static_cast<std::ptrdiff_t>(k * SIXTEENTH * 44100);
        const std::vector<double> part(left.begin() + at, left.begin() + at + 2000);
        EXPECT_GT(testenv::rms(part), 300.0) << k;
    }
    const std::vector<double> end(left.end() - 2000, left.end());
    EXPECT_LT(testenv::rms(end), 1.0);
}

} // namespace
