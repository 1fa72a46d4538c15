// Our YM2612 against an outside one: short register scripts are written as VGM files, rendered by
// libgme's YM2612 and by ours, and compared by pitch and by loudness in 10 ms windows.
#include "drivers/ym2612.h"
#include "support/audio_analysis.h"
#include "support/vgm_writer.h"

#include <gme/gme.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr std::size_t WINDOW = 441; // 10 ms

// A register script: writes with the wait (44.1 kHz samples) that follows each.
struct Step {
    int reg;
    int value;
    std::uint32_t wait = 0;
};

struct OracleCase {
    const char* name;
    std::vector<Step> steps;
};

std::vector<double> render_with_libgme(const std::vector<Step>& steps, std::uint32_t frames)
{
    testenv::VgmWriter vgm;
    vgm.set_psg_clock(0);
    vgm.set_ym2612_clock(drivers::YM2612_CLOCK);
    for (const auto& s : steps) {
        vgm.ym2612(s.reg >> 8, static_cast<std::uint8_t>(s.reg & 0xFF),
                   static_cast<std::uint8_t>(s.value));
        if (s.wait)
            vgm.wait(s.wait);
    }
    vgm.wait(1000);
    const std::string bytes = vgm.bytes();
    Music_Emu* emu = nullptr;
    if (gme_open_data(bytes.data(), static_cast<long>(bytes.size()), &emu, 44100) != nullptr)
        return {};
    gme_ignore_silence(emu, 1);
    gme_start_track(emu, 0);
    std::vector<short> stereo(frames * 2);
    gme_play(emu, static_cast<int>(stereo.size()), stereo.data());
    gme_delete(emu);
    return testenv::side_of(std::vector<std::int16_t>(stereo.begin(), stereo.end()), 0);
}

std::vector<double> render_with_ours(const std::vector<Step>& steps, std::uint32_t frames)
{
    drivers::Ym2612 chip;
    std::vector<std::int32_t> stereo(frames * 2, 0);
    std::uint32_t at = 0;
    for (const auto& s : steps) {
        chip.write(s.reg, static_cast<std::uint8_t>(s.value));
        const std::uint32_t n = std::min(s.wait, frames - at);
        chip.render(stereo.data() + 2 * at, n, 16);
        at += n;
    }
    chip.render(stereo.data() + 2 * at, frames - at, 16);
    std::vector<double> left;
    for (std::size_t i = 0; i < frames; ++i)
        left.push_back(stereo[2 * i]);
    return left;
}

std::vector<double> window_levels(const std::vector<double>& samples)
{
    std::vector<double> db;
    for (std::size_t at = 0; at + WINDOW <= samples.size(); at += WINDOW)
        db.push_back(testenv::rms_db({samples.begin() + at, samples.begin() + at + WINDOW}));
    return db;
}

// Writes a patch for channel `ch`: algorithm/feedback, then per operator (register order
// OP1, OP3, OP2, OP4) DT/MUL, TL, KS/AR, AM/D1R, D2R, SL/RR.
void patch(std::vector<Step>& s, int ch, int fb_alg, const std::array<std::array<int, 6>, 4>& ops)
{
    const int c = (ch / 3) * 0x100 + ch % 3;
    s.push_back({0xB0 + c, fb_alg});
    s.push_back({0xB4 + c, 0xC0});
    for (int slot = 0; slot < 4; ++slot)
        for (int r = 0; r < 6; ++r)
            s.push_back({0x30 + 0x10 * r + c + 4 * slot, ops[slot][r]});
}

void note(std::vector<Step>& s, int ch, int block, int fnum, std::uint32_t hold,
          std::uint32_t after)
{
    const int c = (ch / 3) * 0x100 + ch % 3;
    const int code = (ch / 3) << 2 | ch % 3;
    s.push_back({0xA4 + c, block << 3 | fnum >> 8});
    s.push_back({0xA0 + c, fnum & 0xFF});
    s.push_back({0x28, 0xF0 | code, hold});
    s.push_back({0x28, code, after});
}

