// The track player's chip writes for short tracks (FM patch load, note, carriers' volume, key
// on and off; a PSG note with its modulation; a DAC sample at a forced rate), the row wait from
// the tempo, mutes, the "$A4 $A0" lines, a stop in the middle of a row, and a code text file
// read and played.
#include "sound/track_player.h"

#include "drivers/gems_banks.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "sound/chip_control.h"
#include "sound/sound_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Writes = std::vector<std::string>;

std::string fm(int chip, int reg, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "fm %d %03X %02X", chip, reg, value);
    return text;
}

std::string psg(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "psg %02X", value);
    return text;
}

class Recorder : public drivers::GemsHost {
public:
    explicit Recorder(Writes& out) : m_out(out) {}
    void opn_write(int chip, int reg, int value) override { m_out.push_back(fm(chip, reg, value)); }
    void play_dac_sample(int chip, int length, const std::uint8_t*, int rate) override
    {
        m_out.push_back("dac " + std::to_string(chip) + " " + std::to_string(length) + " " +
                        std::to_string(rate));
    }
    void psg_write(int value, int) override { m_out.push_back(psg(value)); }

private:
    Writes& m_out;
};

// An FM patch of algorithm 4 whose operator k field f holds 0x10 x (k + 1) + f: the total
// levels are 0x11, 0x21, 0x31 and 0x41.
std::vector<std::uint8_t> fm_patch()
{
    std::vector<std::uint8_t> p(drivers::GEMS_FM_PATCH_SIZE, 0);
    p[1] = 0x0B; // LFO
    p[3] = 0x3C; // feedback 7, algorithm 4
    p[4] = 0xC0;
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < 6; ++f)
            p[std::size_t(5 + k * 6 + f)] = std::uint8_t(0x10 * (k + 1) + f);
    p[37] = 0xF0;
    return p;
}

// The writes of that patch into channel position `position` of chip `chip`, worked out from the
// register map: 0xB0, 0xB4, then per operator 0x30..0x80 and SSG-EG 0x90 as 0.
Writes patch_writes(int chip, int offset)
{
    Writes w = {fm(chip, 0xB0 + offset, 0x3C), fm(chip, 0xB4 + offset, 0xC0)};
    for (int k = 0; k < 4; ++k) {
        for (int f = 0; f < 6; ++f)
            w.push_back(fm(chip, 0x30 + 0x10 * f + 4 * k + offset, 0x10 * (k + 1) + f));
        w.push_back(fm(chip, 0x90 + 4 * k + offset, 0));
    }
    return w;
}

sound::TrackEvent row(int note, int patch = 0, int volume = 0, int duration = 0, int modulation = 0,
                      int sample = 0)
{
    sound::TrackEvent e;
    e.note = std::uint8_t(note);
    e.patch = std::uint8_t(patch);
    e.volume = std::uint8_t(volume);
    e.duration = std::uint16_t(duration);
    e.modulation = std::uint8_t(modulation);
    e.sample = std::uint8_t(sample);
    return e;
}

class TrackPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        tables.instruments = {{"fm", fm_patch(), {}},
                              {"psg", {2, 0, 32, 0, 0, 32, 32}, {}},
                              {"dac", {drivers::GEMS_PATCH_DAC, 7}, {}}};
        tables.samples.resize(1);
        tables.samples[0].name = "kick";
        tables.samples[0].rate = 8000;
        tables.samples[0].data = {0x80, 0x90};
        tables.modulations = {{"up", 0, {256, 512}, {}, {}}};
        hooks.chips = std::make_shared<Recorder>(writes);
        hooks.psg_note_on = [this](int note, const drivers::PsgPatch& patch, int ticks, int pitch) {
            notes.push_back(std::to_string(note) + " " + std::to_string(ticks) + " " +
                            std::to_string(pitch));
            if (stop_at_psg)
                stop = 1;
            return drivers::psg_note_on(note, patch, ticks, pitch);
        };
        hooks.wait = [this](int ms) { waits.push_back(ms); };
        hooks.tempo = [this](int tempo) { tempos.push_back(tempo); };
        hooks.progress = [this](int value) { progress.push_back(value); };
        hooks.log = [this](const sound::TrackLogLine& line) {
            logs.push_back((line.sample ? std::string("sample ")
                                        : "fm " + std::to_string(line.fm_position) + " ") +
                           line.text);
        };
        hooks.reset_chips = [this] { writes.push_back("reset"); };
        hooks.stop_requested = &stop;
        hooks.quit_requested = &quit;
    }

    sound::TrackTables tables;
    sound::TrackPlayerHooks hooks;
    Writes writes;
    std::vector<std::string> notes;
    std::vector<int> waits;
    std::vector<int> progress;
    std::vector<std::string> logs;
    std::vector<int> tempos;
    bool stop_at_psg = false;
    std::atomic<std::uint8_t> stop{0};
    std::atomic<std::uint8_t> quit{0};
};

