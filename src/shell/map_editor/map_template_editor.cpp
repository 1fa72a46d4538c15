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
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"

#include <filesystem>
#include <string>
#include <vector>

namespace shell {

namespace {

constexpr int FRAME_TEMPLATES = 1173;
constexpr int SCROLL_TEMPLATE_ROWS = TEMPLATE_ICON_CONTROL; // 1174: the 30 rows
constexpr int FRAME_TEMPLATE_SELECTION = 1235;
constexpr int BUTTON_CLEAR_BLOCK = 1237;
constexpr int BUTTON_SAVE_TEMPLATE = 1238;
// Row k's icon and name inside the scroll area, 30 px a row.
constexpr int ROW_STEP = 30;
constexpr int ICON_X = 15;
constexpr int ICON_Y = 10;
constexpr int NAME_X = 45;
constexpr int NAME_Y = 8;
constexpr int NAME_WIDTH = 200;
constexpr int NAME_HEIGHT = 20;
// The selection frame keeps 3 px of room left of the icon and right of the name, 2 px above and
// below the name, so its lines run beside the row and never across it.
constexpr int SELECTION_X = ICON_X - 3;
constexpr int SELECTION_Y = NAME_Y - 2;
constexpr int SELECTION_WIDTH = NAME_X + NAME_WIDTH + 3 - SELECTION_X;
constexpr int SELECTION_HEIGHT = NAME_HEIGHT + 4;

void create(int number, ui::ControlKind kind, int x, int y, int w, int h,
            const std::string& text = "")
{
    ui::model().create_control(number, kind, x, y, w, h, text);
}

int row_y(int t)
{
    return (t - 1) * ROW_STEP;
}

void place_selection_frame(int t)
{
    ui::model().resize_control(FRAME_TEMPLATE_SELECTION, SELECTION_X, SELECTION_Y + row_y(t),
                               SELECTION_WIDTH, SELECTION_HEIGHT);
}

// The 30 rows do not fit the editor's height: they lie in a scroll area, with the selection frame
// that moves along them.
void create_template_rows()
{
    ui::Model& m = ui::model();
    create(SCROLL_TEMPLATE_ROWS, ui::ControlKind::SCROLL_AREA, 15, 30, 280, 560);
    m.set_inner_size(SCROLL_TEMPLATE_ROWS, 260, 906);
    m.open_container(SCROLL_TEMPLATE_ROWS);
    for (int t = 1; t <= maps::TEMPLATE_COUNT; ++t) {
        create(TEMPLATE_ICON_CONTROL + t, ui::ControlKind::PICTURE_BUTTON, ICON_X,
               ICON_Y + row_y(t), 16, 16);
        create(TEMPLATE_NAME_CONTROL + t, ui::ControlKind::TEXT_FIELD, NAME_X, NAME_Y + row_y(t),
               NAME_WIDTH, NAME_HEIGHT);
    }
    create(FRAME_TEMPLATE_SELECTION, ui::ControlKind::FRAME, 0, 0, 1, 1);
    m.close_container();
    const int edited = maps::state().edited_template_index;
    place_selection_frame(edited >= 1 && edited <= maps::TEMPLATE_COUNT ? edited : 1);
}

// The rows' icons and names, row n from the edited copy.
void show_template_slots(int n)
{
    ui::Model& m = ui::model();
    const std::vector<std::string> names = maps::set_template_slots(n);
    for (int k = 1; k <= maps::TEMPLATE_COUNT; ++k) {
        m.set_control_picture(TEMPLATE_ICON_CONTROL + k, maps::TEMPLATE_ICON_PICTURE_BASE + k);
    }
    for (int k = 1; k <= maps::TEMPLATE_COUNT; ++k) {
        m.set_text(TEMPLATE_NAME_CONTROL + k, names[static_cast<std::size_t>(k - 1)]);
    }
}

// Only row t's name field is enabled (none for 0).
void enable_template_name(int t)
{
    for (int k = 1; k <= maps::TEMPLATE_COUNT; ++k) {
        ui::model().enable_control(TEMPLATE_NAME_CONTROL + k, k == t);
    }
}

void create_template_editor()
{
    ui::model().use_window(MAIN_WINDOW);
    create(FRAME_TEMPLATES, ui::ControlKind::FRAME, 5, 10, 530, 590, "templates | шаблоны");
    create_template_rows();
    create(CANVAS_TEMPLATE_GRID, ui::ControlKind::CANVAS, 315, 38, 170, 170);
    create(BUTTON_CLEAR_BLOCK, ui::ControlKind::BUTTON, 493, 38, 20, 20, "x");
    create(BUTTON_SAVE_TEMPLATE, ui::ControlKind::BUTTON, 375, 217, 50, 20, "save");
    show_template_slots(0);
    enable_template_name(0);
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

void on_edit_templates_button(MapPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK) {
        return;
    }
    page.view.placing_object = 0;
    page.view.selected_template = 0;
    maps::draw_template_strip(page.view);
    if (!ui::model().control_exists(FRAME_TEMPLATES)) {
        create_template_editor();
    }
    page.template_editor_open = page.template_editor_open != 0 ? 0 : 1;
    show_template_editor(page.template_editor_open != 0);
}

void on_template_icon(MapPageState& page, const ui::Event& event)
{
    const int t = event.control - TEMPLATE_ICON_CONTROL;
    if (event.type == ui::TYPE_LEFT_CLICK) {
        if (t != maps::state().edited_template_index)
            page.template_unwritten = 0;
        maps::open_template_for_edit(page.view, t);
        show_template_slots(t);
        enable_template_name(t);
        place_selection_frame(t);
    } else if (event.type == ui::TYPE_RIGHT_CLICK && page.view.edited_template_opened != 0 &&
               t == maps::state().edited_template_index) {
        // The dialog takes a real path: the tree's own "\" names would start it elsewhere.
        const std::string folder =
            std::filesystem::absolute(buildtree::resolve_tree_path("ZOQ\\mapeditor")).string();
        const std::string path =
            ui::open_file_requester("укажите путь до изображения 16х16", folder, "png file|*.png");
        if (!path.empty()) {
            buildtree::Problems problems;
            if (maps::choose_template_icon(path, problems) == maps::ICON_TAKEN) {
                show_template_slots(t);
            }
            show_problems(problems);
        }
    }
}

void on_template_grid(MapPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_DOWN) {
        maps::select_template_grid_cell(page.view, event.x, event.y);
    } else if (event.type == ui::TYPE_KEY_UP && event.key == ui::Key::DELETE) {
        ui::post_control_event(MAIN_WINDOW, BUTTON_CLEAR_BLOCK);
    }
}

void on_clear_block(const MapPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK) {
        maps::set_template_grid_block(page.view, 0);
    }
}

