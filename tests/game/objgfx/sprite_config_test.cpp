// Sprite configuration sources: pointers, configuration files, graphics files and linking.
#include "objgfx/sprite_config.h"

#include "objgfx_fixture.h"

namespace objgfx {
namespace {

using test::TreeCwd;

const char* CONF = "gfx/sprites_gfx/7_conf_sprites_cfgs.asm";

// The sources of one sprite with one 2 x 1-tile graphics file.
void write_small_sources(const TreeCwd& tree)
{
    tree.write_lines("gfx/sprites_gfx/2_main_sprites_ptrs.asm",
                     {"; pointers", "", "\t\tdc.l slot_0", "\t\tdc.l frig2_spr_cfg ; first",
                      "\t\tdc.l slot_1", "; a comment inside the pair", "",
                      "\t\tdc.l other|ignored"});
    tree.write_lines(CONF, {"; a comment, with, commas", "\t\tinclude\tcfg/a.asm"});
    tree.write_lines("cfg/a.asm",
                     {"frig2_spr_cfg: ; comment", "\t\tdc.w\t0",
                      "\t\tdc.w\t$20,\t$20,\t$FFF0,\tspr2x1,\tfrg_2_spr,\t$FFF0", "\t\tdc.w\t1",
                      "\t\tdc.w\t$8,$8,8+$10,spr1x1,frg_2_spr|HVMirr,-8",
                      "\t\tdc.w\t$8,$8,-8,spr1x1,$0FF0,$0"});
    tree.write_lines("gfx/sprites_gfx/4_path_sprites_cfgs.asm",
                     {"units_spr:", "frg_2_sprpath:", "\t\tincbin gfx\\frg.smd", "IF 0", "ENDIF",
                      "units_spr_end:"});
    tree.write_lines("gfx/sprites_gfx/5_math_sprites_cfgs.asm",
                     {"frg_2_spr\tequ\t(frg_2_sprpath-units_spr)/32+base"});
    // Tile 0: pixel (x, y) = x + y; tile 1 (to its right): all 15.
    std::string smd;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; x += 2) {
            smd += char((x + y) << 4 | (x + 1 + y));
        }
    }
    smd += std::string(32, char(0xFF));
    tree.write("gfx/frg.smd", smd);
}

// True when the sources load without a message into the pointers and frames that
// write_small_sources describes.
bool small_sources_load()
{
    buildtree::Problems problems;
    return load_sprite_sources(problems) && problems.empty() &&
           state().sprite_pointers == std::vector<std::string>{"frig2_spr_cfg", "other"} &&
           state().sprite_list.size() == 3;
}

TEST(SpriteSources, FramesPartsMirrorsAndLinking)
{
    TreeCwd tree;
    write_small_sources(tree);
    ASSERT_TRUE(small_sources_load());
    const State& s = state();
    const SpriteConfig& first = s.sprite_list[1];
    EXPECT_EQ(first.label, "frig2_spr_cfg");
    EXPECT_EQ(first.path, "cfg/a.asm");
    ASSERT_EQ(first.parts.size(), 1u);
    const SpritePart& p = first.parts[0];
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y_offset, -16);
    EXPECT_EQ(p.x_offset, -16);
    EXPECT_EQ(p.size_code, "spr2x1");
    EXPECT_EQ(p.tile_label, "frg_2_spr");
    EXPECT_EQ(p.gfx_path, "gfx\\frg.smd");
    EXPECT_EQ(p.gfx_index, 0); // "frg_2_sprpath:" overwrote the label "units_spr"
    EXPECT_EQ(p.h_mirror + p.v_mirror, 0);
    // A count line after data lines opens an unlabelled follower.
    const SpriteConfig& follower = s.sprite_list[2];
    EXPECT_EQ(follower.label, "");
    ASSERT_EQ(follower.parts.size(), 2u);
    EXPECT_EQ(follower.parts[0].y_offset, 24);
    EXPECT_EQ(follower.parts[0].x_offset, -8);
    EXPECT_EQ(follower.parts[0].tile_label, "frg_2_spr");
    EXPECT_EQ(follower.parts[0].h_mirror + follower.parts[0].v_mirror, 2);
    EXPECT_EQ(follower.parts[1].tile_label, "");
    EXPECT_EQ(follower.parts[1].h_mirror, 1); // bit 11 of $0FF0
    EXPECT_EQ(follower.parts[1].v_mirror, 0);
    // The graphics file was decoded with the size of the first part that used it.
    ASSERT_EQ(s.sprite_gfx_list.size(), 2u); // the last entry holds "units_spr_end" only
    const SpriteGfxFile& gfx = s.sprite_gfx_list[0];
    EXPECT_EQ(gfx.label, "frg_2_spr");
    EXPECT_EQ(gfx.size_code, "spr2x1");
    ASSERT_EQ(gfx.pixels.size(), 16u);
    ASSERT_EQ(gfx.pixels[0].size(), 8u);
    EXPECT_EQ(gfx.pixels[3][5], 8);
    EXPECT_EQ(gfx.pixels[7][7], 14);
    EXPECT_EQ(gfx.pixels[8][0], 15);
}

