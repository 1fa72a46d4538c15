// The Regions tab's mission map.
#include "maps/region_map_view.h"

#include "maps/region_pictures.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"

#include <algorithm>

namespace maps {

namespace {

int arrow_direction(std::int16_t base)
{
    const auto* hit = std::find(REGION_ARROW_BASES.begin(), REGION_ARROW_BASES.end(), base);
    return hit == REGION_ARROW_BASES.end() ? -1
                                           : static_cast<int>(hit - REGION_ARROW_BASES.begin());
}

} // namespace

void make_region_pictures()
{
    for (int picture : {PICTURE_REGION_MAP, PICTURE_MISSION_MAP, PICTURE_REGION_CANVAS_COPY}) {
        ui::pictures().create(picture, REGION_MAP_WIDTH, REGION_MAP_HEIGHT, 32);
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

std::optional<RegionRecordView> region_record_view(int house, int mission)
{
    if (house < 0 || house > 4 || mission < 1 || mission > FINALE_MISSION) {
        return std::nullopt;
    }
    const objgfx::State& tables = objgfx::state();
    const objgfx::CampaignMissionRegions& record =
        tables.campaign_regions[static_cast<std::size_t>(house)]
            .missions[static_cast<std::size_t>(mission)];
    RegionRecordView view;
    view.finale = mission == FINALE_MISSION;
    view.battle_region = record.battle_region;
    // The finale has no choice of its own: it shows the ninth mission's.
    const int choice = house * 9 + (view.finale ? 9 : mission);
    const auto& palettes = tables.region_palette_choice[static_cast<std::size_t>(choice)];
    std::copy(palettes.slot_palettes.begin(), palettes.slot_palettes.end(),
              view.slot_palettes.begin());
    std::copy(record.region_slots.begin(), record.region_slots.end(), view.region_slots.begin());
    RegionArrow& arrow = state().regions.arrow;
    if (!view.finale) {
        view.arrow_direction = arrow_direction(record.arrow_base);
        if (view.arrow_direction >= 0) {
            arrow.picture = FIRST_ARROW_PICTURE + view.arrow_direction;
        }
    }
    arrow.x = std::max<std::int16_t>(record.arrow_x, 0);
    arrow.y = std::max<std::int16_t>(record.arrow_y, 0);
    return view;
}

std::array<int, MAP_REGION_COUNT>
region_palette_rows(const std::array<int, MAP_REGION_COUNT>& region_slots,
                    const std::array<int, REGION_PALETTE_SLOTS>& slot_palettes, int highlight)
{
    std::array<int, MAP_REGION_COUNT> rows{};
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        const int slot =
            std::clamp(region_slots[static_cast<std::size_t>(r)], 0, REGION_PALETTE_SLOTS - 1);
        rows[static_cast<std::size_t>(r)] =
            r == highlight ? REGION_HIGHLIGHT_ROW : slot_palettes[static_cast<std::size_t>(slot)];
    }
    return rows;
}

void draw_region_map_preview(const std::array<int, MAP_REGION_COUNT>& rows)
{
    ui::Drawing drawing(ui::pictures().surface(PICTURE_MISSION_MAP));
    if (!drawing.valid()) {
        return;
    }
    const Regions& r = state().regions;
    draw_campaign_map(drawing.target(), r.parts, r.composed_picture_palettes, rows, r.pick_colour);
}

void draw_region_map(ui::Drawing& canvas, bool finale)
{
    if (!canvas.valid()) {
        return;
    }
    canvas.draw_numbered_picture(PICTURE_MISSION_MAP, 0, 0);
    if (!finale) {
        const RegionArrow& arrow = state().regions.arrow;
        canvas.draw_numbered_picture(arrow.picture, arrow.x, arrow.y, true);
    }
}

} // namespace maps
