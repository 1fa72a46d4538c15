// VGM files read as the Sounds page reads them: where the commands start in each header
// version, what each command yields (reserved ones skipped with their operands), DAC writes
// gathered into blocks that never leave their data block, damaged headers and streams, and the
// gzip inflate of VGZ files with its limits.
#include "sound/vgm_file.h"
#include "support/vgm_bytes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using sound::VgmEvent;
using sound::VgmEventKind;
using Bytes = std::vector<std::uint8_t>;
using testenv::put32;
using testenv::vgm_header;

Bytes with(Bytes file, std::initializer_list<int> commands)
{
    for (int c : commands)
        file.push_back(std::uint8_t(c));
    return file;
}

sound::VgmParse parse(const Bytes& file)
{
    return sound::parse_vgm(file, nullptr, {});
}

// The events before the six key-offs the parse always ends with.
std::vector<VgmEvent> body(const sound::VgmParse& song)
{
    EXPECT_GE(song.events.size(), 6u);
    return {song.events.begin(), song.events.end() - 6};
}

struct Expected {
    VgmEventKind kind;
    int reg;
    int value;
};

void expect_events(const std::vector<VgmEvent>& events, std::initializer_list<Expected> expected,
                   const std::string& label)
{
    ASSERT_EQ(events.size(), expected.size()) << label;
    std::size_t i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(events[i].kind, e.kind) << label << " event " << i;
        EXPECT_EQ(events[i].reg, e.reg) << label << " event " << i;
        EXPECT_EQ(events[i].value, e.value) << label << " event " << i;
        ++i;
    }
}

TEST(VgmHeader, CommandsStartWhereEachVersionPutsThem)
{
    struct Case {
        std::uint32_t version;
        std::uint32_t data_offset;  // 0x34
        std::uint32_t extra_offset; // 0xBC
        std::uint32_t extra_size;   // 0xC0
        std::size_t start;
    };
    const Case cases[] = {
        {0x101, 0, 0, 0, 0x40},        {0x150, 0x0C, 0, 0, 0x40}, {0x160, 0x1C, 0, 0, 0x50},
        {0x161, 0x8C, 0, 0, 0xC0},     {0x170, 0, 0, 0, 0xC0},    {0x171, 0xCC, 0, 0, 0x100},
        {0x171, 0xCC, 4, 0x0C, 0x100}, {0x161, 0, 4, 0x20, 0xE0}, {0x171, 0, 8, 0x0C, 0x100},
        {0x150, 0, 4, 0x20, 0x40},
    };
    for (const Case& c : cases) {
        Bytes file = vgm_header(c.version, 0x120);
        put32(file, 0x34, c.data_offset);
        put32(file, 0xBC, c.extra_offset);
        put32(file, 0xC0, c.extra_size);
        file[c.start] = 0x50;
        file[c.start + 1] = 0x9F;
        file[c.start + 2] = 0x66;
        const std::string label = "version " + std::to_string(c.version);
        EXPECT_EQ(sound::vgm_data_start(file), c.start) << label;
        expect_events(body(parse(file)), {{VgmEventKind::PSG, 0, 0x9F}}, label);
    }
    EXPECT_EQ(sound::vgm_version_number(0x171), 171);
    EXPECT_EQ(sound::vgm_version_number(0x101), 101);
}

