// The campaign region map's files: the parts file with its tile files, the palettes file and the
// campaign tables, read from hand-made fixtures, refused where they would leave the tree, and
// written back byte for byte.
#include "maps/region_files.h"
#include "objgfx/colours.h"
#include "objgfx/startup_config.h"
#include "platform/os/text_codec.h"
#include "platform/ui/picture.h"
#include "regions_fixture.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace maps {
namespace {

using test::RegionsTree;
using testenv::ansi_lines;
using testenv::expect_boxes;
using testenv::take_boxes;

// Five tiles: the first byte of tile t is the listed one, the last byte of tile 3 is $AB.
std::string five_tiles()
{
    std::string tiles(5 * 32, '\0');
    const unsigned char first[5] = {0x1F, 0x23, 0x45, 0x67, 0x89};
    for (int t = 0; t < 5; ++t) {
        tiles[static_cast<std::size_t>(t * 32)] = static_cast<char>(first[t]);
    }
    tiles[3 * 32 + 31] = static_cast<char>(0xAB);
    return tiles;
}

const std::vector<std::string> PARTS_FIXTURE = {
    "; X_pos, Y_pos, sprite_size (00-$0F from 1x1 to 4x4); 0,0 is end flag",
    "",
    "part_a:\tdc.w\t$10,\t$8,\t$5",
    "\t\tdc.w\t$FFF8,\t$0,\t$0",
    "\t\tdc.w\t$0,\t$0,\t$0",
    "",
    "part_b:\tdc.w\t$0,\t$0,\t$0",
    "",
};

std::uint8_t px(const RegionBlock& block, int column, int row)
{
    return block.pixels[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

TEST(RegionParts, BlocksTakeTheirTilesColumnByColumnAndChainTheirOffsets)
{
    RegionsTree tree;
    tree.write("gfx/region_earth/region_parts.asm", ansi_lines(PARTS_FIXTURE));
    tree.write("gfx/region_earth/part_a.smd", five_tiles());
    EXPECT_EQ(testenv::problem_lines(load_region_parts()),
              std::vector<std::string>{"error / cant read part_b.smd"});

    const RegionPart& a = state().regions.parts[1];
    EXPECT_EQ(a.label, "part_a");
    EXPECT_EQ(a.file_name, "part_a.smd");
    ASSERT_EQ(a.last_block(), 3);
    const RegionBlock& first = a.blocks[1];
    EXPECT_EQ(first.width(), 16);
    EXPECT_EQ(first.height(), 16);
    // Tile 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right; the high nibble is the left.
    EXPECT_EQ(px(first, 0, 0), 1);
    EXPECT_EQ(px(first, 1, 0), 15);
    EXPECT_EQ(px(first, 0, 8), 2);
    EXPECT_EQ(px(first, 1, 8), 3);
    EXPECT_EQ(px(first, 8, 0), 4);
    EXPECT_EQ(px(first, 9, 0), 5);
    EXPECT_EQ(px(first, 8, 8), 6);
    EXPECT_EQ(px(first, 14, 15), 0xA);
    EXPECT_EQ(px(first, 15, 15), 0xB);
    EXPECT_EQ(px(first, 16, 16), 0); // the spare column and row
    const RegionBlock& second = a.blocks[2];
    EXPECT_EQ(second.x, -8);
    EXPECT_EQ(second.width(), 8);
    EXPECT_EQ(px(second, 0, 0), 8);
    EXPECT_EQ(px(second, 1, 0), 9);
    EXPECT_EQ(region_block_position(a, 1).x, 16);
    EXPECT_EQ(region_block_position(a, 2).x, 8);
    EXPECT_EQ(region_block_position(a, 2).y, 8);
    EXPECT_TRUE(a.blocks[3].is_closing());

    // A part whose tile file is missing keeps its label and blocks.
    const RegionPart& b = state().regions.parts[2];
    EXPECT_EQ(b.label, "part_b");
    EXPECT_FALSE(b.has_tile_data);
    EXPECT_EQ(b.last_block(), 1);

    // Saved back: the same lines and the same tiles; the part without tiles gets an empty file.
    EXPECT_EQ(region_parts_lines(state().regions.parts), PARTS_FIXTURE);
    EXPECT_EQ(region_part_tile_bytes(a), five_tiles());
    tree.write("gfx/palettes/regions.asm", "");
    tree.write("gfx/region_earth/region_parts.asm", "");
    tree.write("gfx/region_earth/part_a.smd", "");
    EXPECT_TRUE(save_region_graphics().empty());
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), ansi_lines(PARTS_FIXTURE));
    EXPECT_EQ(tree.read("gfx/region_earth/part_a.smd"), five_tiles());
    EXPECT_EQ(tree.read("gfx/region_earth/part_b.smd"), "");
}

TEST(RegionParts, LabelsNameFilesOnlyAsBareNamesInTheRegionFolder)
{
    struct Case {
        const char* label;
        const char* path;
    };
    const Case cases[] = {
        {"region_01", "gfx\\region_earth\\region_01.smd"},
        {"_x9", "gfx\\region_earth\\_x9.smd"},
        {"..\\..\\secret", ""},
        {"sub\\name", ""},
        {"a b", ""},
        {"9lives", ""},
        {"", ""},
        {"name.smd", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(region_part_tree_path(c.label), c.path) << c.label;
    }

    // A label that climbs out of the region folder reads nothing there, and writes nothing.
    RegionsTree tree;
    tree.write("secret.smd", std::string(32, '\x11'));
    tree.write("gfx/region_earth/region_parts.asm",
               ansi_lines({"..\\..\\secret:\tdc.w\t$0,\t$0,\t$0"}));
    EXPECT_EQ(testenv::problem_lines(load_region_parts()),
              std::vector<std::string>{"error / cant read ..\\..\\secret.smd"});
    EXPECT_FALSE(state().regions.parts[1].has_tile_data);
    tree.write("gfx/palettes/regions.asm", "");
    tree.write("gfx/region_earth/region_parts.asm", "");
    EXPECT_EQ(save_region_graphics(),
              std::vector<std::string>{"gfx\\region_earth\\..\\..\\secret.smd"});
    EXPECT_EQ(tree.read("secret.smd"), std::string(32, '\x11'));
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), "");
}

