// Compiling GEMS song projects: the four banks of a small project against bytes worked out by
// hand from the bank layouts, refused code texts and project files, and a compiled project
// played through the chips at the pitches it was written with (and silent where solo mutes it).
#include "sound/gems_code.h"
#include "sound/gems_project.h"

#include "drivers/gems_banks.h"
#include "drivers/gems_sequencer.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/audio/output.h"
#include "sound/game_sounds.h"
#include "sound/sound_host.h"
#include "sound/sound_state.h"

#include "support/audio_analysis.h"
#include "support/gems_render.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string text_of(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// An FM patch with one carrier (operator at +0, algorithm 7) and the operator mask kept in the
// low nibble, as some patch files keep it.
Bytes fm_raw()
{
    Bytes p(39, 0);
    p[3] = 0x07;
    p[4] = 0xC0;
    for (int op = 0; op < 4; ++op) {
        p[5 + 6 * op] = 0x01;
        p[6 + 6 * op] = op == 0 ? 0x00 : 0x7F;
        p[7 + 6 * op] = 0x1F;
        p[10 + 6 * op] = 0x0A;
    }
    for (int i = 0; i < 8; ++i)
        p[29 + i] = i % 2 == 0 ? 0x1F : 0xFF;
    p[37] = 0x0F;
    return p;
}

// The project: an FM note A (57) on channel 0, a drum sample after a rest on channel 1, and a
// PSG tone C (60) on channel 2 after the FM note has ended.
void write_project(const testenv::TempTree& tree)
{
    tree.write_lines("song/song.cfg", {"code 'song.code'", "", "instrument lead,'lead.ins'",
                                       "instrument drum,'drum.ins'", "instrument tone,'tone.ins'",
                                       "sample kick,'kick.sfx'", "modulation wob,'wob.mod'"});
    tree.write_lines("song/lead.ins", {"importraw 'lead.raw'"});
    tree.write("song/lead.raw", text_of(fm_raw()));
    tree.write_lines("song/drum.ins", {"DAC 5"});
    tree.write_lines("song/tone.ins", {"importraw 'tone.raw'"});
    tree.write("song/tone.raw", text_of({2, 0, 255, 2, 0, 8, 16}));
    tree.write_lines("song/kick.sfx", {"RAW 'kick.snd' ; the drum", "FLAGS =$45", "SKIP  =$0001",
                                       "FIRST =$0003", "LOOP  =$0000", "END   =$0000"});
    tree.write("song/kick.snd", text_of({10, 20, 30, 40, 50, 60}));
    tree.write("song/wob.mod", text_of({0x10, 0x00, 0x02, 0x05, 0x00, 0x00}));
    tree.write_lines("song/song.code", {" SECTION HEADER", " dc.b 3",      "",
                                        " SECTION CODE",   "channel_0: ",  " tempo 150",
                                        " patch lead",     " duration 40", " delay 48",
                                        " note $39",       " eos",         "channel_1: ",
                                        " patch drum",     " delay 4",     " note kick",
                                        "channel_2: ",     " patch tone",  " delay 60",
                                        " duration 40",    " note 060",    " eos"});
}

TEST(GemsProject, CompilesASmallProjectIntoTheBankLayouts)
{
    testenv::TempTree tree;
    write_project(tree);
    const sound::GemsCompiled banks = sound::compile_gems_project_file(tree / "song/song.cfg");
    ASSERT_EQ(banks.error, "");

    // Patches: count 3, offsets 8, 47 and 49, the FM patch with its mask moved to the high
    // nibble, the DAC patch (type 1, rate code 5), the PSG patch as read.
    Bytes patch = {3, 0, 8, 0, 47, 0, 49, 0};
    Bytes fm = fm_raw();
    fm[37] = 0xF0;
    patch.insert(patch.end(), fm.begin(), fm.end());
    patch.insert(patch.end(), {1, 5, 2, 0, 255, 2, 0, 8, 16});
    EXPECT_EQ(banks.patch, patch);

    // Modulations: count 1, offset 4; start 16, one segment of 2 ticks adding 5.
    EXPECT_EQ(banks.modulation, (Bytes{1, 0, 4, 0, 0x10, 0, 1, 2, 5, 0}));

    // Samples: count 1; flags $45, data at 14, no skip (the skipped byte is left out), 3 bytes
    // played, no loop or end part; then the bytes after the skip.
    EXPECT_EQ(banks.sample, (Bytes{1, 0, 0x45, 14, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 20, 30, 40}));

    // Sequences: one at 6; three channels at 19, 28 and 33.
    Bytes sequence = {1, 0, 6, 0, 0, 0, 3, 19, 0, 0, 0, 28, 0, 0, 0, 33, 0, 0, 0};
    // tempo 150, patch 0, duration 40, delay 48, note 57, end
    sequence.insert(sequence.end(), {0x68, 150, 0, 0x61, 0, 0x80 | 40, 0xC0 | 48, 57, 0x60});
    // patch 1, a rest of 4, the sample as note 0, the end the reader adds
    sequence.insert(sequence.end(), {0x61, 1, 0xC0 | 4, 0, 0x60});
    // patch 2, a rest of 60, duration 40, note 60, end
    sequence.insert(sequence.end(), {0x61, 2, 0xC0 | 60, 0x80 | 40, 60, 0x60});
    EXPECT_EQ(banks.sequence, sequence);
}

