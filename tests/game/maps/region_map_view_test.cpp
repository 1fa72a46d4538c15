// The Regions tab's mission map: the controls filled from the campaign tables, the map drawn
// from the controls with a highlighted region, the arrow, the finale, and the sample tree's
// campaign map as a golden picture.
#include "maps/region_files.h"
#include "maps/region_map_view.h"
#include "objgfx/startup_config.h"
#include "platform/ui/model.h"
#include "region_scene.h"
#include "regions_fixture.h"
#include "support/golden_picture.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::part_of;
using test::RegionsTree;
using test::solid_block;

constexpr ui::Colour OPAQUE = 0xFF000000u;

class RegionMissionMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene::create_mission_controls();
        ASSERT_TRUE(scene::load_arrow_pictures());
        make_region_pictures();
    }

    static ui::Model& m() { return ui::model(); }

    RegionsTree tree;
};

TEST_F(RegionMissionMap, RecordFillsTheControlsAndTheArrow)
{
    objgfx::State& s = objgfx::state();
    s.region_palette_choice[2 * 9 + 4].slot_palettes = {0, 3, 1, 5}; // Ordos, mission 4
    s.region_palette_choice[2 * 9 + 9].slot_palettes = {2, 2, 4, 4}; // Ordos, mission 9
    objgfx::CampaignMissionRegions& record = s.campaign_regions[2].missions[4];
    record = {{0, 1, 2, 3, 3, 2, 1, 0, 7, 1}, -32, -50, 0x240, 6};
    // What the controls showed before: region 8's option stays, as its slot 7 sets none.
    m().set_state(FIRST_REGION_SLOT_OPTION + 4 * 8 + 1, 1);

    EXPECT_EQ(show_region_record(2, 4), 0);
    EXPECT_EQ(m().state(COMBO_BATTLE_REGION), 6);
    EXPECT_TRUE(m().control_enabled(COMBO_BATTLE_REGION));
    const int palettes[4] = {0, 3, 1, 5};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(m().state(FIRST_SLOT_PALETTE_COMBO + slot), palettes[slot]);
    }
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        const int slot = r == 8 ? 1 : record.region_slots[static_cast<std::size_t>(r)];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m().state(FIRST_REGION_SLOT_OPTION + 4 * r + k), k == slot ? 1 : 0)
                << r << " " << k;
        }
    }
    EXPECT_EQ(m().state(FIRST_ARROW_OPTION + 2), 1);
    EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + 2);
    // Stored off the map, the arrow shows at the corner.
    EXPECT_EQ(state().regions.arrow.x, 0);
    EXPECT_EQ(state().regions.arrow.y, 0);

    // The finale: the ninth mission's palettes, nothing of the arrow to change.
    EXPECT_EQ(show_region_record(2, FINALE_MISSION), 0);
    EXPECT_FALSE(m().control_enabled(COMBO_BATTLE_REGION));
    EXPECT_FALSE(m().control_enabled(BUTTON_REGION_HIGHLIGHT));
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(m().control_enabled(FIRST_SLOT_PALETTE_COMBO + k));
        EXPECT_FALSE(m().control_enabled(FIRST_ARROW_OPTION + k));
    }
    EXPECT_EQ(m().state(FIRST_SLOT_PALETTE_COMBO + 2), 4);
    EXPECT_EQ(m().state(FIRST_ARROW_OPTION + 2), 1);
    EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + 2);
}

TEST_F(RegionMissionMap, ArrowDirectionsByTheirBase)
{
    struct Case {
        std::int16_t base;
        int option; // -1: as before (the right arrow)
    };
    for (const Case& c : {Case{0, 0}, Case{0x120, 1}, Case{0x240, 2}, Case{0x360, 3}, Case{100, -1},
                          Case{-1, -1}}) {
        objgfx::state().campaign_regions[1].missions[3].arrow_base = c.base;
        objgfx::state().campaign_regions[1].missions[2].arrow_base = 0x120;
        show_region_record(1, 2);
        show_region_record(1, 3);
        const int option = c.option == -1 ? 1 : c.option;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m().state(FIRST_ARROW_OPTION + k), k == option ? 1 : 0) << c.base;
        }
        EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + option) << c.base;
    }
    // Houses and missions outside the tables change nothing.
    for (const auto& [house, mission] :
         {std::pair{5, 1}, std::pair{-1, 1}, std::pair{0, 0}, std::pair{0, 11}}) {
        EXPECT_EQ(show_region_record(house, mission), 0);
        EXPECT_EQ(m().state(FIRST_ARROW_OPTION + 1), 1);
    }
}