TEST(SpriteSources, TileFieldsAndBlanks)
{
    TreeCwd tree;
    tree.write_lines("c.asm",
                     {"a:", "\tdc.w 3", "\tdc.w 1,2,3,spr1x1,x|VMirr|HMirr,4",
                      "\tdc.w 1,2,3,spr1x1,x|HMirr,4", "\tdc.w 1,2,3,spr1x1,x|a|b|HVMirr,4",
                      "\tdc.w $20, $20, $FFF0, spr4x4, frg_2_spr, $FFF0"});
    buildtree::Problems problems;
    ASSERT_TRUE(load_sprite_cfg("c.asm", problems));
    EXPECT_TRUE(problems.empty());
    const auto& parts = state().sprite_configs[1].parts;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].tile_label, "x");
    EXPECT_EQ(parts[0].h_mirror, 1); // two "|": the word after the second counts
    EXPECT_EQ(parts[0].v_mirror, 0);
    EXPECT_EQ(parts[1].h_mirror, 1);
    EXPECT_EQ(parts[2].tile_label, ""); // three "|": nothing taken
    EXPECT_EQ(parts[2].h_mirror + parts[2].v_mirror, 0);
    // Blanks after the commas belong to no field.
    EXPECT_EQ(parts[3].size_code, "spr4x4");
    EXPECT_EQ(parts[3].tile_label, "frg_2_spr");
    EXPECT_EQ(parts[3].tile_expr, "frg_2_spr");
}

// However the fields are spaced, the part keeps its size and finds its graphics file.
TEST(SpriteSources, BlanksAroundFieldsStillLinkThePart)
{
    for (const char* data : {"\t\tdc.w\t$20, $20, $FFF0, spr2x1, frg_2_spr, $FFF0",
                             "\t\tdc.w\t$20 ,\t$20 , $FFF0 , spr2x1\t, frg_2_spr\t, $FFF0 ; x"}) {
        TreeCwd tree;
        write_small_sources(tree);
        tree.write_lines("cfg/a.asm", {"frig2_spr_cfg:", "\t\tdc.w\t0", data});
        buildtree::Problems problems;
        ASSERT_TRUE(load_sprite_sources(problems));
        const SpritePart& p = state().sprite_list[1].parts.at(0);
        EXPECT_EQ(p.size_code, "spr2x1") << data;
        EXPECT_EQ(sprite_width(p.size_code), 16);
        EXPECT_EQ(sprite_height(p.size_code), 8);
        EXPECT_EQ(p.gfx_path, "gfx\\frg.smd") << data;
        const SpriteGfxFile& gfx = state().sprite_gfx_list[0];
        ASSERT_EQ(gfx.pixels.size(), 16u);
        EXPECT_EQ(gfx.pixels[3][5], 8);
        EXPECT_EQ(gfx.pixels[8][0], 15);
    }
}

// Labels are whole names, with or without their colon, and may share a line with the count; the
// directive may be written in any case.
TEST(SpriteSources, LabelsAndDirectivesInEveryForm)
{
    TreeCwd tree;
    tree.write_lines("c.asm", {"arocket_spr_1:\tdc.w\t0",
                               "\t\tDC.W\t$10,\t$20,\t$FFF0,\tspr2x4,\tarocket_n,\t$FFF0",
                               "arocket_spr_10\tDc.W\t1 ; no colon",
                               "\t\tdc.w\t$8, $18, -8, spr1x3, arocket_ne|HMirr, 4",
                               "\t\tDC.W\t12, $C, 0, spr1x1, arocket_e, 0"});
    buildtree::Problems problems;
    ASSERT_TRUE(load_sprite_cfg("c.asm", problems));
    EXPECT_TRUE(problems.empty());
    const auto& configs = state().sprite_configs;
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_EQ(configs[1].label, "arocket_spr_1");
    ASSERT_EQ(configs[1].parts.size(), 1u);
    EXPECT_EQ(configs[1].parts[0].x, 16);
    EXPECT_EQ(configs[1].parts[0].y, 32);
    EXPECT_EQ(configs[1].parts[0].tile_label, "arocket_n");
    EXPECT_EQ(configs[2].label, "arocket_spr_10");
    ASSERT_EQ(configs[2].parts.size(), 2u);
    EXPECT_EQ(configs[2].parts[0].x, 8);
    EXPECT_EQ(configs[2].parts[0].y_offset, -8);
    EXPECT_EQ(configs[2].parts[0].h_mirror, 1);
    EXPECT_EQ(configs[2].parts[1].x, 12);
    EXPECT_EQ(configs[2].parts[1].y, 12);
    EXPECT_EQ(configs[2].parts[1].tile_label, "arocket_e");
}