TEST(RegionParts, DamagedDataStaysInsideTheTablesAndTheTiles)
{
    RegionsTree tree;
    std::vector<std::string> lines = {"\t\tdc.w\t$10,\t$10,\t$F", // before any label: no part
                                      "big:\tdc.w\t$0,\t$4,\t$F", "\t\tdc.w\t$1,\t$1,\t$1F",
                                      "\t\tdc.w\t$0,\t$0,\t$0"};
    for (int k = 2; k <= 25; ++k) {
        lines.push_back("p" + std::to_string(k) + ":\tdc.w\t$0,\t$0,\t$0");
    }
    tree.write("gfx/region_earth/region_parts.asm", ansi_lines(lines));
    // One tile for a block of sixteen.
    tree.write("gfx/region_earth/big.smd", std::string(32, '\x77'));
    EXPECT_EQ(load_region_parts().size(), 19u);

    const RegionPart& big = state().regions.parts[1];
    ASSERT_EQ(big.last_block(), 3);
    EXPECT_EQ(px(big.blocks[1], 7, 7), 7); // tile 0 is there
    EXPECT_EQ(px(big.blocks[1], 0, 8), 0); // tile 1 is not
    EXPECT_EQ(px(big.blocks[1], 31, 31), 0);
    EXPECT_EQ(big.blocks[2].size_code, 0x1F); // kept for writing back, but it has no picture
    EXPECT_EQ(big.blocks[2].width(), 0);
    EXPECT_EQ(state().regions.parts[20].label, "p20");
    EXPECT_EQ(region_parts_lines(state().regions.parts)[3], "\t\tdc.w\t$1,\t$1,\t$1F");
}

// The six rows of the sample's palettes file, one text per row.
const char* const PALETTE_ROWS[6] = {
    "0,$8CE,$6AC,$48A,$468,$246,$224,$002", "0,$66E,$44C,$22A,$028,$006,$004,$002",
    "0,$E86,$C64,$A42,$820,$600,$400,$200", "0,$6E6,$4C4,$2A2,$080,$060,$040,$020",
    "0,$E6C,$C4A,$A28,$806,$604,$402,$202", "0,$8EE,$6CE,$4AC,$28A,$068,$046,$024"};