TEST_F(RegionMissionMap, RegionsTakeTheirSlotsPaletteAndTheHighlight)
{
    Regions& r = state().regions;
    for (int p = 0; p < REGION_HIGHLIGHT_ROW; ++p) {
        for (int k = 1; k < 8; ++k) {
            r.composed_picture_palettes[static_cast<std::size_t>(p)]
                .colours[static_cast<std::size_t>(k)] = ui::rgb(30 * p, 10 * k, 200);
        }
    }
    // Region q is a solid 8 x 8 block of colour q % 7 + 1 at (20 q, 10).
    for (int q = 0; q < MAP_REGION_COUNT; ++q) {
        r.parts[static_cast<std::size_t>(q + 1)] = part_of({solid_block(20 * q, 10, 0, q % 7 + 1)});
    }
    const int palettes[4] = {5, 1, 0, 4};
    for (int s = 0; s < 4; ++s) {
        m().set_state(FIRST_SLOT_PALETTE_COMBO + s, palettes[s]);
    }
    for (int q = 0; q < MAP_REGION_COUNT; ++q) {
        if (q % 4 != 3) {
            m().set_state(FIRST_REGION_SLOT_OPTION + 4 * q + q % 4, 1);
        }
    }
    // Region 7's fourth option is set, region 3's none: both take slot 3.
    m().set_state(FIRST_REGION_SLOT_OPTION + 4 * 7 + 3, 1);
    for (int highlight : {NO_HIGHLIGHT, 3, 9}) {
        draw_region_map_preview(highlight);
        const ui::Picture map = m().pictures().get(PICTURE_MISSION_MAP);
        for (int q = 0; q < MAP_REGION_COUNT; ++q) {
            const int row = q == highlight ? REGION_HIGHLIGHT_ROW : palettes[q % 4];
            const ui::Colour expected =
                q == highlight ? REGION_HIGHLIGHT_COLOUR : ui::rgb(30 * row, 10 * (q % 7 + 1), 200);
            EXPECT_EQ(map.pixel(20 * q + 3, 13), expected | OPAQUE) << q << " " << highlight;
        }
        EXPECT_EQ(map.pixel(0, 0), DEFAULT_REGION_PICK_COLOUR | OPAQUE);
    }
    // A slot combo with nothing chosen names no palette: its regions are not drawn.
    m().set_state(FIRST_SLOT_PALETTE_COMBO + 1, -1);
    draw_region_map_preview(NO_HIGHLIGHT);
    EXPECT_EQ(m().pictures().get(PICTURE_MISSION_MAP).pixel(20 + 3, 13),
              DEFAULT_REGION_PICK_COLOUR | OPAQUE);
}

TEST_F(RegionMissionMap, ArrowIsDrawnButForTheFinale)
{
    state().regions.arrow = {100, 60, FIRST_ARROW_PICTURE + 1};
    draw_region_map_preview(NO_HIGHLIGHT);
    const ui::Picture arrow = m().pictures().get(FIRST_ARROW_PICTURE + 1);
    int ax = -1;
    int ay = -1;
    for (int y = 0; y < arrow.height() && ax < 0; ++y) {
        for (int x = 0; x < arrow.width() && ax < 0; ++x) {
            if (ui::alpha(arrow.pixel(x, y)) == 255) {
                ax = x;
                ay = y;
            }
        }
    }
    ASSERT_GE(ax, 0);
    m().set_state(COMBO_REGION_MISSION, 0);
    draw_region_map();
    EXPECT_EQ(m().canvas_picture(CANVAS_MISSION_MAP).pixel(100 + ax, 60 + ay) & 0xFFFFFFu,
              arrow.pixel(ax, ay) & 0xFFFFFFu);
    m().set_state(COMBO_REGION_MISSION, 9);
    draw_region_map();
    EXPECT_EQ(m().canvas_picture(CANVAS_MISSION_MAP).pixel(100 + ax, 60 + ay) & 0xFFFFFFu,
              DEFAULT_REGION_PICK_COLOUR);
}

