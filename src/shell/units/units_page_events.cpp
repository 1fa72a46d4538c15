// The Units page plugged into the shell: its controls at start-up, the units kind of the item
// browser, and its handlers in the event loop's groups (the rename window serves both kinds).
#include "platform/ui/model.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/main_window.h"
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
    state().units_list_row = static_cast<std::int8_t>(row);
    show_unit(row);
}

class UnitsPageProvider final : public iface::UnitsPage {
public:
    void show_pictures(int record) override { show_unit_pictures(record); }
    void fill_game_shoot_sounds() override { shell::fill_game_shoot_sounds(); }
};

} // namespace

void register_units_page(Registry& registry)
{
    BrowserKindHooks& kind = registry.kind(ListKind::UNITS);
    kind.rows = browser_rows;
    kind.on_select = select_unit;
    kind.on_save = [] { save_unit(selected_row()); };
    registry.add_controls(ControlGroup::UNIT_PICTURES, {PICTURE_SMALL_ICON}, on_small_icon);
    registry.add_controls(ControlGroup::UNIT_PICTURES, {PICTURE_LARGE_ICON}, on_large_icon);
    registry.add_control_range(ControlGroup::UNIT_GENERATED, FIELD_WORM_EAT_COUNT,
                               LAST_EXTRA_CONTROL, on_extra_field);
    registry.add_control_range(ControlGroup::UNIT_GENERATED, FIRST_HOUSE_FIELD, LAST_HOUSE_FIELD,
                               on_extra_field);
    registry.add_controls(ControlGroup::UNITS_62, {BUTTON_SHOOT_SOUND_DEMO}, on_shoot_sound_demo);
    registry.add_controls(ControlGroup::UNITS_107, {FIELD_DEGENERATION_CHANCE},
                          on_degeneration_chance);
    registry.add_controls(ControlGroup::RENAME_OK, {BUTTON_RENAME_OK}, on_rename_ok);
    registry.add_controls(ControlGroup::UNITS_117_91, {CANVAS_SPRITE}, on_sprite_canvas);
    registry.add_controls(ControlGroup::UNITS_117_91, {FIELD_CAPTURE}, on_capture);
    registry.add_menu_items(MenuGroup::RENAME, {ITEM_RENAME},
                            [](const ui::Event&) { open_name_window(selected_row() + 1); });
    registry.add_menu_items(MenuGroup::UNIT_GFX, {ITEM_GFX_ON_OFF},
                            [](const ui::Event&) { toggle_unit_gfx(selected_row()); });
    registry.add_menu_items(MenuGroup::UNIT_GFX, {ITEM_ALL_GFX_ON_OFF},
                            [](const ui::Event&) { toggle_all_units_gfx(); });
    registry.provide<iface::UnitsPage>(std::make_unique<UnitsPageProvider>());
}

std::unique_ptr<Page> make_units_page()
{
    return std::make_unique<ControlsPage>(PAGE_UNITS, create_units_page);
}

} // namespace shell
