// The de-duplicating tile-set save, its files, and the text files of the metatile page.
#include "objgfx/tileset_save.h"

#include "objgfx/blocks.h"
#include "objgfx/metatiles.h"
#include "objgfx_fixture.h"
#include "support/problem_lines.h"
#include "support/temp_tree.h"

#include <fstream>
#include <sstream>

namespace objgfx {
namespace {

using test::TreeCwd;
using Tile = std::array<std::uint8_t, 32>;

Tile tile_with(std::initializer_list<std::pair<int, std::uint8_t>> bytes)
{
    Tile t{};
    for (const auto& [at, value] : bytes)
        t[std::size_t(at)] = value;
    return t;
}

// One lit pixel in each corner of a tile, worked out from the layout (row r is bytes 4r..4r+3,
// the high nibble the left pixel): the picture and its three mirrors.
const Tile TOP_LEFT = tile_with({{0, 0x10}});
const Tile TOP_RIGHT = tile_with({{3, 0x01}});     // mirrored left to right
const Tile BOTTOM_LEFT = tile_with({{28, 0x10}});  // upside down
const Tile BOTTOM_RIGHT = tile_with({{31, 0x01}}); // both ways
const Tile FLAT = tile_with({});                   // symmetric every way
Tile striped()
{
    Tile t;
    t.fill(0x22);
    return t;
}

std::string file_bytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string bytes_of(const Tile& t)
{
    return std::string(t.begin(), t.end());
}

// Metatile 0: the corner tile and its mirrors, then the corner again with palette line 2 and
// priority, then a striped and a flat tile (each symmetric to itself). Metatile 1: the mirrors
// first, so they find tile 0 through the mirror tests, and flat cells.
std::vector<Metatile> mirrored_fixture()
{
    std::vector<Metatile> m(2);
    const Tile cells0[16] = {TOP_LEFT,  TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, striped(),
                             striped(), FLAT,      FLAT,        FLAT,         FLAT,     FLAT,
                             FLAT,      FLAT,      FLAT,        FLAT};
    for (int c = 0; c < 16; ++c) {
        m[0].pixels[c] = cells0[c];
        m[1].pixels[c] = c < 3 ? std::array{BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT}[c] : FLAT;
    }
    m[0].palette_line[4] = 2;
    m[0].priority[4] = 1;
    return m;
}

TEST(TileNumbering, MirroredDuplicatesShareOneTileWithTheirFlipBits)
{
    std::vector<Metatile> m = mirrored_fixture();
    EXPECT_EQ(number_metatile_tiles(m), 3);
    EXPECT_EQ(bytes_of(TOP_LEFT) + bytes_of(striped()) + bytes_of(FLAT), [&] {
        const auto b = numbered_tile_bytes(m);
        return std::string(b.begin(), b.end());
    }());
    // Words as the name table holds them: tile, bit 11 left-right, bit 12 upside down, bits
    // 13-14 palette line, bit 15 priority.
    const std::uint16_t expected[32] = {
        0x0000, 0x0800, 0x1000, 0x1800, 0xC000, 0x0001, 0x0001, 0x0002, 0x0002, 0x0002, 0x0002,
        0x0002, 0x0002, 0x0002, 0x0002, 0x0002, 0x1800, 0x1000, 0x0800, 0x0002, 0x0002, 0x0002,
        0x0002, 0x0002, 0x0002, 0x0002, 0x0002, 0x0002, 0x0002, 0x0002, 0x0002, 0x0002};
    const std::vector<std::uint8_t> words = metatile_word_bytes(m);
    ASSERT_EQ(words.size(), 64u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(words[2 * i] << 8 | words[2 * i + 1], expected[i]) << "cell " << i;
}

TEST(TileNumbering, EqualCellsEverywhereGiveOneTile)
{
    std::vector<Metatile> m(3);
    for (Metatile& record : m)
        for (auto& cell : record.pixels)
            cell = striped();
    EXPECT_EQ(number_metatile_tiles(m), 1);
    EXPECT_EQ(numbered_tile_bytes(m).size(), 32u);
    for (const std::uint8_t b : metatile_word_bytes(m))
        EXPECT_EQ(b, 0);
}

// A distinct tile per number: a marker no mirror keeps in place, and the number in two bytes.
Tile numbered_tile(int n)
{
    return tile_with({{4, 0x12}, {9, std::uint8_t(n & 0xFF)}, {10, std::uint8_t(n >> 8)}});
}

class TilesetFiles : public ::testing::Test {
protected:
    void fill(int metatiles)
    {
        State& s = state();
        s.metatile_count = std::uint16_t(metatiles);
        s.metatiles.assign(std::size_t(metatiles) + 1, Metatile{});
        for (int k = 0; k < metatiles * 16; ++k)
            s.metatiles[std::size_t(k / 16)].pixels[k % 16] = numbered_tile(k);
    }
    TreeCwd tree;
};

TEST_F(TilesetFiles, SavedPairLoadsBackAsTheSamePictures)
{
    tree.write("gfx/game.smd", std::string(32, '\0'));
    tree.write("gfx/metatiles.bin", std::string(64, '\0'));
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    allocate_metatile_tables();
    std::vector<Metatile> fixture = mirrored_fixture();
    for (std::size_t k = 0; k < 2; ++k)
        state().metatiles[k] = fixture[k];
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.tileset = true})));
    EXPECT_EQ(file_bytes("gfx/game.smd").size(), 96u);
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    rebuild_metatile_images();
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(state().metatiles[k].pixels, fixture[k].pixels) << "metatile " << k;
        EXPECT_EQ(state().metatiles[k].palette_line, fixture[k].palette_line);
        EXPECT_EQ(state().metatiles[k].priority, fixture[k].priority);
    }
}

