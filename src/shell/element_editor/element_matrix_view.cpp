// The matrix view of numbered cells, the cell cursor with its tile, flips and priority, and the
// element canvas that shows the element at double size.
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/element_editing.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/element_editor/element_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace shell {

namespace {

constexpr ui::Colour GREEN = ui::rgb(0, 200, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour GREY = ui::rgb(100, 100, 100);
constexpr int CELL = 16;

// Each view is centred on its own point. Its room is where the largest matrix the width and
// height fields make lies; a larger one (made outside the editor) is shown inside the room with
// scroll bars, over none of the window's other controls.
constexpr int ELEMENT_CENTRE_X = 175;
constexpr int MATRIX_CENTRE_X = 590;
constexpr int CENTRE_Y = 230;
constexpr int ROOM = CELL * screens::MAX_ELEMENT_SIDE;
// Beside a side that fits, for the scroll bar along it.
constexpr int SCROLL_BAR_ROOM = 20;

std::string two_hex_digits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

// One cell's square: its tile number in two digits, each green when its flip is set.
void paint_cell(ui::Picture& picture, const screens::MatrixCell& cell, int x, int y)
{
    ui::Drawing d(picture);
    d.set_font(0);
    const ui::Colour fill = cell.priority != 0 ? GREY : BLACK;
    d.box(CELL * x, CELL * y, CELL, CELL, fill);
    const std::string digits = two_hex_digits(cell.tile);
    d.draw_text(CELL * x + 2, CELL * y + 1, digits.substr(0, 1), cell.hflip ? GREEN : WHITE, fill);
    d.draw_text(CELL * x + 9, CELL * y + 1, digits.substr(1, 1), cell.vflip ? GREEN : WHITE, fill);
}

void outline(ui::Picture& picture, int left, int top, ui::Colour colour)
{
    ui::Drawing d(picture);
    d.box(left, top, CELL - 1, 1, colour);
    d.box(left, top, 1, CELL - 1, colour);
    d.box(left + CELL - 1, top, 1, CELL - 1, colour);
    d.box(left, top + CELL - 1, CELL, 1, colour);
}

bool cell_selected(const ElementEditor& editor)
{
    return editor.cell_x >= 0 && editor.cell_y >= 0 && editor.cell_x < editor.matrix.w &&
           editor.cell_y < editor.matrix.h;
}

screens::MatrixCell& selected_cell(ElementEditor& editor)
{
    return editor.matrix.cells[std::size_t(editor.cell_x)][std::size_t(editor.cell_y)];
}

// The selected cell's values in the controls, the tile field focused with its text selected.
void show_cell(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    const screens::MatrixCell& cell = selected_cell(editor);
    m.set_state(CHECK_ELEMENT_HORIZ, cell.hflip != 0 ? 1 : 0);
    m.set_state(CHECK_ELEMENT_VERT, cell.vflip != 0 ? 1 : 0);
    m.set_state(cell.priority != 0 ? OPTION_ELEMENT_PRIOR_1 : OPTION_ELEMENT_PRIOR_0, 1);
    m.set_text(FIELD_ELEMENT_TILE, two_hex_digits(cell.tile));
    m.set_focus(FIELD_ELEMENT_TILE);
    editor.hover_x = CELL * editor.cell_x;
    editor.hover_y = CELL * editor.cell_y;
    show_matrix_selection(editor);
}

// Tile numbers name tiles of the element's file: none past what the matrix or the file holds.
bool tile_allowed(const ElementEditor& editor, int value)
{
    const int cells = editor.matrix.w * editor.matrix.h;
    const int tiles = int(screens::smd_tile_count(editor.gfx.size()));
    return value <= std::max(cells, tiles);
}

void move_cursor(ElementEditor& editor, bool forward)
{
    const bool down = ui::model().state(OPTION_ELEMENT_DOWN) == 1;
    const auto [x, y] = screens::step_matrix_cell(editor.cell_x, editor.cell_y, editor.matrix.w,
                                                  editor.matrix.h, down, forward);
    editor.cell_x = x;
    editor.cell_y = y;
    show_cell(editor);
}

int area_of(int canvas)
{
    return canvas == CANVAS_ELEMENT ? SCROLL_ELEMENT : SCROLL_MATRIX_VIEW;
}

// Where one side of a view `length` long lies in the window: its start and its length.
std::pair<int, int> view_side(int centre, int length, bool scrolled)
{
    if (length > ROOM)
        return {centre - ROOM / 2, ROOM};
    const int start = centre - length / 2;
    if (!scrolled)
        return {start, length};
    return {start, std::min(length + SCROLL_BAR_ROOM, centre + ROOM / 2 - start)};
}

// Makes `canvas` anew for w x h cells of 16 x 16 pixels.
void create_element_view(int canvas, int centre_x, int w, int h, unsigned options)
{
    ui::Model& m = ui::model();
    const int area = area_of(canvas);
    m.free_control(canvas);
    m.use_window(WINDOW_ELEMENT_EDITOR);
    const int width = CELL * w;
    const int height = CELL * h;
    const bool scrolled = width > ROOM || height > ROOM;
    const auto [x, shown_width] = view_side(centre_x, width, scrolled);
    const auto [y, shown_height] = view_side(CENTRE_Y, height, scrolled);
    if (!scrolled) {
        m.free_control(area);
        m.create_control(canvas, ui::ControlKind::CANVAS, x, y, width, height, "", options);
        return;
    }
    // The area outlives the canvas made anew in it, so the part scrolled to stays in view.
    if (m.control_exists(area))
        m.resize_control(area, x, y, shown_width, shown_height);
    else
        m.create_control(area, ui::ControlKind::SCROLL_AREA, x, y, shown_width, shown_height);
    m.set_inner_size(area, width, height);
    m.open_container(area);
    m.create_control(canvas, ui::ControlKind::CANVAS, 0, 0, width, height, "", options);
    m.close_container();
}

} // namespace

void free_element_view(int canvas)
{
    ui::model().free_control(area_of(canvas));
    ui::model().free_control(canvas);
}

void show_matrix_selection(ElementEditor& editor)
{
    if (!ui::model().control_exists(CANVAS_MATRIX_VIEW))
        return;
    editor.view = editor.view_clean;
    if (cell_selected(editor))
        outline(editor.view, CELL * editor.cell_x, CELL * editor.cell_y, GREEN);
    ui::model().set_canvas_picture(CANVAS_MATRIX_VIEW, editor.view);
}

void draw_matrix_cell(ElementEditor& editor, int x, int y)
{
    if (editor.view_clean.empty())
        return;
    paint_cell(editor.view_clean, editor.matrix.cell(x, y), x, y);
    show_matrix_selection(editor);
}

void build_matrix_view(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    const int w = std::atoi(m.text(FIELD_ELEMENT_WIDTH).c_str());
    const int h = std::atoi(m.text(FIELD_ELEMENT_HEIGHT).c_str());
    if (w <= 0 || h <= 0) {
        free_element_view(CANVAS_MATRIX_VIEW);
        refuse_element_edit();
        return;
    }
    if (m.state(COMBO_ELEMENT_MATRIX) <= 0 || w != editor.matrix.w || h != editor.matrix.h) {
        screens::init_matrix_numbering(editor.matrix, w, h);
        editor.matrix_changed = true;
        editor.renumbered = true;
        editor.cell_x = editor.cell_y = -1;
    }
    create_element_view(CANVAS_MATRIX_VIEW, MATRIX_CENTRE_X, w, h, 0);
    editor.view_clean = ui::Picture(CELL * w, CELL * h, 24, BLACK);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            paint_cell(editor.view_clean, editor.matrix.cell(x, y), x, y);
    editor.hover_x = editor.hover_y = -1;
    show_matrix_selection(editor);
}

void on_matrix_view_mouse(ElementEditor& editor, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int corner_x = CELL * (event.x / CELL);
    const int corner_y = CELL * (event.y / CELL);
    switch (event.type) {
    case ui::TYPE_MOUSE_MOVE:
        if (corner_x != editor.hover_x || corner_y != editor.hover_y) {
            editor.hover_x = corner_x;
            editor.hover_y = corner_y;
            ui::Picture shown = editor.view;
            outline(shown, corner_x, corner_y, WHITE);
            m.set_canvas_picture(CANVAS_MATRIX_VIEW, std::move(shown));
        }
        return;
    case ui::TYPE_MOUSE_LEAVE:
        m.set_canvas_picture(CANVAS_MATRIX_VIEW, editor.view);
        return;
    case ui::TYPE_LEFT_UP:
        if (event.x < 0 || event.y < 0 || event.x / CELL >= editor.matrix.w ||
            event.y / CELL >= editor.matrix.h)
            return;
        editor.cell_x = event.x / CELL;
        editor.cell_y = event.y / CELL;
        show_cell(editor);
        return;
    default:
        return;
    }
}

void on_element_tile_field(ElementEditor& editor)
{
    const std::string text = ui::model().text(FIELD_ELEMENT_TILE);
    if (!cell_selected(editor) || text.size() != 2)
        return;
    const int value = screens::parse_tile_number(text);
    screens::MatrixCell& cell = selected_cell(editor);
    if (!tile_allowed(editor, value)) {
        refuse_element_edit();
        ui::model().set_text(FIELD_ELEMENT_TILE, two_hex_digits(cell.tile));
        return;
    }
    editor.matrix_changed = true;
    if (value != cell.tile) {
        cell.tile = std::uint8_t(value);
        draw_matrix_cell(editor, editor.cell_x, editor.cell_y);
    }
    move_cursor(editor, true);
    after_cell_change(editor);
}

void step_element_cell(ElementEditor& editor, bool forward)
{
    if (!cell_selected(editor))
        return;
    const int value = screens::parse_tile_number(ui::model().text(FIELD_ELEMENT_TILE));
    screens::MatrixCell& cell = selected_cell(editor);
    if (value != cell.tile) {
        if (!tile_allowed(editor, value)) {
            refuse_element_edit();
            ui::model().set_text(FIELD_ELEMENT_TILE, two_hex_digits(cell.tile));
            return;
        }
        cell.tile = std::uint8_t(value);
        editor.matrix_changed = true;
        draw_matrix_cell(editor, editor.cell_x, editor.cell_y);
    }
    move_cursor(editor, forward);
    after_cell_change(editor);
}

void set_element_flip(ElementEditor& editor, bool horizontal)
{
    if (!cell_selected(editor))
        return;
    const int shown = ui::model().state(horizontal ? CHECK_ELEMENT_HORIZ : CHECK_ELEMENT_VERT);
    screens::MatrixCell& cell = selected_cell(editor);
    std::uint8_t& flip = horizontal ? cell.hflip : cell.vflip;
    if ((flip != 0) == (shown != 0))
        return;
    flip = std::uint8_t(shown != 0 ? 1 : 0);
    editor.matrix_changed = true;
    draw_matrix_cell(editor, editor.cell_x, editor.cell_y);
    after_cell_change(editor);
}

void set_element_priority(ElementEditor& editor, int priority)
{
    if (!cell_selected(editor))
        return;
    editor.matrix_changed = true;
    selected_cell(editor).priority = std::uint8_t(priority);
    draw_matrix_cell(editor, editor.cell_x, editor.cell_y);
    after_cell_change(editor);
}

void set_all_priorities(ElementEditor& editor)
{
    editor.matrix_changed = true;
    editor.cell_x = editor.cell_y = -1;
    const std::uint8_t priority = ui::model().state(OPTION_ELEMENT_PRIOR_1) == 1 ? 1 : 0;
    for (int x = 0; x < editor.matrix.w; ++x)
        for (int y = 0; y < editor.matrix.h; ++y)
            editor.matrix.cells[std::size_t(x)][std::size_t(y)].priority = priority;
    build_matrix_view(editor);
}

void after_cell_change(ElementEditor& editor)
{
    auto& rows = objgfx::state().screen_palettes;
    rows[std::size_t(element_preview_row(editor))] = rows[std::size_t(element_working_row(editor))];
    editor.preview_edited = false;
    if (element_canvas_shown())
        post_element_click(BUTTON_ELEMENT_DRAW);
}

void build_element_canvas(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    const int w = editor.matrix.w;
    const int h = editor.matrix.h;
    if (w == 0 || h == 0) {
        free_element_view(CANVAS_ELEMENT);
        refuse_element_edit();
        return;
    }
    // A renumbered matrix keeps the picture as shown, cut into the new cells.
    ui::Picture snapshot;
    if (editor.renumbered && element_canvas_shown())
        snapshot = m.canvas_picture(CANVAS_ELEMENT);
    create_element_view(CANVAS_ELEMENT, ELEMENT_CENTRE_X, w, h, ui::OPTION_KEYBOARD);
    const int preview = element_preview_row(editor);
    const ui::Colour blank =
        objgfx::state().screen_palettes[std::size_t(preview)].colours[0] | 0xFF000000u;
    ui::Picture doubled(16 * w, 16 * h, 32, blank);
    if (editor.gfx.empty()) {
        editor.gfx.assign(std::size_t(w * h) * screens::TILE_BYTES, 0);
    } else if (editor.renumbered) {
        editor.renumbered = false;
        if (!snapshot.empty()) {
            ui::Drawing(doubled).draw_picture(snapshot, 0, 0);
        } else {
            doubled =
                ui::resize_picture(screens::draw_element_tiles(editor.matrix, editor.gfx, preview),
                                   16 * w, 16 * h, ui::ResizeMode::NEAREST);
        }
        editor.gfx = screens::build_element_tile_buffer(editor.gfx, {}, doubled, editor.matrix,
                                                        editor.palette_number);
    } else {
        doubled =
            ui::resize_picture(screens::draw_element_tiles(editor.matrix, editor.gfx, preview),
                               16 * w, 16 * h, ui::ResizeMode::NEAREST);
    }
    editor.element_picture = doubled;
    m.set_canvas_picture(CANVAS_ELEMENT, std::move(doubled));
    if (editor.tool == ElementTool::MOVE)
        m.set_control_cursor(CANVAS_ELEMENT, CURSOR_MOVE);
    else if (editor.tool == ElementTool::PASTE)
        m.set_control_cursor(CANVAS_ELEMENT, CURSOR_PASTE);
}

void rebuild_element_tiles(ElementEditor& editor, const ui::Picture& before)
{
    if (!element_canvas_shown() || editor.matrix.w == 0 || editor.matrix.h == 0)
        return;
    editor.gfx = screens::build_element_tile_buffer(editor.gfx, before,
                                                    ui::model().canvas_picture(CANVAS_ELEMENT),
                                                    editor.matrix, editor.palette_number);
}

} // namespace shell
