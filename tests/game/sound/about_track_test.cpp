// The About piece keeps the rules of its rows: instruments named in row 0, note rows with
// instrument, note, volume and duration, key-off rows alone, every duration reaching the
// channel's next event, FM instruments on channels 0-5 and PSG ones on 6-8; and it plays to its
// end through the player, starting PSG notes and keying FM notes on.
#include "sound/about_track.h"

#include "drivers/gems_banks.h"
#include "sound/sound_state.h"
#include "sound/track_player.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutTrack, RowsFollowTheirRules)
{
    const sound::TrackTables t = sound::make_about_tables();
    ASSERT_EQ(t.track.size(), 9u);
    ASSERT_EQ(t.instruments.size(), 11u);
    const std::size_t played = t.track[0].size();
    for (std::size_t c = 0; c < t.track.size(); ++c) {
        SCOPED_TRACE(c);
        const sound::TrackChannel& ch = t.track[c];
        // The player leaves out a channel's last two rows, and every row from channel 0's end:
        // a note must be keyed off before either.
        const std::size_t playable = std::min(ch.size() - 2, played);
        EXPECT_EQ(ch[0].note, 0);
        EXPECT_EQ(ch[0].patch != 0, c != 5);
        int notes = 0;
        std::size_t sounding_until = 0;
        for (std::size_t r = 1; r < ch.size(); ++r) {
            const sound::TrackEvent& e = ch[r];
            EXPECT_EQ(e.sample, 0);
            EXPECT_EQ(e.pitch, 0);
            EXPECT_EQ(e.modulation, 0);
            if (e.note == 0) {
                EXPECT_EQ(e, sound::TrackEvent{}) << r;
                continue;
            }
            // A sounding note reaches exactly this event; a key-off row ends one.
            if (sounding_until != 0 || e.note == 255) {
                EXPECT_EQ(sounding_until, r) << r;
            }
            if (e.note == 255) {
                EXPECT_EQ(e, sound::TrackEvent{255}) << r;
                sounding_until = 0;
                continue;
            }
            ++notes;
            ASSERT_GE(e.patch, 1);
            ASSERT_LE(e.patch, 11);
            const int kind = sound::instrument_kind(t.instruments[e.patch - 1]);
            EXPECT_EQ(kind, c < 6 ? sound::KIND_FM : sound::KIND_PSG) << r;
            EXPECT_GE(e.note, 1);
            EXPECT_LE(e.note, 95);
            EXPECT_GT(e.volume, 0);
            EXPECT_GT(e.duration, 0);
            sounding_until = r + e.duration;
            EXPECT_LT(sounding_until, playable) << r;
        }
        EXPECT_EQ(sounding_until, 0u) << "a note is never keyed off";
        EXPECT_GT(notes, 0);
    }
}

// The credits roll ends with its music: the music must outlast the roll's scroll and slide (the
// last line from y 4410 to above -30, then 250 frames of slide, at 17 ms a frame) with time to
// spare for a machine that draws frames late, so the roll reaches its loop.
TEST(AboutTrack, LastsLongEnoughForTheRollToLoop)
{
    const sound::TrackTables t = sound::make_about_tables();
    const double row_ms = 60.0 / sound::ABOUT_TEMPO * 48.0;
    const double music_s = double(t.track[0].size()) * row_ms / 1000.0;
    const double roll_s = (4410 + 30 + 250) * 0.017;
    EXPECT_GT(music_s, 4 * roll_s);
    // And the music plays to near its end: no long silence closes it.
    std::size_t last_event = 0;
    for (const sound::TrackChannel& ch : t.track)
        for (std::size_t r = 0; r < ch.size(); ++r)
            if (ch[r].note != 0)
                last_event = std::max(last_event, r);
    EXPECT_LT(double(t.track[0].size() - last_event) * row_ms, 5000.0);
}

TEST(AboutTrack, FmInstrumentsKeyOperatorsOnAndUseNoChannel3Mode)
{
    const sound::TrackTables t = sound::make_about_tables();
    for (const sound::InstrumentRecord& in : t.instruments) {
        SCOPED_TRACE(in.name);
        if (sound::instrument_kind(in) != sound::KIND_FM) {
            ASSERT_EQ(in.patch.size(), drivers::GEMS_PSG_PATCH_SIZE);
            continue;
        }
        drivers::GemsFmPatch fm;
        std::copy(in.patch.begin(), in.patch.end(), fm.bytes);
        EXPECT_EQ(fm.ch3_mode(), 0);
        EXPECT_NE(fm.key_mask(), 0);
    }
}

class Counter : public drivers::GemsHost {
public:
    void opn_write(int, int reg, int value) override
    {
        if (reg == 0x28 && (value & 0xF0) != 0)
            ++key_ons;
    }
    int key_ons = 0;
};

TEST(AboutTrack, PlaysToItsEnd)
{
    const sound::TrackTables t = sound::make_about_tables();
    auto counter = std::make_shared<Counter>();
    int psg_notes = 0;
    int rows = 0;
    sound::TrackPlayerHooks hooks;
    hooks.chips = counter;
    hooks.psg_note_on = [&](int, const drivers::PsgPatch&, int, int) { return ++psg_notes, 0x80; };
    hooks.wait = [&](int ms) {
        EXPECT_EQ(ms, 24);
        ++rows;
    };
    sound::play_track(t, hooks, {.tempo = sound::ABOUT_TEMPO});
    EXPECT_EQ(std::size_t(rows), t.track[0].size());
    EXPECT_GT(counter->key_ons, 1000);
    EXPECT_GT(psg_notes, 50);
}

} // namespace
