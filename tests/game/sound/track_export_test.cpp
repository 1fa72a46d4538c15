// The track export: rate codes and the resampling of DAC samples, the 39 bytes of an FM patch,
// the code text with its rewrites, the project's files byte for byte, the compile of what was
// written, and exports that cannot be written.
#include "sound/gems_project.h"
#include "sound/track_export.h"

#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TrackExportRates, EachRecordedRateGetsItsCode)
{
    struct Case {
        int rate;
        std::string code;
        bool resample;
    };
    const Case cases[] = {
        {22050, "$45", true}, {11501, "$45", true}, {11500, "$45", false}, {9550, "$45", false},
        {9549, "$46", false}, {8700, "$46", false}, {8000, "$46", false},  {7999, "$47", false},
        {6900, "$47", false}, {6899, "$48", false}, {6050, "$48", false},  {6049, "$49", false},
        {5500, "$49", false}, {5499, "$4A", false}, {4900, "$4A", false},  {4899, "$45", true},
        {0, "$45", true},
    };
    for (const Case& c : cases) {
        const sound::DacRateCode code = sound::dac_rate_code(c.rate);
        EXPECT_EQ(code.code, c.code) << c.rate;
        EXPECT_EQ(code.resample, c.resample) << c.rate;
    }
}

TEST(TrackExportResample, SamplesAreBroughtToTheGemsRate)
{
    // 20 bytes rising by 10 at 22,050 Hz: 20 / 22050 x 10400 = 9.43, so 9 bytes, a step of
    // 2.1202 source bytes each, the last three 0x80.
    Bytes rising;
    for (int i = 0; i < 20; ++i)
        rising.push_back(std::uint8_t(i * 10));
    EXPECT_EQ(sound::resample_dac_sample(rising, 22050),
              (Bytes{0x80, 21, 42, 64, 85, 106, 0x80, 0x80, 0x80}));

    // Falling: the smaller neighbour is still the base (10 + 0.12 x 10 rounds to 11, not 19).
    Bytes falling(rising.rbegin(), rising.rend());
    const Bytes down = sound::resample_dac_sample(falling, 22050);
    ASSERT_EQ(down.size(), 9u);
    EXPECT_EQ(down[1], 161); // src[2] = 170, src[3] = 160: 160 + round(10 x 0.12)
}

TEST(TrackExportResample, UpsamplingNeverReadsPastTheSample)
{
    // 100 bytes at 4,000 Hz: 260 bytes, and the last positions fall between byte 99 and the
    // end of the data.
    Bytes data(100);
    for (int i = 0; i < 100; ++i)
        data[std::size_t(i)] = std::uint8_t(i);
    const Bytes out = sound::resample_dac_sample(data, 4000);
    ASSERT_EQ(out.size(), 260u);
    EXPECT_EQ(out[0], 0x80);
    EXPECT_EQ(out[256], 98);   // p = 98.46: 98 + round(0.46)
    EXPECT_EQ(out[257], 0x80); // one of the last three
    EXPECT_EQ(out[259], 0x80);
    EXPECT_TRUE(sound::resample_dac_sample({}, 4000).empty());
    // Ties go to the even length: 1 / 20800 x 10400 = 0.5 gives 0 bytes.
    EXPECT_TRUE(sound::resample_dac_sample(Bytes{5}, 20800).empty());
}

sound::VgmConversion two_patch_conversion()
{
    sound::VgmConversion c;
    sound::VgmFmPatch a;
    sound::VgmPatchExtra ea;
    for (int i = 0; i < 22; ++i)
        a.values[std::size_t(i)] = 0x10 + i;
    ea.values = {0x20, 0x21, 0x22, 0x23, 0x0B, 0x40, 1, 2, 3, 4, 5, 6, 7, 8, 0xF0};
    sound::VgmFmPatch b = a;
    b.values[0] = 0x07;
    sound::VgmPatchExtra eb = ea;
    eb.values[3] = 0x10;
    eb.values[sound::VGM_EXTRA_CH3_MODE] = 0x00;
    c.fm_patches = {a, b};
    c.patch_extras = {ea, eb};
    return c;
}