TEST_F(TrackPlayer, WritesOfAnFmNoteAPsgNoteWithModulationAndADacSample)
{
    tables.track = {
        {row(60, 1, 12), row(255), {}, {}},
        {row(57, 2, 0, 4, 1), {}, {}},
        {row(0, 3, 0, 0, 0, 1), {}, {}},
    };
    sound::play_track(tables, hooks, {});

    const int f = sound::note_to_ym2612_freq(60, 0);
    const int p1 = drivers::psg_note_period(57, 256);
    const int p2 = drivers::psg_note_period(57, 512);
    Writes expected = patch_writes(0, 0);
    const Writes note_on = {
        fm(0, 0x28, 0), fm(0, 0xA4, f >> 8), fm(0, 0xA0, f & 0xFF),
        // Algorithm 4: the carriers are the operators of 0x48 and 0x4C.
        fm(0, 0x48, 0x31 + 12), fm(0, 0x4C, 0x41 + 12), fm(0, 0x22, 0x0B), fm(0, 0x28, 0xF0),
        // The DAC on chip 2 at rate code 7, whatever the sample's own rate.
        fm(2, 0x2B, 0x80), "dac 2 2 7300",
        // The modulation's first step in the note's own row, on the latch the note got.
        psg(0x80 + (p1 & 0x0F)), psg((p1 >> 4) & 0x3F),
        // Row 1: key off and the second step; row 2 ends the modulation.
        fm(0, 0x28, 0), psg(0x80 + (p2 & 0x0F)), psg((p2 >> 4) & 0x3F), "reset"};
    expected.insert(expected.end(), note_on.begin(), note_on.end());
    EXPECT_EQ(writes, expected);
    // Tempo 0 becomes 150: 19.2 ms rows, 19.2 x 4 / 17 = 4.52 envelope ticks for 4 rows.
    EXPECT_EQ(notes, std::vector<std::string>{"57 5 0"});
    EXPECT_EQ(waits, (std::vector<int>{19, 19, 19, 19}));
    EXPECT_EQ(tempos, std::vector<int>{150});
    EXPECT_EQ(sound::state().playing_sample, 1);
    // Fewer than 100 rows: one percent is 0, so the bar shows 1 after row 0 and stays.
    EXPECT_EQ(progress, (std::vector<int>{0, 1}));
    EXPECT_EQ(sound::state().fm_tl_state[3], 0x31);
    EXPECT_EQ(sound::state().fm_tl_state[25], 4);
}

TEST_F(TrackPlayer, RowTimeFromTheTempo)
{
    const struct {
        int tempo;
        int ms;
    } cases[] = {{120, 24}, {150, 19}, {40, 72}, {295, 10}};
    tables.track = {{{}, {}, {}}};
    for (const auto& c : cases) {
        waits.clear();
        sound::play_track(tables, hooks, {.tempo = c.tempo});
        EXPECT_EQ(waits, (std::vector<int>(3, c.ms))) << c.tempo;
    }
    EXPECT_TRUE(tempos.empty());
}