// A row is the next eight values of the palette table however the lines split them; a Save with
// no edit leaves the file as it was and an edit changes only its operand.
TEST(RegionPalettes, ARowIsTheNextEightValuesInEveryFormTheAssemblerTakes)
{
    std::string sample_rest; // rows 2..5 as the sample has them
    std::string plain_rest;  // the same rows in another layout
    for (int row = 2; row < 6; ++row) {
        sample_rest += std::string(" dc.w     ") + PALETTE_ROWS[row] + "\r\n";
        plain_rest += std::string("\tdc.w\t") + PALETTE_ROWS[row] + "\n";
    }
    struct Case {
        const char* name;
        std::string bytes;  // UTF-8, Windows-1251 in the file
        std::string edited; // row 1, colour 2 made $0E0, in its operand's notation
    };
    const Case cases[] = {
        {"sample",
         "palette_region:\r\n dc.w     0,\t$8CE,\t$6AC,\t$48A,\t$468,\t$246,\t$224,\t$002\t; "
         "EARTH\r\n dc.w     0,\t$66E,\t$44C,\t$22A,\t$028,\t$006,\t$004,\t$002\t; HARK\r\n" +
             sample_rest,
         "palette_region:\r\n dc.w     0,\t$8CE,\t$6AC,\t$48A,\t$468,\t$246,\t$224,\t$002\t; "
         "EARTH\r\n dc.w     0,\t$66E,\t$0E0,\t$22A,\t$028,\t$006,\t$004,\t$002\t; HARK\r\n" +
             sample_rest},
        {"split, no colon, upper case, comments, LF, no last line end",
         "* region palettes\npalette_region\tDC.W 0,$8ce,$6ac,$48a\n\n\tDC.W $468 , $246,$224,"
         "$002 ; земля\n; hark\n\tdc.w\t0,$66e,$44c,$22a\n\tdc.w\t$028,$006,$004,$002\n" +
             plain_rest + "\teven",
         "* region palettes\npalette_region\tDC.W 0,$8ce,$6ac,$48a\n\n\tDC.W $468 , $246,$224,"
         "$002 ; земля\n; hark\n\tdc.w\t0,$66e,$0e0,$22a\n\tdc.w\t$028,$006,$004,$002\n" +
             plain_rest + "\teven"},
        // The game reads six rows from the label, whatever labels stand among them.
        {"a label among the rows",
         "palette_region:\r\n dc.w     0,\t$8CE,\t$6AC,\t$48A,\t$468,\t$246,\t$224,\t$002\t; "
         "EARTH\r\n dc.w     0,\t$66E,\t$44C,\t$22A,\t$028,\t$006,\t$004,\t$002\t; HARK\r\n"
         "palette_atreides:\r\n" +
             sample_rest,
         "palette_region:\r\n dc.w     0,\t$8CE,\t$6AC,\t$48A,\t$468,\t$246,\t$224,\t$002\t; "
         "EARTH\r\n dc.w     0,\t$66E,\t$0E0,\t$22A,\t$028,\t$006,\t$004,\t$002\t; HARK\r\n"
         "palette_atreides:\r\n" +
             sample_rest},
        {"two rows on the label's line, decimal and binary",
         "palette_region: dc.w 0,2254,1708,1162,1128,582,548,2,0,%11001101110,1100,554,40,6,4,2\n" +
             plain_rest,
         "palette_region: dc.w 0,2254,1708,1162,1128,582,548,2,0,%11001101110,224,554,40,6,4,2\n" +
             plain_rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionsTree tree;
        tree.write("gfx/palettes/regions.asm", os::utf8_to_ansi(c.bytes));
        tree.write("gfx/region_earth/region_parts.asm", "");
        EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
        RegionPalettes& rows = state().regions.palettes;
        EXPECT_EQ(rows[0].file_words[1], 0x8CE);
        EXPECT_EQ(rows[0].file_words[7], 0x002);
        EXPECT_EQ(rows[1].file_words[1], 0x66E);
        EXPECT_EQ(rows[1].file_words[2], 0x44C);
        EXPECT_EQ(rows[1].file_words[4], 0x028);
        EXPECT_EQ(rows[2].file_words[1], 0xE86);
        EXPECT_EQ(rows[5].file_words[7], 0x024);

        ASSERT_TRUE(save_region_graphics().empty());
        EXPECT_EQ(tree.read("gfx/palettes/regions.asm"), os::utf8_to_ansi(c.bytes));
        rows[1].colours[2] = objgfx::md_color_to_rgb(0x0E0);
        ASSERT_TRUE(save_region_graphics().empty());
        EXPECT_EQ(tree.read("gfx/palettes/regions.asm"), os::utf8_to_ansi(c.edited));
    }
}

// A part's blocks are the next three values of its table however they are split; a Save with no
// edit leaves the file as it was, a moved block changes only its operand, a removed block takes
// only its values away.
TEST(RegionParts, ABlockIsTheNextThreeValuesInEveryFormTheAssemblerTakes)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string moved;   // block 2 moved to x = -16
        std::string removed; // then block 2 removed
    };
    const Case cases[] = {
        {"sample",
         "part_a:\tdc.w\t$10,\t$8,\t$5\r\n\t\tdc.w\t$FFF8,\t$0,\t$0\r\n\t\tdc.w\t$0,\t$0,\t$0\r\n",
         "part_a:\tdc.w\t$10,\t$8,\t$5\r\n\t\tdc.w\t$FFF0,\t$0,\t$0\r\n\t\tdc.w\t$0,\t$0,\t$0\r\n",
         "part_a:\tdc.w\t$10,\t$8,\t$5\r\n\t\tdc.w\t$0000,\t$0,\t$0\r\n"},
        // Each changed value keeps its operand's notation.
        {"no colon, decimal, two blocks a line, no last line end",
         "; parts\npart_a\tDC.W 16,8,5, -8,0,0 ; first\n\tdc.w 0,0,0",
         "; parts\npart_a\tDC.W 16,8,5, -16,0,0 ; first\n\tdc.w 0,0,0",
         "; parts\npart_a\tDC.W 16,8,5, 0,0,0 ; first"},
        {"values split anyhow, lower case hex, comment and blank lines",
         "part_a:\n* blocks\n\tdc.w\t$10\n\tDc.W $8,$5,$fff8\n\n\tdc.w 0\n\tdc.w 0,0,0,0\n",
         "part_a:\n* blocks\n\tdc.w\t$10\n\tDc.W $8,$5,$fff0\n\n\tdc.w 0\n\tdc.w 0,0,0,0\n",
         "part_a:\n* blocks\n\tdc.w\t$10\n\tDc.W $8,$5,$0000\n\n\tdc.w 0\n\tdc.w 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionsTree tree;
        tree.write("gfx/palettes/regions.asm", "");
        tree.write("gfx/region_earth/region_parts.asm", c.bytes);
        tree.write("gfx/region_earth/part_a.smd", five_tiles());
        EXPECT_TRUE(testenv::no_problems(load_region_parts()));
        RegionPart& a = state().regions.parts[1];
        ASSERT_EQ(a.last_block(), 3);
        EXPECT_EQ(a.blocks[1].x, 16);
        EXPECT_EQ(a.blocks[1].size_code, 5);
        EXPECT_EQ(a.blocks[2].x, -8);
        EXPECT_TRUE(a.blocks[3].is_closing());
        EXPECT_EQ(px(a.blocks[2], 0, 0), 8);

        ASSERT_TRUE(save_region_graphics().empty());
        EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), c.bytes);
        a.blocks[2].x = -16;
        ASSERT_TRUE(save_region_graphics().empty());
        EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), c.moved);
        a.blocks.erase(a.blocks.begin() + 2);
        ASSERT_TRUE(save_region_graphics().empty());
        EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), c.removed);
    }
}

