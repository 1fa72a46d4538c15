// Saving an edited sprite part: the tile order of the graphics file, how many tiles are written,
// the data line's text, and the configuration file changed in that one line only.
#include "objgfx/sprite_save.h"

#include "objgfx/sprite_config.h"
#include "objgfx_fixture.h"
#include "support/fresh_state.h"

#include <filesystem>

namespace objgfx {
namespace {

// The sources load and report nothing.
bool sources_load_silently()
{
    buildtree::Problems problems;
    return load_sprite_sources(problems) && problems.empty();
}

using test::TreeCwd;

SpritePixels grid(int w, int h, std::uint16_t fill = 0)
{
    return SpritePixels(std::size_t(w), std::vector<std::uint16_t>(std::size_t(h), fill));
}

// A 16 x 16 part whose four tiles each hold their own colour: top-left 1, top-right 3,
// bottom-left 2, bottom-right 4 (0 leaves that tile empty).
SpritePixels quarters(std::uint16_t bottom_right)
{
    SpritePixels p = grid(16, 16);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            p[x][y] = x < 8 ? (y < 8 ? 1 : 2) : (y < 8 ? 3 : bottom_right);
    return p;
}

TEST(SpriteTiles, ColumnsOfTilesFromTheTopLeftNibbleFirst)
{
    SpritePixels p = quarters(4);
    p[0][0] = 1;
    p[1][0] = 2;
    const std::string bytes = sprite_tile_bytes(p, 16, 16);
    ASSERT_EQ(bytes.size(), 128u);
    // Top-left, bottom-left, top-right, bottom-right.
    std::string expected = std::string(32, '\x11') + std::string(32, '\x22') +
                           std::string(32, '\x33') + std::string(32, '\x44');
    expected[0] = '\x12';
    EXPECT_EQ(bytes, expected);

    // A 8 x 16 part read from a larger grid takes only its own pixels; a smaller grid reads as 0
    // beyond its edge.
    EXPECT_EQ(sprite_tile_bytes(quarters(4), 8, 16),
              std::string(32, '\x11') + std::string(32, '\x22'));
    EXPECT_EQ(sprite_tile_bytes(grid(8, 8, 5), 16, 8),
              std::string(32, '\x55') + std::string(32, '\0'));
}

TEST(SpriteTiles, HowManyTilesASaveWrites)
{
    struct Case {
        const char* what;
        SpritePixels pixels;
        const char* size;
        int listed;
        bool save_all;
        int expected;
    };
    const Case cases[] = {
        {"save all: the size code's count", quarters(0), "spr2x2", 0, true, 4},
        {"save all on a 4x4 part", grid(32, 32), "spr4x4", 2, true, 16},
        {"empty last tile left out", quarters(0), "spr2x2", 4, false, 3},
        {"drawn last tile kept", quarters(4), "spr2x2", 4, false, 4},
        {"a listed count below the drawn tiles is raised", quarters(4), "spr2x2", 3, false, 4},
        {"a missing file gets every drawn tile", quarters(4), "spr2x2", 0, false, 4},
        {"a one-tile part keeps its empty tile", grid(8, 8), "spr1x1", 1, false, 1},
        {"never an empty file", grid(8, 8), "spr1x1", 0, false, 1},
        {"a larger shared file is cut to the part", quarters(4), "spr2x2", 20, false, 4},
        {"only the last tile is left out", grid(32, 8), "spr4x1", 4, false, 3},
    };
    for (const Case& c : cases) {
        const int w = sprite_width(c.size);
        const int h = sprite_height(c.size);
        EXPECT_EQ(
            sprite_tiles_to_write(sprite_tile_bytes(c.pixels, w, h), c.listed, c.size, c.save_all),
            c.expected)
            << c.what;
    }
}

TEST(SpriteTiles, DataLineFields)
{
    SpritePart part;
    part.x = 32;
    part.y = 32;
    part.y_offset = -16;
    part.size_code = "spr4x4";
    part.tile_label = "frg_2_spr";
    part.x_offset = 127;
    EXPECT_EQ(sprite_part_line(part), "\t\tdc.w\t$20,\t$20,\t$FFF0,\tspr4x4,\tfrg_2_spr,\t$7F");
    part.y_offset = 8;
    part.v_mirror = 1;
    EXPECT_EQ(sprite_part_line(part), "\t\tdc.w\t$20,\t$20,\t$8,\tspr4x4,\tfrg_2_spr|VMirr,\t$7F");
    part.h_mirror = 1;
    EXPECT_EQ(sprite_tile_field(part), "frg_2_spr|HVMirr");
    part.v_mirror = 0;
    EXPECT_EQ(sprite_tile_field(part), "frg_2_spr|HMirr");
    // A tile word carries its mirrors in bits 11 and 12.
    part.tile_label.clear();
    part.tile_expr = "$0FF0";
    EXPECT_EQ(sprite_tile_field(part), "$FF0");
    part.v_mirror = 1;
    EXPECT_EQ(sprite_tile_field(part), "$1FF0");
}

// A configuration file as users keep it: CR LF, a Cyrillic comment, a sprite before the unit's,
// a label without parts, a follower frame and a trailing comment on a data line.
const std::string CFG_BEFORE =
    "; \xEA\xEE\xED\xF4\xE8\xE3 \xF2\xE0\xED\xEA\xE0\r\n" // "; конфиг танка"
    "other_spr:\r\n"
    "\t\tdc.w\t0\r\n"
    "\t\tdc.w\t$8,\t$8,\t$FFFC,\tspr1x1,\tother_0,\t$FFFC\r\n"
    "\r\n"
    "tank_spr:\r\n"
    "tank_alias:\r\n"
    "\t\tdc.w\t1\r\n"
    "\t\tdc.w\t$10,\t$10,\t$FFF8,\tspr2x2,\ttank_0,\t$FFF8 ; hull\r\n"
    "\t\tdc.w\t$8,\t$8,\t$0,\tspr1x1,\tother_0,\t$0\r\n"
    "\t\tdc.w\t0\r\n"
    "\t\tdc.w\t$10,\t$10,\t$FFF8,\tspr2x2,\ttank_0|HMirr,\t$FFF8\r\n";

void write_sources(const TreeCwd& tree)
{
    tree.write_lines("gfx/sprites_gfx/2_main_sprites_ptrs.asm",
                     {"\t\tdc.l\tslot", "\t\tdc.l\ttank_spr"});
    tree.write_lines("gfx/sprites_gfx/7_conf_sprites_cfgs.asm",
                     {"\t\tinclude\tgfx\\sprites_gfx\\cfg\\tank.asm"});
    tree.write("gfx/sprites_gfx/cfg/tank.asm", CFG_BEFORE);
    tree.write_lines(
        "gfx/sprites_gfx/4_path_sprites_cfgs.asm",
        {"tank_0:", "\t\tincbin gfx\\tank_0.smd", "other_0:", "\t\tincbin gfx\\other_0.smd"});
    tree.write_lines("gfx/sprites_gfx/5_math_sprites_cfgs.asm", {});
    tree.write("gfx/tank_0.smd", std::string(96, '\x11'));
    tree.write("gfx/other_0.smd", std::string(32, '\x22'));
}

TEST(SpriteSave, OnlyTheEditedPartsLineChanges)
{
    TreeCwd tree;
    write_sources(tree);
    ASSERT_TRUE(sources_load_silently());
    State& s = state();
    // other_spr, tank_spr, tank_alias (no parts), the follower.
    ASSERT_EQ(s.sprite_list.size(), 5u);
    ASSERT_EQ(s.sprite_list[4].parts.size(), 1u);
    ASSERT_EQ(s.sprite_list[4].parts[0].gfx_path, "gfx\\tank_0.smd");

    SpritePartEdit edit;
    edit.sprite = 4; // the follower's part, after the label without parts
    edit.part = 0;
    edit.pixels = quarters(4);
    edit.size_code = "spr2x2";
    edit.x_offset = -16;
    edit.y_offset = 127;
    edit.h_mirror = 0;
    edit.v_mirror = 1;
    edit.listed_tiles = 3;
    namespace fs = std::filesystem;
    const fs::perms user_mode = fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read | fs::perms::others_read;
    fs::permissions(tree / "gfx/tank_0.smd", user_mode);
    ASSERT_EQ(save_sprite_part(edit).result, SpriteSaveResult::SAVED);

    std::string expected = CFG_BEFORE;
    const std::string old_line = "\t\tdc.w\t$10,\t$10,\t$FFF8,\tspr2x2,\ttank_0|HMirr,\t$FFF8\r\n";
    expected.replace(expected.find(old_line), old_line.size(),
                     "\t\tdc.w\t$10,\t$10,\t$007F,\tspr2x2,\ttank_0|VMirr,\t$FFF0\r\n");
    EXPECT_EQ(tree.read("gfx/sprites_gfx/cfg/tank.asm"), expected);
    // The drawn fourth tile is written although the file held three.
    EXPECT_EQ(tree.read("gfx/tank_0.smd"), std::string(32, '\x11') + std::string(32, '\x22') +
                                               std::string(32, '\x33') + std::string(32, '\x44'));
    EXPECT_EQ(fs::status(tree / "gfx/tank_0.smd").permissions(), user_mode);

    // The tables took the edit, and reading the tree again gives the same.
    const SpritePart saved = s.sprite_configs[4].parts[0];
    EXPECT_EQ(saved.x_offset, -16);
    EXPECT_EQ(saved.y_offset, 127);
    EXPECT_EQ(saved.h_mirror, 0);
    EXPECT_EQ(saved.v_mirror, 1);
    EXPECT_EQ(s.sprite_gfx_files[saved.gfx_index].pixels, quarters(4));
    testenv::reset_every_state();
    ASSERT_TRUE(sources_load_silently());
    const SpritePart reread = state().sprite_configs[4].parts[0];
    EXPECT_EQ(reread.x_offset, -16);
    EXPECT_EQ(reread.y_offset, 127);
    EXPECT_EQ(reread.tile_expr, "tank_0|VMirr");
    EXPECT_EQ(state().sprite_gfx_files[reread.gfx_index].pixels, quarters(4));

    // A part saved as the file has it leaves its line, comment and all, as it was.
    edit.sprite = 3;
    edit.part = 0;
    edit.y_offset = -8;
    edit.x_offset = -8;
    edit.v_mirror = 0;
    ASSERT_EQ(save_sprite_part(edit).result, SpriteSaveResult::SAVED);
    EXPECT_EQ(tree.read("gfx/sprites_gfx/cfg/tank.asm"), expected);
}

// Fields written as the file's equates keep their names when another field of the part changes.
TEST(SpriteSave, EquatedFieldsKeepTheirNames)
{
    const std::string cfg = "XPOS\tequ\t$18\r\nUP\tequ\t-8\r\ntank_spr:\r\n\t\tdc.w\t0\r\n"
                            "\t\tdc.w\tXPOS,\t$20,\tUP,\tspr1x1,\tt_a,\tUP\r\n";
    const SpritePart same = sprite_part_of({"$18", "$20", "-8", "spr1x1", "t_a", "-8"});
    EXPECT_EQ(replace_sprite_part_line(cfg, 1, 0, same), cfg);
    SpritePart moved = same;
    moved.x_offset = -16;
    EXPECT_EQ(replace_sprite_part_line(cfg, 1, 0, moved),
              "XPOS\tequ\t$18\r\nUP\tequ\t-8\r\ntank_spr:\r\n\t\tdc.w\t0\r\n"
              "\t\tdc.w\tXPOS,\t$20,\tUP,\tspr1x1,\tt_a,\t$FFF0\r\n");
}

// A part whose words run over two lines, a label among them, saves each field where its word
// stands; a field a repeat lays out splits the repeat, and one that shares its datum with its
// neighbour is refused rather than written over it.
TEST(SpriteSave, PartsSplitOverLinesKeepEveryOtherByte)
{
    const std::string cfg = "tank_spr:\r\n\t\tdc.w\t0\r\n\t\tdc.w\t$10,\t$20,\t$FFF0\r\n"
                            "tank_inside:\r\n\t\tdc.w\tspr2x4,\ttank_n,\t$FFF0 ; tail\r\n";
    const SpritePart same = sprite_part_of({"$10", "$20", "$FFF0", "spr2x4", "tank_n", "$FFF0"});
    EXPECT_EQ(replace_sprite_part_line(cfg, 1, 0, same), cfg);
    SpritePart moved = same;
    moved.y = 0x30;
    moved.x_offset = -8;
    moved.h_mirror = 1;
    EXPECT_EQ(replace_sprite_part_line(cfg, 1, 0, moved),
              "tank_spr:\r\n\t\tdc.w\t0\r\n\t\tdc.w\t$10,\t$30,\t$FFF0\r\n"
              "tank_inside:\r\n\t\tdc.w\tspr2x4,\ttank_n|HMirr,\t$FFF8 ; tail\r\n");

    const std::string repeated =
        "s:\r\n\tdc.w\t0\r\n\tdcb.w\t2,$10\r\n\tdc.w\t$FFF0,spr2x4,tank_n,$FFF0\r\n";
    const SpritePart square = sprite_part_of({"$10", "$10", "$FFF0", "spr2x4", "tank_n", "$FFF0"});
    EXPECT_EQ(replace_sprite_part_line(repeated, 1, 0, square), repeated);
    SpritePart wider = square;
    wider.x = 0x20;
    EXPECT_EQ(replace_sprite_part_line(repeated, 1, 0, wider),
              "s:\r\n\tdc.w\t0\r\n\tdc.w\t$20,$10\r\n\tdc.w\t$FFF0,spr2x4,tank_n,$FFF0\r\n");
    const std::string paired = "s:\r\n\tdc.w\t0\r\n\tdc.l\t$00100010\r\n"
                               "\tdc.w\t$FFF0,spr2x4,tank_n,$FFF0\r\n";
    EXPECT_EQ(replace_sprite_part_line(paired, 1, 0, square), paired);
    EXPECT_EQ(replace_sprite_part_line(paired, 1, 0, wider), std::nullopt);
    SpritePart lower = square;
    lower.x_offset = 0;
    EXPECT_EQ(replace_sprite_part_line(repeated, 1, 0, lower),
              "s:\r\n\tdc.w\t0\r\n\tdcb.w\t2,$10\r\n\tdc.w\t$FFF0,spr2x4,tank_n,$0000\r\n");
}

// A data line in another form keeps every field's text but the edited one's, which keeps its
// notation.
TEST(SpriteSave, OtherFormsKeepTheirTextAroundTheEditedField)
{
    TreeCwd tree;
    write_sources(tree);
    const std::string line = "\tDC.W 16, 16, -8, spr2x2, tank_0, -8 ; hull\r\n";
    std::string cfg = CFG_BEFORE;
    const std::string old_line = "\t\tdc.w\t$10,\t$10,\t$FFF8,\tspr2x2,\ttank_0,\t$FFF8 ; hull\r\n";
    cfg.replace(cfg.find(old_line), old_line.size(), line);
    const std::string labels = "tank_spr:\r\ntank_alias:\r\n\t\tdc.w\t1\r\n";
    cfg.replace(cfg.find(labels), labels.size(), "tank_spr\r\ntank_alias\tdc.w\t1\r\n");
    tree.write("gfx/sprites_gfx/cfg/tank.asm", cfg);
    ASSERT_TRUE(sources_load_silently());
    ASSERT_EQ(state().sprite_list.size(), 5u);
    const SpritePart& part = state().sprite_list[3].parts.at(0);
    ASSERT_EQ(part.x, 16);
    ASSERT_EQ(part.y_offset, -8);

    SpritePartEdit edit;
    edit.sprite = 3;
    edit.part = 0;
    edit.pixels = quarters(4);
    edit.size_code = "spr2x2";
    edit.x_offset = -16;
    edit.y_offset = -8;
    edit.listed_tiles = 3;
    ASSERT_EQ(save_sprite_part(edit).result, SpriteSaveResult::SAVED);
    std::string expected = cfg;
    expected.replace(expected.find(line), line.size(),
                     "\tDC.W 16, 16, -8, spr2x2, tank_0, -16 ; hull\r\n");
    EXPECT_EQ(tree.read("gfx/sprites_gfx/cfg/tank.asm"), expected);
}

TEST(SpriteSave, AFailedSaveChangesNeitherFileNorTables)
{
    TreeCwd tree;
    write_sources(tree);
    ASSERT_TRUE(sources_load_silently());
    // The file lost the follower since it was read.
    const std::string cut = CFG_BEFORE.substr(0, CFG_BEFORE.rfind("\t\tdc.w\t0\r\n"));
    tree.write("gfx/sprites_gfx/cfg/tank.asm", cut);
    SpritePartEdit edit;
    edit.sprite = 4;
    edit.pixels = quarters(4);
    edit.size_code = "spr2x2";
    edit.listed_tiles = 3;
    const SpriteSaveOutcome outcome = save_sprite_part(edit);
    EXPECT_EQ(outcome.result, SpriteSaveResult::CONFIG_FAILED);
    EXPECT_EQ(outcome.failed_path, "gfx\\sprites_gfx\\cfg\\tank.asm");
    EXPECT_EQ(tree.read("gfx/sprites_gfx/cfg/tank.asm"), cut);
    EXPECT_EQ(tree.read("gfx/tank_0.smd"), std::string(96, '\x11'));
    EXPECT_EQ(state().sprite_configs[4].parts[0].x_offset, -8);

    // A part without a graphics file.
    state().sprite_list[4].parts[0].gfx_path.clear();
    const SpriteSaveOutcome no_file = save_sprite_part(edit);
    EXPECT_EQ(no_file.result, SpriteSaveResult::GRAPHICS_FAILED);
}

} // namespace
} // namespace objgfx
