// Block types, block numbers and radar colours.
#include "objgfx/blocks.h"

#include "objgfx/metatiles.h"
#include "objgfx_fixture.h"

namespace objgfx {
namespace {

using test::TreeCwd;

void with_metatiles(int count)
{
    state().metatile_count = std::uint16_t(count);
    allocate_metatile_tables();
}

TEST(BlockTypes, OneSequenceOverAllLinesWithPlainListAndSpecialFallbacks)
{
    TreeCwd tree;
    with_metatiles(20);
    tree.write_lines("misc/block_type.asm",
                     {"; 0 sand", "blk_type_table:", "\t\tdc.b\t$A, $1, $FF, $2, $3, $4, $A ; 0-6",
                      "\t\tdc.b\t$B, $9, %1010, 14, $C, $E, $0 ; 7-13", "no values here, $5"});
    load_block_types();
    const State& s = state();
    EXPECT_EQ(s.block_types[7], 0xB);
    EXPECT_EQ(s.block_types[9], 0xA);
    EXPECT_EQ(s.block_types[14], 0); // fewer values than metatiles: the rest stay 0
    EXPECT_EQ(s.plain_metatiles, (std::vector<std::uint16_t>{0, 1, 3, 4, 5, 8, 13}));
    // 0 means "not known": metatile 0 of type $A does not count, metatile 6 does.
    EXPECT_EQ(s.slab_metatile, 6);
    EXPECT_EQ(s.wall_metatile, 7);
    EXPECT_EQ(s.bloom_metatile, 10); // "14" is $E

    state().block_types[4] = 0xFF;
    list_plain_metatiles();
    EXPECT_EQ(s.plain_metatiles,
              (std::vector<std::uint16_t>{0, 1, 3, 5, 8, 13, 14, 15, 16, 17, 18, 19}));
}

TEST(BlockTypes, ValuesPastTheTableAreIgnored)
{
    TreeCwd tree;
    with_metatiles(2);
    tree.write_lines("misc/block_type.asm", {"\tdc.b 1,2,3,4,5,6"});
    load_block_types();
    EXPECT_EQ(state().block_types, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(BlockNums, LabelsWithOrWithoutColonAndTheirValues)
{
    TreeCwd tree;
    tree.write_lines("gfx/block_nums.asm",
                     {"slab_block:\tdc.w\t$2F\t; slab", "bloom_block DC.W 16 ; no colon",
                      "wall_block:", "Slab_block: dc.w $99"});
    state().bloom_metatile = 5;
    state().wall_metatile = 6;
    load_block_nums();
    EXPECT_EQ(state().slab_metatile, 0x2F);
    EXPECT_EQ(state().bloom_metatile, 16);
    // A label stacked on the next one names the same word.
    EXPECT_EQ(state().wall_metatile, 0x99);
    tree.write_lines("gfx/block_nums.asm", {"slab_block: dc.w 3", "wall_block:"});
    load_block_nums();
    EXPECT_EQ(state().wall_metatile, 0);
    TreeCwd empty;
    EXPECT_EQ(test::boxes_of(load_block_nums()),
              std::vector<std::string>{"error | ошибка / cant find block_nums.asm | не могу найти "
                                       "файл block_nums.asm - это точно 82+ версия сборщика?"});
}

TEST(RadarColours, HouseFlagZeroTextAndRowThreeColours)
{
    TreeCwd tree;
    with_metatiles(6);
    state().game_palettes[3].colours = test::test_colours();
    tree.write_lines("misc/radar_map_colors.asm",
                     {"radar:", "\tdc.b\t$FF, 0, $0, $ff, $0C ; five", "\tdc.b\t20"});
    load_radar_colors();
    const State& s = state();
    EXPECT_EQ(s.radar_colour_index, (std::vector<std::uint8_t>{255, 0, 0, 255, 12, 20, 0}));
    EXPECT_EQ(s.radar_colour_rgb[0], test::test_colours()[14]);
    EXPECT_EQ(s.radar_colour_rgb[1], 0u);                       // the digit 0 is black
    EXPECT_EQ(s.radar_colour_rgb[2], test::test_colours()[0]);  // $0 is colour 0 of row 3
    EXPECT_EQ(s.radar_colour_rgb[3], test::test_colours()[14]); // $ff is the house flag too
    EXPECT_EQ(s.radar_colour_rgb[4], test::test_colours()[12]);
    EXPECT_EQ(s.radar_colour_rgb[5], 0u); // past row 3: black

    TreeCwd missing;
    EXPECT_EQ(test::boxes_of(load_radar_colors()),
              std::vector<std::string>{"error / problem with radar_map_colors.asm file."});
}

// The block types start at blk_type_table, whatever data stand before it, and are read by their
// bytes: a word holds two metatiles' types, a repeat as many as its count, a label among them none.
TEST(BlockTypes, TheTableIsTheBytesFromItsLabel)
{
    TreeCwd tree;
    with_metatiles(7);
    tree.write("misc/block_type.asm", "; \xF2\xE8\xEF\xFB\r\n" // "; типы"
                                      "blk_old_types:\tdc.b\t$9,$9\r\n"
                                      "blk_type_table:\r\n\tdc.b\t$0,$A\r\n\tdc.w\t$0A0B\r\n"
                                      "blk_walls:\r\n\tdcb.b\t3,$E\r\n\tdc.b\t$4\r\n");
    load_block_types();
    EXPECT_EQ(state().block_types, (std::vector<std::uint8_t>{0, 0xA, 0xA, 0xB, 0xE, 0xE, 0xE, 4}));
}

// The radar file holds no label: its bytes from the first are the metatiles' colours, a word two
// of them (evened by the assembler: the pad before it is a colour too), a label among them none.
TEST(RadarColours, TheFileIsReadByItsBytes)
{
    TreeCwd tree;
    with_metatiles(5);
    tree.write("misc/radar_map_colors.asm",
               "\tdc.b\t$6\r\nradar_rocks:\r\n\tdc.w\t$0708\r\n\tdcb.b\t2,$FF\r\n\tdc.b\t$3\r\n");
    EXPECT_TRUE(load_radar_colors().empty());
    const auto& index = state().radar_colour_index;
    EXPECT_EQ(std::vector<std::uint8_t>(index.begin(), index.begin() + 6),
              (std::vector<std::uint8_t>{6, 0, 7, 8, 255, 255}));
}

// Every byte value of the file is the next metatile's, whatever the directive's case and however
// the values share lines.
TEST(RadarColours, EveryByteLineInAnyFormGivesTheNextValues)
{
    const std::vector<std::uint8_t> expected = {6, 7, 7, 7, 4, 4, 255, 3, 12, 9, 9, 0};
    const std::vector<std::vector<std::string>> forms = {
        {"; радар", "\t\tdc.b\t$6, \t$7, \t$7, \t$7", "\t\tDC.B\t$4, \t$4, \t$FF, \t$3",
         "\t\tdc.b\t$C, \t$9, \t$9, \t$0"},
        {"radar_colors\tdc.b\t6,7,7,7,4", "", "\tDc.b %100,-1,3 ; three", "* a comment line",
         "\tdc.b\t$0c,$09,$09,$00"},
    };
    for (const auto& lines : forms) {
        TreeCwd tree;
        with_metatiles(12);
        tree.write_lines("misc/radar_map_colors.asm", lines);
        EXPECT_TRUE(load_radar_colors().empty());
        const auto& index = state().radar_colour_index;
        EXPECT_EQ(std::vector<std::uint8_t>(index.begin(), index.begin() + 12), expected)
            << lines[1];
    }
}

TEST(RadarColours, FollowRowThreeAfterThePalettesChange)
{
    TreeCwd tree;
    with_metatiles(6);
    state().game_palettes[3].colours = test::test_colours();
    tree.write_lines("misc/radar_map_colors.asm", {"\tdc.b\t$FF, 0, $05, 20"});
    load_radar_colors();
    State& s = state();
    s.game_palettes[3].colours[5] = ui::rgb(1, 2, 3);
    s.game_palettes[3].colours[14] = ui::rgb(4, 5, 6);
    s.game_palettes[3].colours[0] = ui::rgb(7, 8, 9);
    refresh_radar_colors();
    EXPECT_EQ(s.radar_colour_rgb[0], ui::rgb(4, 5, 6)); // the house colour
    EXPECT_EQ(s.radar_colour_rgb[1], 0u);               // "0" stays black
    EXPECT_EQ(s.radar_colour_rgb[2], ui::rgb(1, 2, 3));
    EXPECT_EQ(s.radar_colour_rgb[3], 0u); // past row 3: black
}

} // namespace
} // namespace objgfx
