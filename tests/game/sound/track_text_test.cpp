// Code texts read into track rows: notes by number and by sample, rests, key-off rows, patches,
// modulations pending or written at once, the master volume, labels out of order, the header,
// and numbers that would write outside a channel.
#include "sound/track.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using sound::TrackEvent;

sound::TrackTables names()
{
    sound::TrackTables t;
    t.instruments = {{"lead", {}, {}}, {"бас", {}, {}}};
    for (const char* name : {"kick", "kik"}) {
        sound::SampleRecord sample;
        sample.name = name;
        sample.rate = 8000;
        t.samples.push_back(sample);
    }
    t.modulations = {{"vib", 0, {}, {}, {}}};
    return t;
}

TrackEvent note(int n, int patch, int volume, int duration, int pitch = 0, int modulation = 0)
{
    TrackEvent e;
    e.note = std::uint8_t(n);
    e.patch = std::uint8_t(patch);
    e.volume = std::uint8_t(volume);
    e.duration = std::uint16_t(duration);
    e.pitch = std::int16_t(pitch);
    e.modulation = std::uint8_t(modulation);
    return e;
}

TrackEvent key_off()
{
    TrackEvent e;
    e.note = 255;
    return e;
}

// The channel's rows that are not empty, by row.
std::map<std::size_t, TrackEvent> written(const sound::TrackChannel& ch)
{
    std::map<std::size_t, TrackEvent> rows;
    for (std::size_t r = 0; r < ch.size(); ++r) {
        if (!(ch[r] == TrackEvent{}))
            rows[r] = ch[r];
    }
    return rows;
}

struct Case {
    const char* what;
    const char* text;
    std::size_t channels;
    std::size_t channel;
    std::size_t rows;
    std::map<std::size_t, TrackEvent> expected;
};