TEST(GemsProject, RefusesProjectsThatNameFilesOutsideOrMissing)
{
    struct Case {
        const char* what;
        std::vector<std::string> cfg;
        std::string message;
    };
    const Case cases[] = {
        {"no code line", {"instrument lead,'lead.ins'"}, std::string(sound::GEMS_NO_CODE_MESSAGE)},
        {"code outside the folder",
         {"code '..\\song.code'"},
         "cant read file ..\\song.code | не удалось прочитать файл ..\\song.code"},
        {"instrument in a sub-folder",
         {"code 'song.code'", "instrument lead,'sub/lead.ins'"},
         "cant read file sub/lead.ins | не удалось прочитать файл sub/lead.ins"},
        {"missing sample data",
         {"code 'song.code'", "sample gone,'gone.sfx'"},
         "cant read file gone.sfx | не удалось прочитать файл gone.sfx"},
        // Files of the project that name their file as '': the file and its line are named.
        {"instrument naming ''",
         {"code 'song.code'", "instrument lead,'empty.ins'"},
         "cant read file '' (empty.ins, line 2) | не удалось прочитать файл '' (empty.ins, "
         "строка 2)"},
        {"sample naming ''",
         {"code 'song.code'", "sample kick,'empty.sfx'"},
         "cant read file '' (empty.sfx, line 3) | не удалось прочитать файл '' (empty.sfx, "
         "строка 3)"},
        {"sample naming nothing",
         {"code 'song.code'", "sample kick,'bare.sfx'"},
         "cant read file '' (bare.sfx) | не удалось прочитать файл '' (bare.sfx)"},
    };
    for (const Case& c : cases) {
        testenv::TempTree tree;
        write_project(tree);
        tree.write_lines("song/empty.ins", {"; лид", "importraw ''"});
        tree.write_lines("song/empty.sfx", {"FLAGS =$45", "", "RAW  '' ; барабан", "FIRST =$0003"});
        tree.write_lines("song/bare.sfx", {"FLAGS =$45", "FIRST =$0003"});
        tree.write_lines("song.code", {"channel_0:", " note $39"});
        tree.write_lines("song/bad.cfg", c.cfg);
        const sound::GemsCompiled banks = sound::compile_gems_project_file(tree / "song/bad.cfg");
        EXPECT_EQ(banks.error, c.message) << c.what;
        EXPECT_TRUE(banks.sequence.empty()) << c.what;
    }
}

