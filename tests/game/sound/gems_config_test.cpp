// The GEMS project's text files read one way: a sample configuration, an instrument and the
// project's own lines in other number forms, key cases, blanks and tabs give the samples list
// and the compiler's tables the same samples.
#include "sound/gems_config.h"
#include "sound/gems_project.h"
#include "sound/project_instruments.h"

#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(GemsConfigLine, CutsKeywordNameFileAndValue)
{
    struct Case {
        const char* line;
        const char* keyword;
        const char* name;
        const char* file;
        const char* value;
    };
    const Case cases[] = {
        {"instrument lead,'lead.ins'", "instrument", "lead", "lead.ins", "lead,'lead.ins'"},
        {"\tSample\thollow , 'a;b.sfx' ; the hollow", "Sample", "hollow", "a;b.sfx",
         "hollow , 'a;b.sfx'"},
        {"FLAGS =$45\t", "FLAGS", "=$45", "", "$45"},
        {"flags\t=\t%01000101 ; rate 5", "flags", "=", "", "%01000101"},
        {"  DAC 6  ", "DAC", "6", "", "6"},
        {"RAW 'kick.snd'", "RAW", "'kick.snd'", "kick.snd", "'kick.snd'"},
        {"; only a comment", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const sound::GemsConfigLine line = sound::split_gems_config_line(c.line);
        EXPECT_EQ(line.keyword, c.keyword) << c.line;
        EXPECT_EQ(line.name, c.name) << c.line;
        EXPECT_EQ(line.file, c.file) << c.line;
        EXPECT_EQ(line.value, c.value) << c.line;
    }
    EXPECT_TRUE(sound::split_gems_config_line("Flags =1").is("FLAGS"));
    EXPECT_EQ(sound::gems_dac_code("$6"), 6);
    EXPECT_EQ(sound::gems_dac_code("A"), 10);
    EXPECT_EQ(sound::gems_dac_code("%1001"), 9);
}

// The samples list (Samples Editor) and the compiler's tables (the player) read each form the
// same: rate and size.
TEST(GemsConfigLine, SamplesListAndCompilerReadEveryFormAlike)
{
    struct Case {
        std::vector<std::string> sfx;
        int rate;
        int size;
    };
    const Case cases[] = {
        {{"RAW 'hat.snd'", "FLAGS =$45", "FIRST =$0003"}, 10400, 3},
        {{"RAW 'hat.snd'", "FLAGS =69", "FIRST =3"}, 10400, 3},
        {{"RAW 'hat.snd'", "FLAGS =%01000101"}, 10400, 5},
        {{"RAW 'hat.snd'", "FLAGS =$45\t", "FIRST =%11\t; three"}, 10400, 3},
        {{"raw\t'hat.snd'", "flags =$45", "first =$0002"}, 10400, 2},
        {{"Raw 'hat.snd'", "Flags\t=\t$49", "SKIP  =$0000"}, 5800, 5},
        {{"RAW 'hat.snd'", "FLAGS =74"}, 5200, 5},
        {{"RAW 'hat.snd'", "FLAGS =$40"}, 10400, 5},
    };
    for (const Case& c : cases) {
        testenv::TempTree tree;
        tree.write_lines("song/song.cfg", {"CODE\t'kit.code'", "Sample\that,'hat.sfx'"});
        tree.write_lines("song/kit.code", {" SECTION CODE", "channel_0:", " eos"});
        tree.write_lines("song/hat.sfx", c.sfx);
        tree.write("song/hat.snd", "\x80\x81\x82\x83\x84");
        const sound::ProjectSamples listed = sound::read_project_samples(tree / "song/song.cfg");
        const sound::GemsProjectTables compiled =
            sound::read_gems_project_tables(tree / "song/song.cfg");
        ASSERT_EQ(compiled.error, "") << c.sfx[1];
        ASSERT_EQ(listed.samples.size(), 1u) << c.sfx[1];
        ASSERT_EQ(compiled.tables.samples.size(), 1u) << c.sfx[1];
        EXPECT_EQ(listed.samples[0].name, "hat");
        EXPECT_EQ(listed.samples[0].rate, c.rate) << c.sfx[1];
        EXPECT_EQ(compiled.tables.samples[0].rate, c.rate) << c.sfx[1];
        EXPECT_EQ(listed.samples[0].size, c.size) << c.sfx[1];
        EXPECT_EQ(compiled.tables.samples[0].data.size(), std::size_t(c.size)) << c.sfx[1];
    }
}

// An instrument's DAC line in other forms: the samples list and the compiler take the same code.
TEST(GemsConfigLine, DacInstrumentInEveryForm)
{
    for (const char* dac : {"DAC 6", "dac\t6", "Dac $6 ; drums", "DAC\t06\t"}) {
        testenv::TempTree tree;
        tree.write_lines("song/song.cfg", {"code 'kit.code'", "INSTRUMENT drums , 'drums.ins'"});
        tree.write_lines("song/kit.code", {" SECTION CODE", "channel_0:", " eos"});
        tree.write_lines("song/drums.ins", {dac});
        const sound::ProjectSamples listed = sound::read_project_samples(tree / "song/song.cfg");
        const sound::GemsProjectTables compiled =
            sound::read_gems_project_tables(tree / "song/song.cfg");
        ASSERT_EQ(listed.dac_instruments.size(), 1u) << dac;
        EXPECT_EQ(listed.dac_instruments[0].name, "drums") << dac;
        EXPECT_EQ(listed.dac_instruments[0].patch, (std::vector<std::uint8_t>{1, 6})) << dac;
        ASSERT_EQ(compiled.tables.instruments.size(), 1u) << dac;
        EXPECT_EQ(compiled.tables.instruments[0].patch, listed.dac_instruments[0].patch) << dac;
    }
}

} // namespace