TEST(TrackText, RowsOfTheKeywords)
{
    TrackEvent sample_row;
    sample_row.sample = 1;
    sample_row.modulation = 1;
    TrackEvent loud = note(1, 0, 255, 65535);
    const Case cases[] = {
        // patch before any row: the row is not there yet, the notes carry it.
        {"notes by number, key-off rows and eos",
         "channel_0:\r\npatch lead\r\nduration 2\r\ndelay 4\r\nvolume 10\r\nnote $3C\r\n"
         "  note 062  \r\neos\r\n",
         1,
         0,
         20,
         {{0, note(60, 1, 10, 2)}, {2, key_off()}, {4, note(62, 1, 10, 2)}, {6, key_off()}}},
        {"a rest, then a note of duration 0 keyed off in its own row",
         "channel_0:\ndelay 4\nnote 060\n",
         1,
         0,
         10,
         {{4, key_off()}}},
        {"modulation written at once, a sample note, a three-letter sample read as a note",
         "channel_1:\r\ndelay 3\r\nmodulation vib\r\nnote kick\r\nduration 1\r\nnote kik\r\n",
         2,
         1,
         11,
         {{3, sample_row}, {6, note(0, 0, 0, 1)}, {7, key_off()}}},
        {"modulation pending until the next note; retrigger keeps it",
         "channel_0:\nmodulation vib\nduration 1\ndelay 2\nnote 050\nnote 051\nretrigger 1\n"
         "modulation vib\nnote 052\nnote 053\n",
         1,
         0,
         10,
         {{0, note(50, 0, 0, 1, 0, 1)},
          {1, key_off()},
          {2, note(51, 0, 0, 1)},
          {3, key_off()},
          {4, note(52, 0, 0, 1, 0, 1)},
          {5, key_off()},
          {6, note(53, 0, 0, 1, 0, 1)},
          {7, key_off()}}},
        {"master volume wraps the sum; delays and durations held to 0..65535",
         "channel_0:\nmastervolume -2\nchannel_5:\nvolume 1\ndelay -5\nduration 70000\n"
         "delay 1\nnote 001\npitch -300\n",
         6,
         5,
         3,
         {{0, loud}}},
        {"labels out of order drop the channels above",
         "channel_5:\ndelay 1\nchannel_3:\n",
         4,
         3,
         0,
         {}},
        {"a tab before a keyword is read; an unknown patch is passed over",
         "channel_0:\n\tdelay 5\npatch nothing\nduration 1\ndelay 1\nnote 070\n",
         1,
         0,
         8,
         {{5, note(70, 0, 0, 1)}, {6, key_off()}}},
        {"a Cyrillic patch name; pitch cut to 16 bits",
         "channel_0:\ndelay 1\npatch бас\npitch 65537\nduration 1\nnote 040\n",
         1,
         0,
         4,
         {{1, note(40, 2, 0, 1, 1)}, {2, key_off()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::int8_t master = 7;
        const sound::TrackText out = sound::read_track_text(c.text, names(), master, {});
        ASSERT_EQ(out.track.size(), c.channels);
        EXPECT_EQ(out.track[c.channel].size(), c.rows);
        EXPECT_EQ(written(out.track[c.channel]), c.expected);
    }
}

// The first case above in the forms the code compiler takes: blanks or tabs between the fields,
// keywords in any case, comments, the label's line with a comment.
TEST(TrackText, CodeLinesInEveryFormGiveTheSameRows)
{
    const char* const forms[] = {
        "channel_0:\r\npatch lead\r\nduration 2\r\ndelay 4\r\nvolume 10\r\nnote $3C\r\n"
        "  note 062  \r\neos\r\n",
        "channel_0:\t; lead\n\tpatch\tlead\n\tduration\t2\n\tdelay\t4\n\tvolume\t10\n"
        "\tnote\t$3C\n\tnote\t062\n\teos\n",
        "channel_0:\nPATCH lead ; FM\nDuration 2\nDELAY 4\nVolume 10\nNote $3C;C\nNOTE  062\nEOS\n",
    };
    for (const char* text : forms) {
        SCOPED_TRACE(text);
        std::int8_t master = 7;
        const sound::TrackText out = sound::read_track_text(text, names(), master, {});
        ASSERT_EQ(out.track.size(), 1u);
        EXPECT_EQ(out.track[0].size(), 20u);
        EXPECT_EQ(
            written(out.track[0]),
            (std::map<std::size_t, TrackEvent>{
                {0, note(60, 1, 10, 2)}, {2, key_off()}, {4, note(62, 1, 10, 2)}, {6, key_off()}}));
    }
    std::int8_t master = 0;
    EXPECT_EQ(
        sound::read_track_text("\tDC.B\t3\t; channels\n", names(), master, {}).header_channels, 3);
}

TEST(TrackText, TempoLinesHeaderAndMasterVolumeKeptBetweenTexts)
{
    std::vector<int> tempos;
    const auto on_tempo = [&](int tempo) { tempos.push_back(tempo); };
    std::int8_t master = 0;
    sound::TrackText out = sound::read_track_text(
        "dc.b 2\ntempo 100\nmastervolume 5\nchannel_1:\ntempo 70000\ndc.b 3\n", names(), master,
        on_tempo);
    EXPECT_EQ(tempos, (std::vector<int>{100, 70000 & 0xFFFF}));
    EXPECT_EQ(out.header_channels, 3);
    EXPECT_EQ(master, 5);
    // The master volume is kept until a text labels channel 0.
    out = sound::read_track_text("channel_2:\nvolume 1\ndelay 1\nnote 030\n", names(), master, {});
    EXPECT_EQ(out.track[2][1].volume, 6);
    EXPECT_EQ(out.header_channels, 0);
    sound::read_track_text("channel_0:\n", names(), master, {});
    EXPECT_EQ(master, 0);
}

TEST(TrackText, HugeDelaysStopAtTheRowLimit)
{
    std::string text = "channel_0:\nduration 0\n";
    for (int k = 0; k < 10; ++k)
        text += "delay 65535\n";
    text += "note 060\neos\npatch lead\n";
    std::int8_t master = 0;
    const sound::TrackText out = sound::read_track_text(text, names(), master, {});
    ASSERT_EQ(out.track.size(), 1u);
    EXPECT_EQ(std::int64_t(out.track[0].size()), sound::TRACK_MAX_ROWS);
    // The note lies past the limit: nothing of it is written.
    for (const TrackEvent& e : out.track[0])
        ASSERT_EQ(e, TrackEvent{});
}

} // namespace