// From version 1.50 on the data offset at 0x34 says where the commands start, also where the
// version's own header would be longer: none of the patch set-up at the start is skipped.
TEST(VgmHeader, TheDataOffsetGivesTheStartFromVersionOneFifty)
{
    struct Case {
        std::uint32_t version;
        std::uint32_t data_offset;
        std::size_t start;
    };
    const Case cases[] = {
        {0x151, 0x4C, 0x80}, {0x171, 0x4C, 0x80}, {0x151, 0x80, 0xB4}, {0x170, 0x0C, 0x40}};
    for (const Case& c : cases) {
        // "Vgm ", end-of-file offset, version, PSG and YM2612 clocks, data offset; then the
        // commands: two YM2612 writes of the patch, a PSG write, a 1/60 s wait and the end.
        Bytes file(c.start, 0);
        const Bytes ident = {'V', 'g', 'm', ' '};
        std::copy(ident.begin(), ident.end(), file.begin());
        const Bytes commands = {0x52, 0x30, 0x71, 0x52, 0xB0, 0x32, 0x50, 0x9F, 0x62, 0x66};
        file.insert(file.end(), commands.begin(), commands.end());
        put32(file, 0x04, std::uint32_t(file.size() - 4));
        put32(file, 0x08, c.version);
        put32(file, 0x0C, 3579545);
        put32(file, 0x2C, 7670453);
        put32(file, 0x34, c.data_offset);
        const std::string label =
            "version " + std::to_string(c.version) + " offset " + std::to_string(c.data_offset);
        EXPECT_EQ(sound::vgm_data_start(file), c.start) << label;
        expect_events(body(parse(file)),
                      {{VgmEventKind::FM_PORT0, 0x30, 0x71},
                       {VgmEventKind::FM_PORT0, 0xB0, 0x32},
                       {VgmEventKind::PSG, 0, 0x9F},
                       {VgmEventKind::WAIT, 0, 735}},
                      label);
    }
}

TEST(VgmHeader, OffsetsPastTheFileYieldNoCommands)
{
    Bytes file = vgm_header(0x160, 0x40);
    put32(file, 0x34, 0xFFFFFFF0); // the data offset runs far past the end
    EXPECT_EQ(sound::vgm_data_start(file), file.size());
    EXPECT_EQ(body(parse(file)).size(), 0u);

    Bytes tiny = {'V', 'g', 'm'}; // no room for any header field
    EXPECT_EQ(body(parse(tiny)).size(), 0u);
}

TEST(VgmHeader, SecondPsgClockAndVolumeComeFromTheExtraHeader)
{
    Bytes file = vgm_header(0x171, 0x120);
    put32(file, 0x0C, 3579545 | 0x40000000);
    put32(file, 0xBC, 4);
    put32(file, 0xC0, 0x0C);
    put32(file, 0xC4, 0x10); // clock list at 0xD4
    put32(file, 0xC8, 0x20); // volume list at 0xE8
    const Bytes clocks = {2, 0x02, 0x11, 0x22, 0x33, 0x44, 0x00, 0x40, 0x42, 0x0F, 0x00};
    std::copy(clocks.begin(), clocks.end(), file.begin() + 0xD4);
    // A YM2612 volume entry (id 2) first, then the PSG's (id 0x80: low bits 0) in 1/256 units
    // for the second chip only.
    const Bytes volumes = {2, 0x02, 0x00, 0x00, 0x01, 0x80, 0x01, 0x00, 0x82};
    std::copy(volumes.begin(), volumes.end(), file.begin() + 0xE8);
    file[0x10C] = 0x66;
    const sound::VgmParse song = parse(file);
    EXPECT_EQ(song.psg.clock[0], 3579545u | 0x40000000u);
    EXPECT_EQ(song.psg.clock[1], 0x000F4240u + 0x40000000u);
    EXPECT_EQ(song.psg.gain[0], -1);
    EXPECT_EQ(song.psg.gain[1], 0x200 / 256);

    // Lists that lie past the end of the file are not read.
    Bytes cut = vgm_header(0x171, 0x110);
    put32(cut, 0x0C, 3579545 | 0x40000000);
    put32(cut, 0xBC, 4);
    put32(cut, 0xC4, 0x7FFFFFF0);
    put32(cut, 0xC8, 0x7FFFFFF0);
    const sound::VgmParse damaged = parse(cut);
    EXPECT_EQ(damaged.psg.clock[1], 0u);
    EXPECT_EQ(damaged.psg.gain[0], -1);
}

