// The Units page's object: its button, the units kind of the item browser, its handlers, menus
// and controls, and what it keeps (the row chosen, the form as shown, the last All Units GFX).
#include "buildtree/state.h"
#include "objgfx/icons.h"
#include "platform/ui/model.h"
#include "shell/app/kit/form_mark.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/kit/table_copy.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/units/units_page.h"
#include "shell/units/units_save.h"

#include <memory>
#include <utility>
#include <vector>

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
        rows.push_back({{row.name, row.bin_path}, row.background});
    }
    return rows;
}

void show_units_controls(bool visible)
{
    show_range(FRAME_COMBAT, FIELD_MENU_PRIORITY, visible);
    ui::model().show_control(FRAME_EXTRAS, visible);
    show_existing(FIRST_EXTRA_CONTROL, LAST_EXTRA_CONTROL, visible);
}

} // namespace

namespace {

class UnitsPage : public Page {
public:
    UnitsPage() : Page(PAGE_UNITS)
    {
        m_main.kind = &UNITS_KIND;
        m_main.save_menu = MENU_COPY_UNITS;
        m_main.save_menu_rank = 2;
    }
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override
    {
        registry.set_kind_hooks(
            UNITS_KIND,
            {.rows = browser_rows,
             .on_select =
                 [this] {
                     m_row = static_cast<std::int8_t>(selected_row());
                     show_unit(m_row);
                     m_form.take(FORM_RANGES);
                 },
             .on_right_click =
                 [](int) { ui::model().menus().show_popup_menu(MENU_UNITS, MAIN_WINDOW); },
             .on_save = [this] { save_shown_unit(); }});
        registry.add_controls({PICTURE_SMALL_ICON}, on_small_icon);
        registry.add_controls({PICTURE_LARGE_ICON}, on_large_icon);
        registry.add_control_range(FIELD_WORM_EAT_COUNT, LAST_EXTRA_CONTROL, on_extra_field);
        registry.add_control_range(FIRST_HOUSE_FIELD, LAST_HOUSE_FIELD, on_extra_field);
        registry.add_controls({BUTTON_SHOOT_SOUND_DEMO}, on_shoot_sound_demo);
        registry.add_controls({FIELD_DEGENERATION_CHANCE}, on_degeneration_chance);
        registry.add_controls({CANVAS_SPRITE}, on_sprite_canvas);
        registry.add_controls({FIELD_CAPTURE}, on_capture);
        register_rename_window(registry, PAGE_UNITS, buildtree::NameKind::UNITS);
        registry.add_menu_items({ITEM_GFX_ON_OFF},
                                [](const ui::Event&) { toggle_unit_gfx(selected_row()); });
        registry.add_menu_items({ITEM_ALL_GFX_ON_OFF},
                                [this](const ui::Event&) { toggle_all_units_gfx(m_all_gfx_on); });
        registry.add_menu_items({ITEM_COPY_UNITS}, [](const ui::Event&) { copy_units_table(); });
        registry.listen(Document::PALETTES, [this](const Notice&) {
            if (m_row != -1)
                show_unit_pictures(m_row + 1);
        });
        registry.listen(Document::GAME_SOUNDS, [](const Notice&) { fill_game_shoot_sounds(); });
    }
    int remembered_row() const override { return m_row; }
    void remember_row(int row) override { m_row = static_cast<std::int8_t>(row); }
    void make_menus() override
    {
        ui::MenuTable& menus = ui::model().menus();
        menus.create_popup_menu(MENU_UNITS);
        menus.add_item(MENU_UNITS, ITEM_RENAME, "Rename | Переименовать");
        menus.add_item(MENU_UNITS, ITEM_GFX_ON_OFF, "GFX On/Off");
        menus.add_item(MENU_UNITS, ITEM_ALL_GFX_ON_OFF, "All Units GFX On/Off");
        menus.create_popup_menu(MENU_COPY_UNITS);
        menus.add_item(MENU_COPY_UNITS, ITEM_COPY_UNITS,
                       "Copy units table | Копировать таблицу юнитов");
    }
    void create_controls() override
    {
        create_units_page();
        // The large picture under the browser, blank until a unit is shown.
        ui::Model& m = ui::model();
        m.create_control(PICTURE_LARGE_ICON, ui::ControlKind::PICTURE, 780, 590, 128, 96);
        m.set_control_picture(PICTURE_LARGE_ICON, objgfx::LARGE_PICTURE_PICTURE);
    }
    void show_controls(bool visible) override { show_units_controls(visible); }
    void handle_event(const ui::Event& event) override { on_rename_window_closed(event); }
    // What was typed into the shown unit's form, or a rename, since it was shown or saved.
    bool unsaved_at_end() const override
    {
        if (m_row < 0)
            return false;
        const buildtree::UnitRecord& unit = buildtree::state().units[m_row + 1];
        return m_form.differs() || unit.name != unit.name_loaded;
    }
    void save_for_end() override { save_shown_unit(); }

private:
    // The form's controls: the three frames and the extras made for the shown unit.
    inline static const std::vector<std::pair<int, int>> FORM_RANGES = {
        {FRAME_COMBAT, FIELD_MENU_PRIORITY}, {FRAME_EXTRAS, LAST_EXTRA_CONTROL}};

    void save_shown_unit()
    {
        if (save_unit(m_row))
            m_form.take(FORM_RANGES);
    }

    FormMark m_form;
    // What "All Units GFX On/Off" set last.
    std::uint8_t m_all_gfx_on = 0;
    // The row of the unit last chosen (-1 none), selected again when the page comes back.
    std::int8_t m_row = -1;
    MainPage m_main{{PAGE_UNITS, BUTTON_UNITS, 0, 130, 129, "Units | Юниты"}};
};

} // namespace

std::unique_ptr<Page> make_units_page()
{
    return std::make_unique<UnitsPage>();
}

} // namespace shell