TEST_F(RegionMissionMap, BlockToolsAreSwitchedTogether)
{
    enable_region_editor_gadgets(1);
    for (int control : REGION_BLOCK_TOOLS) {
        EXPECT_FALSE(m().control_enabled(control)) << control;
    }
    enable_region_editor_gadgets(0);
    for (int control : REGION_BLOCK_TOOLS) {
        EXPECT_TRUE(m().control_enabled(control)) << control;
    }
}

TEST(RegionSampleMap, CampaignMapOfTheSampleTree)
{
    RegionsTree tree(testenv::TreeStart::SAMPLE);
    scene::create_mission_controls();
    ASSERT_TRUE(scene::load_arrow_pictures());
    make_region_pictures();
    objgfx::load_region_colors();
    EXPECT_TRUE(testenv::no_problems(load_region_palettes()));
    EXPECT_TRUE(testenv::no_problems(load_region_parts()));
    Regions& r = state().regions;
    for (std::size_t row = 0; row < 6; ++row) {
        r.composed_picture_palettes[row] = r.palettes[row];
    }
    // Harkonnen, mission 3, its battle region highlighted.
    const objgfx::CampaignMissionRegions& record = objgfx::state().campaign_regions[0].missions[3];
    ui::model().set_state(COMBO_REGION_MISSION, 2);
    show_region_record(0, 3);
    draw_region_map_preview(record.battle_region);
    draw_region_map();
    const ui::Picture view = ui::model().canvas_picture(CANVAS_MISSION_MAP);
    testenv::expect_golden(view, "game/maps/golden/campaign_map");

    // Each region's pixels in its slot's palette, the battle region in the highlight grey, and
    // the arrow on top.
    const auto& choice = objgfx::state().region_palette_choice[3].slot_palettes;
    const RegionArrow& arrow = r.arrow;
    const ui::Picture arrow_picture = ui::model().pictures().get(arrow.picture);
    int checked = 0;
    for (int q = 0; q < MAP_REGION_COUNT; ++q) {
        const RegionPart& part = r.parts[static_cast<std::size_t>(q + 1)];
        const BlockPosition at = region_block_position(part, 2);
        const RegionBlock& block = part.blocks[2];
        for (int x = 0; x < block.width(); x += 3) {
            for (int y = 0; y < block.height(); y += 3) {
                const int v =
                    block.pixels[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                const int sx = at.x + x;
                const int sy = at.y + y;
                const bool under_arrow = sx >= arrow.x && sy >= arrow.y &&
                                         sx < arrow.x + arrow_picture.width() &&
                                         sy < arrow.y + arrow_picture.height();
                if (v == 0 || under_arrow || sx >= 320 || sy >= 224) {
                    continue;
                }
                const int slot = record.region_slots[static_cast<std::size_t>(q)];
                const ui::Colour expected = q == record.battle_region
                                                ? REGION_HIGHLIGHT_COLOUR
                                                : r.palettes[choice[static_cast<std::size_t>(slot)]]
                                                      .colours[static_cast<std::size_t>(v)];
                ASSERT_EQ(view.pixel(sx, sy) & 0xFFFFFFu, expected) << q << " " << sx << "," << sy;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
    for (int y = 0; y < arrow_picture.height(); ++y) {
        for (int x = 0; x < arrow_picture.width(); ++x) {
            if (ui::alpha(arrow_picture.pixel(x, y)) == 255) {
                EXPECT_EQ(view.pixel(arrow.x + x, arrow.y + y) & 0xFFFFFFu,
                          arrow_picture.pixel(x, y) & 0xFFFFFFu);
            }
        }
    }
}

} // namespace
} // namespace maps