// A project as the track text player takes it: the tables under the project's names (one
// Cyrillic), each record worked out from its file, and the code file's real path.
TEST(GemsProjectTables, ReadsPatchesSamplesAndModulationsForTheTrackPlayer)
{
    testenv::TempTree tree;
    tree.write_lines("song/song.cfg", {"code 'song.code'", "", "instrument бас,'bass.ins'",
                                       "instrument tone,'tone.ins'", "sample kick,'kick.sfx'",
                                       "modulation wob,'wob.mod'"});
    tree.write_lines("song/bass.ins", {"; бас", "importraw 'bass.raw'"});
    Bytes raw = fm_raw();
    raw[0] = 0x05; // whatever the file holds, the record's type byte is FM
    tree.write("song/bass.raw", text_of(raw));
    tree.write_lines("song/tone.ins", {"importraw 'tone.raw'"});
    tree.write("song/tone.raw", text_of({2, 0, 255, 2, 0, 8, 16}));
    tree.write_lines("song/kick.sfx",
                     {"RAW 'kick.snd'", "FLAGS =$45", "SKIP  =$0001", "FIRST =$0003"});
    tree.write("song/kick.snd", text_of({10, 20, 30, 40, 50, 60}));
    // start 16; 2 ticks of +5, then 1 tick of -2
    tree.write("song/wob.mod", text_of({0x10, 0x00, 0x02, 0x05, 0x00, 0x01, 0xFE, 0xFF, 0x00}));
    tree.write_lines("song/song.code", {"channel_0:", " note $39"});
    for (const char* file : {"song/song.cfg", "song/bass.raw", "song/kick.snd", "song/wob.mod"})
        std::filesystem::permissions(tree / file, std::filesystem::perms(0644));

    const sound::GemsProjectTables read = sound::read_gems_project_tables(tree / "song/song.cfg");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.code, tree / "song/song.code");
    EXPECT_TRUE(read.tables.track.empty());

    ASSERT_EQ(read.tables.instruments.size(), 2u);
    Bytes fm = fm_raw();
    fm[37] = 0xF0; // the operator mask moved to the high nibble
    EXPECT_EQ(read.tables.instruments[0].name, "бас");
    EXPECT_EQ(read.tables.instruments[0].patch, fm);
    EXPECT_EQ(sound::instrument_kind(read.tables.instruments[0]), sound::KIND_FM);
    EXPECT_EQ(read.tables.instruments[1].name, "tone");
    EXPECT_EQ(read.tables.instruments[1].patch, (Bytes{2, 0, 255, 2, 0, 8, 16}));
    EXPECT_EQ(sound::instrument_kind(read.tables.instruments[1]), sound::KIND_PSG);

    // Rate code 5 of FLAGS $45: 10,400 Hz; the byte SKIP passes over and those after FIRST left
    // out.
    ASSERT_EQ(read.tables.samples.size(), 1u);
    EXPECT_EQ(read.tables.samples[0].name, "kick");
    EXPECT_EQ(read.tables.samples[0].rate, 10400);
    EXPECT_EQ(read.tables.samples[0].data, (Bytes{20, 30, 40}));

    // One offset per row from the first: 5, 10, then 8.
    ASSERT_EQ(read.tables.modulations.size(), 1u);
    EXPECT_EQ(read.tables.modulations[0].name, "wob");
    EXPECT_EQ(read.tables.modulations[0].start, 16);
    EXPECT_EQ(read.tables.modulations[0].steps, (std::vector<std::int16_t>{5, 10, 8}));
}

TEST(GemsProjectTables, RefusesFilesOutsideTheProjectFolder)
{
    struct Case {
        std::vector<std::string> cfg;
        std::string name;
    };
    const Case cases[] = {
        {{"code '..\\song.code'"}, "..\\song.code"},
        {{"code 'sub/song.code'"}, "sub/song.code"},
        {{"code 'song.code'", "instrument lead,'..'"}, ".."},
        {{"code 'song.code'", "modulation wob,'sub\\wob.mod'"}, "sub\\wob.mod"},
    };
    for (const Case& c : cases) {
        testenv::TempTree tree;
        write_project(tree);
        tree.write_lines("song.code", {"channel_0:", " note $39"});
        tree.write_lines("song/sub/song.code", {"channel_0:", " note $39"});
        tree.write("song/sub/wob.mod", text_of({0x10, 0x00, 0x00}));
        tree.write_lines("song/bad.cfg", c.cfg);
        const sound::GemsProjectTables read =
            sound::read_gems_project_tables(tree / "song/bad.cfg");
        EXPECT_EQ(read.error, "cant read file " + c.name + " | не удалось прочитать файл " + c.name)
            << c.name;
        EXPECT_TRUE(read.code.empty()) << c.name;
    }
}

