// The mission map of the Regions tab: one house's campaign map for one mission, coloured with the
// palettes chosen for its regions, the battle region highlighted on request, and the arrow.
#pragma once

#include "maps/regions.h"
#include "platform/ui/draw.h"

#include <array>
#include <cstdint>
#include <optional>

namespace maps {

// Pictures of the Regions tab's missions half.
constexpr int PICTURE_MISSION_MAP = 1967;
constexpr int FIRST_ARROW_PICTURE = 2060; // up, right, down, left
constexpr int FINALE_MISSION = 10;
constexpr int NO_HIGHLIGHT = -2;
constexpr int REGION_PALETTE_SLOTS = 4;
// The arrow's picture base in the campaign tables, by direction: up, right, down, left.
constexpr std::array<std::int16_t, 4> REGION_ARROW_BASES = {0, 0x120, 0x240, 0x360};

// What the campaign tables hold for one house and mission, as the missions half shows it.
struct RegionRecordView {
    bool finale = false; // the finale shows the ninth mission's palettes, unchangeable
    int battle_region = 0;
    std::array<int, REGION_PALETTE_SLOTS> slot_palettes{};
    int arrow_direction = -1; // 0..3 (up, right, down, left); -1 names none
    // Each region's slot 0..3; a larger value chooses none.
    std::array<int, MAP_REGION_COUNT> region_slots{};
};

// Makes the three 320 x 224 work pictures 1966..1968 (black), as the program has them from
// start-up.
void make_region_pictures();

// Draws the campaign map over the background colour: region r (part r + 1) in palette row
// rows[r] of `palettes`; a region whose row is outside the palettes is not drawn.
void draw_campaign_map(ui::Picture& target,
                       const std::array<RegionPart, REGION_PART_COUNT + 1>& parts,
                       const RegionPalettes& palettes,
                       const std::array<int, MAP_REGION_COUNT>& rows, ui::Colour background);

// The campaign tables' record for house 0..4 and mission 1..10 (none for others); the arrow of
// the regions state takes the record's place and, but for the finale, its direction's picture.
std::optional<RegionRecordView> region_record_view(int house, int mission);

// The palette row of each region: its slot's palette, region `highlight` (0..9; -2 none) the
// highlight row.
std::array<int, MAP_REGION_COUNT>
region_palette_rows(const std::array<int, MAP_REGION_COUNT>& region_slots,
                    const std::array<int, REGION_PALETTE_SLOTS>& slot_palettes, int highlight);

// Draws picture 1967: the campaign map with each region in palette row rows[r].
void draw_region_map_preview(const std::array<int, MAP_REGION_COUNT>& rows);

// Picture 1967 on `canvas` and, but for the finale, the arrow blended at its place.
void draw_region_map(ui::Drawing& canvas, bool finale);

} // namespace maps
