// The GEMS sequencer on songs built as banks: the chip writes of FM, PSG and DAC notes at their
// times, tempo, loops, modulations and silencing.
#include "drivers/gems_sequencer.h"

#include "drivers/gems_song.h"

#include <gtest/gtest.h>

#include <memory>

using namespace drivers;
using gemstest::Song;
using gemstest::Stream;
using gemstest::Write;

namespace {

struct SongRun {
    explicit SongRun(const Song& song, bool gems28 = true)
        : banks(song.banks()), seq(std::make_unique<GemsSequencer>(banks, host, gems28))
    {
        host.clock = seq.get();
    }

    std::vector<Write> writes_of(char kind) const
    {
        std::vector<Write> out;
        for (const Write& w : host.writes()) {
            if (w.kind == kind) {
                out.push_back(w);
            }
        }
        return out;
    }

    std::vector<std::int64_t> key_on_times() const
    {
        std::vector<std::int64_t> out;
        for (const Write& w : host.key_ons()) {
            out.push_back(w.us);
        }
        return out;
    }

    GemsBankSet banks;
    gemstest::RecordingHost host;
    std::unique_ptr<GemsSequencer> seq;
};

Song fm_song(Stream channel)
{
    Song song;
    song.patches = {gemstest::fm_patch()};
    song.channels = {channel};
    return song;
}

constexpr std::int64_t TICK = 19200; // at the default tempo of 150

} // namespace

TEST(GemsSequencer, FmMelodyKeysNotesOnAndOffAtTheirTicks)
{
    SongRun run(fm_song(Stream().patch(0).duration(8).delay(10).note(57).note(60).note(64).end()));
    run.seq->advance_to(2000000);

    // Each note takes the voice that rested longest, so the melody walks channels 1, 2, 3.
    std::vector<Write> keys;
    std::vector<Write> freqs;
    for (const Write& w : run.writes_of('F')) {
        if (w.reg == 0x28) {
            keys.push_back(w);
        } else if ((w.reg & 0xFC) == 0xA0 || (w.reg & 0xFC) == 0xA4) {
            freqs.push_back(w);
        }
    }
    std::vector<Write> expected_keys = {
        {0, 'F', 0, 0x28, 0xF0},         {8 * TICK, 'F', 0, 0x28, 0x00},
        {10 * TICK, 'F', 0, 0x28, 0xF1}, {18 * TICK, 'F', 0, 0x28, 0x01},
        {20 * TICK, 'F', 0, 0x28, 0xF2}, {28 * TICK, 'F', 0, 0x28, 0x02},
    };
    EXPECT_EQ(keys, expected_keys);
    // A 440 Hz is block 4, F-number 1083; C above middle C block 5, 644; E block 5, 811.
    std::vector<Write> expected_freqs = {
        {0, 'F', 0, 0xA4, 0x24},         {0, 'F', 0, 0xA0, 0x3B},
        {10 * TICK, 'F', 0, 0xA5, 0x2A}, {10 * TICK, 'F', 0, 0xA1, 0x84},
        {20 * TICK, 'F', 0, 0xA6, 0x2B}, {20 * TICK, 'F', 0, 0xA2, 0x2B},
    };
    EXPECT_EQ(freqs, expected_freqs);
    EXPECT_TRUE(run.seq->finished());
    EXPECT_FALSE(run.host.any_key_on());
}