std::vector<OracleCase> cases()
{
    using Ops = std::array<std::array<int, 6>, 4>;
    const std::array<int, 6> off = {0x01, 0x7F, 0x1F, 0x00, 0x00, 0x0F};
    std::vector<OracleCase> out;
    {
        OracleCase c{"sine A4, slow release", {}};
        patch(c.steps, 0, 0x07, Ops{{{0x01, 0x00, 0x1F, 0x00, 0x00, 0x05}, off, off, off}});
        note(c.steps, 0, 4, 1084, 17640, 26460);
        out.push_back(c);
    }
    {
        OracleCase c{"two-operator bell, decay to sustain", {}};
        patch(c.steps, 1, 0x04,
              Ops{{{0x02, 0x1C, 0x1F, 0x08, 0x03, 0x44},
                   {0x03, 0x20, 0x1F, 0x06, 0x02, 0x34},
                   {0x01, 0x00, 0x1F, 0x06, 0x02, 0x34},
                   {0x01, 0x04, 0x1F, 0x08, 0x01, 0x24}}});
        note(c.steps, 1, 3, 1083, 30000, 14100);
        out.push_back(c);
    }
    {
        OracleCase c{"slow attack on port 1", {}};
        patch(c.steps, 4, 0x07, Ops{{{0x01, 0x04, 0x0E, 0x00, 0x00, 0x07}, off, off, off}});
        note(c.steps, 4, 5, 644, 26460, 17640);
        out.push_back(c);
    }
    {
        OracleCase c{"feedback bass, algorithm 0", {}};
        patch(c.steps, 2, 0x30,
              Ops{{{0x01, 0x20, 0x1F, 0x05, 0x00, 0x16},
                   {0x01, 0x28, 0x1F, 0x05, 0x00, 0x16},
                   {0x02, 0x18, 0x1F, 0x05, 0x00, 0x16},
                   {0x01, 0x00, 0x1F, 0x04, 0x01, 0x26}}});
        note(c.steps, 2, 2, 1022, 22050, 22050);
        out.push_back(c);
    }
    {
        OracleCase c{"detuned multiple 3, key scaling", {}};
        patch(c.steps, 5, 0x07, Ops{{{0x33, 0x00, 0x9F, 0x0C, 0x04, 0x28}, off, off, off}});
        note(c.steps, 5, 3, 859, 30000, 14100);
        out.push_back(c);
    }
    {
        // The DAC written directly: a 441 Hz square wave, louder for the second half.
        OracleCase c{"DAC square wave", {{0x2B, 0x80}}};
        for (int i = 0; i < 400; ++i)
            c.steps.push_back(
                {0x2A, i % 2 ? (i < 200 ? 0x60 : 0x20) : (i < 200 ? 0xA0 : 0xE0), 50});
        c.steps.push_back({0x2A, 0x80}); // back to the centre: libgme filters a held level away
        out.push_back(c);
    }
    return out;
}

} // namespace

TEST(Ym2612Oracle, PitchAndLoudnessMatchLibgme)
{
    constexpr std::uint32_t FRAMES = 44100;
    for (const auto& c : cases()) {
        const auto theirs = render_with_libgme(c.steps, FRAMES);
        const auto ours = render_with_ours(c.steps, FRAMES);
        ASSERT_EQ(theirs.size(), ours.size()) << c.name;

        // Pitch over the first 300 ms.
        const std::vector<double> a(theirs.begin() + 441, theirs.begin() + 13230);
        const std::vector<double> b(ours.begin() + 441, ours.begin() + 13230);
        const double their_pitch = testenv::measure_pitch_autocorrelation(a, 40, 4000);
        const double our_pitch = testenv::measure_pitch_autocorrelation(b, 40, 4000);
        EXPECT_NEAR(our_pitch, their_pitch, their_pitch * 0.005) << c.name;

        // Loudness envelopes, each relative to its own loudest window (the outputs' scales
        // differ), compared where the sound is within 40 dB of that.
        auto lt = window_levels(theirs);
        auto lo = window_levels(ours);
        const double top_t = *std::max_element(lt.begin(), lt.end());
        const double top_o = *std::max_element(lo.begin(), lo.end());
        std::ostringstream trace;
        int worse = 0;
        for (std::size_t w = 0; w < lt.size(); ++w) {
            const double t = lt[w] - top_t, o = lo[w] - top_o;
            trace << w << ":" << std::lround(t) << "/" << std::lround(o) << " ";
            if (t > -40.0 || o > -40.0)
                worse += std::abs(t - o) > 3.0;
        }
        EXPECT_EQ(worse, 0) << c.name << "\n" << trace.str();
    }
}