// Five rows before an included file: the sixth row has no room, so the Save is refused with the
// table's name and no file changes.
TEST(RegionPalettes, ATableCutShortBeforeOtherDataIsRefused)
{
    std::string bytes = "palette_region:\r\n";
    for (int row = 0; row < 5; ++row) {
        bytes += std::string(" dc.w     ") + PALETTE_ROWS[row] + "\r\n";
    }
    bytes += "\tincbin\tgfx\\palettes\\fremen.bin\r\n";
    RegionsTree tree;
    tree.write("gfx/palettes/regions.asm", bytes);
    tree.write("gfx/region_earth/region_parts.asm", "part_a:\tdc.w\t$0,\t$0,\t$0\r\n");
    tree.write("gfx/region_earth/part_a.smd", "");
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    EXPECT_TRUE(testenv::no_problems(load_region_parts()));
    state().regions.palettes[5].colours[1] = objgfx::md_color_to_rgb(0x0E0);
    std::string refusal;
    EXPECT_EQ(save_region_graphics(&refusal),
              std::vector<std::string>{"gfx\\palettes\\regions.asm"});
    EXPECT_NE(refusal.find("palette_region"), std::string::npos) << refusal;
    EXPECT_EQ(tree.read("gfx/palettes/regions.asm"), bytes);
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), "part_a:\tdc.w\t$0,\t$0,\t$0\r\n");
}

// A long holds two colours: the game reads the row's eight words whatever data lay them out.
TEST(RegionPalettes, ALongIsTwoColours)
{
    std::string bytes = "palette_region:\r\n dc.l $00000EEE,$0CCC0AAA,$08880666,$04440222\r\n";
    for (int row = 1; row < 6; ++row) {
        bytes += std::string(" dc.w     ") + PALETTE_ROWS[row] + "\r\n";
    }
    RegionsTree tree;
    tree.write("gfx/palettes/regions.asm", bytes);
    tree.write("gfx/region_earth/region_parts.asm", "");
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    const RegionPalettes& rows = state().regions.palettes;
    const std::uint16_t first_row[REGION_PALETTE_COLOURS] = {0,     0xEEE, 0xCCC, 0xAAA,
                                                             0x888, 0x666, 0x444, 0x222};
    for (std::size_t c = 0; c < REGION_PALETTE_COLOURS; ++c) {
        EXPECT_EQ(rows[0].file_words[c], first_row[c]) << c;
    }
    EXPECT_EQ(rows[1].file_words[1], 0x66E);
    ASSERT_TRUE(save_region_graphics().empty());
    EXPECT_EQ(tree.read("gfx/palettes/regions.asm"), bytes);

    // Without its label (it may stand in the file that includes this one) the rows are the file's
    // words from its first, the same way.
    tree.write("gfx/palettes/regions.asm", bytes.substr(bytes.find(" dc.l")));
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    for (std::size_t c = 0; c < REGION_PALETTE_COLOURS; ++c) {
        EXPECT_EQ(rows[0].file_words[c], first_row[c]) << c;
    }
    EXPECT_EQ(rows[1].file_words[1], 0x66E);
}

