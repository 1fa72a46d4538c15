// The Units page plugged into the shell: its controls at start-up, the units kind of the item
// browser, and its handlers in the event loop's groups (the rename window serves both kinds).
#include "platform/ui/model.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/kit/table_copy.h"
#include "shell/app/main_window.h"
#include "shell/app/page_state.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/units/units_page.h"
#include "shell/units/units_save.h"

#include <memory>

namespace shell {

namespace {

int selected_row()
{
    return ui::model().state(LIST_ITEMS);
}

// The rename window serves the buildings' rows too.
buildtree::NameKind browser_name_kind()
{
    return current_list_kind() == &UNITS_KIND ? buildtree::NameKind::UNITS
                                              : buildtree::NameKind::BUILDINGS;
}

std::vector<BrowserRow> browser_rows()
{
    std::vector<BrowserRow> rows;
    for (const UnitRow& row : unit_rows()) {
        rows.push_back({row.name + "\n" + row.bin_path, row.background});
    }
    return rows;
}

void select_unit()
{
    const int row = selected_row();
    units_list_row() = static_cast<std::int8_t>(row);
    show_unit(row);
}

class UnitsPageProvider final : public iface::UnitsPage {
public:
    void show_pictures(int record) override { show_unit_pictures(record); }
    void fill_game_shoot_sounds() override { shell::fill_game_shoot_sounds(); }
    int remembered_row() override { return units_list_row(); }
};

struct UnitsListRow {
    std::int8_t row = -1;
};

void show_units_controls(bool visible)
{
    show_range(39, 123, visible);
    ui::model().show_control(162, visible);
    show_existing(163, 255, visible);
}

} // namespace

std::int8_t& units_list_row()
{
    return page_state<UnitsListRow>().row;
}

MainPage units_main_page()
{
    MainPage page{{PAGE_UNITS, BUTTON_UNITS, 11, 130, 129, "Units | Юниты"}};
    page.show = show_units_controls;
    page.kind = &UNITS_KIND;
    page.remembered_row = units_list_row;
    page.stop_sound = stop_all_sound;
    page.save_menu = MENU_COPY_UNITS;
    return page;
}

void register_units_page(Registry& registry)
{
    BrowserKindHooks& kind = registry.kind(UNITS_KIND);
    kind.rows = browser_rows;
    kind.on_select = select_unit;
    kind.on_right_click = [](int) { ui::model().menus().show_popup_menu(MENU_UNITS, MAIN_WINDOW); };
    kind.on_save = [] { save_unit(selected_row()); };
    registry.add_controls(UNITS_PICTURE_CONTROLS, {PICTURE_SMALL_ICON}, on_small_icon);
    registry.add_controls(UNITS_PICTURE_CONTROLS, {PICTURE_LARGE_ICON}, on_large_icon);
    registry.add_control_range(UNITS_GENERATED_CONTROLS, FIELD_WORM_EAT_COUNT, LAST_EXTRA_CONTROL,
                               on_extra_field);
    registry.add_control_range(UNITS_GENERATED_CONTROLS, FIRST_HOUSE_FIELD, LAST_HOUSE_FIELD,
                               on_extra_field);
    registry.add_controls(UNITS_SHOOT_SOUND_CONTROLS, {BUTTON_SHOOT_SOUND_DEMO},
                          on_shoot_sound_demo);
    registry.add_controls(UNITS_DEGENERATION_CONTROLS, {FIELD_DEGENERATION_CHANCE},
                          on_degeneration_chance);
    registry.add_controls(RENAME_OK_CONTROLS, {BUTTON_RENAME_OK},
                          [](const ui::Event&) { on_rename_ok(browser_name_kind()); });
    registry.add_controls(UNITS_SPRITE_AND_CAPTURE_CONTROLS, {CANVAS_SPRITE}, on_sprite_canvas);
    registry.add_controls(UNITS_SPRITE_AND_CAPTURE_CONTROLS, {FIELD_CAPTURE}, on_capture);
    registry.add_menu_items(RENAME_ITEMS, {ITEM_RENAME}, [](const ui::Event&) {
        open_name_window(selected_row() + 1, browser_name_kind());
    });
    registry.add_menu_items(UNITS_GFX_ITEMS, {ITEM_GFX_ON_OFF},
                            [](const ui::Event&) { toggle_unit_gfx(selected_row()); });
    registry.add_menu_items(UNITS_GFX_ITEMS, {ITEM_ALL_GFX_ON_OFF},
                            [](const ui::Event&) { toggle_all_units_gfx(); });
    registry.add_menu_items(OTHER_ITEMS, {ITEM_COPY_UNITS},
                            [](const ui::Event&) { copy_units_table(); });
    registry.provide<iface::UnitsPage>(std::make_unique<UnitsPageProvider>());
}

std::unique_ptr<Page> make_units_page()
{
    return std::make_unique<ControlsPage>(PAGE_UNITS, create_units_page);
}

} // namespace shell
