// The Map Editor page's maps: the campaign maps in the item browser, a selected map and mission
// loaded into the page, the map editor's start-up data, and the map dropped.
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/upgrade_table.h"
#include "maps/building_images.h"
#include "maps/game_tables.h"
#include "maps/map_grid.h"
#include "maps/map_lists.h"
#include "maps/map_save.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/mission_load.h"
#include "maps/mission_pictures.h"
#include "maps/state.h"
#include "maps/surfaces.h"
#include "maps/templates.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_edits.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/mission_list_rows.h"

#include <array>

namespace shell {

namespace {

template <std::size_t N> void show_checks(int list, const std::array<bool, N>& checked)
{
    ui::Model& m = ui::model();
    for (int i = 0; i < m.item_count(list) && i < static_cast<int>(N); ++i)
        m.set_item_checked(list, i, checked[static_cast<std::size_t>(i)]);
}

// A picture the combo does not list is kept as the combo's own text, so the save reads it back.
void show_picture(int combo, const std::string& name)
{
    ui::Model& m = ui::model();
    m.set_state(combo, -1);
    m.set_text(combo, name);
}

// The settings as mission_form_from_controls reads them back.
void show_mission_form(const maps::MissionForm& form)
{
    ui::Model& m = ui::model();
    show_picture(COMBO_LOSE_PICTURE, form.lose_picture);
    show_picture(COMBO_WIN_PICTURE, form.win_picture);
    show_picture(COMBO_BRIEFING_PICTURE, form.briefing_picture);
    m.set_text(FIELD_TIMER, form.timer);
    m.set_state(OPTION_SCALE_64, form.scale_32 ? 0 : 1);
    m.set_state(OPTION_SCALE_32, form.scale_32 ? 1 : 0);
    show_checks(LIST_WIN_CONDITIONS, form.win_checked);
    show_checks(LIST_LOSE_CONDITIONS, form.lose_checked);
    m.set_text(FIELD_MAP_NUMBER, form.map_number);
    for (std::size_t h = 0; h < form.credits.size(); ++h) {
        const int k = static_cast<int>(h);
        m.set_text(FIRST_CREDITS_FIELD + k, form.credits[h]);
        m.set_text(FIRST_MAX_UNITS_FIELD + k, form.max_units[h]);
        m.set_text(FIRST_SPICE_LIMIT_FIELD + k, form.spice_limit[h]);
    }
    show_mission_lists(form.lists);
}

// The houses' emblems, check boxes and AI/Human combos, which the form does not hold.
void show_houses(const maps::MissionPanel& panel)
{
    ui::Model& m = ui::model();
    const maps::State& ms = maps::state();
    for (int h = 0; h < maps::HOUSE_COUNT; ++h) {
        const auto k = static_cast<std::size_t>(h);
        const maps::MissionHouse& house = ms.mission_houses[k];
        m.set_control_picture(FIRST_HOUSE_EMBLEM + h,
                              house.enabled != 0 ? house.emblem_image : house.crossed_image);
        m.set_state(FIRST_HOUSE_CHECK + h, panel.house_checked[k]);
        m.set_state(FIRST_HOUSE_CONTROL + h, panel.house_control[k]);
    }
}

// The human house gets the frame and becomes the house of placed objects.
void show_human_house(MapPageState& page, const maps::MissionPanel& panel)
{
    show_house_frame(page, false);
    if (panel.human_house < 0)
        return;
    page.view.placing_house = static_cast<std::uint8_t>(panel.human_house);
    show_house_frame(page, true);
}

void set_map_scroll_bars(int size)
{
    ui::Model& m = ui::model();
    for (int bar : {SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS}) {
        m.set_range(bar, 1, size != 0 ? size - 1 : 1);
        m.set_state(bar, 1);
        m.enable_control(bar, size != 0);
    }
}

void show_upgrades(MapPageState& page, int slot)
{
    ui::Model& m = ui::model();
    page.upgrade_row = maps::mission_slot_to_upgrade_row(slot);
    const buildtree::UpgradeTables& tables = buildtree::state().upgrade_tables;
    for (int t = 1; t <= buildtree::UPGRADE_TABLE_COUNT; ++t) {
        for (int column = 1; column <= buildtree::UPGRADE_COLUMNS; ++column) {
            const int spin = FIRST_UPGRADE_SPIN + (t - 1) * buildtree::UPGRADE_COLUMNS + column - 1;
            m.set_text(
                spin,
                std::to_string(tables[static_cast<std::size_t>(t)].values[static_cast<std::size_t>(
                    page.upgrade_row)][static_cast<std::size_t>(column)]));
        }
    }
    page.upgrades_changed = 0;
}

} // namespace

void show_loaded_mission(MapPageState& page)
{
    ui::Model& m = ui::model();
    const maps::State& ms = maps::state();
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n)
        m.show_control(n, false);
    show_mission_form(maps::mission_form_from_state());
    show_houses(ms.mission_panel);
    show_human_house(page, ms.mission_panel);
    set_map_scroll_bars(ms.map_size);
    if (ms.map_size == 0)
        return;
    maps::draw_minimap();
    maps::draw_minimap_terrain();
    maps::redraw_map_view(page.view, -1, -1, 0);
}