// A label among a part's blocks starts no part of its own: the game reads the part's blocks up to
// its closing block, and the next part is the next label after it.
TEST(RegionParts, ALabelAmongTheBlocksIsNoPart)
{
    const std::string bytes = "; parts\r\n"
                              "part_a:\tdc.w\t$10,\t$8,\t$5\r\n"
                              "part_a_end:\r\n"
                              "\t\tdc.w\t$FFF8,\t$0,\t$0\r\n"
                              "\t\tdc.w\t$0,\t$0,\t$0\r\n"
                              "\r\n"
                              "part_b:\tdc.w\t$0,\t$0,\t$0\r\n";
    RegionsTree tree;
    tree.write("gfx/palettes/regions.asm", "");
    tree.write("gfx/region_earth/region_parts.asm", bytes);
    tree.write("gfx/region_earth/part_a.smd", five_tiles());
    tree.write("gfx/region_earth/part_b.smd", "");
    EXPECT_TRUE(testenv::no_problems(load_region_parts()));
    auto& parts = state().regions.parts;
    EXPECT_EQ(parts[2].label, "part_b");
    EXPECT_EQ(parts[3].label, "");
    RegionPart& a = parts[1];
    ASSERT_EQ(a.last_block(), 3);
    EXPECT_EQ(a.blocks[2].x, -8);
    EXPECT_EQ(px(a.blocks[2], 0, 0), 8);

    ASSERT_TRUE(save_region_graphics().empty());
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), bytes);
    EXPECT_EQ(tree.read("gfx/region_earth/part_a.smd"), five_tiles());
    EXPECT_FALSE(std::filesystem::exists(tree / "gfx/region_earth/part_a_end.smd"));

    // A moved block changes its operand only; a block added before the closing one turns the
    // closing line into the block and puts a closing line right after it.
    a.blocks[2].x = -16;
    a.blocks.insert(a.blocks.begin() + 3, make_region_block(0, 0, 3));
    ASSERT_TRUE(save_region_graphics().empty());
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), "; parts\r\n"
                                                              "part_a:\tdc.w\t$10,\t$8,\t$5\r\n"
                                                              "part_a_end:\r\n"
                                                              "\t\tdc.w\t$FFF0,\t$0,\t$0\r\n"
                                                              "\t\tdc.w\t$0,\t$0,\t$3\r\n"
                                                              "\t\tdc.w\t$0,\t$0,\t$0\r\n"
                                                              "\r\n"
                                                              "part_b:\tdc.w\t$0,\t$0,\t$0\r\n");
}

// Levels with bit 0 set show as the console shows them and are written back as the file has
// them while the colour is not edited.
TEST(RegionPalettes, WordsTheUserLeftAloneAreWrittenBackAsRead)
{
    RegionsTree tree;
    tree.write("gfx/palettes/regions.asm",
               ansi_lines({"palette_region:", " dc.w 0, $FFF, $6AD, $1E0E, $EEE ; земля"}));
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    RegionPalettes& rows = state().regions.palettes;
    EXPECT_EQ(rows[0].colours[1], ui::rgb(255, 255, 255));
    rows[0].colours[4] = ui::rgb(0, 0, 255);
    EXPECT_EQ(region_palette_lines(rows)[1],
              " dc.w     0,\t$FFF,\t$6AD,\t$1E0E,\t$E00,\t$000,\t$000,\t$000\t; земля");
}

TEST(RegionFiles, MissingFilesAreReportedAndChangeNothing)
{
    RegionsTree tree;
    state().regions.palettes[2].text = "kept";
    EXPECT_EQ(testenv::problem_lines(load_region_palettes()),
              std::vector<std::string>{"error / regions.asm"});
    EXPECT_EQ(testenv::problem_lines(load_region_parts()),
              std::vector<std::string>{"error / region_parts.asm"});
    EXPECT_EQ(testenv::problem_lines(objgfx::load_region_colors()),
              std::vector<std::string>{"! / region_colors.asm"});
    EXPECT_EQ(state().regions.palettes[2].text, "kept");
    EXPECT_EQ(state().regions.parts[1].label, "");
}

