// ".dmp" FM instrument files made byte by byte from their layout: the register values and
// patch they give (operator order, detune form, masks to the register fields), the refusals,
// a file that ends early, and the 51 bytes the editor's writer makes of a patch.
#include "sound/dmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writes = std::vector<std::pair<int, int>>;

// Version 11, Mega Drive, FM; FMS 7, FB 7, ALG 4, AMS 3; then the four blocks MUL, TL, AR, DR,
// SL, RR, AM, RS, DT, D2R, SSG-EG.
const Bytes BRIGHT{
    11, 2,    1,  7,  7,  4,  3,              //
    1,  0x20, 31, 5,  2,  15, 1, 2, 0, 3,  9, // block 1: slot +0, SSG-EG 9 ignored
    2,  127,  20, 10, 15, 7,  0, 0, 3, 0,  0, // block 2: slot +4
    15, 0,    1,  31, 0,  1,  0, 3, 6, 31, 0, // block 3: slot +8
    0,  64,   16, 0,  8,  8,  1, 1, 1, 16, 0, // block 4: slot +12
};

// Channel argument 2: every channel register + 2. Worked out per byte that completes a value:
// B0 = 7*8+4; B4 = C0+3*16+7; 40 = TL; 80 = SL*16+RR; 60 = AM*80+DR; 50 = RS*64+AR;
// 30 = DT'*16+MUL with DT' = 7 6 5 0 1 2 3 for 0..6; 70 = D2R.
const Writes BRIGHT_WRITES{
    {0x22, 0},    {0x27, 0},    {0xB2, 0x3C}, {0xB6, 0xF7},                             //
    {0x42, 0x20}, {0x82, 0x2F}, {0x62, 0x85}, {0x52, 0x9F}, {0x32, 0x71}, {0x72, 0x03}, //
    {0x46, 0x7F}, {0x86, 0xF7}, {0x66, 0x0A}, {0x56, 0x14}, {0x36, 0x02}, {0x76, 0x00}, //
    {0x4A, 0x00}, {0x8A, 0x01}, {0x6A, 0x1F}, {0x5A, 0xC1}, {0x3A, 0x3F}, {0x7A, 0x1F}, //
    {0x4E, 0x40}, {0x8E, 0x88}, {0x6E, 0x80}, {0x5E, 0x50}, {0x3E, 0x60}, {0x7E, 0x10}, //
};

// The patch: type, LFO, channel-3 mode, B0, B4, per slot 30 40 50 60 70 80, the channel-3
// frequencies 8191 four times, key mask 15, last byte.
const sound::FmPatchBytes BRIGHT_PATCH{
    0,    0,    0,    0x3C, 0xF7,       //
    0x71, 0x20, 0x9F, 0x85, 0x03, 0x2F, //
    0x02, 0x7F, 0x14, 0x0A, 0x00, 0xF7, //
    0x3F, 0x00, 0xC1, 0x1F, 0x1F, 0x01, //
    0x60, 0x40, 0x50, 0x80, 0x10, 0x88, //
    31,   255,  31,   255,  31,   255,  31, 255, 15, 0,
};

TEST(DmpFile, ReadsRegistersInFileOrder)
{
    const sound::DmpRead read = sound::read_dmp_instrument(BRIGHT, 2);
    EXPECT_EQ(read.refusal, "");
    EXPECT_EQ(read.writes, BRIGHT_WRITES);
    EXPECT_EQ(read.patch, BRIGHT_PATCH);
    Bytes longer = BRIGHT;
    longer.insert(longer.end(), {0x55, 0x66, 0x77}); // bytes after the 51st change nothing
    EXPECT_EQ(sound::read_dmp_instrument(longer, 2).writes, BRIGHT_WRITES);
}

TEST(DmpFile, ChannelPicksTheRegisterOffset)
{
    const Bytes header{11, 2, 1, 0, 7, 4, 3}; // ends after AMS
    const struct {
        int channel;
        int b0;
    } cases[] = {{0, 0xB0},  {1, 0xB1}, {2, 0xB2},  {3, 0x1B0}, {4, 0x1B1},
                 {5, 0x1B2}, {6, 0xB0}, {-1, 0xB0}, {255, 0xB0}};
    for (const auto& c : cases) {
        const sound::DmpRead read = sound::read_dmp_instrument(header, c.channel);
        ASSERT_EQ(read.writes.size(), 4u) << c.channel;
        EXPECT_EQ(read.writes[2], std::make_pair(c.b0, 0x3C)) << c.channel;
        EXPECT_EQ(read.writes[3], std::make_pair(c.b0 + 4, 0xF0)) << c.channel;
        // The LFO and channel-3 mode are chip-wide registers, never offset.
        EXPECT_EQ(read.writes[0], std::make_pair(0x22, 0)) << c.channel;
        EXPECT_EQ(read.writes[1], std::make_pair(0x27, 0)) << c.channel;
    }
}