TEST(VgmCommands, EachCommandYieldsItsEvents)
{
    struct Case {
        std::initializer_list<int> bytes;
        std::initializer_list<Expected> events;
    };
    using K = VgmEventKind;
    const Case cases[] = {
        {{0x52, 0x28, 0xF0}, {{K::FM_PORT0, 0x28, 0xF0}}},
        {{0x52, 0x2A, 0x80}, {}}, // DAC data on port 0 is not a register write to replay
        {{0x53, 0x2A, 0x80}, {{K::FM_PORT1, 0x2A, 0x80}}},
        {{0x53, 0xB6, 0xC0}, {{K::FM_PORT1, 0xB6, 0xC0}}},
        {{0x50, 0x9F}, {{K::PSG, 0, 0x9F}}},
        {{0x30, 0xBF}, {{K::PSG2, 0, 0xBF}}},
        {{0x4F, 0x33}, {{K::GG_STEREO, 0, 0x33}}},
        {{0x3F, 0x44}, {{K::GG_STEREO2, 0, 0x44}}},
        {{0x61, 0x34, 0x12}, {{K::WAIT, 0, 0x1234}}},
        {{0x62}, {{K::WAIT, 0, 735}}},
        {{0x63}, {{K::WAIT, 0, 882}}},
        {{0x70}, {{K::WAIT, 0, 1}}},
        {{0x7F}, {{K::WAIT, 0, 16}}},
        {{0x80}, {}}, // a DAC write with no data block and no wait
        {{0x85}, {{K::WAIT, 0, 5}}},
    };
    for (const Case& c : cases) {
        Bytes file = with(vgm_header(0x150), c.bytes);
        file.push_back(0x66);
        expect_events(body(parse(file)), c.events, "command " + std::to_string(*c.bytes.begin()));
    }
}

TEST(VgmCommands, ReservedCommandsSkipTheirOperands)
{
    // Operands of 0x62 would each be a wait if they were read as commands.
    struct Case {
        int command;
        int operands;
    };
    const Case cases[] = {
        {0x31, 1}, {0x3E, 1}, {0x40, 2}, {0x4E, 2},  {0x51, 2}, {0x54, 2}, {0x5F, 2},
        {0xA0, 2}, {0xBF, 2}, {0xC0, 3}, {0xDF, 3},  {0xE1, 4}, {0xFF, 4}, {0x90, 4},
        {0x91, 4}, {0x95, 4}, {0x92, 5}, {0x93, 10}, {0x94, 1}, {0x64, 3}, {0x68, 11},
        {0x00, 0}, {0x2F, 0}, {0x65, 0}, {0x69, 0},  {0x96, 0}, {0x9F, 0},
    };
    for (const Case& c : cases) {
        Bytes file = vgm_header(0x171, 0x100);
        file.push_back(std::uint8_t(c.command));
        file.insert(file.end(), std::size_t(c.operands), 0x62);
        file.push_back(0x63);
        file.push_back(0x66);
        expect_events(body(parse(file)), {{VgmEventKind::WAIT, 0, 882}},
                      "command " + std::to_string(c.command));
    }
}

TEST(VgmCommands, AFileWithoutItsEndIsReadToTheLastWholeCommand)
{
    using K = VgmEventKind;
    // No end command, and the last write has lost its value byte.
    const sound::VgmParse song = parse(with(vgm_header(0x150), {0x50, 0x9F, 0x62, 0x52, 0x28}));
    ASSERT_EQ(song.events.size(), 2u + 6u);
    expect_events({song.events.begin(), song.events.begin() + 2},
                  {{K::PSG, 0, 0x9F}, {K::WAIT, 0, 735}}, "cut file");
    const int key_offs[] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        const VgmEvent& e = song.events[2 + std::size_t(i)];
        EXPECT_EQ(e.kind, K::FM_PORT0);
        EXPECT_EQ(e.reg, 0x28);
        EXPECT_EQ(e.value, key_offs[i]);
    }
    // Commands after the end command are not read.
    EXPECT_EQ(body(parse(with(vgm_header(0x150), {0x66, 0x50, 0x9F}))).size(), 0u);
}

// A data block of `size` bytes 0, 1, 2... at the start of the commands; its data starts 7 bytes
// after the command.
Bytes with_data_block(Bytes file, std::uint32_t size)
{
    file.insert(file.end(), {0x67, 0x66, 0x00});
    put32(file, file.size(), size);
    for (std::uint32_t i = 0; i < size; ++i)
        file.push_back(std::uint8_t(i));
    return file;
}