TEST(RegionFiles, CampaignTablesAreWrittenInTheTabsLayout)
{
    RegionsTree tree;
    objgfx::State& s = objgfx::state();
    s.region_palette_choice[10].slot_palettes = {0, 2, 3, 5}; // Atreides, mission 1
    s.campaign_regions[0].missions[1] = {{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, -32, -50, 0x120, 3};
    s.campaign_regions[4].missions[10].region_slots = {3, 3, 3, 3, 3, 3, 3, 3, 3, 2};
    const std::vector<std::string> lines = region_colors_lines();
    EXPECT_EQ(lines[3], "palettes_to_use:");
    EXPECT_EQ(lines[4], ";SPalettes_to_use:H");
    EXPECT_EQ(lines[14], ";EPalettes_to_use:H");
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[16], ";SPalettes_to_use:A");
    EXPECT_EQ(lines[17], "\t\tdc.b 0,2,3,5");
    // Region colours: A, O, then H's first mission.
    const std::size_t colours_h = 4 + 5 * 12 + 1 + 3 + 2 * 14;
    EXPECT_EQ(lines[colours_h], "region_color_H:");
    EXPECT_EQ(lines[colours_h + 2], "\t\tdc.w 0, 1, 2, 3, 0, 1, 2, 3, 0, 1");
    const std::size_t colours_s_finale = colours_h + 2 * 14 + 11;
    EXPECT_EQ(lines[colours_s_finale], "\t\tdc.w 3, 3, 3, 3, 3, 3, 3, 3, 3, 2");
    const std::size_t map_h = colours_h + 3 * 14 + 1 + 4 + 2 * 13;
    EXPECT_EQ(lines[map_h], "region_map_H:");
    EXPECT_EQ(lines[map_h + 2], "\t\tdc.w $FFE0, $FFCE, $120, 3");
    EXPECT_EQ(lines[map_h + 3], "\t\tdc.w $0, $0, $0, 0");
    EXPECT_EQ(lines.back(), ";ERegion_map:S");

    // What the writer wrote, the start-up reader reads back.
    tree.write("misc/region_colors.asm", "");
    ASSERT_TRUE(write_region_colors());
    testenv::reset_every_state();
    objgfx::load_region_colors();
    EXPECT_EQ(objgfx::state().region_palette_choice[10].slot_palettes,
              (std::array<std::uint8_t, 4>{0, 2, 3, 5}));
    EXPECT_EQ(objgfx::state().campaign_regions[0].missions[1].arrow_y, -50);
    EXPECT_EQ(objgfx::state().campaign_regions[4].missions[10].region_slots[9], 2);
}

// The campaign tables keep every byte a user did not change: comments and blank lines of their
// own, LF line ends, a missing last line end.
TEST(RegionFiles, CampaignTablesAreChangedInPlace)
{
    RegionsTree tree;
    std::string bytes = testenv::sample_file("misc/region_colors.asm");
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at)) {
        bytes.erase(at, 1);
    }
    bytes.insert(bytes.find("palettes_to_use:\n") + 17, "; my own note\n\n");
    bytes.pop_back();
    const std::string first_arrow = "region_map_H:\n;SRegion_map:H\n\t\tdc.w $19, $75, $120, 3\n";
    ASSERT_NE(bytes.find(first_arrow), std::string::npos);
    tree.write("misc/region_colors.asm", bytes);
    objgfx::load_region_colors();
    EXPECT_EQ(objgfx::state().campaign_regions[0].missions[1].arrow_x, 0x19);

    ASSERT_TRUE(write_region_colors());
    EXPECT_EQ(tree.read("misc/region_colors.asm"), bytes);
    objgfx::state().campaign_regions[0].missions[1].arrow_x = 0x1A;
    ASSERT_TRUE(write_region_colors());
    std::string expected = bytes;
    expected.replace(expected.find(first_arrow) + first_arrow.find("$19"), 3, "$1A");
    EXPECT_EQ(tree.read("misc/region_colors.asm"), expected);
}

// An edited value keeps the notation its operand has in the file, whatever the tab writes.
TEST(RegionFiles, AnEditedValueKeepsItsOperandsNotation)
{
    RegionsTree tree;
    std::string bytes = testenv::sample_file("misc/region_colors.asm");
    const std::string hex = "region_map_H:\r\n;SRegion_map:H\r\n\t\tdc.w $19, $75, $120, 3\r\n";
    const std::string decimal = "region_map_H:\r\n;SRegion_map:H\r\n\t\tdc.w 25, 117, 288, $3\r\n";
    const std::size_t at = bytes.find(hex);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, hex.size(), decimal);
    tree.write("misc/region_colors.asm", bytes);
    objgfx::load_region_colors();
    EXPECT_EQ(objgfx::state().campaign_regions[0].missions[1].arrow_x, 25);
    objgfx::state().campaign_regions[0].missions[1].arrow_x = 26;
    ASSERT_TRUE(write_region_colors());
    std::string expected = bytes;
    expected.replace(at + decimal.find("25"), 2, "26");
    EXPECT_EQ(tree.read("misc/region_colors.asm"), expected);
}

