// The VGM player on recording chips and a scripted clock: what reaches the chips and when, the
// solo's mutes, the "$A4 $A0" log, and the "code logs" conversion of FM notes and DAC samples
// into GEMS code lines with their patches and samples.
#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"
#include "sound/sound_host.h"
#include "sound/sound_state.h"
#include "sound/vgm_player.h"
#include "support/vgm_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Write {
    char chip_kind; // 'F' FM, 'P' PSG, 'D' DAC
    int chip;
    int reg;
    int value;
    bool operator==(const Write&) const = default;
};

class RecordingHost : public drivers::GemsHost {
public:
    void opn_write(int chip, int reg, int value) override
    {
        writes.push_back({'F', chip, reg, value});
    }
    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        writes.push_back({'D', chip, length, rate});
        if (data != nullptr && length > 0)
            first_dac_byte = data[0];
    }
    void psg_write(int value, int chip) override { writes.push_back({'P', chip, 0, value}); }
    std::vector<Write> writes;
    int first_dac_byte = -1;
};

class ScriptClock : public sound::VgmClock {
public:
    bool wait_until(std::uint64_t time) override
    {
        times.push_back(time);
        return stop_after == 0 || times.size() < stop_after;
    }
    std::vector<std::uint64_t> times;
    std::size_t stop_after = 0;
};

// A version 1.50 file: header, the commands, the end.
Bytes vgm(std::initializer_list<int> commands)
{
    Bytes file = testenv::vgm_header(0x150);
    for (int c : commands)
        file.push_back(std::uint8_t(c));
    file.push_back(0x66);
    return file;
}

struct Played {
    RecordingHost host;
    ScriptClock clock;
    std::vector<std::pair<int, std::string>> lines;
    std::optional<sound::VgmConversion> conversion;
};

void play(Played& run, const Bytes& file, int view, int resolution = 1,
          const std::atomic<std::uint8_t>* stop = nullptr)
{
    const sound::VgmParse song = sound::parse_vgm(file, nullptr, {});
    sound::VgmPlayback playback;
    playback.host = &run.host;
    playback.clock = &run.clock;
    playback.stop = stop;
    playback.resolution = [resolution] { return resolution; };
    playback.view = view;
    playback.tempo = 150;
    playback.on_line = [&run](int list, const std::string& text) {
        run.lines.emplace_back(list, text);
    };
    run.conversion = sound::vgm_play_and_convert(file, song, playback);
}