void select_map(MapPageState& page, int row)
{
    if (row < 0 || row >= MAP_SLOT_COUNT)
        return;
    State& s = state();
    show_map_canvas();
    // Loading hides the settings; the mode follows, so that "options" opens them again at once
    // and the canvas's right button works.
    page.view.mission_panel_mode = 0;
    page.template_editor_open = 0;
    page.view.selected_unit.active = 0;
    page.view.selected_structure.active = 0;
    // Each map opens at its top-left corner.
    page.view.map_scroll_col = 1;
    page.view.map_scroll_row = 1;
    page.list_row = static_cast<std::int8_t>(row);
    const std::string mission = maps::slot_mission_path(row, s.expanded_map_option);
    show_problems(maps::load_mission(maps::slot_map_path(row, s.expanded_map_option), mission,
                                     mission_rules()));
    show_loaded_mission(page);
    show_upgrades(page, row);
    mark_map_loaded(page);
}

std::vector<BrowserRow> map_rows()
{
    std::vector<BrowserRow> rows;
    const auto& list = maps::state().map_list;
    for (int slot = 0; slot < MAP_SLOT_COUNT; ++slot) {
        const maps::MapListEntry& entry = list[static_cast<std::size_t>(slot)];
        rows.push_back({{entry.map, entry.mission}});
    }
    return rows;
}

maps::MissionRules mission_rules()
{
    return state().mission_checks_disabled != 0 ? maps::MissionRules::OFF
                                                : maps::MissionRules::CHECKED;
}

void prepare_map_editor(MapPageState& page)
{
    State& s = state();
    objgfx::build_all_unit_sprite_images();
    maps::copy_unit_tables();
    maps::fill_graphics_tables();
    maps::build_building_images();
    maps::make_map_view_pictures();
    show_problems(maps::load_surfaces());
    maps::load_map_lists(s.expanded_map_option);
    maps::load_map_templates();
}

void unload_map(MapPageState& page)
{
    maps::State& ms = maps::state();
    ms.map_size = 0;
    clear_map_selections(page);
    set_map_scroll_bars(0);
    ui::Model& m = ui::model();
    for (int canvas : {CANVAS_MAP_VIEW, CANVAS_MINIMAP}) {
        const ui::Picture picture = m.canvas_picture(canvas);
        if (picture.width() > 0)
            m.set_canvas_picture(canvas, ui::Picture(picture.width(), picture.height(), 24,
                                                     ui::rgba(255, 255, 255, 255)));
    }
    page.list_row = -1;
    page.saved.reset();
}

} // namespace shell