TEST_F(TilesetFiles, TileNumbersNeverSpillIntoTheFlipBits)
{
    tree.write("gfx/game.smd", "old tiles");
    tree.write("gfx/metatiles.bin", "old words");
    // 2048 tiles still fit: the last word carries tile 2047 and no flip bit.
    fill(128);
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.tileset = true})));
    const std::string words = file_bytes("gfx/metatiles.bin");
    ASSERT_EQ(words.size(), 128u * 32);
    EXPECT_EQ(std::uint8_t(words[words.size() - 2]), 0x07);
    EXPECT_EQ(std::uint8_t(words[words.size() - 1]), 0xFF);
    EXPECT_EQ(file_bytes("gfx/game.smd").size(), 2048u * 32);
    // One more is refused and leaves both files as they were.
    tree.write("gfx/game.smd", "old tiles");
    tree.write("gfx/metatiles.bin", "old words");
    fill(129);
    const buildtree::Problems refused = write_metatile_files({.tileset = true});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("more than 2048 tiles"), std::string::npos) << refused[0].text;
    EXPECT_EQ(file_bytes("gfx/game.smd"), "old tiles");
    EXPECT_EQ(file_bytes("gfx/metatiles.bin"), "old words");
}

TEST_F(TilesetFiles, AFailedWriteLeavesBothFiles)
{
    tree.write("gfx/game.smd", "old tiles");
    tree.write("gfx/metatiles.bin", "old words");
    fill(2);
    // The user made the metatile file read-only: the tile set, staged first, is not renamed
    // either.
    std::filesystem::permissions("gfx/metatiles.bin", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    EXPECT_EQ(testenv::problem_lines(write_metatile_files({.tileset = true})),
              std::vector<std::string>{
                  "error | ошибка / cant save metatiles.bin file | не могу сохранить файл "
                  "metatiles.bin, nothing is saved | ничего не сохранено\n\nfile "
                  "gfx\\metatiles.bin is not written: it is read-only | файл gfx\\metatiles.bin "
                  "не записан: он только для чтения"});
    EXPECT_EQ(file_bytes("gfx/game.smd"), "old tiles");
    EXPECT_EQ(file_bytes("gfx/metatiles.bin"), "old words");
}

TEST(MetatileTextFiles, ValueRowsOfTenWithTheirRange)
{
    std::vector<std::uint8_t> types(12, 0);
    types[0] = 0xA;
    types[9] = 0xE;
    types[11] = 0xFF;
    const auto lines = block_type_lines(types);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "blk_type_table:");
    EXPECT_EQ(lines[5],
              "\t\tdc.b\t$A, \t$0, \t$0, \t$0, \t$0, \t$0, \t$0, \t$0, \t$0, \t$E\t; 000-009");
    EXPECT_EQ(lines[6], "\t\tdc.b\t$0, \t$FF");

    std::vector<std::uint8_t> colours(512, 3);
    colours[1] = RADAR_HOUSE_COLOUR;
    colours[511] = 12;
    const auto radar = radar_colour_lines(colours);
    ASSERT_EQ(radar.size(), 4u + 52u);
    EXPECT_EQ(radar[3], "; всего 512 блоков");
    EXPECT_EQ(radar[4].substr(0, 17), "\t\tdc.b\t$3, \t$FF, ");
    EXPECT_EQ(radar[54].substr(radar[54].size() - 9), "; 500-509");
    EXPECT_EQ(radar[55], "\t\tdc.b\t$3, \t$C");

    // Four-digit metatile numbers keep their first three digits.
    const auto long_list = block_type_lines(std::vector<std::uint8_t>(1010, 1));
    EXPECT_EQ(long_list.back().substr(long_list.back().size() - 9), "; 100-100");
}