TEST(VgmPlayer, EveryKindOfEventReachesItsChip)
{
    Bytes data_block = {0x67, 0x66, 0x00, 0, 0, 0, 0};
    testenv::put32(data_block, 3, 300);
    Bytes file = vgm({0x52, 0x28, 0xF1, 0x53, 0xB6, 0xC0, 0x50, 0x9F, 0x30, 0xBF, 0x4F, 0x00});
    file.pop_back();
    file.insert(file.end(), data_block.begin(), data_block.end());
    for (int i = 0; i < 300; ++i)
        file.push_back(std::uint8_t(i < 150 ? 0x40 + i % 4 : 0x90));
    // 150 DAC bytes over 300 samples: 22,050 Hz. Then 100 bytes: too short to play.
    file.push_back(0x62);
    for (int i = 0; i < 150; ++i)
        file.push_back(0x82);
    file.insert(file.end(), {0x61, 0x01, 0x00});
    for (int i = 0; i < 100; ++i)
        file.push_back(0x81);
    file.push_back(0x66);

    Played run;
    play(run, file, sound::VIEW_REGISTERS);
    ASSERT_GE(run.host.writes.size(), 6u);
    const std::vector<Write> start(run.host.writes.begin(), run.host.writes.begin() + 5);
    const std::vector<Write> expected = {{'F', 0, 0x28, 0xF1},
                                         {'F', 0, 0x1B6, 0xC0},
                                         {'P', 0, 0, 0x9F},
                                         {'P', 1, 0, 0xBF},
                                         {'D', 0, 150, 22050}};
    EXPECT_EQ(start, expected); // the stereo byte reaches no chip
    EXPECT_EQ(run.host.first_dac_byte, 0x40);
    // The six key-offs close the song; the short block played nothing. Then the player silences
    // what the song leaves sounding: every FM operator released at once (24 writes), the
    // channels keyed off again, the DAC stopped and off, both PSG chips at full attenuation.
    ASSERT_EQ(run.host.writes.size(), 11u + 24 + 6 + 2 + 8);
    const std::vector<Write> key_offs = {{'F', 0, 0x28, 0}, {'F', 0, 0x28, 1}, {'F', 0, 0x28, 2},
                                         {'F', 0, 0x28, 4}, {'F', 0, 0x28, 5}, {'F', 0, 0x28, 6}};
    EXPECT_EQ(std::vector<Write>(run.host.writes.begin() + 5, run.host.writes.begin() + 11),
              key_offs);
    for (std::size_t k = 11; k < 35; ++k) {
        const Write& w = run.host.writes[k];
        EXPECT_EQ(w.reg & 0xF0, 0x80) << k;
        EXPECT_EQ(w.value, 0x0F) << k;
    }
    EXPECT_EQ(std::vector<Write>(run.host.writes.begin() + 35, run.host.writes.begin() + 41),
              key_offs);
    const std::vector<Write> psg_off = {{'P', 0, 0, 0x9F}, {'P', 0, 0, 0xBF}, {'P', 0, 0, 0xDF},
                                        {'P', 0, 0, 0xFF}, {'P', 1, 0, 0x9F}, {'P', 1, 0, 0xBF},
                                        {'P', 1, 0, 0xDF}, {'P', 1, 0, 0xFF}};
    EXPECT_EQ(std::vector<Write>(run.host.writes.begin() + 41, run.host.writes.begin() + 43),
              (std::vector<Write>{{'D', 0, 0, 0}, {'F', 0, 0x2B, 0}}));
    EXPECT_EQ(std::vector<Write>(run.host.writes.begin() + 43, run.host.writes.end()), psg_off);
    EXPECT_FALSE(run.conversion.has_value());
}

TEST(VgmPlayer, TheClockIsAskedOncePerResolutionAndCanStopTheSong)
{
    const Bytes file = vgm({0x62, 0x62, 0x62, 0x50, 0x9F, 0x62, 0x62, 0x50, 0x90});
    Played run;
    play(run, file, sound::VIEW_REGISTERS, 1000);
    EXPECT_EQ(run.clock.times, (std::vector<std::uint64_t>{1470, 2940}));

    Played stopped;
    stopped.clock.stop_after = 1;
    play(stopped, file, sound::VIEW_REGISTERS, 1000);
    EXPECT_EQ(stopped.clock.times, (std::vector<std::uint64_t>{1470}));
    EXPECT_TRUE(stopped.host.writes.empty()); // nothing after the clock said stop

    std::atomic<std::uint8_t> flag{1};
    Played flagged;
    play(flagged, file, sound::VIEW_CODE_LOGS, 1000, &flag);
    EXPECT_TRUE(flagged.host.writes.empty());
    ASSERT_TRUE(flagged.conversion.has_value()); // what was converted so far stays
}

