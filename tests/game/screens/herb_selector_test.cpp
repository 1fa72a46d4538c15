// The house-selection cursor: its sprite definition and the picture painted from it.
#include "screens/herb_selector.h"

#include "screens_fixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using test::expect_boxes;
using test::index_map;
using test::take_boxes;
using test::TreeCwd;

const std::vector<std::string> DEFAULT_DEFINITION = {
    "bigcrs_spr_cfg:", "\t\tdc.w\t2", "\t\tdc.w\t$20,\t$10,\t0,\tspr4x2,\t$E7BC,\t0",
    "\t\tdc.w\t$10,\t$10,\t0,\tspr2x2,\t$E7C0,\t$20",
    "\t\tdc.w\t$20,\t$10,\t0,\tspr4x2,\t$EFBC,\t$30"};

// Part fields as "size x,size y,y,code,expr,x,h,v,label,tile".
std::string part_text(const CursorPart& part)
{
    const objgfx::SpritePart& p = part.sprite;
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.y_offset) +
           "," + p.size_code + "," + p.tile_expr + "," + std::to_string(p.x_offset) + "," +
           std::to_string(p.h_mirror) + "," + std::to_string(p.v_mirror) + "," + p.tile_label +
           "," + std::to_string(part.tile);
}

buildtree::AsmSource source_of(const std::vector<std::string>& lines)
{
    return buildtree::AsmSource::from_bytes(testenv::ansi_lines(lines));
}

std::vector<std::string> parts_text(const std::vector<std::string>& lines)
{
    std::vector<CursorPart> parts;
    parse_cursor_definition(source_of(lines), parts);
    std::vector<std::string> out;
    for (const CursorPart& p : parts) {
        out.push_back(part_text(p));
    }
    return out;
}

