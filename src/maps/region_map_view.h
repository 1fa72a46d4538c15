// The mission map of the Regions tab: one house's campaign map for one mission, coloured with the
// palettes its controls choose, the battle region highlighted on request, and the arrow.
#pragma once

#include "maps/regions.h"

#include <array>

namespace maps {

// Controls and pictures of the Regions tab's missions half.
constexpr int PICTURE_MISSION_MAP = 1967;
constexpr int CANVAS_MISSION_MAP = 1995;
constexpr int COMBO_REGION_MISSION = 1999;     // state 0..9 = mission 1..10
constexpr int FIRST_REGION_SLOT_OPTION = 2011; // region r, slot s: 2011 + 4 r + s
constexpr int FIRST_SLOT_PALETTE_COMBO = 2053; // slots 0..3: 2053..2056
constexpr int BUTTON_REGION_HIGHLIGHT = 2057;
constexpr int COMBO_BATTLE_REGION = 2058;
constexpr int FIRST_ARROW_OPTION = 2068; // up, right, down, left
constexpr int FIRST_ARROW_PICTURE = 2060;
constexpr int FINALE_MISSION = 10;
constexpr int NO_HIGHLIGHT = -2;

// The block tools of the graphics half, enabled only while a block is chosen.
constexpr std::array<int, 8> REGION_BLOCK_TOOLS = {1939, 1950, 1951, 1952, 1953, 1954, 1990, 1982};

// Makes the three 320 x 224 work pictures 1966..1968 (black), as the program has them from
// start-up.
void make_region_pictures();

// Draws the campaign map over the background colour: region r (part r + 1) in palette row
// rows[r] of `palettes`; a region whose row is outside the palettes is not drawn.
void draw_campaign_map(ui::Picture& target,
                       const std::array<RegionPart, REGION_PART_COUNT + 1>& parts,
                       const RegionPalettes& palettes,
                       const std::array<int, MAP_REGION_COUNT>& rows, ui::Colour background);

// Sets the missions half's controls and the arrow from the campaign tables for house 0..4 and
// mission 1..10 (nothing for others). Returns 0.
int show_region_record(int house, int mission);

// Draws picture 1967 from the controls' states: each region in the palette its slot option and
// that slot's combo choose, region `highlight` (0..9; -2 none) in the highlight row. Returns 0.
int draw_region_map_preview(int highlight);

// Canvas 1995: picture 1967 and, but for the finale, the arrow blended at its place. Returns 0.
int draw_region_map();

// Disables (1) or enables (0) the block tools together. Returns 0.
int enable_region_editor_gadgets(int disable);

} // namespace maps