TEST(VgmPlayer, TheSoloKeysMutedChannelsOff)
{
    auto recording = std::make_shared<RecordingHost>();
    auto mutes = std::make_shared<sound::ChannelMutes>();
    std::shared_ptr<drivers::GemsHost> host = sound::make_monitored_host(recording, mutes);
    for (int channel = 0; channel < sound::FM_CHANNELS; ++channel)
        mutes->set_muted(channel, channel != 2);
    const Bytes file = vgm({0x52, 0x28, 0xF0, 0x52, 0x28, 0xF2, 0x52, 0x28, 0xF6});
    const sound::VgmParse song = sound::parse_vgm(file, nullptr, {});
    ScriptClock clock;
    sound::VgmPlayback playback;
    playback.host = host.get();
    playback.clock = &clock;
    sound::vgm_play_and_convert(file, song, playback);
    ASSERT_GE(recording->writes.size(), 3u);
    EXPECT_EQ(recording->writes[0].value, 0x00); // channel 1 muted
    EXPECT_EQ(recording->writes[1].value, 0xF2); // channel 3 soloed
    EXPECT_EQ(recording->writes[2].value, 0x06); // channel 6 muted
}

TEST(VgmPlayer, FrequencyViewLogsEveryFrequencyWrite)
{
    Played run;
    play(run, vgm({0x52, 0xA4, 0x22, 0x52, 0xA0, 0x69, 0x53, 0xA6, 0x1F, 0x52, 0xB0, 0x32}),
         sound::VIEW_FREQUENCIES);
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "A4$ = 22"}, {0, "A0$ = 69"}, {5, "A4$ = 1F"}};
    EXPECT_EQ(run.lines, expected);
}

TEST(VgmNotes, FrequencyWordsBecomeNotesThePlayerSoundsAtTheSamePitch)
{
    for (int word : {0x243B, 0x2A97, 0x1C00, 0x0284, 0x3A8A, 0x1269, 0x3C44}) {
        const sound::VgmNote n = sound::vgm_note_of_frequency(word);
        const int back = drivers::gems_fm_frequency(n.note, n.pitch);
        const double want = double(word & 0x7FF) * (1 << ((word >> 11) & 7));
        const double got = double(back & 0x7FF) * (1 << ((back >> 11) & 7));
        EXPECT_NEAR(got / want, 1.0, 0.005) << "word " << word;
    }
    EXPECT_EQ(sound::vgm_note_of_frequency(0x243B).note, 57);
    EXPECT_EQ(sound::vgm_note_of_frequency(0x243B).pitch, 0);
    EXPECT_EQ(sound::vgm_note_of_frequency(0x2A97).note, 60);
    EXPECT_EQ(sound::vgm_note_of_frequency(0x2A97).pitch, 131);
}

// Register writes for an FM channel's patch: every operator register gets a value of its own.
void put_patch(sound::VgmConverter& c, int base, int feedback, std::uint64_t time)
{
    c.write(base + 0xB0, feedback, time);
    c.write(base + 0xB4, 0xC0, time);
    int value = 1;
    for (int reg = 0x30; reg <= 0x8C; reg += 4)
        c.write(base + reg, value++, time);
}