TEST(GemsSequencer, FmPatchIsWrittenWithTheVolumeOnItsCarriersOnly)
{
    struct Case {
        int algorithm;
        std::vector<int> carrier_tl_regs;
    };
    const Case cases[] = {
        {0, {0x4C}},
        {3, {0x4C}},
        {4, {0x48, 0x4C}},
        {5, {0x44, 0x48, 0x4C}},
        {6, {0x44, 0x48, 0x4C}},
        {7, {0x40, 0x44, 0x48, 0x4C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.algorithm);
        Song song;
        song.patches = {gemstest::fm_patch(c.algorithm)};
        song.channels = {Stream().patch(0).volume(12).duration(4).delay(4).note(57).end()};
        SongRun run(song);
        run.seq->advance_to(0);
        auto regs = run.host.fm_regs();
        EXPECT_EQ(regs[0xB0], c.algorithm);
        EXPECT_EQ(regs[0xB4], 0xC0);
        EXPECT_EQ(regs[0x50], 0x1F);
        EXPECT_EQ(regs[0x8C], 0x0A);
        for (int reg : {0x40, 0x44, 0x48, 0x4C}) {
            bool carrier = std::find(c.carrier_tl_regs.begin(), c.carrier_tl_regs.end(), reg) !=
                           c.carrier_tl_regs.end();
            EXPECT_EQ(regs[reg], carrier ? 12 : 0x7F) << std::hex << reg;
        }
    }
}

TEST(GemsSequencer, NotesWithDelayZeroSoundTogetherAsAChord)
{
    SongRun run(fm_song(Stream().patch(0).duration(6).note(60).note(64).delay(6).note(67).end()));
    run.seq->advance_to(0);
    std::vector<Write> expected = {
        {0, 'F', 0, 0x28, 0xF0}, {0, 'F', 0, 0x28, 0xF1}, {0, 'F', 0, 0x28, 0xF2}};
    EXPECT_EQ(run.host.key_ons(), expected);
}

TEST(GemsSequencer, PsgMelodyWritesPeriodsAndVolumesOnEnvelopeFrames)
{
    Song song;
    song.patches = {gemstest::psg_patch(GEMS_PATCH_PSG_TONE, 0, 255, 0, 0, 255, 255)};
    song.channels = {Stream().patch(0).duration(4).delay(6).note(57).note(69).end()};
    SongRun run(song);
    run.seq->advance_to(1000000);
    // Periods 254 (A 440) and 127 (A 880); an instant envelope: loudest at the note, silent at
    // the first envelope frame after its duration (frames fall every 1/60 s).
    std::vector<Write> expected = {
        {0, 'P', 0, 0, 0x8E},        {0, 'P', 0, 0, 0x0F},        {0, 'P', 0, 0, 0x90},
        {83333, 'P', 0, 0, 0x9F},    {6 * TICK, 'P', 0, 0, 0xAF}, {6 * TICK, 'P', 0, 0, 0x07},
        {6 * TICK, 'P', 0, 0, 0xB0}, {200000, 'P', 0, 0, 0xBF},
    };
    EXPECT_EQ(run.writes_of('P'), expected);
    EXPECT_TRUE(run.seq->finished());
}

TEST(GemsSequencer, PsgEnvelopeStepsThroughAttackDecayAndRelease)
{
    // Rate 8 moves one attenuation step per frame: 15 down to 0, up to the sustain level 4,
    // then after the note up to 15.
    Song song;
    song.patches = {gemstest::psg_patch(GEMS_PATCH_PSG_TONE, 0, 8, 4, 0, 8, 8)};
    song.channels = {Stream().patch(0).duration(40).delay(40).note(60).end()};
    SongRun run(song);
    run.seq->advance_to(3000000);
    std::vector<int> levels;
    for (const Write& w : run.writes_of('P')) {
        if ((w.value & 0xF0) == 0x90) {
            levels.push_back(w.value & 15);
        }
    }
    std::vector<int> expected = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5,  4,  3,  2,  1,  0,
                                 1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(levels, expected);
}

TEST(GemsSequencer, NoiseModeThreeTunesToneChannelTwo)
{
    Song song;
    song.patches = {gemstest::psg_patch(GEMS_PATCH_PSG_NOISE, 3, 255, 0, 0, 255, 255)};
    song.channels = {Stream().patch(0).duration(2).delay(2).note(57).end()};
    SongRun run(song);
    run.seq->advance_to(0);
    std::vector<Write> expected = {
        {0, 'P', 0, 0, 0xE3}, {0, 'P', 0, 0, 0xCE}, {0, 'P', 0, 0, 0x0F}, {0, 'P', 0, 0, 0xF0}};
    EXPECT_EQ(run.writes_of('P'), expected);
}

TEST(GemsSequencer, DacNotesPlaySamplesAtTheRateOfPatchOrSample)
{
    Song song;
    song.patches = {gemstest::dac_patch(0), gemstest::dac_patch(7), gemstest::fm_patch()};
    song.samples = {{5, std::vector<std::uint8_t>(100, 0x90)},
                    {8, std::vector<std::uint8_t>(50, 0x70)}};
    // Six FM notes at once after the DAC is on: the sixth FM channel belongs to the DAC, so
    // only five channels sound and the sixth note takes the oldest.
    Stream dac = Stream().patch(0).duration(1).delay(5).note(0).note(1).patch(1).note(0).end();
    Stream fm = Stream().delay(1).patch(2).delay(0).duration(20);
    for (int i = 0; i < 5; ++i) {
        fm.note(60 + i);
    }
    fm.note(70).end();
    song.channels = {dac, fm};
    SongRun run(song);
    run.seq->advance_to(1000000);

    std::vector<Write> dac_writes = run.writes_of('D');
    std::vector<Write> expected = {
        {0, 'D', 0, 100, 10400}, {5 * TICK, 'D', 0, 50, 6500}, {10 * TICK, 'D', 0, 100, 7300}};
    EXPECT_EQ(dac_writes, expected);
    EXPECT_EQ(run.host.fm_regs()[0x2B], 0x80);
    std::vector<int> codes;
    for (const Write& w : run.host.key_ons()) {
        codes.push_back(w.value & 7);
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 4, 5, 0}));
}

