// What the sound editors read of a song project and the files they write: instruments and
// modulations of a project made by hand (CR LF text, Cyrillic names in Windows-1251, files the
// project must not reach), the 7-byte PSG patch both ways, and the modulation file.
#include "sound/project_instruments.h"

#include "sound/modulation_demo.h"

#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string str(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// An FM patch file of 39 bytes whose byte 2 (channel-3 mode in bits 6-7) is `mode_byte`; byte 0
// as other tools leave it (not the bank's type).
Bytes fm_raw(std::uint8_t mode_byte, std::uint8_t marker)
{
    Bytes p(39, 0);
    p[0] = 0x55;
    p[2] = mode_byte;
    p[3] = 0x07;
    p[37] = 0xF0;
    p[38] = marker;
    return p;
}

class ProjectInstruments : public ::testing::Test {
protected:
    testenv::TempTree tree;

    std::filesystem::path project() const { return tree / "song/song.cfg"; }

    void SetUp() override
    {
        tree.write_lines("song/song.cfg",
                         {"code 'song.code'", "", "instrument Лид,'lead.ins'",
                          "instrument шум ,'noise.ins'", "instrument hollow,'empty.ins'",
                          "instrument gone,'missing.ins'", "instrument escape,'../outside.ins'",
                          "instrument two,'two.ins'", "modulation падение,'drop.mod'",
                          "modulation cut,'cut.mod'", "modulation gone,'none.mod'",
                          "modulation hollow,'empty.mod'", "modulation stray,'sub/x.mod'"});
        tree.write_lines("song/lead.ins", {"importraw 'lead.raw'"});
        tree.write_lines("song/noise.ins", {"; a noise drum", "  importraw 'noise.raw'  "});
        tree.write("song/empty.ins", "");
        tree.write_lines("outside.ins", {"importraw 'song/lead.raw'"});
        tree.write_lines("song/two.ins",
                         {"importraw 'a.raw'", "importraw 'b.raw'", "importraw 'eight.raw'"});
        tree.write("song/lead.raw", str(fm_raw(0x40, 1)));
        tree.write("song/b.raw", str(fm_raw(0x80, 2)));
        // type, noise mode, attack rate, sustain level, attack level, decay rate, release rate
        tree.write("song/noise.raw", str({3, 0xFD, 0, 0xF7, 0x2A, 0, 255}));
        tree.write("song/a.raw", str({2, 0, 31, 5, 0, 5, 20}));
        tree.write("song/eight.raw", str(Bytes(8, 2)));
        // start 0x0100, 3 ticks of +2, end
        tree.write("song/drop.mod", str({0x00, 0x01, 0x03, 0x02, 0x00, 0x00}));
        // start -2, 2 ticks of -1, then a pair the file cuts short
        tree.write("song/cut.mod", str({0xFE, 0xFF, 0x02, 0xFF, 0xFF, 0x05, 0x01}));
        tree.write("song/empty.mod", "");
        tree.write("song/sub/x.mod", str({0, 0, 1, 1, 0, 0}));
    }
};

TEST_F(ProjectInstruments, FmInstrumentsAreThe39ByteImportsInProjectOrder)
{
    const std::vector<sound::InstrumentRecord> fm = sound::read_project_fm_instruments(project());
    ASSERT_EQ(fm.size(), 2u);
    EXPECT_EQ(fm[0].name, "Лид");
    EXPECT_EQ(fm[0].path, tree / "song/lead.raw");
    EXPECT_EQ(fm[0].patch[0], 0) << "the type byte says FM";
    EXPECT_EQ(fm[0].patch[38], 1);
    EXPECT_EQ(sound::instrument_kind(fm[0]), sound::KIND_FM_CHANNEL_3);
    EXPECT_EQ(fm[1].name, "two");
    EXPECT_EQ(fm[1].path, tree / "song/b.raw");
    EXPECT_EQ(sound::instrument_kind(fm[1]), sound::KIND_FM) << "mode 2 is not special mode";
}