TEST(RegionFiles, SampleFilesLoadAndWriteBackUnchanged)
{
    RegionsTree tree(testenv::TreeStart::SAMPLE);
    objgfx::load_region_colors();
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    EXPECT_TRUE(testenv::no_problems(load_region_parts()));
    const auto& parts = state().regions.parts;
    for (int p = 1; p <= REGION_PART_COUNT; ++p) {
        ASSERT_TRUE(parts[static_cast<std::size_t>(p)].has_tile_data) << p;
    }
    // Wipe the files so that only the writers can bring them back.
    const std::vector<std::string> files = {
        "gfx/palettes/regions.asm", "gfx/region_earth/region_parts.asm", "misc/region_colors.asm"};
    for (const std::string& file : files) {
        tree.write(file, "");
    }
    for (int p = 1; p <= REGION_PART_COUNT; ++p) {
        tree.write("gfx/region_earth/" + parts[static_cast<std::size_t>(p)].file_name, "");
    }
    ASSERT_TRUE(save_region_graphics().empty());
    ASSERT_TRUE(write_region_colors());
    for (int p = 1; p <= REGION_PART_COUNT; ++p) {
        const std::string name = "gfx/region_earth/" + parts[static_cast<std::size_t>(p)].file_name;
        EXPECT_EQ(tree.read(name), testenv::sample_file(name)) << name;
    }
    for (const std::string& file : files) {
        EXPECT_EQ(tree.read(file), testenv::sample_file(file)) << file;
    }
}

// The sample with a label inside region 1's blocks: every part is read as before, and a Save with
// no edit changes no file and makes none.
TEST(RegionFiles, ALabelInsideAPartOfTheSampleChangesNothing)
{
    RegionsTree tree(testenv::TreeStart::SAMPLE);
    std::string bytes = tree.read("gfx/region_earth/region_parts.asm");
    const std::string fourth = "\t\tdc.w\t$FFC0,\t$20,\t$F\r\n";
    ASSERT_NE(bytes.find(fourth), std::string::npos);
    bytes.insert(bytes.find(fourth), "region_01_lower:\r\n");
    tree.write("gfx/region_earth/region_parts.asm", bytes);
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    EXPECT_TRUE(testenv::no_problems(load_region_parts()));
    const auto& parts = state().regions.parts;
    EXPECT_EQ(parts[1].last_block(), 10);
    EXPECT_EQ(parts[2].label, "region_02");
    EXPECT_EQ(parts[20].label, "region_20");

    ASSERT_TRUE(save_region_graphics().empty());
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), bytes);
    for (int p = 1; p <= REGION_PART_COUNT; ++p) {
        const std::string name = "gfx/region_earth/" + parts[static_cast<std::size_t>(p)].file_name;
        EXPECT_EQ(tree.read(name), testenv::sample_file(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(tree / "gfx/region_earth/region_01_lower.smd"));
}

// Labels inside the campaign tables: the values past them are read, a Save with no edit keeps
// every byte and an edit changes only its operand.
TEST(RegionFiles, ALabelInsideACampaignTableEndsNothing)
{
    const struct {
        const char* table;
        const char* before; // the line of the table the label goes in front of
        const char* value;  // the operand edited on that line, and its new text
        const char* edited;
        std::int64_t expected; // what `read` gives
        std::function<std::int64_t()> read;
        std::function<void()> edit;
    } cases[] = {
        {"palettes_to_use", ";SPalettes_to_use:A\r\n\t\tdc.b 0,2,3,5\r\n", "0,2,3", "0,4,3", 2,
         [] { return objgfx::state().region_palette_choice[10].slot_palettes[1]; },
         [] { objgfx::state().region_palette_choice[10].slot_palettes[1] = 4; }},
        {"region_color_H", "\t\tdc.w 1, 3, 2, 1, 2, 3, 2, 3, 2, 3\r\n", "1, 3", "1, 0", 3,
         [] { return objgfx::state().campaign_regions[0].missions[2].region_slots[1]; },
         [] { objgfx::state().campaign_regions[0].missions[2].region_slots[1] = 0; }},
        {"region_map_H", "\t\tdc.w $75, $55, $240, 4\r\n", "$75", "$76", 0x75,
         [] { return objgfx::state().campaign_regions[0].missions[2].arrow_x; },
         [] { objgfx::state().campaign_regions[0].missions[2].arrow_x = 0x76; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        RegionsTree tree;
        std::string bytes = testenv::sample_file("misc/region_colors.asm");
        const std::size_t at = bytes.find(c.before, bytes.find(std::string(c.table) + ":"));
        ASSERT_NE(at, std::string::npos);
        bytes.insert(at, "inner_label:\r\n");
        tree.write("misc/region_colors.asm", bytes);
        EXPECT_TRUE(testenv::no_problems(objgfx::load_region_colors()));
        EXPECT_EQ(c.read(), c.expected);

        ASSERT_TRUE(write_region_colors());
        EXPECT_EQ(tree.read("misc/region_colors.asm"), bytes);
        c.edit();
        ASSERT_TRUE(write_region_colors());
        std::string expected = bytes;
        const std::size_t value = expected.find(c.value, at);
        expected.replace(value, std::string(c.value).size(), c.edited);
        EXPECT_EQ(tree.read("misc/region_colors.asm"), expected);
    }
}

// palettes_to_use is a table of bytes: a row laid out as two words is the same four palettes.
TEST(RegionFiles, PalettesToUseReadAsBytes)
{
    RegionsTree tree;
    std::string bytes = testenv::sample_file("misc/region_colors.asm");
    const std::string first = ";SPalettes_to_use:H\r\n\t\tdc.b 0,1,3,5\r\n";
    const std::size_t at = bytes.find(first);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, first.size(), ";SPalettes_to_use:H\r\n\t\tdc.w $0001,$0305\r\n");
    tree.write("misc/region_colors.asm", bytes);
    EXPECT_TRUE(testenv::no_problems(objgfx::load_region_colors()));
    const auto& choice = objgfx::state().region_palette_choice;
    EXPECT_EQ(choice[1].slot_palettes, (std::array<std::uint8_t, 4>{0, 1, 3, 5}));
    EXPECT_EQ(choice[2].slot_palettes, (std::array<std::uint8_t, 4>{0, 1, 4, 2}));
    EXPECT_EQ(choice[45].slot_palettes, (std::array<std::uint8_t, 4>{0, 4, 2, 5}));
    ASSERT_TRUE(write_region_colors());
    EXPECT_EQ(tree.read("misc/region_colors.asm"), bytes);
}

TEST(RegionFiles, GraphicsAreSavedAsOneUnit)
{
    RegionsTree tree(testenv::TreeStart::SAMPLE);
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    EXPECT_TRUE(testenv::no_problems(load_region_parts()));
    auto& parts = state().regions.parts;
    // One pixel of part 2's first block: the first byte of its tile file, left pixel 9.
    parts[2].blocks[1].pixels[0][0] = 9;
    const std::string tiles_before = tree.read("gfx/region_earth/region_02.smd");
    const std::string parts_before = tree.read("gfx/region_earth/region_parts.asm");

    // A label that is no bare name stops the whole save before anything is written.
    parts[5].label = "..\\up";
    parts[5].file_name = "..\\up.smd";
    EXPECT_EQ(save_region_graphics(), std::vector<std::string>{"gfx\\region_earth\\..\\up.smd"});
    EXPECT_EQ(tree.read("gfx/region_earth/region_02.smd"), tiles_before);
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), parts_before);
    EXPECT_FALSE(std::filesystem::exists(tree / "gfx/up.smd"));

    parts[5].label = "region_05";
    parts[5].file_name = "region_05.smd";
    EXPECT_TRUE(save_region_graphics().empty());
    const std::string tiles_after = tree.read("gfx/region_earth/region_02.smd");
    ASSERT_EQ(tiles_after.size(), tiles_before.size());
    EXPECT_EQ(static_cast<unsigned char>(tiles_after[0]),
              (static_cast<unsigned char>(tiles_before[0]) & 0x0F) | 0x90);
    EXPECT_EQ(tiles_after.substr(1), tiles_before.substr(1));
    EXPECT_EQ(tree.read("gfx/region_earth/region_parts.asm"), parts_before);
    // No temporary file is left beside the targets.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tree / "gfx/region_earth")) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 21);
}

