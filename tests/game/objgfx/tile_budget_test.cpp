// The sprite tiles of the path file, the budget canvas and the count of distinct metatile tiles.
#include "objgfx/tile_budget.h"

#include "buildtree/state.h"
#include "objgfx_fixture.h"
#include "platform/ui/draw.h"

namespace objgfx {
namespace {

using test::TreeCwd;

class SpritePathTiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.write("s/a.smd", std::string(512, '\x11')); // 16 tiles
        tree.write("s/b.smd", std::string(100, '\x22')); // 3 tiles, the rest dropped
        auto& units = buildtree::state().units;
        units[5].gfx_enable = 0;
        units[6].gfx_enable = 1;
        units[7].gfx_enable = 0;
    }
    TreeCwd tree;
};

TEST_F(SpritePathTiles, CountsTheEnabledUnitsFilesBetweenTheLabels)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int tiles;
    };
    const std::vector<Case> cases = {
        {"outside the labels",
         {"\t\tincbin s\\a.smd", "units_spr:", "\t\tincbin s\\b.smd",
          "units_spr_end:", "\t\tincbin s\\a.smd"},
         3},
        {"comments, tabs and blank runs",
         {"units_spr:  ; start", "a_path:", "\t\tincbin\t\ts\\a.smd   ; tank",
          "\t\tincbin  s\\b.smd"},
         19},
        {"disabled unit",
         {"units_spr:", "\tIF (UNIT_05_GFX_ENABLE)", "\t\tincbin s\\a.smd", "\tENDIF",
          "\t\tincbin s\\b.smd"},
         3},
        {"enabled unit",
         {"units_spr:", "\tIF (UNIT_06_GFX_ENABLE)", "\t\tincbin s\\a.smd", "\tENDIF"},
         16},
        {"one of two enabled",
         {"units_spr:", "\tIF (UNIT_05_GFX_ENABLE or UNIT_06_GFX_ENABLE)", "\t\tincbin s\\a.smd",
          "\tENDIF"},
         16},
        {"none of two enabled",
         {"units_spr:", "\tIF (UNIT_05_GFX_ENABLE OR UNIT_07_GFX_ENABLE)", "\t\tincbin s\\a.smd",
          "\tENDIF", "\t\tincbin s\\b.smd"},
         3},
        {"missing file", {"units_spr:", "\t\tincbin s\\none.smd", "\t\tincbin s\\b.smd"}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_sprite_path_lines(c.lines), c.tiles) << c.name;
}

TEST_F(SpritePathTiles, NoPathFileCountsNothing)
{
    EXPECT_EQ(count_sprite_path_tiles(), 0);
    tree.write_lines("gfx/sprites_gfx/4_path_sprites_cfgs.asm",
                     {"units_spr:", "\t\tincbin s\\a.smd", "units_spr_end:"});
    EXPECT_EQ(count_sprite_path_tiles(), 16);
}

// 900 tiles in the tile set, 300 sprite tiles (9600 bytes), 300 distinct metatile tiles.
class BudgetCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.write("s/sprites.smd", std::string(300 * 32, '\x11'));
        tree.write_lines("gfx/sprites_gfx/4_path_sprites_cfgs.asm",
                         {"units_spr:", "\t\tincbin s\\sprites.smd", "units_spr_end:"});
        State& s = state();
        s.tileset_tile_count = 900;
        s.metatile_count = 19; // 304 cells: 300 distinct, then 4 repeats
        s.metatiles.assign(20, Metatile{});
        for (int k = 0; k < 304; ++k) {
            auto& cell = s.metatiles[std::size_t(k / 16)].pixels[k % 16];
            const int n = k < 300 ? k : k - 300;
            cell[4] = 0x12; // no mirror keeps it in place, so the numbered cells stay distinct
            cell[9] = std::uint8_t(n & 0xFF);
            cell[10] = std::uint8_t(n >> 8);
        }
    }
    ui::Colour at(int x, int y) const { return bar.pixel(x, y) & 0xFFFFFFu; }
    TreeCwd tree;
    ui::Picture bar{680, 41, 24};
    ui::Drawing drawing{bar};
};

TEST_F(BudgetCanvas, OldRowShowsTheLoadedTilesAndTheSprites)
{
    draw_tile_budget_bar(drawing);
    const ui::Colour blue = ui::rgb(0, 30, 200) & 0xFFFFFFu;
    const ui::Colour green = ui::rgb(100, 255, 100) & 0xFFFFFFu;
    EXPECT_EQ(at(40 + 511, 4), ui::rgb(0, 100, 0) & 0xFFFFFFu);
    EXPECT_EQ(at(40 + 512, 4), 0u);
    // (900 + 300) / 3 = 400 pixels of blue from x 40; the line at 40 + 900 / 3.
    EXPECT_EQ(at(41, 20), blue);
    EXPECT_EQ(at(439, 20), blue);
    EXPECT_EQ(at(440, 20), 0u);
    EXPECT_EQ(at(340, 17), green);
    EXPECT_EQ(at(340, 24), green);
}

TEST_F(BudgetCanvas, NewRowCountsEachDistinctTileOnce)
{
    buildtree::Problems problems;
    const TileCount count = count_unique_metatile_tiles(problems);
    EXPECT_EQ(count.metatile_tiles, 300);
    EXPECT_EQ(count.sprite_tiles, 300);
    EXPECT_TRUE(problems.empty());
    draw_new_tile_row(drawing, count);
    const ui::Colour red = ui::rgb(100, 0, 0) & 0xFFFFFFu;
    // Own tiles up to 40 + 300 / 3, the light green line at 140, the sprites' 100 pixels from 141.
    EXPECT_EQ(at(40, 33), red);
    EXPECT_EQ(at(139, 33), red);
    EXPECT_EQ(at(140, 33), ui::rgb(100, 255, 100) & 0xFFFFFFu);
    EXPECT_EQ(at(141, 33), red);
    EXPECT_EQ(at(240, 33), red);
    EXPECT_EQ(at(241, 33), 0u);
}

TEST_F(BudgetCanvas, WarnsOnlyAboveTheBudget)
{
    // 300 + 1236 = 1536 fits; one sprite tile more does not.
    tree.write("s/sprites.smd", std::string(1236 * 32, '\x11'));
    buildtree::Problems problems;
    count_unique_metatile_tiles(problems);
    EXPECT_TRUE(problems.empty());
    tree.write("s/sprites.smd", std::string(1237 * 32, '\x11'));
    count_unique_metatile_tiles(problems);
    const auto boxes = test::boxes_of(problems);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("alert | предупреждение / you have overlimit tiles.", 0), 0u);
}

} // namespace
} // namespace objgfx
