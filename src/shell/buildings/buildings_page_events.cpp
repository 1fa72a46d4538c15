// The Buildings page's object: its button, the buildings kind of the item browser, its handlers,
// menus and controls, the row it keeps, and its Save.
#include "buildtree/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/kit/form_mark.h"
#include "shell/app/kit/icon_pixels.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/kit/table_copy.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/buildings/buildings_page.h"
#include "shell/buildings/buildings_save.h"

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
    for (const BuildingRow& row : building_rows()) {
        rows.push_back({{row.name, row.bin_path}});
    }
    return rows;
}

// The form's controls: the fixed ones and those made for the shown building.
const std::vector<std::pair<int, int>> FORM_RANGES = {
    {FRAME_BUILDING_ECONOMIC, FRAME_BUILDING_EXTRAS}, {FIRST_BUILDING_EXTRA, LAST_BUILDING_EXTRA}};

void select_building(std::int8_t& remembered, FormMark& form)
{
    const int row = selected_row();
    remembered = static_cast<std::int8_t>(row);
    show_building(row);
    form.take(FORM_RANGES);
}

} // namespace

bool save_shown_building(int row)
{
    if (row < 0 || row >= buildtree::BUILDING_COUNT) {
        return false;
    }
    const int k = row + 1;
    if (!hold_building_numbers(k)) {
        return false;
    }
    const std::string refusal = factory_list_refusal(k);
    if (!refusal.empty()) {
        ui::message_box("attention | внимание", refusal);
        return false;
    }
    return save_building(k, [k] {
        store_building_controls(k);
        return store_building_extras(k);
    });
}

namespace {

void open_building_icon(const ui::Event& event, IconKind kind)
{
    const int row = selected_row();
    if (event.type != ui::TYPE_LEFT_CLICK || row < 0 || row >= buildtree::BUILDING_COUNT)
        return;
    state().registry.need<iface::IconEditor>().open_record_icon(
        IconRecordKind::BUILDING, kind, row + 1, [row] { show_building_pictures(row + 1); });
}

} // namespace

void on_building_small_icon(const ui::Event& event)
{
    open_building_icon(event, IconKind::SMALL);
}
void on_building_large_picture(const ui::Event& event)
{
    open_building_icon(event, IconKind::LARGE);
}

namespace {

void show_buildings_controls(bool visible)
{
    show_range(FRAME_BUILDING_ECONOMIC, FRAME_BUILDING_EXTRAS, visible);
    show_existing(FIRST_BUILDING_EXTRA, LAST_BUILDING_EXTRA, visible);
}

} // namespace

void free_building_extras()
{
    ui::Model& m = ui::model();
    for (int n = FIRST_BUILDING_EXTRA; n <= LAST_BUILDING_EXTRA; ++n) {
        if (m.control_exists(n))
            m.free_control(n);
    }
}

void enable_barracks_choosers(bool enabled)
{
    ui::Model& m = ui::model();
    for (int n = LABEL_BARRACKS_HARKONNEN; n <= LAST_BARRACKS_CHOOSER; ++n)
        m.enable_control(n, enabled);
}

void register_buildings_page(Registry& registry, std::int8_t& row, FormMark& form)
{
    registry.set_kind_hooks(
        BUILDINGS_KIND,
        {.rows = browser_rows,
         .on_select = [&row, &form] { select_building(row, form); },
         .on_right_click =
             [](int) { ui::model().menus().show_popup_menu(MENU_BUILDINGS, MAIN_WINDOW); },
         .on_save =
             [&form] {
                 if (save_shown_building(selected_row()))
                     form.take(FORM_RANGES);
             }});
    registry.add_controls({PICTURE_BUILDING_SMALL_ICON}, on_building_small_icon);
    registry.add_controls({PICTURE_BUILDING_LARGE}, on_building_large_picture);
    registry.add_controls({CHECK_ONE_BARRACK}, on_one_barrack);
    registry.add_menu_items({ITEM_COPY_BUILDINGS},
                            [](const ui::Event&) { copy_buildings_table(); });
    register_rename_window(registry, PAGE_BUILDINGS, buildtree::NameKind::BUILDINGS);
    registry.listen(Document::PALETTES, [&row](const Notice&) {
        if (row != -1)
            show_building_pictures(row + 1);
    });
    // The footprint may show metatiles as the dropped edits drew them.
    registry.listen(Document::TILESET, [](const Notice& notice) {
        ui::Model& m = ui::model();
        if ((notice.parts & EDITS_DROPPED) != 0 && m.control_exists(CANVAS_FOOTPRINT))
            m.free_control(CANVAS_FOOTPRINT);
    });
}

namespace {

class BuildingsPage : public Page {
public:
    BuildingsPage() : Page(PAGE_BUILDINGS)
    {
        m_main.kind = &BUILDINGS_KIND;
        m_main.save_menu = MENU_COPY_BUILDINGS;
    }
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override
    {
        register_buildings_page(registry, m_row, m_form);
    }
    int remembered_row() const override { return m_row; }
    void remember_row(int row) override { m_row = static_cast<std::int8_t>(row); }
    void make_menus() override
    {
        ui::MenuTable& menus = ui::model().menus();
        menus.create_popup_menu(MENU_BUILDINGS);
        menus.add_item(MENU_BUILDINGS, ITEM_RENAME, "Rename | Переименовать");
        menus.create_popup_menu(MENU_COPY_BUILDINGS);
        menus.add_item(MENU_COPY_BUILDINGS, ITEM_COPY_BUILDINGS,
                       "Copy buildings table | Копировать таблицу зданий");
    }
    void create_controls() override { create_buildings_page(); }
    void show_controls(bool visible) override { show_buildings_controls(visible); }
    void handle_event(const ui::Event& event) override { on_rename_window_closed(event); }
    // What was typed into the shown building's form, or a rename, since it was shown or saved.
    bool unsaved_at_end() const override
    {
        if (m_row < 0)
            return false;
        const buildtree::BuildingRecord& building = buildtree::state().buildings[m_row + 1];
        return m_form.differs() || building.name != building.name_loaded;
    }
    void save_for_end() override
    {
        if (save_shown_building(m_row))
            m_form.take(FORM_RANGES);
    }

private:
    FormMark m_form;
    // The row of the building last chosen (-1 none), selected again when the page comes back.
    std::int8_t m_row = -1;
    MainPage m_main{{PAGE_BUILDINGS, BUTTON_BUILDINGS, 1, 132, 131, "Buildings | Здания"}};
};

} // namespace

std::unique_ptr<Page> make_buildings_page()
{
    return std::make_unique<BuildingsPage>();
}

} // namespace shell