TEST(VgmConversion, NotesBecomeCodeLinesWithTheirPatchVolumeAndPitch)
{
    const Bytes file(0x400, 0x77);
    sound::VgmConverter c(150, file, {});
    // Channel 1: note 57 for ticks 0-10, then note 60 bent up half a semitone, louder op 4
    // level, ticks 20-30. One tick is 846.72 samples at tempo 150.
    put_patch(c, 0, 0x32, 0);
    c.write(0x4C, 0x00, 0);
    c.write(0xA4, 0x24, 0);
    c.write(0xA0, 0x3B, 0);
    c.write(0x28, 0xF0, 0);
    c.write(0x28, 0x00, 8467);
    c.write(0x4C, 0x10, 16934);
    c.write(0xA4, 0x2A, 16934);
    c.write(0xA0, 0x97, 16934);
    c.write(0x28, 0xF0, 16934);
    c.write(0x28, 0x00, 25401);
    // Channel 4 (port 1): another patch from tick 5, never keyed off.
    put_patch(c, 0x100, 0x07, 0);
    c.write(0x14C, 0x05, 0);
    c.write(0x1A4, 0x24, 0);
    c.write(0x1A0, 0x3B, 0);
    c.write(0x28, 0x34, 4234);
    // The DAC: one sample played at two rates and lengths.
    c.dac({0x100, 200, 1000}, 0);
    c.dac({0x100, 300, 1000}, 16934);
    c.dac({0x300, 50, 1000}, 20000); // too short: not a sample
    const sound::VgmConversion out = c.finish(33869);

    const std::vector<std::string> ch1 = {" patch patch_01", " volume 65536", " duration 10",
                                          " delay 20",       " note $39",     " volume 65552",
                                          " pitch $0083",    " note $3C"};
    EXPECT_EQ(out.lines[0], ch1);
    const std::vector<std::string> ch4 = {" delay 5",     " patch patch_02", " volume 131077",
                                          " duration 35", " delay 35",       " note $39"};
    EXPECT_EQ(out.lines[3], ch4);
    const std::vector<std::string> dac = {" delay 20", " note sample_01 8820",
                                          " note sample_01 13230"};
    EXPECT_EQ(out.lines[sound::VGM_DAC_CHANNEL], dac);
    for (int k : {1, 2, 4, 5})
        EXPECT_TRUE(out.lines[std::size_t(k)].empty());

    ASSERT_EQ(out.fm_patches.size(), 2u);
    EXPECT_EQ(out.fm_patches[0].values[0], 0x32);
    EXPECT_EQ(out.fm_patches[0].values[1], 0xC0);
    // Detune/multiple of the four operators, then key scale/attack: registers 0x30.. in order
    // of operator within each register group.
    EXPECT_EQ(out.fm_patches[0].values[2], 1);      // 0x30
    EXPECT_EQ(out.fm_patches[0].values[5], 4);      // 0x3C
    EXPECT_EQ(out.fm_patches[0].values[6], 9);      // 0x50
    EXPECT_EQ(out.fm_patches[0].values[21], 24);    // 0x8C
    EXPECT_EQ(out.patch_extras[0].values[3], 0x00); // loudest op 4 level of patch 1
    EXPECT_EQ(out.patch_extras[0].values[0], 5);    // 0x40 never changed
    EXPECT_EQ(out.patch_extras[0].values[sound::VGM_EXTRA_KEY_ON], 0xF0);
    EXPECT_EQ(out.patch_extras[1].values[3], 0x05);
    EXPECT_EQ(out.patch_extras[1].values[sound::VGM_EXTRA_KEY_ON], 0x30);

    ASSERT_EQ(out.dac_samples.size(), 1u);
    EXPECT_EQ(out.dac_samples[0].rate, 13230);
    EXPECT_EQ(out.dac_samples[0].length, 300);
    EXPECT_EQ(out.dac_samples[0].data, Bytes(300, 0x77));
    EXPECT_EQ(out.dac_samples[0].channels, std::vector<int>{sound::VGM_DAC_CHANNEL});
}

TEST(VgmConversion, FrequencySetRightAfterTheKeyOnBelongsToTheNote)
{
    const Bytes file(16, 0);
    sound::VgmConverter c(150, file, {});
    c.write(0xA4, 0x24, 0);
    c.write(0xA0, 0x3B, 0);
    c.write(0x28, 0xF1, 1000); // channel 2 has no frequency yet
    c.write(0xA5, 0x24, 1000);
    c.write(0xA1, 0x3B, 1010);
    c.write(0x28, 0x01, 2000);
    // A note keyed off and on again within one tick never sounds.
    c.write(0x28, 0xF1, 5000);
    c.write(0x28, 0x01, 5001);
    c.write(0x28, 0xF1, 5002);
    const sound::VgmConversion out = c.finish(9000);
    ASSERT_GE(out.lines[1].size(), 2u);
    EXPECT_EQ(std::count(out.lines[1].begin(), out.lines[1].end(), " note $39"), 2);
    EXPECT_EQ(out.lines[1].front(), " delay 1");
}

} // namespace