TEST_F(TrackPlayer, MutedChannelPositionTwoAndTheFrequencyLogOfChipOne)
{
    tables.track.assign(8, sound::TrackChannel(3));
    tables.track[2][0] = row(60, 1, 200); // 0x31 + 200 is held at 127
    tables.track[7][0] = row(61, 1);      // chip 1, position 1
    const auto mutes = std::make_shared<sound::ChannelMutes>();
    mutes->set_muted(2, true);
    sound::play_track(tables, hooks, {.tempo = 120, .mutes = mutes});

    const int f60 = sound::note_to_ym2612_freq(60, 0);
    const int f61 = sound::note_to_ym2612_freq(61, 0);
    Writes expected = patch_writes(0, 2);
    const Writes muted = {fm(0, 0x28, 2), fm(0, 0xA6, f60 >> 8), fm(0, 0xA2, f60 & 0xFF),
                          fm(0, 0x4A, 127), fm(0, 0x4E, 127)};
    expected.insert(expected.end(), muted.begin(), muted.end());
    const Writes chip1 = patch_writes(1, 1);
    expected.insert(expected.end(), chip1.begin(), chip1.end());
    const Writes played = {fm(1, 0x28, 1),    fm(1, 0xA5, f61 >> 8), fm(1, 0xA1, f61 & 0xFF),
                           fm(1, 0x22, 0x0B), fm(1, 0x28, 0xF1),     "reset"};
    expected.insert(expected.end(), played.begin(), played.end());
    EXPECT_EQ(writes, expected);
    // Channel 7's line is logged as its position on its chip, one of the six frequency lists.
    char f60_text[8], f61_text[8];
    std::snprintf(f60_text, sizeof f60_text, "%04X", f60);
    std::snprintf(f61_text, sizeof f61_text, "%04X", f61);
    EXPECT_EQ(logs, (std::vector<std::string>{std::string("fm 2 ") + f60_text,
                                              std::string("fm 1 ") + f61_text}));
}

TEST_F(TrackPlayer, AStopInTheMiddleOfARowSkipsTheRestAndIsCleared)
{
    stop_at_psg = true;
    tables.track = {
        {row(0, 2), {}, {}, {}, {}},
        {row(57, 2, 0, 4), {}, {}},
        {row(0, 3, 0, 0, 0, 1), {}, {}},
    };
    // The reset hears of the stop, so it waits for nothing; the request is cleared after it.
    hooks.reset_chips = [this] { writes.push_back(stop != 0 ? "reset after a stop" : "reset"); };
    sound::play_track(tables, hooks, {});
    EXPECT_EQ(writes, Writes{"reset after a stop"}); // no DAC, no modulation pass
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(stop, 0);
}

TEST_F(TrackPlayer, NumbersNamingNoEntryAreSkipped)
{
    tables.track = {
        {row(60, 9), row(0, 0, 0, 0, 7), {}, {}},
        {row(60, 3, 0, 0, 0, 9), {}, {}},
    };
    tables.modulations.push_back({"empty", 0, {}, {}, {}});
    tables.track[0][1].modulation = 2; // a modulation without steps
    sound::play_track(tables, hooks, {.tempo = 120});
    EXPECT_EQ(writes, Writes{"reset"});
}

TEST_F(TrackPlayer, ACodeTextFileIsReadThenPlayed)
{
    testenv::TempDir dir;
    const std::filesystem::path file = dir.path() / "song.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // "patch бас" in Windows-1251, CR LF lines.
        out << "dc.b 1\r\nchannel_0:\r\ntempo 120\r\npatch \xE1\xE0\xF1\r\nduration 1\r\n"
               "delay 2\r\nnote 060\r\neos\r\n";
    }
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    tables.instruments[0].name = "бас";
    // The text's tempo, not the starter's.
    sound::play_track_text(file, tables, hooks, {.tempo = 40});
    EXPECT_EQ(sound::state().track_loading, 0);
    EXPECT_EQ(tempos, std::vector<int>{120});
    // Rows 0..13 of channel 0 (the note, its key-off, the empty row the delay made, the ten of
    // "eos") at 24 ms.
    EXPECT_EQ(waits, std::vector<int>(14, 24));
    ASSERT_GE(writes.size(), 30u);
    EXPECT_EQ(Writes(writes.begin(), writes.begin() + 30), patch_writes(0, 0));

    writes.clear();
    tempos.clear();
    sound::play_track_text(dir.path() / "missing.txt", tables, hooks, {.tempo = 40});
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(tempos.empty());
}

} // namespace