TEST(DmpFile, ValuesAreCutToTheirRegisterFields)
{
    // FMS 9, FB 12, ALG 10, AMS 6; one block of bytes too wide for their fields: MUL 0x13,
    // TL 0xFF, AR 40, DR 0x25, SL 0x1A, RR 0x12, AM 2, RS 5, DT 9 (no file form), D2R 0x3F. The
    // file ends after that block. Channel 4: port 1, offset 0x101.
    const Bytes wide{11, 2, 1, 9, 12, 10, 6, 0x13, 0xFF, 40, 0x25, 0x1A, 0x12, 2, 5, 9, 0x3F, 0};
    const sound::DmpRead read = sound::read_dmp_instrument(wide, 4);
    // FMS 1, FB 4, ALG 2, AMS 2; MUL 3, TL 7F, AR 8, DR 5, SL A, RR 2, AM 0, RS 1, DT 1, D2R 1F.
    const Writes expected{{0x22, 0},     {0x27, 0},     {0x1B1, 0x22}, {0x1B5, 0xE1},
                          {0x141, 0x7F}, {0x181, 0xA2}, {0x161, 0x05}, {0x151, 0x48},
                          {0x131, 0x13}, {0x171, 0x1F}};
    EXPECT_EQ(read.writes, expected);
    // The blocks the file lacks stay 0.
    for (int byte = 11; byte < 29; ++byte)
        EXPECT_EQ(read.patch[std::size_t(byte)], 0) << byte;
    EXPECT_EQ(read.patch[37], 15);
}

TEST(DmpFile, RefusesOtherSystemsAndModes)
{
    const struct {
        Bytes file;
        const char* message;
    } cases[] = {
        {{}, sound::DMP_NOT_GENESIS},
        {{11}, sound::DMP_NOT_GENESIS},
        {{11, 1, 1, 7, 7, 4, 3}, sound::DMP_NOT_GENESIS}, // another system
        {{11, 2}, sound::DMP_NOT_FM},
        {{11, 2, 0, 7, 7, 4, 3}, sound::DMP_NOT_FM}, // a PSG instrument
        {{11, 2, 2, 7, 7, 4, 3}, sound::DMP_NOT_FM},
    };
    for (const auto& c : cases) {
        const sound::DmpRead read = sound::read_dmp_instrument(c.file, 2);
        EXPECT_EQ(read.refusal, c.message) << c.file.size();
        EXPECT_TRUE(read.writes.empty());
    }
}

TEST(DmpFile, DetuneForms)
{
    const int to_register[][2] = {{0, 7}, {1, 6}, {2, 5}, {3, 0},    {4, 1},
                                  {5, 2}, {6, 3}, {7, 7}, {200, 200}};
    for (const auto& c : to_register)
        EXPECT_EQ(sound::dmp_detune_to_register(c[0]), c[1]) << c[0];
    // Register 4 is -0: the file's 0 step, 3.
    const int to_file[][2] = {{7, 0}, {6, 1}, {5, 2}, {0, 3}, {4, 3}, {1, 4}, {2, 5}, {3, 6}};
    for (const auto& c : to_file)
        EXPECT_EQ(sound::dmp_detune_to_file(c[0]), c[1]) << c[0];
}

TEST(DmpFile, WriterMakesTheFileOfAPatch)
{
    // BRIGHT with its SSG-EG bytes 0, which a patch does not hold.
    Bytes expected = BRIGHT;
    expected[17] = 0;
    EXPECT_EQ(sound::dmp_file_bytes(BRIGHT_PATCH), expected);

    // Pan bits, LFO, channel-3 mode and the key mask have no place in the file; detune -0
    // (register 4) is written as the file's 0.
    sound::FmPatchBytes patch = BRIGHT_PATCH;
    patch[1] = 0x0F;
    patch[2] = 0x40;
    patch[4] = 0x37; // no output side, AMS 3, FMS 7
    patch[5] = 0x41; // DT 4, MUL 1
    patch[37] = 3;
    expected[15] = 3;
    EXPECT_EQ(sound::dmp_file_bytes(patch), expected);
}

} // namespace