TEST(VgmDac, ShortWaitsLengthenTheBlockUntilItCloses)
{
    using K = VgmEventKind;
    const Bytes file =
        with(with_data_block(vgm_header(0x150), 16), {0x81, 0x70, 0x70, 0x70, 0x81, 0x66});
    const sound::VgmParse song = parse(file);
    expect_events(body(song),
                  {{K::DAC_BLOCK, 0, 0},
                   {K::WAIT, 0, 1},
                   {K::WAIT, 0, 1},
                   {K::WAIT, 0, 1},
                   {K::WAIT, 0, 1},
                   {K::DAC_BLOCK, 0, 1},
                   {K::WAIT, 0, 1}},
                  "dac");
    ASSERT_EQ(song.dac_blocks.size(), 2u);
    const std::uint32_t data = 0x40 + 7;
    EXPECT_EQ(song.dac_blocks[0].offset, data);
    EXPECT_EQ(song.dac_blocks[0].count, 1u);
    EXPECT_EQ(song.dac_blocks[0].duration, 4u);
    EXPECT_EQ(song.dac_blocks[1].offset, data + 1);
    EXPECT_EQ(song.dac_blocks[1].count, 1u);
    EXPECT_EQ(song.dac_blocks[1].duration, 1u);
}

TEST(VgmDac, WritesInARowMakeOneBlockAndLongWaitsCloseIt)
{
    const Bytes file = with(with_data_block(vgm_header(0x150), 16),
                            {0x82, 0x82, 0x80, 0x62, 0x82, 0x61, 0x10, 0x00, 0x81, 0x66});
    const sound::VgmParse song = parse(file);
    ASSERT_EQ(song.dac_blocks.size(), 2u);
    // 0x62 and 0x63 leave the block open; 0x61 closes it.
    EXPECT_EQ(song.dac_blocks[0].count, 4u);
    EXPECT_EQ(song.dac_blocks[0].duration, 6u);
    EXPECT_EQ(song.dac_blocks[1].offset, 0x40u + 7 + 4);
    EXPECT_EQ(song.dac_blocks[1].count, 1u);
    // The waits of writes inside one block are one wait to the player.
    using K = VgmEventKind;
    expect_events(body(song),
                  {{K::DAC_BLOCK, 0, 0},
                   {K::WAIT, 0, 4},
                   {K::WAIT, 0, 735},
                   {K::WAIT, 0, 2},
                   {K::WAIT, 0, 16},
                   {K::DAC_BLOCK, 0, 1},
                   {K::WAIT, 0, 1}},
                  "dac waits");
}

TEST(VgmDac, SeeksOpenBlocksInsideTheLastDataBlock)
{
    const std::uint32_t data = 0x40 + 7;
    // A long wait, a seek to 16, two writes: the second opens a further block, a byte on.
    Bytes file = with(with_data_block(vgm_header(0x150), 32),
                      {0x61, 0x10, 0x00, 0xE0, 16, 0, 0, 0, 0x80, 0x80, 0x66});
    sound::VgmParse song = parse(file);
    ASSERT_EQ(song.dac_blocks.size(), 2u);
    EXPECT_EQ(song.dac_blocks[0].offset, data + 16);
    EXPECT_EQ(song.dac_blocks[1].offset, data + 17);

    // Seeks past the data block, and writes that would run past it, find no data.
    file = with(with_data_block(vgm_header(0x150), 4), {0xE0, 2, 0, 0, 0, 0x80, 0x80, 0x80, 0x80,
                                                        0xE0, 0xFF, 0xFF, 0xFF, 0x7F, 0x80, 0x66});
    song = parse(file);
    ASSERT_EQ(song.dac_blocks.size(), 1u);
    EXPECT_EQ(song.dac_blocks[0].offset, data + 2);
    EXPECT_EQ(song.dac_blocks[0].count, 2u);

    // A data block whose size runs past the end of the file holds only the bytes there are.
    file = vgm_header(0x150);
    file.insert(file.end(), {0x80, 0xE0, 0, 0, 0, 0, 0x67, 0x66, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 9});
    song = parse(file);
    EXPECT_TRUE(song.dac_blocks.empty()); // the writes came before any data
    for (const sound::VgmDacBlock& block : song.dac_blocks)
        EXPECT_LE(block.offset + block.count, file.size());
}

