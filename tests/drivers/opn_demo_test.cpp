// Plays a short FM chord progression with bass and DAC drums on the three chips the program
// opens, writes it as build/<flavour>/tests/artefacts/fm_chord_demo.wav for listening, and checks
// that the chords, the drum hits and the level are there.
#include "drivers/opn_driver.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "support/audio_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <map>

namespace {

constexpr int RATE = 44100;
constexpr double BEAT = 0.5; // 120 beats per minute
constexpr int DRUM_RATE = 11025;

// Block and fnum of a frequency, with fnum kept in the upper octave of its range.
std::pair<int, int> block_fnum(double hz)
{
    for (int block = 0; block < 8; ++block) {
        const double fnum =
            hz * 1048576.0 / drivers::YM2612_NATIVE_RATE / std::ldexp(1.0, block - 1);
        if (fnum < 1300)
            return {block, static_cast<int>(std::lround(fnum))};
    }
    return {7, 2047};
}

double note_hz(int midi)
{
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Patch for channel `ch`: FB/ALG, then per register slot (OP1, OP3, OP2, OP4) DT/MUL, TL,
// KS/AR, AM/D1R, D2R, SL/RR.
void load_patch(int chip, int ch, int fb_alg, const int ops[4][6])
{
    const int c = (ch / 3) * 0x100 + ch % 3;
    drivers::OPN_Write(chip, 0xB0 + c, fb_alg);
    drivers::OPN_Write(chip, 0xB4 + c, 0xC0);
    for (int slot = 0; slot < 4; ++slot)
        for (int r = 0; r < 6; ++r)
            drivers::OPN_Write(chip, 0x30 + 0x10 * r + c + 4 * slot, ops[slot][r]);
}

void key_note(int chip, int ch, double hz)
{
    const int c = (ch / 3) * 0x100 + ch % 3;
    const int code = (ch / 3) << 2 | ch % 3;
    const auto [block, fnum] = block_fnum(hz);
    drivers::OPN_Write(chip, 0x28, code);
    drivers::OPN_Write(chip, 0xA4 + c, block << 3 | fnum >> 8);
    drivers::OPN_Write(chip, 0xA0 + c, fnum & 0xFF);
    drivers::OPN_Write(chip, 0x28, 0xF0 | code);
}

std::vector<std::uint8_t> make_drum(bool snare)
{
    std::vector<std::uint8_t> pcm(static_cast<std::size_t>(DRUM_RATE * (snare ? 0.14 : 0.18)));
    std::uint32_t noise = 12345;
    double phase = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double t = double(i) / DRUM_RATE;
        double v;
        if (snare) {
            noise = noise * 1103515245u + 12345u;
            const double n = double((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
            v = (0.7 * n + 0.3 * std::sin(2 * M_PI * 185 * t)) * std::exp(-t * 28);
        } else {
            phase += 2 * M_PI * (45 + 110 * std::exp(-t * 30)) / DRUM_RATE;
            v = std::sin(phase) * std::exp(-t * 14);
        }
        pcm[i] = static_cast<std::uint8_t>(std::lround(128 + 127 * std::clamp(v, -1.0, 1.0)));
    }
    return pcm;
}

double magnitude_at(const std::vector<double>& v, double hz)
{
    std::complex<double> sum;
    for (std::size_t i = 0; i < v.size(); ++i)
        sum += v[i] * std::polar(1.0, -2 * M_PI * hz * double(i) / RATE);
    return std::abs(sum) / double(v.size());
}

} // namespace

TEST(OpnDemo, ChordProgressionWithDrums)
{
    ASSERT_EQ(drivers::OpenOPNDriver(3), 1);

    // An electric piano (algorithm 4: two pairs) and a plucked bass (algorithm 0).
    static const int PIANO[4][6] = {{0x01, 0x24, 0x1F, 0x0A, 0x02, 0x46},
                                    {0x0E, 0x30, 0x1F, 0x10, 0x04, 0xF8},
                                    {0x01, 0x1A, 0x1F, 0x05, 0x02, 0x26},
                                    {0x02, 0x22, 0x1F, 0x06, 0x02, 0x36}};
    static const int BASS[4][6] = {{0x01, 0x1C, 0x1F, 0x08, 0x00, 0x18},
                                   {0x00, 0x26, 0x1F, 0x08, 0x00, 0x18},
                                   {0x01, 0x20, 0x1F, 0x08, 0x00, 0x18},
                                   {0x01, 0x0C, 0x1F, 0x06, 0x02, 0x28}};
    for (int ch = 0; ch < 3; ++ch)
        load_patch(0, ch, 0x1C, PIANO);
    load_patch(1, 0, 0x30, BASS);
    const auto kick = make_drum(false);
    const auto snare = make_drum(true);

    // C major, A minor, F major, G major: chord notes and bass root (MIDI numbers).
    static const int CHORDS[4][4] = {
        {60, 64, 67, 36}, {57, 60, 64, 33}, {53, 57, 60, 29}, {55, 59, 62, 31}};
    std::vector<std::int16_t> song;
    audio::NullDevice device;
    auto play_until = [&](double seconds) {
        const auto target = static_cast<std::size_t>(seconds * RATE) * 2;
        if (target > song.size()) {
            const auto more = device.pull((target - song.size()) / 2);
            song.insert(song.end(), more.begin(), more.end());
        }
    };
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            play_until((bar * 4 + beat) * BEAT);
            if (beat == 0)
                for (int n = 0; n < 3; ++n)
                    key_note(0, n, note_hz(CHORDS[bar][n]));
            if (beat % 2 == 0)
                key_note(1, 0, note_hz(CHORDS[bar][3]));
            const auto& drum = beat % 2 ? snare : kick;
            drivers::PlayDACSample(2, static_cast<int>(drum.size()), drum.data(), DRUM_RATE);
        }
    }
    play_until(16 * BEAT + 0.5);
    drivers::CloseOPNDriver();

    const auto artefacts =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "artefacts";
    ASSERT_TRUE(testenv::write_wav(artefacts / "fm_chord_demo.wav", song, 2, RATE));

    const auto left = testenv::side_of(song, 0);
    const auto [lo, hi] = std::minmax_element(left.begin(), left.end());
    EXPECT_GT(*lo, -32768);
    EXPECT_LT(*hi, 32767); // no clipping
    EXPECT_GT(testenv::rms_db(left), -30.0);

    for (int bar = 0; bar < 4; ++bar) {
        // The chord's notes stand out over the semitones next to them.
        const auto start =
            left.begin() + static_cast<std::ptrdiff_t>((bar * 4 + 0.2) * BEAT * RATE);
        const std::vector<double> held(start, start + RATE / 2);
        for (int n = 0; n < 3; ++n) {
            const int midi = CHORDS[bar][n];
            const double tone = magnitude_at(held, note_hz(midi));
            EXPECT_GT(tone, 3 * magnitude_at(held, note_hz(midi + 1))) << bar << "/" << midi;
            EXPECT_GT(tone, 3 * magnitude_at(held, note_hz(midi - 1))) << bar << "/" << midi;
        }
        // Each snare hit (beats 2 and 4) raises the level over the moment before it.
        for (int beat : {1, 3}) {
            const auto at = static_cast<std::ptrdiff_t>((bar * 4 + beat) * BEAT * RATE);
            const std::vector<double> before(left.begin() + at - 1323, left.begin() + at);
            const std::vector<double> after(left.begin() + at, left.begin() + at + 1323);
            EXPECT_GT(testenv::rms_db(after), testenv::rms_db(before) + 3.0) << bar << "/" << beat;
        }
    }
}