// A radar or block type file as a user keeps it: LF line ends, a Cyrillic comment, lower-case
// and decimal values, a DC.B line, a table on its label's line and no last line end.
const std::string VALUES_FILE = "; \xF0\xE0\xE4\xE0\xF0\n" // "; радар"
                                "radar: dc.b $6, $0c, 255 ; 000-002\n"
                                "\t\tDC.B\t$ff,\t$3\n"
                                "\n"
                                "\t\tdc.b\t%11";

TEST(MetatileTextFiles, SavesChangeOnlyTheValuesThatChanged)
{
    for (const char* file : {"misc/radar_map_colors.asm", "misc/block_type.asm"}) {
        const bool radar = std::string(file) == "misc/radar_map_colors.asm";
        const auto save = [radar](const std::vector<std::uint8_t>& values) {
            const std::span<const std::uint8_t> written = values;
            return (radar ? write_metatile_files({.radar_colours = written})
                          : write_metatile_files({.block_types = written}))
                .empty();
        };
        TreeCwd tree;
        tree.write(file, VALUES_FILE);
        std::vector<std::uint8_t> values = {6, 12, 255, 255, 3, 3};
        ASSERT_TRUE(save(values)) << file;
        EXPECT_EQ(tree.read(file), VALUES_FILE) << file;

        // Each changed value in the notation of the one it replaces.
        values[1] = 5;
        values[2] = 254;
        values[4] = 0xA;
        values[5] = 2;
        ASSERT_TRUE(save(values)) << file;
        std::string expected = VALUES_FILE;
        expected.replace(expected.find("$0c"), 3, "$05");
        expected.replace(expected.find("255"), 3, "254");
        expected.replace(expected.find("$3\n"), 2, "$A");
        expected.replace(expected.find("%11"), 3, "%10");
        EXPECT_EQ(tree.read(file), expected) << file;

        // Metatiles the file has no value for get theirs after its last, laid out as its line.
        values.push_back(1);
        values.push_back(2);
        ASSERT_TRUE(save(values)) << file;
        EXPECT_EQ(tree.read(file), expected + "\n\t\tdc.b\t$1, $2") << file;
    }
}

// A value file that repeats a value with dcb gets every edited copy, however the first edit
// split the line.
TEST(MetatileTextFiles, EveryEditedCopyOfARepeatIsSaved)
{
    TreeCwd tree;
    tree.write("misc/block_type.asm", "\tdcb.b\t3,0\r\n");
    const std::vector<std::uint8_t> values = {1, 0, 2};
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.block_types = values})));
    EXPECT_EQ(tree.read("misc/block_type.asm"), "\tdc.b\t1\r\n\tdc.b\t0,2\r\n");
}