// A file of the unit that cannot be replaced (here a folder stands in its place) is the one the
// save names, whichever of the files it is; no file changes.
TEST(RegionFiles, AFailedSaveNamesTheFileThatFailed)
{
    for (const char* name : {"region_07.smd", "region_20.smd"}) {
        SCOPED_TRACE(name);
        RegionsTree tree(testenv::TreeStart::SAMPLE);
        EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
        EXPECT_TRUE(testenv::no_problems(load_region_parts()));
        state().regions.parts[2].blocks[1].pixels[0][0] = 9;
        const std::string tiles_before = tree.read("gfx/region_earth/region_02.smd");
        const std::filesystem::path blocked = tree / "gfx/region_earth" / name;
        std::filesystem::remove(blocked);
        std::filesystem::create_directories(blocked / "in_the_way");
        EXPECT_EQ(save_region_graphics(),
                  std::vector<std::string>{std::string("gfx\\region_earth\\") + name});
        EXPECT_EQ(tree.read("gfx/region_earth/region_02.smd"), tiles_before);
    }
}

TEST(RegionFiles, AReadOnlyFileIsNotReplaced)
{
    RegionsTree tree(testenv::TreeStart::SAMPLE);
    load_region_palettes();
    load_region_parts();
    state().regions.palettes[0].text = " changed";
    state().regions.parts[2].blocks[1].pixels[0][0] = 9;
    const std::filesystem::path file = tree / "gfx/palettes/regions.asm";
    const std::string before = tree.read("gfx/palettes/regions.asm");
    const std::string tiles_before = tree.read("gfx/region_earth/region_02.smd");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_EQ(save_region_graphics(), std::vector<std::string>{"gfx\\palettes\\regions.asm"});
    EXPECT_EQ(tree.read("gfx/palettes/regions.asm"), before);
    EXPECT_EQ(tree.read("gfx/region_earth/region_02.smd"), tiles_before);
}

} // namespace
} // namespace maps
