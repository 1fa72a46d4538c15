// The Regions tab's mission map: the choices and the arrow from the campaign tables, the map drawn
// from the regions' palettes with a highlighted region, the arrow, the finale, and the sample
// tree's campaign map as a golden picture.
#include "maps/region_files.h"
#include "maps/region_map_view.h"
#include "objgfx/startup_config.h"
#include "platform/ui/draw.h"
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
        ASSERT_TRUE(scene::load_arrow_pictures());
        make_region_pictures();
    }

    static ui::PictureTable& pictures() { return ui::pictures(); }
    // What the mission map canvas shows after the page draws it.
    static ui::Picture drawn_map(bool finale)
    {
        ui::Picture canvas(320, 224);
        ui::Drawing drawing(canvas);
        draw_region_map(drawing, finale);
        return canvas;
    }

    RegionsTree tree;
};

TEST_F(RegionMissionMap, RecordGivesTheChoicesAndPlacesTheArrow)
{
    scene::set_ordos_mission_four();

    const std::optional<RegionRecordView> view = region_record_view(2, 4);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->finale);
    EXPECT_EQ(view->battle_region, 6);
    EXPECT_EQ(view->slot_palettes, (std::array<int, 4>{0, 3, 1, 5}));
    // Region 8's slot 7 chooses none of its options.
    EXPECT_EQ(view->region_slots,
              (std::array<int, MAP_REGION_COUNT>{0, 1, 2, 3, 3, 2, 1, 0, 7, 1}));
    EXPECT_EQ(view->arrow_direction, 2);
    EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + 2);
    // Stored off the map, the arrow shows at the corner.
    EXPECT_EQ(state().regions.arrow.x, 0);
    EXPECT_EQ(state().regions.arrow.y, 0);

    // The finale: the ninth mission's palettes, nothing of the arrow to change.
    const std::optional<RegionRecordView> finale = region_record_view(2, FINALE_MISSION);
    ASSERT_TRUE(finale);
    EXPECT_TRUE(finale->finale);
    EXPECT_EQ(finale->slot_palettes, (std::array<int, 4>{2, 2, 4, 4}));
    EXPECT_EQ(finale->arrow_direction, -1);
    EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + 2);
}

TEST_F(RegionMissionMap, ArrowDirectionsByTheirBase)
{
    struct Case {
        std::int16_t base;
        int direction; // -1: none, the picture stays as before (the right arrow)
    };
    for (const Case& c : {Case{0, 0}, Case{0x120, 1}, Case{0x240, 2}, Case{0x360, 3}, Case{100, -1},
                          Case{-1, -1}}) {
        objgfx::state().campaign_regions[1].missions[3].arrow_base = c.base;
        objgfx::state().campaign_regions[1].missions[2].arrow_base = 0x120;
        ASSERT_TRUE(region_record_view(1, 2));
        EXPECT_EQ(region_record_view(1, 3)->arrow_direction, c.direction) << c.base;
        const int picture = c.direction == -1 ? 1 : c.direction;
        EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + picture) << c.base;
    }
    // Houses and missions outside the tables have no record and change nothing.
    for (const auto& [house, mission] :
         {std::pair{5, 1}, std::pair{-1, 1}, std::pair{0, 0}, std::pair{0, 11}}) {
        EXPECT_FALSE(region_record_view(house, mission));
        EXPECT_EQ(state().regions.arrow.picture, FIRST_ARROW_PICTURE + 1);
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
    std::array<int, 4> palettes = {5, 1, 0, 4};
    // Region q in slot q % 4.
    const std::array<int, MAP_REGION_COUNT> slots = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    for (int highlight : {NO_HIGHLIGHT, 3, 9}) {
        draw_region_map_preview(region_palette_rows(slots, palettes, highlight));
        const ui::Picture map = pictures().get(PICTURE_MISSION_MAP);
        for (int q = 0; q < MAP_REGION_COUNT; ++q) {
            const int row = q == highlight ? REGION_HIGHLIGHT_ROW : palettes[q % 4];
            const ui::Colour expected =
                q == highlight ? REGION_HIGHLIGHT_COLOUR : ui::rgb(30 * row, 10 * (q % 7 + 1), 200);
            EXPECT_EQ(map.pixel(20 * q + 3, 13), expected | OPAQUE) << q << " " << highlight;
        }
        EXPECT_EQ(map.pixel(0, 0), DEFAULT_REGION_PICK_COLOUR | OPAQUE);
    }
    // A slot combo with nothing chosen names no palette: its regions are not drawn.
    palettes[1] = -1;
    draw_region_map_preview(region_palette_rows(slots, palettes, NO_HIGHLIGHT));
    EXPECT_EQ(pictures().get(PICTURE_MISSION_MAP).pixel(20 + 3, 13),
              DEFAULT_REGION_PICK_COLOUR | OPAQUE);
}

TEST_F(RegionMissionMap, ArrowIsDrawnButForTheFinale)
{
    state().regions.arrow = {100, 60, FIRST_ARROW_PICTURE + 1};
    draw_region_map_preview(region_palette_rows({}, {}, NO_HIGHLIGHT));
    const ui::Picture arrow = pictures().get(FIRST_ARROW_PICTURE + 1);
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
    EXPECT_EQ(drawn_map(false).pixel(100 + ax, 60 + ay) & 0xFFFFFFu,
              arrow.pixel(ax, ay) & 0xFFFFFFu);
    EXPECT_EQ(drawn_map(true).pixel(100 + ax, 60 + ay) & 0xFFFFFFu, DEFAULT_REGION_PICK_COLOUR);
}

TEST(RegionSampleMap, CampaignMapOfTheSampleTree)
{
    RegionsTree tree(testenv::TreeStart::SAMPLE);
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
    const std::optional<RegionRecordView> shown = region_record_view(0, 3);
    ASSERT_TRUE(shown);
    draw_region_map_preview(
        region_palette_rows(shown->region_slots, shown->slot_palettes, record.battle_region));
    // The canvas as the tab makes it: white.
    ui::Picture view(320, 224, 24, ui::rgb(255, 255, 255));
    ui::Drawing canvas(view);
    draw_region_map(canvas, false);
    testenv::expect_golden(view, "game/maps/golden/campaign_map");

    // Each region's pixels in its slot's palette, the battle region in the highlight grey, and
    // the arrow on top.
    const auto& choice = objgfx::state().region_palette_choice[3].slot_palettes;
    const RegionArrow& arrow = r.arrow;
    const ui::Picture arrow_picture = ui::pictures().get(arrow.picture);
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
