// A song's tempo and master volume in its code text, worked out by hand: the command the compiler
// meets first counts, only its number changes, a missing one gets a line after the first channel
// label, and every other byte (a Windows-1251 comment, CR LF) stays.
#include "sound/song_settings.h"

#include <gtest/gtest.h>

namespace {

using sound::SongSettings;

// "; мелодия" in Windows-1251.
const std::string COMMENT = "; \xEC\xE5\xEB\xEE\xE4\xE8\xFF\r\n";

// A header, the comment, channel 0 with both settings ending in "eos", a tempo after it that is
// never played, and channel 1 with a later tempo.
const std::string SONG = " SECTION HEADER\r\n"
                         " dc.b 2\r\n"
                         " dc.t channel_0\r\n"
                         " dc.t channel_1\r\n"
                         "\r\n"
                         " SECTION CODE\r\n" +
                         COMMENT +
                         "channel_0: \r\n"
                         " tempo $78 ; fast\r\n"
                         " mastervolume -4\r\n"
                         " patch lead\r\n"
                         " eos\r\n"
                         " tempo 90\r\n"
                         "channel_1:\r\n"
                         " tempo 200\r\n"
                         " eos\r\n";

const std::string BARE = " SECTION CODE\r\n" + COMMENT + "channel_0: \r\n note $40\r\n eos\r\n";

TEST(SongSettings, ReadAsTheCompilerMeetsThem)
{
    const struct {
        const char* what;
        std::string code;
        SongSettings settings;
    } cases[] = {
        {"the first of each inside a channel", SONG, {120, -4}},
        {"none: the driver's defaults", BARE, {150, 0}},
        {"a tempo before the first label is not played",
         " tempo 60\r\nchannel_0:\r\n eos\r\n",
         {150, 0}},
        {"a tempo after the channel's end is not played",
         "channel_0:\n eos\n tempo 60\nchannel_1:\n mastervolume 3\n",
         {150, 3}},
        {"the master volume is a signed byte", "channel_0:\n mastervolume 200\n", {150, -56}},
        {"a tempo past 16 bits is held", "channel_0:\n tempo 70000\n", {65535, 0}},
        {"a tempo without its number", "channel_0:\n tempo\n", {0, 0}},
        {"tabs, any case, a comment on the label's line",
         "channel_0:\t; lead\n\tTEMPO\t$78\n\tMasterVolume\t-4 ; quiet\n",
         {120, -4}},
        {"a channel's end in capitals", "channel_0:\n EOS\n tempo 60\n", {150, 0}},
    };
    for (const auto& c : cases) {
        const std::optional<SongSettings> read = sound::read_song_settings(c.code);
        ASSERT_TRUE(read.has_value()) << c.what;
        EXPECT_EQ(read->tempo, c.settings.tempo) << c.what;
        EXPECT_EQ(read->master_volume, c.settings.master_volume) << c.what;
    }
    EXPECT_FALSE(sound::read_song_settings(" SECTION CODE\r\n tempo 90\r\n").has_value());
}

TEST(SongSettings, WrittenIntoTheirOwnLinesOnly)
{
    const struct {
        const char* what;
        std::string code;
        SongSettings settings;
        std::string expected;
    } cases[] = {
        {"tempo: its number replaced, the comment kept",
         SONG,
         {96, -4},
         " SECTION HEADER\r\n dc.b 2\r\n dc.t channel_0\r\n dc.t channel_1\r\n\r\n"
         " SECTION CODE\r\n" +
             COMMENT +
             "channel_0: \r\n tempo 96 ; fast\r\n mastervolume -4\r\n patch lead\r\n eos\r\n"
             " tempo 90\r\nchannel_1:\r\n tempo 200\r\n eos\r\n"},
        {"both",
         SONG,
         {255, 10},
         " SECTION HEADER\r\n dc.b 2\r\n dc.t channel_0\r\n dc.t channel_1\r\n\r\n"
         " SECTION CODE\r\n" +
             COMMENT +
             "channel_0: \r\n tempo 255 ; fast\r\n mastervolume 10\r\n patch lead\r\n eos\r\n"
             " tempo 90\r\nchannel_1:\r\n tempo 200\r\n eos\r\n"},
        {"unchanged: the same bytes, $78 kept", SONG, {120, -4}, SONG},
        {"missing ones: lines after the first label",
         BARE,
         {130, -2},
         " SECTION CODE\r\n" + COMMENT +
             "channel_0: \r\n tempo 130\r\n mastervolume -2\r\n note $40\r\n eos\r\n"},
        {"only the changed one is added",
         BARE,
         {150, 7},
         " SECTION CODE\r\n" + COMMENT + "channel_0: \r\n mastervolume 7\r\n note $40\r\n eos\r\n"},
        {"LF lines get LF", "channel_2:\n note 1\n", {80, 0}, "channel_2:\n tempo 80\n note 1\n"},
        {"a label on the last line without a line end",
         "channel_0:",
         {99, 0},
         "channel_0:\n tempo 99"},
        {"a tempo without its number gets one",
         "channel_0:\r\n tempo\r\n",
         {100, 0},
         "channel_0:\r\n tempo 100\r\n"},
        {"tabs and any case: only the number changes",
         "channel_0:\t; lead\r\n\tTempo\t$78\t; fast\r\n\tMASTERVOLUME\t-4\r\n",
         {96, -4},
         "channel_0:\t; lead\r\n\tTempo\t96\t; fast\r\n\tMASTERVOLUME\t-4\r\n"},
        {"tabs and any case, unchanged: the same bytes",
         "channel_0:\t; lead\r\n\tTempo\t$78\t; fast\r\n\tMASTERVOLUME\t-4\r\n",
         {120, -4},
         "channel_0:\t; lead\r\n\tTempo\t$78\t; fast\r\n\tMASTERVOLUME\t-4\r\n"},
        {"a missing one goes after the label's line, its comment kept",
         "channel_0: ; lead\n\tNOTE\t$40\n",
         {150, 3},
         "channel_0: ; lead\n mastervolume 3\n\tNOTE\t$40\n"},
        {"a label's line that holds a command: a missing one goes on its own line before it",
         "channel_0: eos\n",
         {80, 0},
         "channel_0: \n tempo 80\n eos\n"},
        {"a keyword joined to what follows is no command",
         "channel_0:\n tempo= $72\n",
         {80, 0},
         "channel_0:\n tempo 80\n tempo= $72\n"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> written = sound::write_song_settings(c.code, c.settings);
        ASSERT_TRUE(written.has_value()) << c.what;
        EXPECT_EQ(*written, c.expected) << c.what;
        EXPECT_EQ(sound::read_song_settings(*written), c.settings) << c.what;
    }
    EXPECT_FALSE(sound::write_song_settings(" tempo 90\r\n", {100, 0}).has_value());
}

} // namespace
