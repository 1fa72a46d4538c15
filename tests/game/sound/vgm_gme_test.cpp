// VGZ songs played by the program's VGM player beside Debian's libgme on the same files: the
// same pitch and, window by window, the same loudness envelope, for FM and for the PSG; and a
// song converted to a GEMS project, compiled and played, keeps the pitches of the original.
#include "drivers/gems_banks.h"
#include "drivers/gems_host.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "drivers/ym2612.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/output.h"
#include "sound/gems_project.h"
#include "sound/sound_state.h"
#include "sound/track_export.h"
#include "sound/vgm_player.h"
#include "support/audio_analysis.h"
#include "support/fresh_state.h"
#include "support/gems_render.h"
#include "support/gme_player.h"
#include "support/temp_tree.h"
#include "support/vgm_bytes.h"
#include "support/vgm_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t WINDOW = 2205; // 50 ms

// Renders the mix up to each time the player asks for.
class RenderClock : public sound::VgmClock {
public:
    bool wait_until(std::uint64_t time) override
    {
        if (time > m_rendered) {
            const std::vector<std::int16_t> part = m_device.pull(std::size_t(time - m_rendered));
            out.insert(out.end(), part.begin(), part.end());
            m_rendered = time;
        }
        return true;
    }
    std::vector<std::int16_t> out;

private:
    audio::NullDevice m_device;
    std::uint64_t m_rendered = 0;
};

class VgmAgainstLibgme : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drivers::psg_waveout_start());
        audio::close_output();
        drivers::OpenOPNDriver(1);
    }

public:
    // The VGZ file read, parsed and played as the Sounds page does, `frames` long.
    static std::vector<std::int16_t>
    play_ours(const Bytes& vgz, std::size_t frames,
              std::optional<sound::VgmConversion>* conversion = nullptr)
    {
        const std::optional<Bytes> file = sound::read_vgm_bytes(vgz);
        EXPECT_TRUE(file.has_value());
        if (!file)
            return {};
        const sound::VgmParse song = sound::parse_vgm(*file, nullptr, {});
        sound::apply_vgm_psg_setup(song.psg);
        std::shared_ptr<drivers::GemsHost> host = drivers::make_chip_host();
        RenderClock clock;
        sound::VgmPlayback playback;
        playback.host = host.get();
        playback.clock = &clock;
        playback.resolution = [] { return 1; };
        playback.view = conversion ? sound::VIEW_CODE_LOGS : sound::VIEW_REGISTERS;
        playback.tempo = 150;
        std::optional<sound::VgmConversion> converted =
            sound::vgm_play_and_convert(*file, song, playback);
        if (conversion)
            *conversion = std::move(converted);
        clock.wait_until(frames);
        clock.out.resize(frames * 2);
        return clock.out;
    }
};

std::vector<double> window_levels(const std::vector<double>& samples)
{
    std::vector<double> db;
    for (std::size_t at = 0; at + WINDOW <= samples.size(); at += WINDOW)
        db.push_back(
            testenv::rms_db({samples.begin() + long(at), samples.begin() + long(at + WINDOW)}));
    return db;
}

// Windows whose levels, each relative to its own loudest window, differ by more than 3 dB
// where either is within 40 dB of its loudest (only libgme's with `theirs_only`).
int envelope_mismatches(const std::vector<double>& theirs, const std::vector<double>& ours,
                        std::string& trace, bool theirs_only = false)
{
    const std::vector<double> lt = window_levels(theirs);
    const std::vector<double> lo = window_levels(ours);
    const double top_t = *std::max_element(lt.begin(), lt.end());
    const double top_o = *std::max_element(lo.begin(), lo.end());
    std::ostringstream out;
    int worse = 0;
    for (std::size_t w = 0; w < lt.size() && w < lo.size(); ++w) {
        const double t = lt[w] - top_t, o = lo[w] - top_o;
        out << w << ":" << std::lround(t) << "/" << std::lround(o) << " ";
        if (t > -40.0 || (o > -40.0 && !theirs_only))
            worse += std::abs(t - o) > 3.0;
    }
    trace = out.str();
    return worse;
}

double pitch_between(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    return testenv::measure_pitch_autocorrelation(
        {samples.begin() + long(from), samples.begin() + long(to)}, 40, 4000);
}

// A sine-like FM voice on channel `ch`: algorithm 7, the first operator alone sounding.
void fm_patch(testenv::VgmWriter& w, int ch)
{
    const int port = ch / 3;
    const int c = ch % 3;
    w.ym2612(port, std::uint8_t(0xB0 + c), 0x07);
    w.ym2612(port, std::uint8_t(0xB4 + c), 0xC0);
    const int sounding[6] = {0x01, 0x00, 0x1F, 0x00, 0x00, 0x05};
    const int silent[6] = {0x01, 0x7F, 0x1F, 0x00, 0x00, 0x0F};
    for (int slot = 0; slot < 4; ++slot)
        for (int r = 0; r < 6; ++r)
            w.ym2612(port, std::uint8_t(0x30 + 0x10 * r + c + 4 * slot),
                     std::uint8_t(slot == 0 ? sounding[r] : silent[r]));
}