TEST(TrackExportPatch, FmPatchFilesHoldTheThirtyNineBytes)
{
    const sound::VgmConversion c = two_patch_conversion();
    // Channel-3 mode 0x40 (special): its frequencies are written.
    EXPECT_EQ(sound::track_export_patch(c.fm_patches[0], c.patch_extras[0]),
              (Bytes{0x00, 0x0B, 0x40, 0x10, 0x11,       //
                     0x12, 0x20, 0x16, 0x1A, 0x1E, 0x22, // operator at +0
                     0x13, 0x21, 0x17, 0x1B, 0x1F, 0x23, // +4
                     0x14, 0x22, 0x18, 0x1C, 0x20, 0x24, // +8
                     0x15, 0x23, 0x19, 0x1D, 0x21, 0x25, // +12
                     1,    2,    3,    4,    5,    6,    7, 8, 0xF0, 0x00}));
    // Normal mode: the fixed frequency bytes.
    const Bytes normal = sound::track_export_patch(c.fm_patches[1], c.patch_extras[1]);
    ASSERT_EQ(normal.size(), 39u);
    EXPECT_EQ(Bytes(normal.begin() + 29, normal.begin() + 37),
              (Bytes{0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF}));
}

TEST(TrackExportCode, EmptyChannelsAreLeftOutAndLinesRewritten)
{
    sound::VgmConversion c = two_patch_conversion();
    c.lines[1] = {" patch patch_02", " volume 131092", " duration 3", " delay 4", " note $39"};
    c.lines[4] = {" patch patch_01", " volume 65571", " note $3C"};
    c.lines[sound::VGM_DAC_CHANNEL] = {" delay 6", " note sample_01 8700"};
    const std::string expected = " SECTION HEADER\n"
                                 " dc.b 3\n"
                                 " dc.t channel_0\n"
                                 " dc.t channel_1\n"
                                 " dc.t channel_2\n"
                                 "\n"
                                 " SECTION CODE\n"
                                 "channel_0: \n"
                                 " tempo 120\n"
                                 " patch patch_02\n"
                                 " volume 5\n" // 0x14 - 0x10 + 1
                                 " duration 3\n"
                                 " delay 4\n"
                                 " note $39\n"
                                 " eos\n"
                                 "channel_1: \n"
                                 " patch patch_01\n"
                                 " volume 1\n" // 0x23 - 0x23 + 1
                                 " note $3C\n"
                                 " eos\n"
                                 "channel_2: \n"
                                 " patch patch_FF\n"
                                 " delay 0\n"
                                 " duration 1\n"
                                 " delay 6\n"
                                 " note sample_01\n"
                                 " eos";
    EXPECT_EQ(sound::build_track_code(c, 120), expected);

    // The DAC alone is the first channel: it carries the tempo and its own three lines.
    sound::VgmConversion dac_only;
    dac_only.lines[sound::VGM_DAC_CHANNEL] = {" note sample_01 5000"};
    EXPECT_EQ(sound::build_track_code(dac_only, 150),
              " SECTION HEADER\n dc.b 1\n dc.t channel_0\n\n SECTION CODE\nchannel_0: \n"
              " tempo 150\n patch patch_FF\n delay 0\n duration 1\n note sample_01\n eos");
    EXPECT_EQ(sound::build_track_code(sound::VgmConversion{}, 150), "");
}

// A conversion as the player leaves it: two FM channels, two samples (one to resample).
sound::VgmConversion song_conversion()
{
    sound::VgmConversion c = two_patch_conversion();
    c.lines[0] = {" patch patch_01", " volume 65571", " duration 10", " delay 20",
                  " note $39",       " pitch $0083",  " note $3C"};
    c.lines[2] = {" delay 5",     " patch patch_02", " volume 131088",
                  " duration 35", " delay 35",       " note $39"};
    c.lines[sound::VGM_DAC_CHANNEL] = {" delay 20", " note sample_01 8700",
                                       " note sample_02 22050"};
    sound::VgmDacSample s1;
    s1.rate = 8700;
    s1.length = 6;
    s1.data = {0x80, 0x90, 0xA0, 0x90, 0x80, 0x70};
    s1.number = 1;
    sound::VgmDacSample s2;
    s2.rate = 22050;
    s2.data.assign(20, 0x40);
    s2.length = 20;
    s2.number = 2;
    c.dac_samples = {s1, s2};
    return c;
}