TEST(VgmDac, WritesAfterALaterDataBlockStartFromItBeforeAnySeek)
{
    Bytes file = with_data_block(vgm_header(0x150), 8);
    file = with(with_data_block(with(file, {0x62}), 8), {0x80, 0x66});
    const sound::VgmParse song = parse(file);
    ASSERT_EQ(song.dac_blocks.size(), 1u);
    EXPECT_EQ(song.dac_blocks[0].offset, 0x40u + 7 + 8 + 1 + 7);
}

TEST(VgmParse, AStopRequestEndsTheParseWithoutKeyOffs)
{
    const Bytes file = with(vgm_header(0x150), {0x50, 0x9F, 0x62, 0x62, 0x66});
    std::atomic<std::uint8_t> stop{1};
    const sound::VgmParse song = sound::parse_vgm(file, &stop, {});
    EXPECT_TRUE(song.stopped);
    EXPECT_EQ(song.events.size(), 1u); // the command read when the stop was seen
}

TEST(VgmParse, ProgressFollowsTheCursorToTheFileSize)
{
    Bytes file = vgm_header(0x150);
    file.insert(file.end(), 2500, 0x62);
    file.push_back(0x66);
    std::vector<std::size_t> seen;
    sound::parse_vgm(file, nullptr, [&](std::size_t offset) { seen.push_back(offset); });
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), file.size());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LE(seen.size(), file.size() / 1000 + 3);
}

TEST(VgzInflate, WholeStreamsInflateAndDamagedOnesAreRefused)
{
    Bytes song = with(vgm_header(0x150), {0x50, 0x9F});
    song.insert(song.end(), 700000, 0x62); // more than one growth step of the output
    song.push_back(0x66);
    const Bytes packed = testenv::gzip_bytes(song);

    const auto inflated = sound::read_vgm_bytes(packed);
    ASSERT_TRUE(inflated.has_value());
    EXPECT_EQ(*inflated, song);

    // Cut inside the stream: an error, not the part that inflated.
    const Bytes cut(packed.begin(), packed.begin() + std::ptrdiff_t(packed.size() / 2));
    EXPECT_FALSE(sound::inflate_buffer(cut).has_value());
    // The trailer's 8 bytes missing: the stream itself never ends.
    const Bytes no_trailer(packed.begin(), packed.end() - 8);
    EXPECT_FALSE(sound::inflate_buffer(no_trailer).has_value());
    // Damage in the middle.
    Bytes damaged = packed;
    for (std::size_t i = 20; i < 60 && i < damaged.size(); ++i)
        damaged[i] ^= 0x5A;
    EXPECT_FALSE(sound::inflate_buffer(damaged).has_value());
    // More than the limit: refused, whatever the trailer says.
    EXPECT_FALSE(sound::inflate_buffer(packed, 100000).has_value());
    EXPECT_TRUE(sound::inflate_buffer(packed, song.size()).has_value());
}

TEST(VgzInflate, TheFirstBytesDecideHowAFileIsRead)
{
    const Bytes plain = with(vgm_header(0x150), {0x66});
    EXPECT_EQ(sound::read_vgm_bytes(plain), plain);
    // Not "Vgm" and a trailer size of 0: not read at all.
    Bytes zero_size = testenv::gzip_bytes(plain);
    put32(zero_size, zero_size.size() - 4, 0);
    EXPECT_FALSE(sound::read_vgm_bytes(zero_size).has_value());
    EXPECT_FALSE(sound::read_vgm_bytes(Bytes{'R', 'I', 'F', 'F', 1, 2, 3, 4}).has_value());
    EXPECT_FALSE(sound::read_vgm_bytes(Bytes{}).has_value());
}

} // namespace