// Numbers the file equates read as their values, and a label among the parts a count announced
// opens no frame: the game reads the frame on through it.
TEST(SpriteSources, EquatedNumbersAndLabelsInsideAFrame)
{
    TreeCwd tree;
    tree.write_lines("c.asm", {"LAST = 1", "XPOS\tequ\t$18", "UP\tequ\t-8", "tank_spr:",
                               "\t\tdc.w\tLAST", "\t\tdc.w\tXPOS,\t$20,\tUP,\tspr1x1,\tt_a,\tUP",
                               "tank_spr_half:", "\t\tdc.w\t$8,\t$8,\t$0,\tspr1x1,\tt_b,\t$0",
                               "next_spr:", "\t\tdc.w\t0", "\t\tdc.w\t1,2,3,spr1x1,t_c,4"});
    buildtree::Problems problems;
    ASSERT_TRUE(load_sprite_cfg("c.asm", problems));
    EXPECT_TRUE(problems.empty());
    const auto& configs = state().sprite_configs;
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_EQ(configs[1].label, "tank_spr");
    ASSERT_EQ(configs[1].parts.size(), 2u);
    EXPECT_EQ(configs[1].parts[0].x, 0x18);
    EXPECT_EQ(configs[1].parts[0].y, 0x20);
    EXPECT_EQ(configs[1].parts[0].y_offset, -8);
    EXPECT_EQ(configs[1].parts[0].x_offset, -8);
    EXPECT_EQ(configs[1].parts[1].tile_label, "t_b");
    EXPECT_EQ(configs[2].label, "next_spr");
    ASSERT_EQ(configs[2].parts.size(), 1u);
    EXPECT_EQ(configs[2].parts[0].x_offset, 4);
}

// The frames of one configuration file made of `lines`, which must load without a message.
const std::vector<SpriteConfig>& configs_read_from(const TreeCwd& tree,
                                                   const std::vector<std::string>& lines)
{
    tree.write_lines("c.asm", lines);
    buildtree::Problems problems;
    EXPECT_TRUE(load_sprite_cfg("c.asm", problems));
    EXPECT_TRUE(problems.empty());
    return state().sprite_configs;
}

// A frame is its count word and six words a part, however lines and labels cut them: a part may
// run over two lines, a label may name a place inside a part, and a count may share its line with
// the first part.
TEST(SpriteSources, FramesReadByWordsAcrossLinesAndLabels)
{
    TreeCwd tree;
    const std::vector<SpriteConfig>& configs = configs_read_from(
        tree, {"tank_spr:", "\t\tdc.w\t1", "\t\tdc.w\t$10,\t$20,\t$FFF0",
               "\t\tdc.w\tspr2x4,\ttank_n,\t$FFF0", "tank_spr_half:", "\t\tdc.w\t$8,\t$8",
               "tank_spr_tail:\tdc.w\t$0,\tspr1x1,\ttank_n|HMirr,\t$0",
               "next_spr:", "\t\tdc.w\t0,\t1,\t2,\t3,\tspr1x1,\tt_c,\t4"});
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_EQ(configs[1].label, "tank_spr");
    ASSERT_EQ(configs[1].parts.size(), 2u);
    const SpritePart& split = configs[1].parts[0];
    EXPECT_EQ(split.x, 16);
    EXPECT_EQ(split.y, 32);
    EXPECT_EQ(split.y_offset, -16);
    EXPECT_EQ(split.size_code, "spr2x4");
    EXPECT_EQ(split.tile_label, "tank_n");
    EXPECT_EQ(split.x_offset, -16);
    const SpritePart& cut = configs[1].parts[1];
    EXPECT_EQ(cut.x, 8);
    EXPECT_EQ(cut.y, 8);
    EXPECT_EQ(cut.y_offset, 0);
    EXPECT_EQ(cut.size_code, "spr1x1");
    EXPECT_EQ(cut.tile_label, "tank_n");
    EXPECT_EQ(cut.h_mirror, 1);
    EXPECT_EQ(configs[2].label, "next_spr");
    ASSERT_EQ(configs[2].parts.size(), 1u);
    EXPECT_EQ(configs[2].parts[0].x, 1);
    EXPECT_EQ(configs[2].parts[0].y_offset, 3);
    EXPECT_EQ(configs[2].parts[0].tile_label, "t_c");
    EXPECT_EQ(configs[2].parts[0].x_offset, 4);
}

