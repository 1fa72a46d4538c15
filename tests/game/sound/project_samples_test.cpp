// What the samples editor reads of a song project, on a project made by hand (CR LF text, a
// Cyrillic instrument and sample in Windows-1251, files the project must not reach): its DAC
// samples with their configured rate and size, its DAC instruments, and the instrument each
// sample is first played with.
#include "sound/project_instruments.h"

#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class ProjectSamples : public ::testing::Test {
protected:
    testenv::TempTree tree;

    std::filesystem::path project() const { return tree / "song/song.cfg"; }

    void SetUp() override
    {
        tree.write_lines("song/song.cfg",
                         {"code 'song.code'", "instrument lead,'lead.ins'",
                          "instrument барабаны,'drums.ins'", "instrument perc,'perc.ins'",
                          "instrument tom,'tom.ins'", "sample snare,'snare.sfx'",
                          "sample хлопок,'clap.sfx'", "sample sweep,'sweep.sfx'",
                          "sample gone,'gone.sfx'", "sample escape,'escape.sfx'",
                          "sample hollow,'hollow.sfx'", "sample stray,'sub/x.sfx'"});
        tree.write_lines("song/lead.ins", {"importraw 'lead.raw'"});
        tree.write_lines("song/drums.ins", {"; the kit", "  DAC 6  "});
        // "DAC 4" is not a DAC instrument of the samples editor.
        tree.write_lines("song/perc.ins", {"DAC 4"});
        tree.write_lines("song/tom.ins", {"DAC 9"});
        tree.write_lines("song/snare.sfx", {"RAW 'snare.snd' ; the snare", "FLAGS =$45",
                                            "SKIP  =$0000", "FIRST =$0003", "LOOP  =$0000"});
        tree.write("song/snare.snd", "\x80\x90\xA0\xB0\xC0");
        tree.write_lines("song/clap.sfx", {"RAW 'clap.snd'", "FLAGS =$47", "FIRST =$0000"});
        tree.write("song/clap.snd", "\x10\x20\x30\x40");
        tree.write_lines("song/sweep.sfx", {"RAW 'sweep.snd'", "FLAGS =$48"});
        tree.write("song/sweep.snd", "\x01\x02");
        // Its PCM file is missing: its FLAGS must not reach the sample before it.
        tree.write_lines("song/gone.sfx", {"RAW 'none.snd'", "FLAGS =$4A", "FIRST =$0001"});
        tree.write_lines("song/escape.sfx", {"RAW '../outside.snd'", "FLAGS =$45"});
        tree.write("outside.snd", "\x55\x55");
        tree.write_lines("song/hollow.sfx", {"RAW 'empty.snd'"});
        tree.write("song/empty.snd", "");
        tree.write_lines("song/sub/x.sfx", {"RAW 'snare.snd'"});
        tree.write_lines("song/song.code",
                         {" SECTION CODE", "channel_0:", " patch lead",
                          // not a DAC instrument: nothing is selected
                          " note sweep", " patch tom", " note $30", " patch барабаны",
                          " note snare", " note хлопок", " patch tom",
                          // snare keeps the first instrument it was played with
                          " note snare", " note sweep", " patch барабаны", " note sweep"});
    }
};

TEST_F(ProjectSamples, SamplesTheirRatesAndTheirFirstInstrument)
{
    const sound::ProjectSamples read = sound::read_project_samples(project());

    ASSERT_EQ(read.dac_instruments.size(), 2u);
    EXPECT_EQ(read.dac_instruments[0].name, "барабаны");
    EXPECT_EQ(read.dac_instruments[0].path, tree / "song/drums.ins");
    EXPECT_EQ(read.dac_instruments[0].patch, (Bytes{1, 6}));
    EXPECT_EQ(sound::instrument_kind(read.dac_instruments[0]), sound::KIND_DAC);
    EXPECT_EQ(read.dac_instruments[1].name, "tom");
    EXPECT_EQ(read.dac_instruments[1].patch, (Bytes{1, 9}));

    const struct {
        const char* name;
        const char* file;
        int size;
        int rate;
        Bytes data;
        const char* instrument;
    } expected[] = {
        // FIRST 3 of 5 bytes; played first under the drums (code 6: 8,700 Hz), later under tom
        {"snare", "snare.snd", 3, 8700, {0x80, 0x90, 0xA0, 0xB0, 0xC0}, "drums.ins"},
        // FIRST 0 keeps the file's size; played under the drums too, whatever its first letter
        {"хлопок", "clap.snd", 4, 8700, {0x10, 0x20, 0x30, 0x40}, "drums.ins"},
        // FLAGS 8 (6,500 Hz) gives way to the instrument tom (code 9: 5,800 Hz)
        {"sweep", "sweep.snd", 2, 5800, {0x01, 0x02}, "tom.ins"},
    };
    ASSERT_EQ(read.samples.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const auto& e = expected[k];
        const sound::SampleRecord& s = read.samples[k];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(s.name, e.name);
        EXPECT_EQ(s.path, tree / "song" / e.file);
        EXPECT_EQ(s.size, e.size);
        EXPECT_EQ(s.rate, e.rate);
        EXPECT_EQ(s.data, e.data);
        EXPECT_EQ(s.instrument_path,
                  *e.instrument ? tree / "song" / e.instrument : std::filesystem::path());
    }
    EXPECT_EQ(read.samples[0].config_path, tree / "song/snare.sfx");
}

