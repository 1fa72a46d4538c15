// The template strip's choice and scrolling, the template editor's copy, grid, icon and save,
// and the whole-map terrain fills.
#include "maps/template_edit.h"

#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "maps/map_edit.h"
#include "maps/map_edit_view.h"
#include "maps/map_grid.h"
#include "maps/map_save.h"
#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/state.h"
#include "maps/template_strip.h"
#include "maps/templates.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace maps {

namespace {

constexpr const char* TEMPLATE_FOLDER = "ZOQ\\mapeditor\\";
constexpr int GRID_SIDE = 5;
constexpr int LAST_STRIP_SCROLL = 15;
const ui::Colour SELECTED_CELL = ui::rgb(200, 0, 0);
const ui::Colour EMPTY_CELL = ui::rgb(255, 255, 255);

MapTemplate& edited()
{
    return state().edited_template;
}

void frame_grid_cell(int cell)
{
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_TEMPLATE_GRID);
        if (!d.valid() || cell < 1) {
            return;
        }
        const int x = TEMPLATE_GRID_CELL_PX * ((cell - 1) % GRID_SIDE);
        const int y = TEMPLATE_GRID_CELL_PX * ((cell - 1) / GRID_SIDE);
        d.outline_box(x, y, TEMPLATE_GRID_CELL_PX, TEMPLATE_GRID_CELL_PX, SELECTED_CELL);
    }
    report_picture_redrawn(PICTURE_TEMPLATE_GRID);
}

void report_unwritten_file(buildtree::Problems& problems, const std::string& tree_path)
{
    const SaveMessage message = unwritten_file_message(tree_path);
    problems.push_back({message.title, message.text});
}

// Written as every tree file is (save_png is atomic), so a failed write keeps the old icon and
// no link leads the write out of the tree.
bool save_template_icon(const std::string& tree_path, const ui::Picture& icon)
{
    const std::filesystem::path path = buildtree::resolve_tree_path(tree_path);
    return !path.empty() && ui::save_png(icon, path.string());
}

} // namespace

std::string clean_template_name(const std::string& name)
{
    std::string clean;
    for (const char c : name) {
        if (c != '=' && c != '\r' && c != '\n') {
            clean += c;
        }
    }
    return clean;
}

int template_at_strip_point(const EditorView& view, int x)
{
    if (x < 0) {
        return 0;
    }
    const int n = x / TEMPLATE_STRIP_SLOT_PX + view.template_strip_scroll;
    return n <= TEMPLATE_COUNT ? n : 0;
}

int choose_template_on_strip(EditorView& view, int x)
{
    const int n = template_at_strip_point(view, x);
    if (state().map_size == 0 || !choose_map_template(view, n)) {
        return 0;
    }
    return n;
}

bool scroll_template_strip(EditorView& view, int wheel)
{
    const int next = view.template_strip_scroll + (wheel > 0 ? -1 : 1);
    if (wheel == 0 || next < 1 || next > LAST_STRIP_SCROLL) {
        return false;
    }
    view.template_strip_scroll = static_cast<std::int16_t>(next);
    draw_template_strip(view);
    return true;
}

void copy_template_to_editor(EditorView& view, int t)
{
    State& s = state();
    if (t < 1 || t > TEMPLATE_COUNT) {
        return;
    }
    s.edited_template_index = static_cast<std::uint8_t>(t);
    view.edited_template_cell = 0;
    s.edited_template = s.map_templates[static_cast<std::size_t>(t)];
    if (s.edited_template.icon.empty()) {
        s.edited_template.icon = default_template_icon();
    }
    s.template_icon_changed = 0;
}

void open_template_for_edit(EditorView& view, int t)
{
    if (t < 1 || t > TEMPLATE_COUNT) {
        return;
    }
    copy_template_to_editor(view, t);
    view.edited_template_opened = 1;
    draw_template_blocks();
}

int select_template_grid_cell(EditorView& view, int x, int y)
{
    if (view.edited_template_opened == 0) {
        return 0;
    }
    const int last = GRID_SIDE - 1;
    const int col = std::clamp(x / TEMPLATE_GRID_CELL_PX, 0, last);
    const int row = std::clamp(y / TEMPLATE_GRID_CELL_PX, 0, last);
    const int cell = GRID_SIDE * row + col + 1;
    view.edited_template_cell = static_cast<std::uint8_t>(cell);
    draw_template_blocks();
    frame_grid_cell(cell);
    return cell;
}