TEST(GemsSequencer, TempoChangesTimeTheFollowingTicks)
{
    struct Case {
        bool gems28;
        int tempo;
        std::vector<std::int64_t> key_ons;
    };
    const Case cases[] = {
        {true, 120, {0, 2 * TICK, 2 * TICK + 2 * 24000}},
        {true, 300, {0, 2 * TICK, 2 * TICK + 2 * 9600}},
        {true, 0, {0, 2 * TICK, 4 * TICK}},
        {false, 120, {0, 33333, 66666}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        SongRun run(fm_song(Stream()
                                .patch(0)
                                .duration(1)
                                .delay(2)
                                .note(60)
                                .tempo(c.tempo)
                                .note(62)
                                .note(64)
                                .end()),
                    c.gems28);
        run.seq->advance_to(1000000);
        EXPECT_EQ(run.key_on_times(), c.key_ons);
    }
}

TEST(GemsSequencer, LoopsRepeatTheirBody)
{
    struct Case {
        const char* name;
        Stream stream;
        std::size_t notes;
    };
    const Case cases[] = {
        {"twice more", Stream().loop(2).note(60).loop_end(), 3},
        {"count 0 plays once", Stream().loop(0).note(60).loop_end(), 1},
        {"nested", Stream().loop(1).note(60).loop(2).note(62).loop_end().loop_end(), 8},
        {"after a loop", Stream().loop(1).note(60).loop_end().note(64), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stream s = Stream().patch(0).duration(1).delay(2);
        s.bytes.insert(s.bytes.end(), c.stream.bytes.begin(), c.stream.bytes.end());
        SongRun run(fm_song(s.end()));
        run.seq->advance_to(5000000);
        EXPECT_EQ(run.host.key_ons().size(), c.notes);
        EXPECT_TRUE(run.seq->finished());
    }

    SongRun forever(
        fm_song(Stream().patch(0).duration(1).delay(5).loop(0x7F).note(60).loop_end().end()));
    forever.seq->advance_to(100 * 5 * TICK);
    EXPECT_EQ(forever.host.key_ons().size(), 101u);
    EXPECT_FALSE(forever.seq->finished());
}

TEST(GemsSequencer, ModulationBendsTheNoteAndReturnsToItsPitch)
{
    Song song =
        fm_song(Stream().patch(0).duration(10).delay(10).modulation(0).note(57).note(57).end());
    song.modulations = {GemsModulation{0, {{2, 128}}}};
    SongRun run(song);
    run.seq->advance_to(19 * TICK);
    std::vector<std::pair<std::int64_t, int>> freqs;
    int high = 0;
    for (const Write& w : run.writes_of('F')) {
        if ((w.reg & 0xFC) == 0xA4) {
            high = w.value;
        } else if ((w.reg & 0xFC) == 0xA0) {
            freqs.emplace_back(w.us, (high << 8) | w.value);
        }
    }
    // The modulation belongs to the first note only (no retrigger).
    std::vector<std::pair<std::int64_t, int>> expected = {
        {0, gems_fm_frequency(57, 0)},          {TICK, gems_fm_frequency(57, 128)},
        {2 * TICK, gems_fm_frequency(57, 256)}, {3 * TICK, gems_fm_frequency(57, 0)},
        {10 * TICK, gems_fm_frequency(57, 0)},
    };
    EXPECT_EQ(freqs, expected);
    EXPECT_EQ(gems_fm_frequency(57, 256), gems_fm_frequency(58, 0));
}

TEST(GemsSequencer, PitchBendMovesNewAndSoundingNotes)
{
    SongRun run(
        fm_song(Stream().patch(0).duration(8).delay(4).bend(256).note(57).bend(-256).end()));
    run.seq->advance_to(10 * TICK);
    auto regs = run.host.fm_regs();
    EXPECT_EQ((regs[0xA4] << 8) | regs[0xA0], gems_fm_frequency(56, 0));
    std::vector<Write> f = run.writes_of('F');
    auto first_a0 = std::find_if(f.begin(), f.end(), [](const Write& w) { return w.reg == 0xA0; });
    ASSERT_NE(first_a0, f.end());
    EXPECT_EQ(first_a0->value, gems_fm_frequency(58, 0) & 0xFF);
}

TEST(GemsSequencer, Channel3SpecialPatchUsesThirdChannelAndItsFrequencies)
{
    Song song;
    std::vector<std::uint8_t> special = gemstest::fm_patch();
    special[2] = 0x40;
    song.patches = {special, gemstest::fm_patch()};
    // Plain notes walk the channels 1, 2, 4, 5, 6 before they come back to the third.
    Stream stream = Stream().patch(0).duration(2).delay(4).note(60).patch(1);
    for (int i = 0; i < 6; ++i) {
        stream.note(60);
    }
    song.channels = {stream.end()};
    SongRun run(song);
    run.seq->advance_to(40 * TICK);
    std::vector<Write> mode_writes;
    for (const Write& w : run.writes_of('F')) {
        if (w.reg == 0x27) {
            mode_writes.push_back(w);
        }
    }
    EXPECT_EQ(run.host.key_ons().front().value, 0xF2);
    EXPECT_EQ(run.host.fm_regs()[0xAC], 0x1F);
    // Normal mode comes back when a plain note lands on the third channel.
    ASSERT_EQ(mode_writes.size(), 2u);
    EXPECT_EQ(mode_writes[0].value, 0x40);
    EXPECT_EQ(mode_writes[1].value, 0x00);
}

TEST(GemsSequencer, SilenceLeavesEveryChipQuiet)
{
    Song song;
    song.patches = {gemstest::fm_patch(),
                    gemstest::psg_patch(GEMS_PATCH_PSG_TONE, 0, 255, 0, 0, 255, 20),
                    gemstest::dac_patch(0)};
    song.samples = {{5, std::vector<std::uint8_t>(20000, 0xA0)}};
    song.channels = {Stream().patch(0).duration(50).delay(50).note(48).note(50).end(),
                     Stream().patch(1).duration(50).delay(50).note(60).end(),
                     Stream().patch(2).duration(1).delay(50).note(0).end()};
    SongRun run(song);
    run.seq->advance_to(5 * TICK);
    ASSERT_TRUE(run.host.any_key_on());
    ASSERT_TRUE(run.host.dac_playing());
    run.seq->silence();

    EXPECT_FALSE(run.host.any_key_on());
    EXPECT_FALSE(run.host.dac_playing());
    EXPECT_EQ(run.host.psg_levels(), (std::array<int, 4>{15, 15, 15, 15}));
    auto regs = run.host.fm_regs();
    EXPECT_EQ(regs[0x2B], 0);
    for (int port : {0, 0x100}) {
        for (int reg = 0x80; reg < 0x90; ++reg) {
            if ((reg & 3) != 3) {
                EXPECT_EQ(regs[port + reg] & 0x0F, 0x0F) << std::hex << port + reg;
            }
        }
    }
}
