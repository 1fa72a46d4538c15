// The screen graphics' own state: the open screen's tile files, matrices and element layers, the
// house-selection tables and the herb selector's cursor parts.
#pragma once

#include "objgfx/state.h"
#include "screens/screen_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screens {

// Screen indexes (the screens page's list order and the slots of the tile budgets).
enum ScreenIndex : int {
    SCREEN_HERBS = 0,
    SCREEN_TITLE = 1,
    SCREEN_LOGOS = 2,
    SCREEN_FINAL = 3,
    SCREEN_MENU = 4,
    SCREEN_STARPORT = 5,
    SCREEN_OPTIONS = 6,
    SCREEN_PASSWORD = 7,
    SCREEN_VICTORY = 8,
    SCREEN_STATS1 = 9,
    SCREEN_LOSE = 10,
    SCREEN_STATS2 = 11,
    SCREEN_STATS3 = 12,
};
constexpr int SCREEN_COUNT = 13;

// Layer codes: one element list of one screen each.
constexpr int LAYER_CODES = 38;
constexpr int FIRST_ANIM_LAYER = 31;
constexpr int LAST_ANIM_LAYER = 35;

// One tile file of the open screen.
struct GfxRecord {
    std::string name;
    std::vector<std::uint8_t> data;
    // The tile the export gave the file's first tile (-1 = not placed).
    std::int16_t first_tile = 0;
};

// One element list of a screen, with the export's settings for it.
struct ScreenLayer {
    std::vector<ScreenElement> elements = std::vector<ScreenElement>(1); // element 0 empty
    std::string list_path; // tree path of the list it was read from
    std::string folder;    // the screen folder, second part of the list path
    std::uint16_t tile_limit = 0;
    std::uint8_t tlscnt = 0;
    std::uint8_t frmcnt = 0;
    std::int16_t tmin = 0;
    std::int16_t tmax = 0;
};

// Where the house-selection screen puts each house's cursor.
struct HouseSelect {
    std::string house;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t selectable = 0;
    std::uint8_t selectable_seen = 0;
};

// One house of misc\camps.asm.
struct HouseCamp {
    std::int16_t cursor_x = 0;
    std::int16_t cursor_y = 0;
    std::uint8_t enabled = 0;
    std::uint8_t first_mission = 0;
    std::uint8_t last_mission = 0;
    std::uint8_t cursor_house_id = 0;
    std::string first_comment;
    std::string last_comment;
    std::string id_comment;
    std::string pos_comment;
    std::uint32_t export_value = 0;
};

// One sprite part of the house cursor: the part as its line gives it, its first tile (11 bits of
// a "$" tile word; 0 for a label) and its pictures.
struct CursorPart {
    objgfx::SpritePart sprite;
    std::uint16_t tile = 0;
    ui::Picture plain;
    ui::Picture mirrored;
};

constexpr int HOUSE_RECORDS = 6; // 1..5 used

struct State {
    std::vector<GfxRecord> screen_gfx = std::vector<GfxRecord>(1);
    std::vector<MatrixRecord> screen_matrices = std::vector<MatrixRecord>(1);
    std::array<ScreenLayer, LAYER_CODES> screen_layers{};
    std::array<HouseSelect, HOUSE_RECORDS> house_selects{};
    int house_selects_read = 0; // records 1..this came from the last house-selects file read
    std::vector<HouseCamp> house_camps = std::vector<HouseCamp>(HOUSE_RECORDS);
    std::vector<std::uint8_t> herb_selector_tiles;
    std::vector<CursorPart> herb_selector_parts = std::vector<CursorPart>(1);
};

State& state();

// Back to the start-up state (tests): empty tables, the five house names. Returns false when the
// state could not be made afresh.
bool reset_state();

} // namespace screens