TEST(GemsCode, RefusesMalformedTextsAndPassesOverTheHarmless)
{
    const sound::GemsCodeNames names{{"lead"}, {"kick"}, {"wob"}};
    struct Case {
        const char* text;
        std::string error; // "" = read
    };
    const Case cases[] = {
        {" note $39\nchannel_0:\n", "line 1: note before the first channel label"},
        {"channel_0:\nchannel_0:\n", "line 2: channel_0 is labelled twice"},
        {"channel_0:\n note $60\n", "line 2: note out of range 0..95"},
        {"channel_0:\n note -01\n", "line 2: note out of range 0..95"},
        {"channel_0:\n delay -1\n", "line 2: time out of range 0..65535"},
        {"channel_0:\n duration 99999999999\n", "line 2: time out of range 0..65535"},
        {"channel_0:\n tempo -5\n", "line 2: tempo out of range 0..65535"},
        {"channel_0:\n pitch $10000\n", "line 2: pitch out of range -32768..32767"},
        {" SECTION CODE\n", "no channel label"},
        {"channel_0:\n\tnote $39\n bogus 12\n patch nobody\n note nosample\n", ""},
        {"channel_13:\n delay 65535\n pitch -32768\n", ""},
        {"channel_14:\n", "no channel label"},
    };
    for (const Case& c : cases) {
        const sound::GemsCode code = sound::read_gems_code(c.text, names);
        EXPECT_EQ(code.error, c.error) << c.text;
        EXPECT_EQ(code.channels.empty(), !c.error.empty()) << c.text;
    }
}

// A channel in the forms the code compiler takes: blanks or tabs between the fields, keywords
// in any case, comments, a command on the label's line or in column 1, CR LF.
TEST(GemsCode, CodeLinesInEveryFormGiveTheSameStream)
{
    const sound::GemsCodeNames names{{"lead"}, {"kick"}, {"wob"}};
    const Bytes stream = {0x68, 150, 0, 0x61, 0, 0x80 | 40, 0xC0 | 48, 57, 0x62, 0, 0x60};
    const char* const forms[] = {
        "channel_0:\n tempo 150\n patch lead\n duration 40\n delay 48\n note $39\n"
        " modulation wob\n eos\n",
        "channel_0:\t; the lead\n\ttempo\t150\n\tpatch\tlead\n\tduration\t40\n\tdelay\t48\n"
        "\tnote\t$39\n\tmodulation\twob\n\teos\n",
        "channel_0: TEMPO 150\r\n Patch lead ; FM\r\n DURATION 40\r\n Delay 48\r\n"
        " NOTE $39\r\n MODULATION wob\r\n EOS\r\n",
        "channel_0:\ntempo  150\npatch lead\t; FM\nduration 40\ndelay 48;spacing\nnote $39\n"
        "modulation wob\neos\n",
    };
    for (const char* text : forms) {
        const sound::GemsCode code = sound::read_gems_code(text, names);
        ASSERT_EQ(code.error, "") << text;
        EXPECT_EQ(code.channels, std::vector<Bytes>{stream}) << text;
    }
}

TEST(GemsCode, AnUnknownSampleStillTakesItsTime)
{
    const sound::GemsCodeNames names{{}, {"kick"}, {}};
    const sound::GemsCode code = sound::read_gems_code(
        "channel_0:\n duration 2\n delay 6\n note snare\n note kick\n", names);
    ASSERT_EQ(code.error, "");
    // duration 2, delay 6; the unknown sample: a rest of 6 with the times restored; the kick.
    EXPECT_EQ(code.channels[0], (Bytes{0x82, 0xC6, 0x80, 0xC6, 0x82, 0xC6, 0, 0x60}));
}

// Time bytes of one kind in a row read as one value, so the reader keeps such lines apart.
TEST(GemsCode, TimesInARowKeepTheirMeaning)
{
    const sound::GemsCodeNames names{{}, {}, {}};
    struct Case {
        const char* text;
        Bytes stream;
    };
    const Case cases[] = {
        // two rests: 4 then 5 ticks, a duration of 0 between them
        {"channel_0:\n delay 4\n delay 5\n", {0xC4, 0x80, 0xC5, 0x60}},
        // two durations: the later one counts
        {"channel_0:\n duration 2\n duration 3\n note $30\n", {0x83, 0x30, 0x60}},
        // a spacing set twice while notes are held: the later one counts
        {"channel_0:\n duration 2\n delay 4\n delay 6\n note $30\n", {0x82, 0xC6, 0x30, 0x60}},
    };
    for (const Case& c : cases) {
        const sound::GemsCode code = sound::read_gems_code(c.text, names);
        ASSERT_EQ(code.error, "") << c.text;
        EXPECT_EQ(code.channels[0], c.stream) << c.text;
    }
}