TEST(TrackExportFiles, TheProjectIsWrittenByteForByteAndCompiles)
{
    testenv::TempTree dir;
    const fs::path folder = dir.path() / "game" / "титры";
    fs::create_directories(folder);
    // An earlier project of the song, as a user keeps it: CR LF, Cyrillic, mode 0644.
    {
        std::ofstream old(folder / "title.cfg", std::ios::binary);
        old << "; старый проект\r\ncode 'title.code'\r\n";
    }
    ::chmod((folder / "title.cfg").c_str(), 0644);

    ASSERT_EQ(sound::export_track(folder, "title", song_conversion(), 120), "");
    EXPECT_EQ(read_text(folder / "title.cfg"), "code 'title.code'\r\n\r\n"
                                               "instrument patch_01,'patch_01.ins'\r\n"
                                               "instrument patch_02,'patch_02.ins'\r\n"
                                               "instrument patch_FF,'patch_FF.ins'\n\n"
                                               "sample sample_01,'sample_01.sfx'\n"
                                               "sample sample_02,'sample_02.sfx'\n\r\n");
    EXPECT_EQ(read_text(folder / "patch_02.ins"), "importraw 'patch_02.raw'\r\n");
    EXPECT_EQ(read_text(folder / "patch_FF.ins"), "DAC 4\r\n");
    EXPECT_EQ(read_text(folder / "patch_01.raw").size(), 39u);
    EXPECT_EQ(read_text(folder / "sample_01.snd"), "\x80\x90\xA0\x90\x80\x70");
    EXPECT_EQ(read_text(folder / "sample_01.sfx"),
              "RAW 'sample_01.snd'\r\nFLAGS =$46\r\nSKIP  =$0000\r\nFIRST =$0006\r\n"
              "LOOP  =$0000\r\nEND   =$0000\r\n");
    // 20 bytes at 22,050 Hz become 9 at 10,400 Hz.
    EXPECT_EQ(read_text(folder / "sample_02.snd").size(), 9u);
    EXPECT_NE(read_text(folder / "sample_02.sfx").find("FLAGS =$45\r\n"), std::string::npos);
    EXPECT_NE(read_text(folder / "sample_02.sfx").find("FIRST =$0009\r\n"), std::string::npos);
    const std::string code = read_text(folder / "title.code");
    EXPECT_EQ(code.substr(code.size() - 6), " eos\r\n");
    EXPECT_NE(code.find(" volume 1\n"), std::string::npos);

    // The program's own compiler takes the project.
    const sound::GemsCompiled banks = sound::compile_gems_project_file(folder / "title.cfg");
    EXPECT_EQ(banks.error, "");
    EXPECT_FALSE(banks.sequence.empty());
    EXPECT_FALSE(banks.sample.empty());
}

TEST(TrackExportFiles, AFailedExportReportsItAndLeavesTheOldProject)
{
    testenv::TempTree dir;
    EXPECT_EQ(sound::export_track(dir.path() / "x", "x", sound::VgmConversion{}, 150),
              "no context for code file");
    EXPECT_FALSE(fs::exists(dir.path() / "x"));

    // A folder that cannot be made: a file stands in its way.
    {
        std::ofstream file(dir.path() / "blocked", std::ios::binary);
    }
    EXPECT_EQ(sound::export_track(dir.path() / "blocked" / "song", "song", song_conversion(), 150),
              "cant create cfg file");

    // An old project whose patch file the user made read-only, and one where a folder has the
    // name of a sample file: the export stops there and the old project file stays.
    struct Case {
        const char* in_the_way;
        bool folder;
        const char* message;
    };
    const Case cases[] = {{"patch_02.raw", false,
                           "cant create raw file\n\nfile patch_02.raw is not written: it is "
                           "read-only | файл patch_02.raw не записан: он только для чтения"},
                          {"sample_01.sfx", true, "cant create sfx file"}};
    for (const Case& c : cases) {
        const fs::path folder = dir.path() / c.in_the_way;
        fs::create_directories(folder);
        {
            std::ofstream old(folder / "song.cfg", std::ios::binary);
            old << "; старый\r\ncode 'song.code'\r\n";
        }
        if (c.folder) {
            fs::create_directories(folder / c.in_the_way);
        } else {
            std::ofstream(folder / c.in_the_way, std::ios::binary) << "old";
            ::chmod((folder / c.in_the_way).c_str(), 0444);
        }
        EXPECT_EQ(sound::export_track(folder, "song", song_conversion(), 150), c.message);
        EXPECT_EQ(read_text(folder / "song.cfg"), "; старый\r\ncode 'song.code'\r\n");
        EXPECT_FALSE(fs::exists(folder / "song.code")) << c.in_the_way;
    }
}

// The test kit's folder linked out of the tree: the export makes no folder out there and says why.
TEST(TrackExportFiles, AFolderALinkLeadsOutOfTheTreeIsNotMade)
{
    testenv::TempTree dir;
    fs::create_directories(dir.outside() / "kit");
    fs::create_directory_symlink(dir.outside() / "kit", dir.path() / "gemstest");
    const fs::path folder = dir.path() / "gemstest" / "My" / "song";
    EXPECT_EQ(sound::export_track(folder, "song", song_conversion(), 150),
              "cant create cfg file\n\nfolder " + folder.string() +
                  " is not made: its real place lies outside the build tree (a link leads out) | "
                  "папка " +
                  folder.string() +
                  " не создана: её настоящее место вне дерева сборки (ссылка ведёт наружу)");
    EXPECT_TRUE(fs::is_empty(dir.outside() / "kit"));
}

} // namespace