void set_template_grid_block(const EditorView& view, int metatile)
{
    const int cell = view.edited_template_cell;
    if (cell < 1 || cell > GRID_SIDE * GRID_SIDE || metatile < 0 || metatile > MAX_TERRAIN_ID) {
        return;
    }
    edited().blocks[static_cast<std::size_t>(cell - 1)] = static_cast<std::uint16_t>(metatile);
    if (metatile == 0) {
        {
            ui::Drawing d = ui::draw_on_picture(PICTURE_TEMPLATE_GRID);
            if (!d.valid()) {
                return;
            }
            d.box(1 + TEMPLATE_GRID_CELL_PX * ((cell - 1) % GRID_SIDE),
                  1 + TEMPLATE_GRID_CELL_PX * ((cell - 1) / GRID_SIDE), 32, 32, EMPTY_CELL);
        }
        report_picture_redrawn(PICTURE_TEMPLATE_GRID);
        return;
    }
    draw_template_blocks();
    frame_grid_cell(cell);
}

bool put_strip_metatile_in_template(const EditorView& view, int tool)
{
    const int metatile = terrain_tool_metatile(tool, view.show_all_blocks == 1);
    if (view.edited_template_cell == 0 || metatile < 1) {
        return false;
    }
    set_template_grid_block(view, metatile);
    return true;
}

int choose_template_icon(const std::string& path, buildtree::Problems& problems)
{
    const ui::Picture icon = ui::load_picture(path);
    if (icon.empty()) {
        problems.push_back({"Ошибка", "Загрузка изображения не удалась."});
        return ICON_UNREADABLE;
    }
    if (icon.width() != TEMPLATE_ICON_SIZE || icon.height() != TEMPLATE_ICON_SIZE) {
        problems.push_back({"Ошибка", "Изображение должно быть 16х16."});
        return ICON_WRONG_SIZE;
    }
    edited().icon = icon;
    state().template_icon_changed = 1;
    return ICON_TAKEN;
}

std::vector<std::string> template_file_lines(int t, const std::string& name)
{
    std::vector<std::string> lines{"[SHABLON]", "ico=ico" + std::to_string(t),
                                   "name=" + clean_template_name(name)};
    const MapTemplate& source = state().map_templates[static_cast<std::size_t>(t)];
    for (int k = 1; k <= GRID_SIDE * GRID_SIDE; ++k) {
        lines.push_back("block" + std::to_string(k) + "=" +
                        std::to_string(source.blocks[static_cast<std::size_t>(k - 1)]));
    }
    return lines;
}

bool save_edited_template(const EditorView& view, const std::string& name,
                          buildtree::Problems& problems)
{
    State& s = state();
    const int t = s.edited_template_index;
    // Before a row is picked the copy only shows template 1: saving it could only overwrite
    // template 1 with what the user never edited.
    if (t < 1 || t > TEMPLATE_COUNT || view.edited_template_opened == 0) {
        return false;
    }
    MapTemplate& target = s.map_templates[static_cast<std::size_t>(t)];
    target.blocks = s.edited_template.blocks;
    target.icon = s.edited_template.icon.empty() ? default_template_icon() : s.edited_template.icon;
    target.name = clean_template_name(name);
    bool written = true;
    if (s.template_icon_changed != 0) {
        const std::string icon = TEMPLATE_FOLDER + std::string("ico") + std::to_string(t);
        written = save_template_icon(icon, target.icon);
        s.template_icon_changed = written ? 0 : 1;
        if (!written) {
            report_unwritten_file(problems, icon);
        }
    }
    const std::string file = TEMPLATE_FOLDER + std::to_string(t) + ".ini";
    if (!buildtree::write_tree_lines(file, template_file_lines(t, target.name))) {
        report_unwritten_file(problems, file);
        written = false;
    }
    build_template_preview(t);
    draw_template_strip(view);
    return written;
}

void fill_whole_map(const EditorView& view, int metatile)
{
    State& s = state();
    if (s.map_size == 0 || metatile < 0 || metatile > MAX_TERRAIN_ID) {
        return;
    }
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            map_cell(col, row)->terrain = static_cast<std::int16_t>(metatile);
        }
    }
    redraw_at_cursor(view);
    draw_minimap_terrain();
}

} // namespace maps