TEST(GameSounds, ReadsTheSoundTableAndTheSequences)
{
    // The table runs up to the explosion sounds in every form the assembler takes.
    const struct {
        const char* what;
        std::string sounds;
    } tables[] = {
        {"as the tree has it", "; shots\r\nsnd_table:\r\n\tdc.b 3, $0A,\t%101 ; three\r\n"
                               "; between\r\n\tdc.b 0\r\nweapon_explode_sounds:\r\n\tdc.b 9\r\n"},
        {"no colon, upper case, values on the label's line, LF, no last line end",
         "* shots\nsnd_table\tDC.B 3 ; three\n\tDc.B $0a,%101,0\nweapon_explode_sounds dc.b 9"},
        {"a label among the values",
         "snd_table:\r\n\tdc.b 3, $0A\r\nsnd_rockets:\r\n\tdc.b %101, 0\r\n"
         "weapon_explode_sounds:\r\n\tdc.b 9\r\n"},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(sound::read_sound_table_ids(t.sounds),
                  (std::vector<std::string>{"3", "10", "5", "0"}))
            << t.what;
    }
    const std::string cfg = "sequence 'a\\a.cfg'\r\n\r\nother 'x.cfg'\r\nsequence 'b.cfg'\r\n"
                            "sequence ''\r\n";
    EXPECT_EQ(sound::read_sequence_names(cfg), (std::vector<std::string>{"a\\a.cfg", "b.cfg", ""}));
    EXPECT_EQ(sound::read_configuration_projects(cfg),
              (std::vector<std::string>{"a\\a.cfg", "x.cfg", "b.cfg"}));
}

// Plays the banks through the real chips behind the monitored host with `mutes`.
std::vector<std::int16_t> render(const drivers::GemsBankSet& banks, double seconds,
                                 std::shared_ptr<const sound::ChannelMutes> mutes = nullptr)
{
    std::shared_ptr<drivers::GemsHost> host = sound::make_monitored_host(nullptr, mutes);
    return testenv::render_gems(banks, *host, seconds);
}

std::vector<double> window(const std::vector<double>& s, double from, double to)
{
    return std::vector<double>(s.begin() + std::ptrdiff_t(from * 44100),
                               s.begin() + std::ptrdiff_t(to * 44100));
}

class CompiledSong : public ::testing::Test {
protected:
    void SetUp() override
    {
        drivers::OpenOPNDriver(3);
        drivers::psg_set_clock(3579545, 0);
        write_project(tree);
        const sound::GemsCompiled c = sound::compile_gems_project_file(tree / "song/song.cfg");
        ASSERT_EQ(c.error, "");
        banks = {c.patch, c.modulation, c.sequence, c.sample};
    }

    testenv::TempTree tree;
    drivers::GemsBankSet banks;
};

// Tick = 2880 / 150 = 19.2 ms: the FM A sounds from 0 to 0.77 s, the PSG C from 1.15 s.
TEST_F(CompiledSong, PlaysItsNotesAtTheirPitches)
{
    const std::vector<double> left = testenv::side_of(render(banks, 2.0), 0);
    const std::vector<double> fm = window(left, 0.2, 0.6);
    const std::vector<double> psg = window(left, 1.3, 1.7);
    EXPECT_GT(testenv::rms_db(fm), -40.0);
    EXPECT_NEAR(testenv::measure_pitch(fm), 440.0, 440.0 * 0.01);
    EXPECT_GT(testenv::rms_db(psg), -40.0);
    EXPECT_NEAR(testenv::measure_pitch(psg), 523.25, 523.25 * 0.01);
}

TEST_F(CompiledSong, SoloOfAnotherChannelMutesTheFmNote)
{
    auto mutes = std::make_shared<sound::ChannelMutes>();
    mutes->set_muted(0, true);
    const std::vector<double> left = testenv::side_of(render(banks, 2.0, mutes), 0);
    EXPECT_LT(testenv::rms_db(window(left, 0.2, 0.6)), -70.0);
    // The PSG is not an FM channel: its note still sounds.
    EXPECT_GT(testenv::rms_db(window(left, 1.3, 1.7)), -40.0);
}

} // namespace
