// The Regions tab's missions half.
#include "shell/regions/region_missions.h"

#include "maps/region_files.h"
#include "maps/region_map_view.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/save_question.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/regions/regions_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace shell {

namespace {

constexpr int TEXT_HOUSE = 1996;
constexpr int TEXT_MISSION = 1998;
constexpr int TEXT_REGIONS = 2000;
constexpr int FIRST_REGION_TEXT = 2001; // 2001..2010
constexpr int TEXT_PALETTES = 2052;
constexpr int TEXT_ARROW = 2059;
constexpr int SLOTS = maps::REGION_PALETTE_SLOTS;
constexpr int ROW_Y = 338;
constexpr int ROW_STEP = 22;
constexpr int ARROW_MAX_X = 300;
constexpr int ARROW_MAX_Y = 205;
// An arrow this close to the left or top edge is stored off the map.
constexpr int ARROW_EDGE = 20;
constexpr std::int16_t ARROW_HIDDEN_X = -32;
constexpr std::int16_t ARROW_HIDDEN_Y = -50;

constexpr std::array<const char*, 5> HOUSE_NAMES = {"hark", "atr", "ord", "frm", "srd"};
constexpr std::array<const char*, 6> PALETTE_NAMES = {"earth", "hark", "atr", "ord", "srd", "frm"};

int house()
{
    return std::clamp(ui::model().state(COMBO_REGION_HOUSE), 0, 4);
}

int mission()
{
    return std::clamp(ui::model().state(COMBO_REGION_MISSION), 0, 9) + 1;
}

bool finale()
{
    return mission() == maps::FINALE_MISSION;
}

void combo(int number, int x, int y, int w, const char* const* names, std::size_t count)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::COMBO, x, y, w, 22);
    for (std::size_t k = 0; k < count; ++k) {
        m.add_item(number, -1, names[k]);
    }
    m.set_state(number, 0);
}

void text(int number, int x, int y, int w, const std::string& caption)
{
    ui::model().create_control(number, ui::ControlKind::TEXT, x, y, w, 18, caption);
}

// Each region's slot: the first of its options 0..2 that is checked, else 3.
std::array<int, maps::MAP_REGION_COUNT> region_slots()
{
    const ui::Model& m = ui::model();
    std::array<int, maps::MAP_REGION_COUNT> slots{};
    for (int r = 0; r < maps::MAP_REGION_COUNT; ++r) {
        int slot = SLOTS - 1;
        for (int s = 0; s < SLOTS - 1; ++s) {
            if (m.state(FIRST_REGION_SLOT_OPTION + 4 * r + s) == 1) {
                slot = s;
                break;
            }
        }
        slots[static_cast<std::size_t>(r)] = slot;
    }
    return slots;
}

std::array<int, SLOTS> slot_palettes()
{
    std::array<int, SLOTS> palettes{};
    for (int s = 0; s < SLOTS; ++s) {
        palettes[static_cast<std::size_t>(s)] = ui::model().state(FIRST_SLOT_PALETTE_COMBO + s);
    }
    return palettes;
}

void draw_map()
{
    ui::Drawing canvas = ui::draw_on_canvas(CANVAS_MISSION_MAP);
    maps::draw_region_map(canvas, finale());
}

void draw_preview(int highlight)
{
    maps::draw_region_map_preview(
        maps::region_palette_rows(region_slots(), slot_palettes(), highlight));
    draw_map();
}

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