// The block types are written from their label on, as they are read: a Save keeps the data before
// it, a repeat's copy splits it, and a type inside a word is refused by the table's name, the file
// as it was.
TEST(MetatileTextFiles, BlockTypesAreWrittenFromTheirLabel)
{
    TreeCwd tree;
    const std::string file = "blk_old_types:\tdc.b\t$9,$9\r\n"
                             "blk_type_table:\r\n\tdc.b\t$0,$A\r\n\tdc.w\t$0A0B\r\n"
                             "\tdcb.b\t3,$E\r\n";
    tree.write("misc/block_type.asm", file);
    std::vector<std::uint8_t> values = {0, 0xA, 0xA, 0xB, 0xE, 0xE, 0xE};
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.block_types = values})));
    EXPECT_EQ(tree.read("misc/block_type.asm"), file);

    values[5] = 0xD;
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.block_types = values})));
    std::string expected = file;
    expected.replace(expected.find("\tdcb.b\t3,$E"), 11, "\tdc.b\t$E,$D,$E");
    EXPECT_EQ(tree.read("misc/block_type.asm"), expected);

    values[3] = 0xC;
    const std::vector<std::string> refusal =
        testenv::problem_lines(write_metatile_files({.block_types = values}));
    ASSERT_EQ(refusal.size(), 1U);
    EXPECT_NE(refusal[0].find("blk_type_table"), std::string::npos) << refusal[0];
    EXPECT_EQ(tree.read("misc/block_type.asm"), expected);
}

// blk_anims.asm as a user may keep it: a frame before the first label, a label without its colon
// sharing a line with its first frame, upper case and decimal numbers, LF line ends.
const std::string ANIMATIONS_FILE = "\tdc.w\t7, 7\n"
                                    "blkanim_00\tDC.W\t300, 8 ; \xE7\xE0\xE2\xEE\xE4\n" // "; завод"
                                    "\t\tdc.w\t$12c,\t$8\n"
                                    "\n"
                                    "idle:\n"
                                    "\t\tDC.W\t0, -1\n";

TEST(MetatileTextFiles, AnimationSaveChangesOnlyTheEditedWords)
{
    TreeCwd tree;
    tree.write("gfx/blk_anims.asm", ANIMATIONS_FILE);
    std::vector<AnimationRow> rows = {{"blkanim_00", 300, 8}, {"", 300, 8}, {"idle", 0, -1}};
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.animations = rows})));
    EXPECT_EQ(tree.read("gfx/blk_anims.asm"), ANIMATIONS_FILE);

    // Each changed word in the notation of the one it replaces.
    rows[0].metatile = 299;
    rows[1].metatile = 301;
    rows[1].time = 10;
    ASSERT_TRUE(testenv::no_problems(write_metatile_files({.animations = rows})));
    std::string expected = ANIMATIONS_FILE;
    expected.replace(expected.find("300"), 3, "299");
    expected.replace(expected.find("$12c"), 4, "$12d");
    expected.replace(expected.find("$8\n"), 2, "$A");
    EXPECT_EQ(tree.read("gfx/blk_anims.asm"), expected);
}

TEST(MetatileTextFiles, AnimationRowsAsLabelsAndWords)
{
    const std::vector<AnimationRow> rows = {
        {"blkanim_00", 300, 8}, {"", 0x12C, 0b1000}, {"idle", 0, -1}};
    const auto lines = block_animation_lines(rows);
    ASSERT_EQ(lines.size(), 4u + 5u);
    EXPECT_EQ(lines[0], "; buildings");
    EXPECT_EQ(lines[4], "blkanim_00:");
    EXPECT_EQ(lines[5], "\t\tdc.w\t$12C,\t$8");
    EXPECT_EQ(lines[6], "\t\tdc.w\t$12C,\t$8");
    EXPECT_EQ(lines[7], "idle:");
    EXPECT_EQ(lines[8], "\t\tdc.w\t$0,\t$FFFF");
}

} // namespace
} // namespace objgfx
