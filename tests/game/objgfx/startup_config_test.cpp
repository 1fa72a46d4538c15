// The graphics start-up on the sample tree, its fatal stops, and the small configuration files.
#include "objgfx/startup_config.h"

#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "objgfx_fixture.h"

namespace objgfx {
namespace {

using test::TreeCwd;

TEST(GraphicsStartUp, SampleTreeLoadsWithoutAMessage)
{
    TreeCwd tree(true);
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    EXPECT_TRUE(load_map_editor_graphics(false).empty());
    GraphicsConfigFiles files{tree.path() / "ZOQ" / "TylesLimit.ini",
                              tree.path() / "ZOQ" / "font" / "font01.smd"};
    buildtree::Problems problems;
    ASSERT_TRUE(load_graphics_configuration(files, problems));
    // The working folder comes with the shell's sample data.
    EXPECT_EQ(test::boxes_of(problems), std::filesystem::exists(files.font)
                                            ? std::vector<std::string>{}
                                            : std::vector<std::string>{"! / font01.smd"});
    const State& s = state();
    EXPECT_EQ(s.metatile_count, 512);
    EXPECT_EQ(s.metatile_images.size(), 513u);
    EXPECT_EQ(s.block_types[127], 0);
    EXPECT_EQ(s.block_types[143], 4);
    EXPECT_EQ(s.block_types[191], 8);
    EXPECT_EQ(s.block_types[207], 9);
    EXPECT_EQ(s.slab_metatile, 1);
    EXPECT_EQ(s.wall_metatile, 9);
    EXPECT_EQ(s.bloom_metatile, 41);
    EXPECT_EQ(s.radar_colour_rgb[127], s.game_palettes[3].colours[6]);
    EXPECT_GT(s.sprite_pointers.size(), 32u);
    EXPECT_EQ(s.intro_flags, 5);
    EXPECT_EQ(s.mentat_palettes[1].eyes_view_x, 16 * 4 + 128);
    EXPECT_EQ(s.mentat_palettes[5].mouth_view_y, 22 * 4 + 224);
    EXPECT_EQ(s.campaign_regions[3].missions[10].region_slots.size(), 10u);
    // Every configured part found its graphics.
    for (const SpriteConfig& config : s.sprite_list) {
        for (const SpritePart& part : config.parts) {
            EXPECT_FALSE(part.gfx_path.empty()) << config.label << " " << part.tile_expr;
        }
    }
}

TEST(GraphicsStartUp, AnEmptyTileSetEndsStartUp)
{
    TreeCwd tree(true);
    tree.write("gfx/game.smd", "");
    EXPECT_EQ(test::boxes_of(load_tileset_and_metatiles()),
              (std::vector<std::string>{"! / memory error",
                                        "error | ошибка / cant read metatiles and tileset files | "
                                        "не могу прочитать файлы метатайлов и тайл сэта"}));
}

TEST(GraphicsStartUp, AMalformedSpriteLineEndsStartUp)
{
    TreeCwd tree(true);
    tree.write_lines("gfx/sprites_gfx/7_conf_sprites_cfgs.asm",
                     {"\t\tinclude\tgfx\\sprites_gfx\\8_frig_spr_cfg.asm", "\tdc.w 1,2"});
    buildtree::Problems problems;
    EXPECT_FALSE(load_graphics_configuration({}, problems));
    const auto boxes = test::boxes_of(problems);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("have error with 2 string"), std::string::npos);
}

TEST(GraphicsConfig, FacePositionsTileLimitsIntroAndRegions)
{
    TreeCwd tree;
    tree.write_lines("gfx/mentat/face_pos.asm",
                     {"eyes_pos:\tdc.w\t$10,\t$8", "", "\t\t\tdc.w\t$FFE0, 2",
                      "; a comment takes no place", "\t\t\tdc.w 3,1", "\t\t\tdc.w 1,1",
                      "\t\t\tdc.w 1,1", "\t\t\tdc.w 4,5", "\t\t\tdc.w 1,1", "\t\t\tdc.w 1,1",
                      "\t\t\tdc.w 1,1", "\t\t\tdc.w 6,7", "\t\t\tdc.w 9,9"});
    load_face_positions();
    const auto& m = state().mentat_palettes;
    EXPECT_EQ(m[1].eyes_x, 16);
    EXPECT_EQ(m[1].eyes_view_y, 8 * 4 + 128);
    EXPECT_EQ(m[2].eyes_x, -32);
    EXPECT_EQ(m[3].eyes_x, 3); // after the comment line
    EXPECT_EQ(m[1].mouth_x, 4);
    EXPECT_EQ(m[1].mouth_view_y, 5 * 4 + 224);
    EXPECT_EQ(m[5].mouth_x, 6); // the eleventh line is not read

    // Keys as the ini rules find them: any letter case, the last line, the LIMITS section only.
    tree.write_lines("limits.ini", {"Options=3", "[Limits]", "Title=900", "Herbs=$10", "title=5",
                                    "Loose=7", "[Other]", "Loose=9", "Options=9"});
    load_tile_limits(tree.path() / "limits.ini");
    EXPECT_EQ(state().tile_limits[LIMIT_TITLE], 5);
    EXPECT_EQ(state().tile_limits[LIMIT_TITLE + 1], 5);
    EXPECT_EQ(state().tile_limits[LIMIT_OPTIONS], 0);
    EXPECT_EQ(state().tile_limits[LIMIT_HERBS], 16);
    EXPECT_EQ(state().tile_limits[LIMIT_LOOSE], 7);

    tree.write_lines("misc/intro.asm", {"intro_ships_flag:\tdc.b\t%00001010"});
    load_intro_flags();
    EXPECT_EQ(state().intro_flags, 10);
    tree.write_lines("misc/intro.asm", {"intro_ships_flag:", "\tDC.B 15"});
    load_intro_flags();
    EXPECT_EQ(state().intro_flags, 15);

    // A short "palettes_to_use" block does not swallow the labels after it.
    tree.write_lines("misc/region_colors.asm",
                     {"palettes_to_use:", ";SPalettes_to_use:H", "\t\tdc.b 1,2,3,4",
                      "region_map_H:", "\t\tdc.w $FFE0, $FFCE, $120, 3",
                      "Region_color_A:", "\t\tdc.w 1,1", "region_color_A:", "\t\tdc.w 3, 2, 1"});
    load_region_colors();
    const State& s = state();
    EXPECT_EQ(s.region_palette_choice[1].slot_palettes, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    const CampaignMissionRegions& h1 = s.campaign_regions[0].missions[1];
    EXPECT_EQ(h1.arrow_x, -32);
    EXPECT_EQ(h1.arrow_y, -50);
    EXPECT_EQ(h1.arrow_base, 0x120);
    EXPECT_EQ(h1.battle_region, 3);
    EXPECT_EQ(s.campaign_regions[1].missions[1].region_slots[0], 3);
    EXPECT_EQ(s.campaign_regions[1].missions[2].region_slots[0], 0);
}

// Each position is the next two words, however the lines hold them.
TEST(GraphicsConfig, FacePositionsInOtherFormsReadAsTheSample)
{
    const auto positions = [] {
        std::vector<int> out;
        for (int n = 1; n <= 5; ++n) {
            const MentatPalette& m = state().mentat_palettes[n];
            out.insert(out.end(), {m.eyes_x, m.eyes_y, m.mouth_x, m.mouth_y});
        }
        return out;
    };
    std::vector<int> expected;
    {
        TreeCwd tree(true);
        load_face_positions();
        expected = positions();
    }
    TreeCwd tree;
    tree.write_lines("gfx/mentat/face_pos.asm",
                     {"eyes_pos\tDC.W\t$10,$8, $10,$6", "\t\tdc.w\t14", "\t\tdc.w\t8", "",
                      "\t\tDc.W\t$10, $A, $12, $8", "mouth_pos:", "\tdc.w 20, 24, 20, 22 ; two",
                      "\tdc.w $12, $1A, $14, $18, $16, $16"});
    load_face_positions();
    EXPECT_EQ(positions(), expected);
}

// The ship bits are the byte under intro_ships_flag, whatever data stand before it or lay it out.
TEST(GraphicsConfig, IntroShipsAreTheByteUnderTheirLabel)
{
    const struct {
        const char* file;
        int flags;
    } cases[] = {
        {"intro_speed:\tdc.b\t7\r\nintro_ships_flag:\tdc.b\t%1010\r\n", 10},
        {"intro_speed:\tdc.w\t7\r\nintro_ships_flag:\r\n\tdcb.b\t2,%0101\r\n", 5},
        {"\tdc.l\t0\r\nintro_ships_flag\r\n\teven\r\n\tdc.b\t12\r\n", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TreeCwd tree;
        tree.write("misc/intro.asm", c.file);
        EXPECT_TRUE(load_intro_flags().empty());
        EXPECT_EQ(state().intro_flags, c.flags);
    }
}

// Positions are read by their bytes: a long word holds two of them, and mouth_pos, when the file
// lacks it, follows the ten eye words.
TEST(GraphicsConfig, FacePositionsAreReadByTheirBytes)
{
    TreeCwd tree;
    tree.write("gfx/mentat/face_pos.asm", "eyes_pos:\tdc.l\t$00100008\r\n"
                                          "\tdc.w\t$10,6,14,8\r\n"
                                          "\tdcb.w\t2,$10\r\n"
                                          "mouth_start:\r\n"
                                          "\tdc.w\t$12,$8\r\n"
                                          "\tdc.w\t20,24,20,22,$12,$1A,$14,$18,$16,$16\r\n");
    load_face_positions();
    const auto& m = state().mentat_palettes;
    EXPECT_EQ(std::vector<int>({m[1].eyes_x, m[1].eyes_y, m[2].eyes_x, m[2].eyes_y}),
              std::vector<int>({16, 8, 16, 6}));
    EXPECT_EQ(std::vector<int>({m[4].eyes_x, m[4].eyes_y, m[5].eyes_x, m[5].eyes_y}),
              std::vector<int>({16, 16, 18, 8}));
    EXPECT_EQ(std::vector<int>({m[1].mouth_x, m[1].mouth_y, m[5].mouth_x, m[5].mouth_y}),
              std::vector<int>({20, 24, 22, 22}));
}

TEST(GraphicsConfig, MissingFilesOfTheSmallReaders)
{
    TreeCwd tree;
    EXPECT_EQ(test::boxes_of(load_intro_flags()), std::vector<std::string>{"! / intro.asm"});
    EXPECT_EQ(test::boxes_of(load_game_font(tree.path() / "ZOQ" / "font" / "font01.smd")),
              std::vector<std::string>{"! / font01.smd"});
    EXPECT_EQ(test::boxes_of(load_region_colors()),
              std::vector<std::string>{"! / region_colors.asm"});
    load_face_positions(); // silent
    load_tile_limits(tree.path() / "none.ini");
}

} // namespace
} // namespace objgfx
