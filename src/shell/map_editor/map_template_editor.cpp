// The Map Editor page's template editor: its controls in place of the map canvas, the rows of
// template icons and names, the 5 x 5 grid, "x" and "save".
#include "shell/map_editor/map_template_editor.h"

#include "buildtree/tree_file.h"
#include "maps/map_edit.h"
#include "maps/state.h"
#include "maps/template_edit.h"
#include "maps/template_strip.h"
#include "maps/templates.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"

#include <filesystem>

namespace shell {

namespace {

constexpr int FRAME_TEMPLATES = 1173;
constexpr int FRAME_TEMPLATE_SELECTION = 1235;
constexpr int BUTTON_CLEAR_BLOCK = 1237;
constexpr int BUTTON_SAVE_TEMPLATE = 1238;
constexpr int ROW_STEP = 18;
constexpr int LIST_X = 15;
constexpr int LIST_Y = 30;
constexpr int GRID_X = 300;
constexpr int GRID_Y = 30;

void create(int number, ui::ControlKind kind, int x, int y, int w, int h,
            const std::string& text = "")
{
    ui::model().create_control(number, kind, x, y, w, h, text);
}

// The rows lie straight on the page: 30 rows of 18 px fit the view's 576 px height.
void create_template_editor()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    create(FRAME_TEMPLATES, ui::ControlKind::FRAME, 5, 10, 672, 576, "templates | шаблоны");
    for (int t = 1; t <= maps::TEMPLATE_COUNT; ++t) {
        const int y = LIST_Y + (t - 1) * ROW_STEP;
        create(maps::TEMPLATE_ICON_CONTROL + t, ui::ControlKind::PICTURE_BUTTON, LIST_X, y, 16, 16);
        create(maps::TEMPLATE_NAME_CONTROL + t, ui::ControlKind::TEXT_FIELD, LIST_X + 20, y, 200,
               16);
    }
    create(FRAME_TEMPLATE_SELECTION, ui::ControlKind::FRAME, LIST_X - 2, LIST_Y - 2, 226, 20);
    create(maps::CANVAS_TEMPLATE_GRID, ui::ControlKind::CANVAS, GRID_X, GRID_Y, 170, 170);
    create(BUTTON_CLEAR_BLOCK, ui::ControlKind::BUTTON, GRID_X, GRID_Y + 180, 40, 22, "x");
    create(BUTTON_SAVE_TEMPLATE, ui::ControlKind::BUTTON, GRID_X + 50, GRID_Y + 180, 60, 22,
           "save");
    maps::set_template_slots(0);
    maps::disable_template_names(0);
    maps::draw_template_blocks();
}

void show_template_editor(bool open)
{
    ui::Model& m = ui::model();
    for (int n = FRAME_TEMPLATES; n <= BUTTON_SAVE_TEMPLATE; ++n) {
        if (m.control_exists(n)) {
            m.show_control(n, open);
        }
    }
    for (int n : {CANVAS_MAP_VIEW, SCROLL_MAP_COLUMNS, SCROLL_MAP_ROWS}) {
        m.show_control(n, !open);
    }
}

void on_edit_templates_button(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK) {
        return;
    }
    maps::State& ms = maps::state();
    MapPageState& page = state().map_page;
    ms.placing_object = 0;
    ms.selected_template = 0;
    maps::draw_template_strip();
    if (!ui::model().control_exists(FRAME_TEMPLATES)) {
        create_template_editor();
    }
    page.template_editor_open = page.template_editor_open != 0 ? 0 : 1;
    show_template_editor(page.template_editor_open != 0);
}

void on_template_icon(const ui::Event& event)
{
    const int t = event.control - maps::TEMPLATE_ICON_CONTROL;
    if (event.type == ui::TYPE_LEFT_CLICK) {
        maps::open_template_for_edit(t);
        ui::model().resize_control(FRAME_TEMPLATE_SELECTION, LIST_X - 2,
                                   LIST_Y - 2 + (t - 1) * ROW_STEP, 226, 20);
    } else if (event.type == ui::TYPE_RIGHT_CLICK && maps::state().edited_template_opened != 0 &&
               t == maps::state().edited_template_index) {
        // The dialog takes a real path: the tree's own "\" names would start it elsewhere.
        const std::string folder =
            std::filesystem::absolute(buildtree::resolve_tree_path("ZOQ\\mapeditor")).string();
        const std::string path =
            ui::open_file_requester("укажите путь до изображения 16х16", folder, "png file|*.png");
        if (!path.empty()) {
            maps::choose_template_icon(path);
        }
    }
}

void on_template_grid(const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_DOWN) {
        maps::select_template_grid_cell(event.x, event.y);
    } else if (event.type == ui::TYPE_KEY_UP && event.key == ui::Key::DELETE) {
        ui::post_control_event(MAIN_WINDOW, BUTTON_CLEAR_BLOCK);
    }
}

void on_clear_block(const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK) {
        maps::set_template_grid_block(0);
    }
}

void on_save_template(const ui::Event& event)
{
    const int t = maps::state().edited_template_index;
    if (event.type == ui::TYPE_LEFT_CLICK && t >= 1 && t <= maps::TEMPLATE_COUNT) {
        maps::save_edited_template(ui::model().text(maps::TEMPLATE_NAME_CONTROL + t));
    }
}

} // namespace

void register_template_editor(Registry& registry)
{
    const ControlGroup group = ControlGroup::MAP_EDITOR_PAGE;
    registry.add_controls(group, {BUTTON_EDIT_TEMPLATES}, on_edit_templates_button);
    registry.add_control_range(group, maps::TEMPLATE_ICON_CONTROL + 1,
                               maps::TEMPLATE_ICON_CONTROL + maps::TEMPLATE_COUNT,
                               on_template_icon);
    registry.add_controls(group, {maps::CANVAS_TEMPLATE_GRID}, on_template_grid);
    registry.add_controls(group, {BUTTON_CLEAR_BLOCK}, on_clear_block);
    registry.add_controls(group, {BUTTON_SAVE_TEMPLATE}, on_save_template);
}

} // namespace shell