// The controls and the arrow from the campaign tables' record.
void show_record()
{
    const std::optional<maps::RegionRecordView> record =
        maps::region_record_view(house(), mission());
    if (!record) {
        return;
    }
    ui::Model& m = ui::model();
    m.enable_control(COMBO_BATTLE_REGION, !record->finale);
    m.set_state(COMBO_BATTLE_REGION, record->battle_region);
    for (int s = 0; s < SLOTS; ++s) {
        m.set_state(FIRST_SLOT_PALETTE_COMBO + s,
                    record->slot_palettes[static_cast<std::size_t>(s)]);
    }
    enable_controls(FIRST_SLOT_PALETTE_COMBO, SLOTS, !record->finale);
    m.enable_control(BUTTON_REGION_HIGHLIGHT, !record->finale);
    enable_controls(FIRST_ARROW_OPTION, 4, !record->finale);
    if (record->arrow_direction >= 0) {
        choose_option(FIRST_ARROW_OPTION, 4, record->arrow_direction);
    }
    for (int r = 0; r < maps::MAP_REGION_COUNT; ++r) {
        const int slot = record->region_slots[static_cast<std::size_t>(r)];
        if (slot < SLOTS) {
            choose_option(FIRST_REGION_SLOT_OPTION + 4 * r, SLOTS, slot);
        }
    }
}

// What the half shows now is what the file holds.
void mark_missions_shown(RegionsPageState& page)
{
    page.missions_shown.take({{FRAME_REGION_MISSIONS, FIRST_ARROW_OPTION + 3}});
    page.missions_arrow = maps::state().regions.arrow;
    page.shown_house = ui::model().state(COMBO_REGION_HOUSE);
    page.shown_mission = ui::model().state(COMBO_REGION_MISSION);
}

// Whether the half may show another house or mission: with edits, as the user answers the
// question (saved, dropped, or kept with the half staying where it is).
bool region_missions_may_switch(RegionsPageState& page)
{
    if (!region_missions_unsaved(page))
        return true;
    const std::string shown = std::string(HOUSE_NAMES[std::size_t(house())]) + " " +
                              ui::model().item_text(COMBO_REGION_MISSION, mission() - 1, 0);
    switch (ask_to_save_changes("mission " + shown, "миссии " + shown)) {
    case ui::MessageAnswer::YES:
        return save_region_missions_page(page);
    case ui::MessageAnswer::NO:
        return true;
    default:
        return false;
    }
}

// The house or mission combo changed: the combos show the one the half holds until its edits
// are saved or dropped.
void switch_region_mission(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    const int chosen_house = m.state(COMBO_REGION_HOUSE);
    const int chosen_mission = m.state(COMBO_REGION_MISSION);
    if (chosen_house == page.shown_house && chosen_mission == page.shown_mission)
        return;
    m.set_state(COMBO_REGION_HOUSE, page.shown_house);
    m.set_state(COMBO_REGION_MISSION, page.shown_mission);
    if (!region_missions_may_switch(page))
        return;
    m.set_state(COMBO_REGION_HOUSE, chosen_house);
    m.set_state(COMBO_REGION_MISSION, chosen_mission);
    show_region_missions(page);
}

void on_preview_canvas(RegionsPageState& page, const ui::Event& event)
{
    maps::RegionArrow& arrow = maps::state().regions.arrow;
    ui::Model& m = ui::model();
    if (finale()) {
        return;
    }
    if (event.type == ui::TYPE_LEFT_DOWN) {
        page.dragging_arrow = true;
        page.drag_last_x = event.x;
        page.drag_last_y = event.y;
        m.set_control_cursor(CANVAS_MISSION_MAP, CURSOR_DRAGGING);
    } else if (event.type == ui::TYPE_MOUSE_MOVE && page.dragging_arrow) {
        arrow.x = static_cast<std::int16_t>(arrow.x + event.x - page.drag_last_x);
        arrow.y = static_cast<std::int16_t>(arrow.y + event.y - page.drag_last_y);
        page.drag_last_x = event.x;
        page.drag_last_y = event.y;
        draw_map();
    } else if (event.type == ui::TYPE_LEFT_UP && page.dragging_arrow) {
        page.dragging_arrow = false;
        arrow.x = static_cast<std::int16_t>(std::clamp<int>(arrow.x, 0, ARROW_MAX_X));
        arrow.y = static_cast<std::int16_t>(std::clamp<int>(arrow.y, 0, ARROW_MAX_Y));
        m.set_control_cursor(CANVAS_MISSION_MAP, CURSOR_MOVE);
        draw_map();
    }
}

} // namespace