void on_save_template(MapPageState& page, const ui::Event& event)
{
    const int t = maps::state().edited_template_index;
    if (event.type == ui::TYPE_LEFT_CLICK && t >= 1 && t <= maps::TEMPLATE_COUNT)
        save_opened_template(page);
}

} // namespace

bool template_unsaved(const MapPageState& page)
{
    const maps::State& s = maps::state();
    const int t = s.edited_template_index;
    if (page.view.edited_template_opened == 0 || t < 1 || t > maps::TEMPLATE_COUNT)
        return false;
    const maps::MapTemplate& held = s.map_templates[static_cast<std::size_t>(t)];
    return page.template_unwritten != 0 || s.template_icon_changed != 0 ||
           s.edited_template.blocks != held.blocks ||
           maps::clean_template_name(ui::model().text(TEMPLATE_NAME_CONTROL + t)) != held.name;
}

bool save_opened_template(MapPageState& page)
{
    const int t = maps::state().edited_template_index;
    buildtree::Problems problems;
    const bool written = maps::save_edited_template(
        page.view, ui::model().text(TEMPLATE_NAME_CONTROL + t), problems);
    if (page.view.edited_template_opened != 0)
        page.template_unwritten = written ? 0 : 1;
    show_problems(problems);
    return written;
}

void register_template_editor(Registry& registry, MapPageState& page)
{
    registry.add_controls({BUTTON_EDIT_TEMPLATES}, [&page](const ui::Event& event) {
        on_edit_templates_button(page, event);
    });
    registry.add_control_range(TEMPLATE_ICON_CONTROL + 1,
                               TEMPLATE_ICON_CONTROL + maps::TEMPLATE_COUNT,
                               [&page](const ui::Event& event) { on_template_icon(page, event); });
    registry.add_controls({CANVAS_TEMPLATE_GRID},
                          [&page](const ui::Event& event) { on_template_grid(page, event); });
    registry.add_controls({BUTTON_CLEAR_BLOCK},
                          [&page](const ui::Event& event) { on_clear_block(page, event); });
    registry.add_controls({BUTTON_SAVE_TEMPLATE},
                          [&page](const ui::Event& event) { on_save_template(page, event); });
}

} // namespace shell
