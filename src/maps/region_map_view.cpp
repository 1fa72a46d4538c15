// The Regions tab's mission map.
#include "maps/region_map_view.h"

#include "maps/region_pictures.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

#include <algorithm>

namespace maps {

namespace {

constexpr std::array<std::int16_t, 4> ARROW_BASES = {0, 0x120, 0x240, 0x360};
constexpr int SLOTS = 4;

// Checks `chosen` of `count` options from `first` and clears the others.
void choose_option(int first, int count, int chosen)
{
    for (int k = 0; k < count; ++k) {
        ui::model().set_state(first + k, k == chosen ? 1 : 0);
    }
}

void enable_controls(int first, int count, bool enabled)
{
    for (int k = 0; k < count; ++k) {
        ui::model().enable_control(first + k, enabled);
    }
}

void show_slot_palettes(const objgfx::RegionPaletteChoice& choice, bool enabled)
{
    for (int s = 0; s < SLOTS; ++s) {
        ui::model().set_state(FIRST_SLOT_PALETTE_COMBO + s,
                              choice.slot_palettes[static_cast<std::size_t>(s)]);
    }
    enable_controls(FIRST_SLOT_PALETTE_COMBO, SLOTS, enabled);
}

void show_arrow_direction(std::int16_t base)
{
    const auto* hit = std::find(ARROW_BASES.begin(), ARROW_BASES.end(), base);
    if (hit == ARROW_BASES.end()) {
        return;
    }
    const int direction = static_cast<int>(hit - ARROW_BASES.begin());
    choose_option(FIRST_ARROW_OPTION, 4, direction);
    state().regions.arrow.picture = FIRST_ARROW_PICTURE + direction;
}

// The palette row each region takes from the options and combos.
std::array<int, MAP_REGION_COUNT> region_rows_from_controls(int highlight)
{
    const ui::Model& m = ui::model();
    std::array<int, MAP_REGION_COUNT> rows{};
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        int slot = SLOTS - 1;
        for (int s = 0; s < SLOTS - 1; ++s) {
            if (m.state(FIRST_REGION_SLOT_OPTION + 4 * r + s) == 1) {
                slot = s;
                break;
            }
        }
        rows[static_cast<std::size_t>(r)] =
            r == highlight ? REGION_HIGHLIGHT_ROW : m.state(FIRST_SLOT_PALETTE_COMBO + slot);
    }
    return rows;
}

} // namespace

void make_region_pictures()
{
    for (int picture : {PICTURE_REGION_MAP, PICTURE_MISSION_MAP, PICTURE_REGION_CANVAS_COPY}) {
        ui::model().pictures().create(picture, REGION_MAP_WIDTH, REGION_MAP_HEIGHT, 32);
    }
}

void draw_campaign_map(ui::Picture& target,
                       const std::array<RegionPart, REGION_PART_COUNT + 1>& parts,
                       const RegionPalettes& palettes,
                       const std::array<int, MAP_REGION_COUNT>& rows, ui::Colour background)
{
    std::fill_n(target.pixels(), std::size_t(target.width()) * std::size_t(target.height()),
                background | 0xFF000000u);
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        const int row = rows[static_cast<std::size_t>(r)];
        // A combo with nothing chosen names no palette.
        if (row >= 0 && row < REGION_PALETTE_ROWS) {
            plot_region_part(target, parts[static_cast<std::size_t>(r + 1)], -1,
                             palettes[static_cast<std::size_t>(row)].colours);
        }
    }
}

int show_region_record(int house, int mission)
{
    if (house < 0 || house > 4 || mission < 1 || mission > FINALE_MISSION) {
        return 0;
    }
    ui::Model& m = ui::model();
    const objgfx::State& tables = objgfx::state();
    const objgfx::CampaignMissionRegions& record =
        tables.campaign_regions[static_cast<std::size_t>(house)]
            .missions[static_cast<std::size_t>(mission)];
    const bool finale = mission == FINALE_MISSION;
    m.enable_control(COMBO_BATTLE_REGION, !finale);
    m.set_state(COMBO_BATTLE_REGION, record.battle_region);
    // The finale has no choice of its own: it shows the ninth mission's, unchangeable.
    const int choice = house * 9 + (finale ? 9 : mission);
    show_slot_palettes(tables.region_palette_choice[static_cast<std::size_t>(choice)], !finale);
    m.enable_control(BUTTON_REGION_HIGHLIGHT, !finale);
    enable_controls(FIRST_ARROW_OPTION, 4, !finale);
    if (!finale) {
        show_arrow_direction(record.arrow_base);
    }
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        const int slot = record.region_slots[static_cast<std::size_t>(r)];
        if (slot < SLOTS) {
            choose_option(FIRST_REGION_SLOT_OPTION + 4 * r, SLOTS, slot);
        }
    }
    RegionArrow& arrow = state().regions.arrow;
    arrow.x = std::max<std::int16_t>(record.arrow_x, 0);
    arrow.y = std::max<std::int16_t>(record.arrow_y, 0);
    return 0;
}

int draw_region_map_preview(int highlight)
{
    const std::shared_ptr<ui::Surface> surface =
        ui::model().pictures().surface(PICTURE_MISSION_MAP);
    ui::Drawing drawing(surface);
    if (!drawing.valid()) {
        return 0;
    }
    const Regions& r = state().regions;
    draw_campaign_map(drawing.target(), r.parts, r.composed_picture_palettes,
                      region_rows_from_controls(highlight), r.pick_colour);
    return 0;
}

int draw_region_map()
{
    ui::Drawing canvas = ui::draw_on_canvas(CANVAS_MISSION_MAP);
    if (!canvas.valid()) {
        return 0;
    }
    canvas.draw_numbered_picture(PICTURE_MISSION_MAP, 0, 0);
    if (ui::model().state(COMBO_REGION_MISSION) != FINALE_MISSION - 1) {
        const RegionArrow& arrow = state().regions.arrow;
        canvas.draw_numbered_picture(arrow.picture, arrow.x, arrow.y, true);
    }
    return 0;
}

int enable_region_editor_gadgets(int disable)
{
    for (int control : REGION_BLOCK_TOOLS) {
        ui::model().enable_control(control, disable == 0);
    }
    return 0;
}

} // namespace maps