TEST_F(ProjectInstruments, PsgInstrumentsAreThe7ByteImportsMasked)
{
    const std::vector<sound::InstrumentRecord> psg = sound::read_project_psg_instruments(project());
    ASSERT_EQ(psg.size(), 2u);
    EXPECT_EQ(psg[0].name, "шум");
    EXPECT_EQ(psg[0].path, tree / "song/noise.raw");
    EXPECT_EQ(psg[0].patch, (Bytes{3, 5, 0, 7, 0x0A, 255, 255}));
    EXPECT_EQ(psg[1].name, "two");
    EXPECT_EQ(psg[1].patch, (Bytes{2, 0, 31, 5, 0, 5, 20}));
}

TEST_F(ProjectInstruments, ModulationsReadToTheirEndOrTheFileEnd)
{
    const std::vector<sound::ModulationRecord> mods = sound::read_project_modulations(project());
    ASSERT_EQ(mods.size(), 2u) << "missing, empty and folder-reaching files are passed over";
    EXPECT_EQ(mods[0].name, "падение");
    EXPECT_EQ(mods[0].path, tree / "song/drop.mod");
    EXPECT_EQ(mods[0].start, 256);
    ASSERT_EQ(mods[0].segments.size(), 1u);
    EXPECT_EQ(mods[0].segments[0].ticks, 3);
    EXPECT_EQ(mods[0].segments[0].change, 2);
    EXPECT_EQ(sound::modulation_pitch_sequence(mods[0].segments),
              (std::vector<std::int16_t>{0, 2, 4, 6}));
    EXPECT_EQ(mods[0].steps, (std::vector<std::int16_t>{2, 4, 6}));
    EXPECT_EQ(mods[1].start, -2);
    ASSERT_EQ(mods[1].segments.size(), 1u);
    EXPECT_EQ(mods[1].segments[0].change, -1);
    EXPECT_EQ(mods[1].steps, (std::vector<std::int16_t>{-1, -2}));
}

TEST_F(ProjectInstruments, MissingProjectGivesNothing)
{
    const std::filesystem::path none = tree / "song/none.cfg";
    EXPECT_TRUE(sound::read_project_fm_instruments(none).empty());
    EXPECT_TRUE(sound::read_project_psg_instruments(none).empty());
    EXPECT_TRUE(sound::read_project_modulations(none).empty());
}

TEST(PsgPatchFile, ValuesOfFileBytes)
{
    struct Case {
        Bytes bytes;
        sound::PsgPatchValues values; // type, noise, AR, AL, DR, SL, RR
    };
    const Case cases[] = {
        {{2, 0, 0, 5, 0, 5, 20}, {2, 0, 1, 0, 5, 5, 20}},
        {{3, 9, 255, 0x1F, 0x2F, 40, 32}, {3, 1, 32, 15, 32, 15, 32}},
        {{5, 2, 31}, {5, 2, 31, 0, 1, 0, 1}},
        {{}, {0, 0, 1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        const sound::PsgPatchValues v = sound::psg_patch_values(c.bytes);
        EXPECT_EQ(v, c.values) << "bytes " << c.bytes.size() << " type " << int(v.type);
    }
}

TEST(PsgPatchFile, WrittenInFileOrderWithFastRatesAs255)
{
    testenv::TempTree tree;
    tree.write("p.raw", std::string(7, '\0'));
    ASSERT_EQ(::chmod((tree / "p.raw").c_str(), 0644), 0);
    const sound::PsgPatchValues values{5, 6, 32, 3, 31, 9, 1};
    ASSERT_TRUE(sound::write_psg_patch_file(tree / "p.raw", values));
    const std::string written = tree.read("p.raw");
    EXPECT_EQ(written, str({5, 6, 255, 9, 3, 31, 1}));
    struct stat st {};
    ASSERT_EQ(::stat((tree / "p.raw").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(sound::psg_patch_values(Bytes(written.begin(), written.end())), values);
    EXPECT_FALSE(sound::write_psg_patch_file(tree / "no/such/folder/p.raw", values));
}

TEST(ModulationFile, BytesAreStartPairsAndEnd)
{
    // start -256; (3, +2); (0 ticks: left out); (255, -1); end
    EXPECT_EQ(sound::modulation_file_bytes(-256, {{3, 2}, {0, 7}, {255, -1}}),
              (Bytes{0x00, 0xFF, 0x03, 0x02, 0x00, 0xFF, 0xFF, 0xFF, 0x00}));
    EXPECT_EQ(sound::modulation_file_bytes(0, {}), (Bytes{0, 0, 0}));
}

} // namespace