// One DAC instrument plays every sample of the kit: each one gets it, kick and hat as well as
// snare, also after as many samples as there are instruments have theirs.
TEST_F(ProjectSamples, EverySamplePlayedUnderAnInstrumentGetsIt)
{
    tree.write_lines("song/song.cfg", {"code 'kit.code'", "instrument tom,'tom.ins'",
                                       "sample kick,'kick.sfx'", "sample snare,'snare.sfx'",
                                       "sample hat,'hat.sfx'", "sample tail,'tail.sfx'"});
    for (const char* name : {"kick", "hat", "tail"}) {
        tree.write_lines(std::string("song/") + name + ".sfx",
                         {std::string("RAW '") + name + ".snd'", "FLAGS =$45"});
        tree.write(std::string("song/") + name + ".snd", "\x80\x80");
    }
    tree.write_lines("song/kit.code",
                     {" SECTION CODE", "channel_0:", " patch tom", " note kick", " note snare",
                      " delay 12", " note hat", " note $30", " note kick",
                      // a name no sample has is no sample line
                      " note snap", "channel_1:", " patch lead", " note tail"});
    const sound::ProjectSamples read = sound::read_project_samples(project());
    ASSERT_EQ(read.samples.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(read.samples[k].instrument_path, tree / "song/tom.ins") << read.samples[k].name;
        EXPECT_EQ(read.samples[k].rate, 5800) << read.samples[k].name;
    }
    // Played under no DAC instrument: FLAGS 5 keeps its rate.
    EXPECT_TRUE(read.samples[3].instrument_path.empty());
    EXPECT_EQ(read.samples[3].rate, 10400);
}

// The code's patch and note lines are read as the assembler reads them, whatever their case and
// whether tabs or blanks part the command from its operand.
TEST_F(ProjectSamples, CodeLinesGiveTheInstrumentInEveryFormTheAssemblerTakes)
{
    tree.write_lines("song/song.cfg",
                     {"code 'kit.code'", "instrument tom,'tom.ins'", "sample hat,'hat.sfx'"});
    tree.write_lines("song/hat.sfx", {"RAW 'hat.snd'", "FLAGS =$45"});
    tree.write("song/hat.snd", "\x80\x80");
    const std::vector<std::vector<std::string>> forms = {
        {" patch tom", " note hat"}, {" patch tom", " note\that"},
        {" PATCH tom", " NOTE hat"}, {"\tPatch\ttom ; the kit", "\t\tnote  hat\t; closed"},
        {"patch tom", "note hat"},
    };
    for (const std::vector<std::string>& form : forms) {
        std::vector<std::string> code = {" SECTION CODE", "channel_0:"};
        code.insert(code.end(), form.begin(), form.end());
        tree.write_lines("song/kit.code", code);
        const sound::ProjectSamples read = sound::read_project_samples(project());
        ASSERT_EQ(read.samples.size(), 1u);
        EXPECT_EQ(read.samples[0].instrument_path, tree / "song/tom.ins") << form[1];
        EXPECT_EQ(read.samples[0].rate, 5800) << form[1];
    }
}

TEST_F(ProjectSamples, RatesOfDacInstrumentCodes)
{
    const struct {
        int code;
        int rate;
    } cases[] = {{5, 10400}, {6, 8700},  {7, 7300}, {8, 6500},
                 {9, 5800},  {10, 5200}, {3, 3},    {0x0B, 0x0B}};
    for (const auto& c : cases)
        EXPECT_EQ(sound::dac_instrument_rate(c.code), c.rate) << c.code;
}

TEST_F(ProjectSamples, NoCodeFileLeavesSamplesWithoutInstruments)
{
    tree.write_lines("song/song.cfg", {"code 'missing.code'", "instrument tom,'tom.ins'",
                                       "sample sweep,'sweep.sfx'"});
    const sound::ProjectSamples read = sound::read_project_samples(project());
    ASSERT_EQ(read.samples.size(), 1u);
    EXPECT_EQ(read.samples[0].rate, 6500);
    EXPECT_TRUE(read.samples[0].instrument_path.empty());
    EXPECT_EQ(read.dac_instruments.size(), 1u);
}

} // namespace