void fm_note(testenv::VgmWriter& w, int ch, int block, int fnum, std::uint32_t hold,
             std::uint32_t after)
{
    const int port = ch / 3;
    const int c = ch % 3;
    const int code = port << 2 | c;
    w.ym2612(port, std::uint8_t(0xA4 + c), std::uint8_t(block << 3 | fnum >> 8));
    w.ym2612(port, std::uint8_t(0xA0 + c), std::uint8_t(fnum & 0xFF));
    w.ym2612(0, 0x28, std::uint8_t(0xF0 | code));
    w.wait(hold);
    w.ym2612(0, 0x28, std::uint8_t(code));
    w.wait(after);
}

std::string fm_song()
{
    testenv::VgmWriter w;
    w.set_ym2612_clock(drivers::YM2612_CLOCK);
    w.psg(0x9F);
    w.psg(0xBF);
    w.psg(0xDF);
    w.psg(0xFF);
    fm_patch(w, 0);
    fm_patch(w, 4);
    fm_note(w, 0, 4, 1083, 13230, 4410);  // A 440 for 300 ms, with its release
    fm_note(w, 4, 3, 1215, 13230, 13230); // G# an octave below, on port 1
    return w.bytes();
}

std::string psg_song()
{
    testenv::VgmWriter w;
    const int periods[3] = {0x1AC, 0x0FE, 0x0A0};
    for (int k = 0; k < 3; ++k) {
        const int p = periods[k];
        w.psg(std::uint8_t(0x80 | (p & 0x0F)));
        w.psg(std::uint8_t((p >> 4) & 0x3F));
        w.psg(std::uint8_t(0x90 | (k * 3)));
        w.wait(11025);
    }
    w.psg(0x9F);
    w.wait(11025);
    return w.bytes();
}

using Segments = std::vector<std::pair<std::size_t, std::size_t>>;

// Plays the song both ways for a second: the pitch in each segment within 0.5%, the loudness
// envelopes within 3 dB (only while libgme sounds, with `theirs_only`).
void expect_like_libgme(const std::string& song, const Segments& segments, bool theirs_only)
{
    const Bytes vgz = testenv::gzip_bytes(song);
    constexpr std::size_t FRAMES = 44100;
    const std::vector<std::int16_t> theirs =
        testenv::play_vgm_with_libgme(std::string(vgz.begin(), vgz.end()), FRAMES);
    ASSERT_FALSE(theirs.empty());
    const std::vector<std::int16_t> ours = VgmAgainstLibgme::play_ours(vgz, FRAMES);
    const std::vector<double> t = testenv::side_of(theirs, 0), o = testenv::side_of(ours, 0);
    for (const auto& [from, to] : segments) {
        const double their_pitch = pitch_between(t, from, to);
        EXPECT_NEAR(pitch_between(o, from, to), their_pitch, their_pitch * 0.005) << from;
    }
    std::string trace;
    EXPECT_EQ(envelope_mismatches(t, o, trace, theirs_only), 0) << trace;
}

TEST_F(VgmAgainstLibgme, FmNotesSoundAtThePitchAndLoudnessOfLibgme)
{
    expect_like_libgme(fm_song(), {{882, 12000}, {18522, 30000}}, false);
}

TEST_F(VgmAgainstLibgme, PsgTonesSoundAtThePitchAndLoudnessOfLibgme)
{
    // Our PSG's output is unipolar with a DC blocker: a silenced tone leaves a short tail that
    // libgme's has not (the PSG tests measure it), so the envelope is compared while libgme
    // sounds.
    expect_like_libgme(psg_song(), {{1000, 10525}, {12025, 21550}, {23050, 32575}}, true);
}

TEST_F(VgmAgainstLibgme, AConvertedSongKeepsItsPitchesInTheGemsPlayer)
{
    const Bytes vgz = testenv::gzip_bytes(fm_song());
    std::optional<sound::VgmConversion> conversion;
    const std::vector<std::int16_t> original = play_ours(vgz, 44100, &conversion);
    ASSERT_TRUE(conversion.has_value());

    testenv::TempTree tree;
    ASSERT_EQ(sound::export_track(tree.path() / "song", "song", *conversion, 150), "");
    const sound::GemsCompiled compiled =
        sound::compile_gems_project_file(tree.path() / "song" / "song.cfg");
    ASSERT_EQ(compiled.error, "");
    testenv::reset_every_state();
    drivers::OpenOPNDriver(1);
    const drivers::GemsBankSet banks{compiled.patch, compiled.modulation, compiled.sequence,
                                     compiled.sample};
    std::shared_ptr<drivers::GemsHost> host = drivers::make_chip_host();
    const std::vector<std::int16_t> exported = testenv::render_gems(banks, *host, 1.0);
    const std::vector<double> a = testenv::side_of(original, 0);
    const std::vector<double> b = testenv::side_of(exported, 0);
    // Each note, measured inside it: the GEMS ticks move the notes by a few milliseconds.
    for (const auto& [from, to] :
         {std::pair<std::size_t, std::size_t>{2000, 11000}, {20000, 29000}}) {
        const double want = pitch_between(a, from, to);
        EXPECT_NEAR(pitch_between(b, from, to), want, want * 0.005) << from;
    }
}

} // namespace