void create_region_missions_controls()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_REGION_MISSIONS, ui::ControlKind::FRAME, 555, 10, 360, 623,
                     "missions | миссии");
    text(TEXT_HOUSE, 575, 31, 28, "дом");
    combo(COMBO_REGION_HOUSE, 603, 28, 62, HOUSE_NAMES.data(), HOUSE_NAMES.size());
    text(TEXT_MISSION, 672, 31, 28, "мис");
    const std::array<const char*, 10> missions = {"01", "02", "03", "04", "05",
                                                  "06", "07", "08", "09", "finale"};
    combo(COMBO_REGION_MISSION, 700, 28, 62, missions.data(), missions.size());
    m.set_tooltip(COMBO_REGION_MISSION, "выбор номера миссии");
    m.create_control(BUTTON_REGION_HIGHLIGHT, ui::ControlKind::BUTTON, 770, 27, 40, 22, "рег");
    m.set_tooltip(BUTTON_REGION_HIGHLIGHT, "показать этот регион на карте");
    const std::array<const char*, 10> digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    combo(COMBO_BATTLE_REGION, 816, 28, 50, digits.data(), digits.size());
    m.set_tooltip(COMBO_BATTLE_REGION, "выбор региона, за который будет битва в этой миссии");
    m.create_control(CANVAS_MISSION_MAP, ui::ControlKind::CANVAS, 575, 55, 320, 224);
    text(TEXT_PALETTES, 575, 291, 60, "исп пал:");
    for (int s = 0; s < SLOTS; ++s) {
        combo(FIRST_SLOT_PALETTE_COMBO + s, 637 + 64 * s, 288, 60, PALETTE_NAMES.data(),
              PALETTE_NAMES.size());
    }
    text(TEXT_REGIONS, 575, 318, 320, "регионы                       принадлежность");
    // A text between the rows keeps each row's options a group of their own.
    for (int r = 0; r < maps::MAP_REGION_COUNT; ++r) {
        text(FIRST_REGION_TEXT + r, 595, ROW_Y + ROW_STEP * r + 2, 20, digits[std::size_t(r)]);
        for (int s = 0; s < SLOTS; ++s) {
            m.create_control(FIRST_REGION_SLOT_OPTION + 4 * r + s, ui::ControlKind::OPTION,
                             700 + 30 * s, ROW_Y + ROW_STEP * r, 20, 20);
        }
    }
    text(TEXT_ARROW, 575, 567, 100, "тип указателя");
    // The pictures first: the four options made one after another are one group.
    for (int d = 0; d < 4; ++d) {
        m.create_control(FIRST_ARROW_PICTURE_CONTROL + d, ui::ControlKind::PICTURE, 680 + 45 * d,
                         565, 16, 16);
        m.set_control_picture(FIRST_ARROW_PICTURE_CONTROL + d, maps::FIRST_ARROW_PICTURE + d);
    }
    for (int d = 0; d < 4; ++d) {
        m.create_control(FIRST_ARROW_OPTION + d, ui::ControlKind::OPTION, 698 + 45 * d, 564, 20,
                         20);
    }
    m.create_control(BUTTON_REGION_SAVE_MISSIONS, ui::ControlKind::BUTTON, 575, 595, 100, 30,
                     "save");
}

void show_region_missions(RegionsPageState& page)
{
    show_record();
    ui::model().set_control_cursor(CANVAS_MISSION_MAP, finale() ? ui::NONE : CURSOR_MOVE);
    draw_preview(maps::NO_HIGHLIGHT);
    mark_missions_shown(page);
}

bool region_missions_unsaved(const RegionsPageState& page)
{
    const maps::RegionArrow& arrow = maps::state().regions.arrow;
    const maps::RegionArrow& shown = page.missions_arrow;
    return page.missions_shown.differs() || arrow.x != shown.x || arrow.y != shown.y ||
           arrow.picture != shown.picture;
}

void redraw_region_missions()
{
    draw_preview(maps::NO_HIGHLIGHT);
}