TEST(HerbSelector, DefinitionLines)
{
    const std::vector<std::string> default_parts = {"32,16,0,spr4x2,$E7BC,0,0,0,,1980",
                                                    "16,16,0,spr2x2,$E7C0,32,0,0,,1984",
                                                    "32,16,0,spr4x2,$EFBC,48,1,0,,1980"};
    EXPECT_EQ(parts_text(DEFAULT_DEFINITION), default_parts);
    // The default cursor in other forms the assembler takes: values split over lines or joined,
    // on the label's line, directives in any case, the label without its colon.
    const std::vector<std::string> forms[] = {
        {"* house cursor", "bigcrs_spr_cfg\tDC.W\t2 ; parts less one",
         "\tDc.W $20, $10, 0, spr4x2, $E7BC, 0", "", "\tdc.w\t$10,$10,0,spr2x2,$E7C0,$20,\t$20,$10",
         "\tdc.w 0,spr4x2,$EFBC,$30"},
        {"\tbigcrs_spr_cfg: dc.w 2,$20,$10,0,spr4x2,$E7BC,0,$10,$10,0,spr2x2,$E7C0,$20,$20,$10,0,"
         "spr4x2,$EFBC,$30",
         "next_spr_cfg:", "\tdc.w 0"},
        {"bigcrs_spr_cfg:\tdc.w\t%10", "\tdc.w\t32,16,0", "\tdc.w\tspr4x2,$E7BC,0",
         "\tdc.w\t16,16,0,spr2x2,$E7C0,32", "\tdc.w\t32,16,0,spr4x2,$EFBC,48"},
        // the count of parts as a name the file equates
        {"PARTS_LESS_ONE equ 2 ; курсор из трёх частей", "bigcrs_spr_cfg:\tdc.w\tPARTS_LESS_ONE",
         DEFAULT_DEFINITION[2], DEFAULT_DEFINITION[3], DEFAULT_DEFINITION[4]},
    };
    for (const auto& form : forms) {
        EXPECT_EQ(parts_text(form), default_parts) << form[0];
    }
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> parts;
    } cases[] = {
        {"comments, empty lines, tabs and bare dc.w are skipped; reading stops after the last part",
         {"; cursor", "", "\t\t", "\tdc.w", "c:", "\tdc.w 0", "\tdc.w 8,8,-4+2,spr1x1,$FFBC,3-1",
          "\tdc.w 9,9,9,spr1x1,$7BC,9"},
         {"8,8,-2,spr1x1,$FFBC,2,1,1,,1980"}},
        {"a label among the parts ends nothing: the game reads on to the last part",
         {"bigcrs_spr_cfg:\tdc.w 1", "\tdc.w 1,1,0,spr1x1,$7BC,0",
          "b:", "\tdc.w 2,2,0,spr1x1,$7BD,0", "\tdc.w 3,3,0,spr1x1,$7BE,0"},
         {"1,1,0,spr1x1,$7BC,0,0,0,,1980", "2,2,0,spr1x1,$7BD,0,0,0,,1981"}},
        {"a part the file ends before stays empty",
         {"\tdc.w 1", "\tdc.w 1,1,0,spr1x1,$7BC,0"},
         {"1,1,0,spr1x1,$7BC,0,0,0,,1980", "0,0,0,,,0,0,0,,0"}},
        {"labels with mirror suffixes, and a blank before the expression",
         {"\tdc.w 3", "\tdc.w 1,1,0,spr1x1,tiles|HVMirr,0", "\tdc.w 1,1,0,spr1x1,tiles|x|VMirr,0",
          "\tdc.w 1,1,0,spr1x1, $7BC,0", "\tdc.w 1,1,0,spr1x1,a|b|c|HMirr,0"},
         {"1,1,0,spr1x1,tiles|HVMirr,0,1,1,tiles,0", "1,1,0,spr1x1,tiles|x|VMirr,0,0,1,tiles,0",
          "1,1,0,spr1x1,$7BC,0,0,0,,1980", "1,1,0,spr1x1,a|b|c|HMirr,0,0,0,,0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parts_text(c.lines), c.parts) << c.what;
    }
}

// Eight tiles in sprite order (columns of two) of a 32 x 16 corner: tile k filled with index 1
// on its top row and left column when k is 0, else its top row only for the top tiles.
std::vector<std::uint8_t> corner_tiles()
{
    std::vector<std::uint8_t> tiles(8 * 32, 0);
    for (int k = 0; k < 8; ++k) {
        std::uint8_t* t = tiles.data() + 32 * k;
        if (k % 2 == 0) {
            std::fill(t, t + 4, 0x11); // top row of the upper tiles
        }
        if (k < 2) {
            for (int r = 0; r < 8; ++r) {
                t[4 * r] |= 0x10; // left column of the first column of tiles
            }
        }
    }
    return tiles;
}

TEST(HerbSelector, DefaultCursorIsEightyBySixteenWithMirroredRightEnd)
{
    std::vector<CursorPart> parts;
    parse_cursor_definition(source_of(DEFAULT_DEFINITION), parts);
    const ui::Picture cursor = compose_cursor(parts, corner_tiles());
    ASSERT_EQ(cursor.width(), 80);
    ASSERT_EQ(cursor.height(), 16);
    const std::vector<ui::Colour> c = {ui::rgb(255, 0, 255), ui::rgb(0, 200, 0)};
    const std::string map = index_map(cursor, c);
    // Top row all frame; the left end's column and the mirrored right end's column; inside clear.
    EXPECT_EQ(map.substr(0, 80), std::string(80, '1'));
    EXPECT_EQ(map.substr(81, 80), "1" + std::string(78, '.') + "1");
    EXPECT_EQ(cursor.pixel(40, 8), 0u);
    EXPECT_EQ(parts[2].mirrored.pixel(31, 5) & 0xFFFFFFu, ui::rgb(0, 200, 0));
    EXPECT_EQ(parts[2].plain.pixel(0, 5) & 0xFFFFFFu, ui::rgb(0, 200, 0));
}

TEST(HerbSelector, PartsWithoutTilesStayBlank)
{
    std::vector<CursorPart> parts;
    parse_cursor_definition(
        source_of({"\tdc.w 3", "\tdc.w 1,1,0,spr1x1,$7BB,0", "\tdc.w 1,1,0,spr1x1,$7C4,8",
                   "\tdc.w 1,1,-8,spr1x1,label,16", "\tdc.w 1,1,0,spr2x1,$7BC,-4"}),
        parts);
    const ui::Picture cursor = compose_cursor(parts, corner_tiles());
    // Below the base, past the eight tiles, a label: nothing painted. The part above the
    // origin does not count for the size, nor does the 16 x 8 part left of it beyond x 12.
    EXPECT_EQ(cursor.width(), 24);
    EXPECT_EQ(cursor.height(), 8);
    for (int x = 12; x < 24; ++x) {
        EXPECT_EQ(cursor.pixel(x, 0), 0u) << x;
    }
    // The last part, tiles 0 and 1 side by side from x -4: tile 0's top row, tile 1's left
    // column.
    const ui::Colour green = ui::rgb(0, 200, 0) | 0xFF000000u;
    EXPECT_EQ(cursor.pixel(0, 0), green);
    EXPECT_EQ(cursor.pixel(3, 0), green);
    EXPECT_EQ(cursor.pixel(4, 1), green);
    EXPECT_EQ(cursor.pixel(5, 1), 0u);
    EXPECT_EQ(cursor.pixel(0, 1), 0u);
}

TEST(HerbSelector, APartBeyondTheSpritePlaneIsCutAtItsEdge)
{
    // One part ends at the plane's right edge, one lies far below and right of it.
    std::vector<CursorPart> parts;
    parse_cursor_definition(source_of({"\tdc.w 1", "\tdc.w 1,1,0,spr1x1,$7BC,504",
                                       "\tdc.w 1,1,$7FF0,spr1x1,$7BC,$7FF0"}),
                            parts);
    const ui::Picture cursor = compose_cursor(parts, corner_tiles());
    EXPECT_EQ(cursor.width(), 512);
    EXPECT_EQ(cursor.height(), 512);
    const ui::Colour green = ui::rgb(0, 200, 0) | 0xFF000000u;
    EXPECT_EQ(cursor.pixel(504, 0), green);
    EXPECT_EQ(cursor.pixel(511, 0), green);
    EXPECT_EQ(cursor.pixel(511, 511), 0u);
}

TEST(HerbSelector, LoadReportsMissingFiles)
{
    TreeCwd tree(true);
    EXPECT_TRUE(testenv::no_problems(load_herb_selector(
        "gfx\\sprites_gfx\\hselcurs.smd", "gfx\\sprites_gfx\\9_bigcrs_spr_cfg.asm", 1676)));
    EXPECT_EQ(ui::model().pictures().width(1676), 80);
    EXPECT_EQ(state().herb_selector_tiles.size(), 256u);
    EXPECT_EQ(state().herb_selector_parts.size(), 3u);

    EXPECT_EQ(testenv::problem_lines(
                  load_herb_selector("ZOQ\\herbs\\none.smd", "ZOQ\\herbs\\none.asm", 1675)),
              (std::vector<std::string>{"! / hselcurs.smd", "! / 2_herbselector.asm"}));
    EXPECT_FALSE(ui::model().pictures().exists(1675));
    EXPECT_TRUE(state().herb_selector_tiles.empty());
}

TEST(HerbSelector, ADefinitionInAnotherFormGivesTheSameCursor)
{
    TreeCwd tree(true);
    const std::string tiles = "ZOQ\\herbs\\hselcurs.smd";
    const std::string definition = "ZOQ\\herbs\\2_herbselector.asm";
    ASSERT_TRUE(testenv::no_problems(load_herb_selector(tiles, definition, 1675)));
    tree.write("ZOQ/herbs/2_herbselector.asm",
               "BIGCRS_SPR_CFG\tDC.W 2,\t$20,$10,0,spr4x2,$E7BC,0\n"
               "\tDC.W $10,$10,0,spr2x2,$E7C0,$20 , $20,$10,0,spr4x2,$EFBC,$30");
    ASSERT_TRUE(testenv::no_problems(load_herb_selector(tiles, definition, 1677)));
    const ui::Picture sample = ui::model().pictures().get(1675);
    const ui::Picture form = ui::model().pictures().get(1677);
    ASSERT_EQ(form.width(), sample.width());
    ASSERT_EQ(form.height(), sample.height());
    for (int y = 0; y < sample.height(); ++y) {
        for (int x = 0; x < sample.width(); ++x) {
            ASSERT_EQ(form.pixel(x, y), sample.pixel(x, y)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace screens