// The sources around the configuration files in other forms: pointer pairs on one line, upper
// case directives, quoted file names and equates written with "=".
TEST(SpriteSources, CompanionFilesInOtherForms)
{
    TreeCwd tree;
    write_small_sources(tree);
    tree.write_lines("gfx/sprites_gfx/2_main_sprites_ptrs.asm",
                     {"\t\tDC.L slot_0, frig2_spr_cfg", "\t\tdc.l slot_1,other"});
    tree.write_lines(CONF, {"\t\tINCLUDE\t\"cfg/a.asm\""});
    tree.write_lines("gfx/sprites_gfx/4_path_sprites_cfgs.asm",
                     {"units_spr", "frg_2_sprpath\tINCBIN\t\"gfx\\frg.smd\"", "units_spr_end"});
    tree.write_lines("gfx/sprites_gfx/5_math_sprites_cfgs.asm",
                     {"frg_2_spr = ( frg_2_sprpath - units_spr ) / 32 + base"});
    ASSERT_TRUE(small_sources_load());
    const State& s = state();
    const SpritePart& p = s.sprite_list[1].parts.at(0);
    EXPECT_EQ(p.gfx_path, "gfx\\frg.smd");
    EXPECT_EQ(s.sprite_gfx_list.at(0).label, "frg_2_spr");
    EXPECT_EQ(s.sprite_gfx_list.at(0).pixels.at(8).at(0), 15);
}

TEST(SpriteSources, MalformedLinesEndStartUpWithTheirMessages)
{
    {
        TreeCwd tree;
        tree.write_lines(CONF, {"; ok, fine", "\t\tdc.w\t1, 2, 3, 4, 5, 6", "\tdc.w 1,2,3,4,5"});
        buildtree::Problems problems; // the companion files after it are never reached
        EXPECT_FALSE(load_sprite_sources(problems));
        const auto boxes = test::boxes_of(problems);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], "! / 2_main_sprites_ptrs.asm");
        EXPECT_EQ(boxes[1], "error | ошибка / file 7_conf_sprites_cfgs.asm have error with 3 "
                            "string. it should have 5 commas for split params.\n\nв файле "
                            "7_conf_sprites_cfgs.asm в строке номер 3 ошибка. нехватает запятой, "
                            "разделяющей параметры.");
    }
    {
        TreeCwd tree;
        tree.write_lines(CONF, {"\tinclude\tbad.asm"});
        tree.write_lines("bad.asm", {"a:", "\tdc.w 0", "\tdc.w 1,2,3,spr1x1,x"});
        buildtree::Problems problems;
        EXPECT_FALSE(load_sprite_sources(problems));
        ASSERT_EQ(problems.size(), 2u);
        EXPECT_EQ(test::boxes_of(problems).back(),
                  "error | ошибка / file bad.asm not have one or few comma for split "
                  "parametres.\n\nв файле bad.asm нехватает одной или нескольких запятых для "
                  "разделения параметров.");
    }
}

TEST(SpriteSources, MissingFilesAreNamed)
{
    TreeCwd tree;
    tree.write_lines(CONF, {"\tinclude\tgone.asm"});
    buildtree::Problems problems;
    EXPECT_TRUE(load_sprite_sources(problems));
    EXPECT_EQ(
        test::boxes_of(problems),
        (std::vector<std::string>{"! / 2_main_sprites_ptrs.asm", "! / gone.asm",
                                  "! / 4_path_sprites_cfgs.asm", "! / 5_math_sprites_cfgs.asm"}));
}

TEST(SpriteSizes, CodesAndPixels)
{
    EXPECT_EQ(sprite_size_to_pixels(10, 0), 9);
    EXPECT_EQ(sprite_size_to_pixels(10, 1), 24);
    EXPECT_EQ(sprite_size_to_pixels(1, 2), 16);
    EXPECT_EQ(sprite_size_to_pixels(16, 1), 0);
    EXPECT_EQ(sprite_size_to_pixels(3, 3), 0);
    EXPECT_EQ(sprite_size_code("spr3x2"), 9);
    EXPECT_EQ(sprite_size_code("SPR3x2"), -1);
    EXPECT_EQ(sprite_height("spr2x3"), 24);
}

} // namespace
} // namespace objgfx