void on_region_missions_control(RegionsPageState& page, const ui::Event& event)
{
    const int c = event.control;
    const int t = event.type;
    ui::Model& m = ui::model();
    if (c == CANVAS_MISSION_MAP) {
        on_preview_canvas(page, event);
    } else if ((c == COMBO_REGION_HOUSE || c == COMBO_REGION_MISSION) && t == ui::TYPE_CHANGE) {
        switch_region_mission(page);
    } else if (((c >= FIRST_SLOT_PALETTE_COMBO && c < FIRST_SLOT_PALETTE_COMBO + 4) ||
                c == COMBO_BATTLE_REGION) &&
               t == ui::TYPE_CHANGE) {
        redraw_region_missions();
    } else if (c >= FIRST_REGION_SLOT_OPTION &&
               c < FIRST_REGION_SLOT_OPTION + 4 * maps::MAP_REGION_COUNT &&
               t == ui::TYPE_LEFT_CLICK) {
        redraw_region_missions();
    } else if (c == BUTTON_REGION_HIGHLIGHT && t == ui::TYPE_LEFT_CLICK) {
        draw_preview(std::max(0, m.state(COMBO_BATTLE_REGION)));
    } else if (c >= FIRST_ARROW_OPTION && c < FIRST_ARROW_OPTION + 4 && t == ui::TYPE_LEFT_CLICK) {
        maps::state().regions.arrow.picture = maps::FIRST_ARROW_PICTURE + (c - FIRST_ARROW_OPTION);
        draw_map();
    } else if (c == BUTTON_REGION_SAVE_MISSIONS && t == ui::TYPE_LEFT_CLICK) {
        save_region_missions_page(page);
    }
}

bool save_region_missions_page(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    objgfx::State& tables = objgfx::state();
    const int h = house();
    const int mis = mission();
    // The tables take the half for the write and give it back when nothing was written, so a
    // later look at this mission shows what the file holds.
    const auto regions_before = tables.campaign_regions;
    const auto palettes_before = tables.region_palette_choice;
    objgfx::CampaignMissionRegions& record = tables.campaign_regions[static_cast<std::size_t>(h)]
                                                 .missions[static_cast<std::size_t>(mis)];
    if (mis < maps::FINALE_MISSION) {
        auto& slots = tables.region_palette_choice[static_cast<std::size_t>(h * 9 + mis)];
        for (int s = 0; s < SLOTS; ++s) {
            slots.slot_palettes[static_cast<std::size_t>(s)] =
                static_cast<std::uint8_t>(std::max(0, m.state(FIRST_SLOT_PALETTE_COMBO + s)));
        }
    }
    const std::array<int, maps::MAP_REGION_COUNT> slots = region_slots();
    for (int r = 0; r < maps::MAP_REGION_COUNT; ++r) {
        record.region_slots[static_cast<std::size_t>(r)] =
            static_cast<std::uint8_t>(slots[static_cast<std::size_t>(r)]);
    }
    if (mis < maps::FINALE_MISSION) {
        record.battle_region = static_cast<std::uint8_t>(std::max(0, m.state(COMBO_BATTLE_REGION)));
        record.arrow_base = 0;
        for (int d = 0; d < 4; ++d) {
            if (m.state(FIRST_ARROW_OPTION + d) == 1) {
                record.arrow_base = maps::REGION_ARROW_BASES[static_cast<std::size_t>(d)];
            }
        }
        const maps::RegionArrow& arrow = maps::state().regions.arrow;
        const bool at_edge = arrow.x < ARROW_EDGE || arrow.y < ARROW_EDGE;
        record.arrow_x = at_edge ? ARROW_HIDDEN_X : arrow.x;
        record.arrow_y = at_edge ? ARROW_HIDDEN_Y : arrow.y;
    }
    std::string refusal;
    if (!maps::write_region_colors(&refusal)) {
        tables.campaign_regions = regions_before;
        tables.region_palette_choice = palettes_before;
        if (refusal.empty()) {
            report_unwritten_file("misc\\region_colors.asm");
        } else {
            report_refused_write(refusal);
        }
        return false;
    }
    mark_missions_shown(page);
    return true;
}

} // namespace shell
