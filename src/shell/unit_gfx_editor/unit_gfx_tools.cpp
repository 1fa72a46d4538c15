// The Unit GFX Editor's tools: pen with a second colour, fill and paste with one step of undo,
// move, the two mirrors and the copy to the clipboard.
#include "objgfx/flood_fill.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/audio/sounds.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/icon_pixels.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/unit_gfx_editor/unit_gfx_editor.h"

#include <algorithm>

namespace shell {

namespace {

constexpr int PICTURE_COPY_INSTRUCTIONS = 1425;
constexpr int COPY_SHEET_WIDTH = 187;
constexpr int COPY_SHEET_HEIGHT = 359;

int selected_index(const UnitGfxEditor& editor)
{
    return std::max(editor.colour, 1) - 1;
}

std::uint16_t& cell_of(objgfx::SpritePixels& pixels, int x, int y)
{
    return pixels[std::size_t(x)][std::size_t(y)];
}

void show_change(const UnitGfxEditor& editor)
{
    draw_unit_gfx_zoom(editor, true);
    draw_unit_gfx_sprite(editor);
}

void refuse_paste(UnitGfxEditor& editor)
{
    audio::play_sound(audio::REFUSAL_SOUND);
    drop_unit_gfx_tool(editor);
}

// Every pixel from the zoom canvas as last drawn, by the colour at the cell's top-left corner:
// a pixel keeps its index while the row has that colour there (rows repeat colours), else the
// first index with it, 0 when none has it.
void read_back_canvas(UnitGfxEditor& editor)
{
    const ui::Picture canvas = ui::model().canvas_picture(CANVAS_UNIT_GFX_ZOOM);
    if (canvas.empty())
        return;
    for (int x = 0; x < editor.width; ++x)
        for (int y = 0; y < editor.height; ++y) {
            std::uint16_t& cell = cell_of(editor.pixels, x, y);
            cell = std::uint16_t(
                objgfx::slot_of_colour(unit_gfx_row_colours(editor),
                                       canvas.pixel(UNIT_GFX_ZOOM * x, UNIT_GFX_ZOOM * y), cell));
        }
}

void draw_paste_preview(const UnitGfxEditor& editor)
{
    draw_unit_gfx_zoom(editor, false);
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_ZOOM);
    if (drawing.valid())
        drawing.draw_numbered_picture(PICTURE_UNIT_GFX_PASTE, UNIT_GFX_ZOOM * editor.cell.first,
                                      UNIT_GFX_ZOOM * editor.cell.second, true);
}

void draw_move_preview(const UnitGfxEditor& editor)
{
    draw_unit_gfx_zoom_background(editor);
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_ZOOM);
    if (drawing.valid())
        drawing.draw_numbered_picture(PICTURE_UNIT_GFX_ZOOM, editor.drag_x, editor.drag_y, true);
}

std::pair<int, int> cell_under(const UnitGfxEditor& editor, int mouse_x, int mouse_y)
{
    return {std::clamp(mouse_x / UNIT_GFX_ZOOM, 0, std::max(editor.width - 1, 0)),
            std::clamp(mouse_y / UNIT_GFX_ZOOM, 0, std::max(editor.height - 1, 0))};
}

void on_move(UnitGfxEditor& editor, int mouse_x, int mouse_y)
{
    editor.cell = cell_under(editor, mouse_x, mouse_y);
    if (editor.last_cell == editor.cell)
        return;
    editor.last_cell = editor.cell;
    switch (editor.tool) {
    case UnitGfxTool::PEN: {
        draw_unit_gfx_zoom(editor, false);
        ui::Drawing drawing = ui::draw_on_canvas(CANVAS_UNIT_GFX_ZOOM);
        if (drawing.valid())
            drawing.box(UNIT_GFX_ZOOM * editor.cell.first, UNIT_GFX_ZOOM * editor.cell.second,
                        UNIT_GFX_ZOOM, UNIT_GFX_ZOOM,
                        unit_gfx_colour(editor, selected_index(editor)));
        break;
    }
    case UnitGfxTool::PASTE:
        draw_paste_preview(editor);
        break;
    case UnitGfxTool::MOVE:
        if (editor.dragging) {
            // Whole sprite pixels, truncated towards zero.
            editor.drag_x = (mouse_x - editor.press_x) / UNIT_GFX_ZOOM * UNIT_GFX_ZOOM;
            editor.drag_y = (mouse_y - editor.press_y) / UNIT_GFX_ZOOM * UNIT_GFX_ZOOM;
            draw_move_preview(editor);
        }
        break;
    default:
        break;
    }
}

void on_left_down(UnitGfxEditor& editor, int mouse_x, int mouse_y)
{
    const auto [cx, cy] = editor.cell;
    const int selected = selected_index(editor);
    switch (editor.tool) {
    case UnitGfxTool::PEN: {
        const int here = cell_of(editor.pixels, cx, cy);
        if (here == selected)
            return;
        editor.second_colour = here;
        ui::model().set_control_picture(IMAGE_UNIT_GFX_SECOND, FIRST_SWATCH_PICTURE + here);
        cell_of(editor.pixels, cx, cy) = std::uint16_t(selected);
        cell_of(editor.backup, cx, cy) = std::uint16_t(selected);
        show_change(editor);
        break;
    }
    case UnitGfxTool::FILL:
        if (cell_of(editor.pixels, cx, cy) == selected)
            return;
        editor.backup = editor.pixels;
        objgfx::flood_fill_cells(
            editor.width, editor.height, cx, cy, selected, -1,
            [&editor](int x, int y) { return int(cell_of(editor.pixels, x, y)); },
            [&editor](int x, int y, int index) {
                cell_of(editor.pixels, x, y) = std::uint16_t(index);
            });
        show_change(editor);
        break;
    case UnitGfxTool::PASTE:
        editor.backup = editor.pixels;
        draw_paste_preview(editor);
        read_back_canvas(editor);
        show_change(editor);
        break;
    case UnitGfxTool::MOVE:
        ui::model().set_control_cursor(CANVAS_UNIT_GFX_ZOOM, CURSOR_DRAGGING);
        editor.dragging = true;
        editor.press_x = mouse_x;
        editor.press_y = mouse_y;
        editor.drag_x = 0;
        editor.drag_y = 0;
        break;
    default:
        break;
    }
}

void on_left_up(UnitGfxEditor& editor)
{
    if (editor.tool != UnitGfxTool::MOVE || !editor.dragging)
        return;
    ui::model().set_control_cursor(CANVAS_UNIT_GFX_ZOOM, CURSOR_MOVE);
    editor.dragging = false;
    draw_move_preview(editor);
    read_back_canvas(editor);
    show_change(editor);
}

void on_right_down(UnitGfxEditor& editor)
{
    const auto [cx, cy] = editor.cell;
    if (editor.tool == UnitGfxTool::PEN) {
        const int second = editor.second_colour;
        if (second == -1 || second == cell_of(editor.pixels, cx, cy))
            return;
        cell_of(editor.pixels, cx, cy) = std::uint16_t(second);
        cell_of(editor.backup, cx, cy) = std::uint16_t(second);
        show_change(editor);
    } else if (editor.tool == UnitGfxTool::FILL || editor.tool == UnitGfxTool::PASTE) {
        editor.pixels = editor.backup;
        show_change(editor);
    }
}

struct ToolFrame {
    int button;
    int w;
    int h;
    int dx;
    int dy;
    int cursor;
};

ToolFrame frame_of(UnitGfxTool tool)
{
    switch (tool) {
    case UnitGfxTool::PEN:
        return {BUTTON_UNIT_GFX_PEN, 22, 21, 3, 3, CURSOR_PEN};
    case UnitGfxTool::FILL:
        return {BUTTON_UNIT_GFX_FILL, 22, 21, 3, 3, CURSOR_FILL};
    case UnitGfxTool::PASTE:
        return {BUTTON_UNIT_GFX_PASTE, 45, 21, 1, 3, CURSOR_PASTE};
    case UnitGfxTool::MOVE:
        return {BUTTON_UNIT_GFX_MOVE, 24, 29, 3, 3, CURSOR_MOVE};
    default:
        return {ui::NONE, 0, 0, 0, 0, CURSOR_DEFAULT};
    }
}

} // namespace

void choose_unit_gfx_tool(UnitGfxEditor& editor, UnitGfxTool tool)
{
    ui::Model& m = ui::model();
    const ToolFrame f = frame_of(tool);
    const ui::Control* button = m.find_control(f.button);
    if (button)
        frame_over(FRAME_UNIT_GFX_TOOL, f.button, button->picture, f.w, f.h, f.dx, f.dy);
    m.set_control_cursor(CANVAS_UNIT_GFX_ZOOM, f.cursor);
    editor.tool = tool;
    editor.dragging = false;
    editor.last_cell.reset();
}

void drop_unit_gfx_tool(UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    editor.tool = UnitGfxTool::NONE;
    editor.dragging = false;
    m.free_control(FRAME_UNIT_GFX_TOOL);
    if (m.control_exists(CANVAS_UNIT_GFX_ZOOM))
        m.set_control_cursor(CANVAS_UNIT_GFX_ZOOM, CURSOR_DEFAULT);
}

void on_unit_gfx_zoom_canvas(UnitGfxEditor& editor, const ui::Event& event)
{
    if (!editor.sprite)
        return;
    switch (event.type) {
    case ui::TYPE_MOUSE_MOVE:
        on_move(editor, event.x, event.y);
        break;
    case ui::TYPE_MOUSE_LEAVE:
        editor.cell = {0, 0};
        editor.last_cell.reset();
        draw_unit_gfx_zoom(editor, false);
        break;
    case ui::TYPE_LEFT_DOWN:
        // A press lands where it is, even when no move reported that cell.
        editor.cell = cell_under(editor, event.x, event.y);
        on_left_down(editor, event.x, event.y);
        break;
    case ui::TYPE_LEFT_UP:
        on_left_up(editor);
        break;
    case ui::TYPE_RIGHT_DOWN:
        editor.cell = cell_under(editor, event.x, event.y);
        on_right_down(editor);
        break;
    default:
        break;
    }
}

void take_unit_gfx_paste(UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    ui::Picture picture = m.clipboard().picture();
    // The size is checked before any work on the pixels.
    if (picture.empty() || picture.width() > editor.width || picture.height() > editor.height) {
        refuse_paste(editor);
        return;
    }
    m.pictures().set(PICTURE_UNIT_GFX_CLIPBOARD, picture);
    objgfx::prepare_palette_lookup(unit_gfx_row_colours(editor));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.set_pixel(x, y, objgfx::nearest_palette_color(picture.pixel(x, y)));
    ui::Picture zoomed =
        ui::resize_picture(picture, picture.width() * UNIT_GFX_ZOOM,
                           picture.height() * UNIT_GFX_ZOOM, ui::ResizeMode::NEAREST);
    if (m.state(CHECK_UNIT_GFX_TRANSPARENT) == 1)
        objgfx::make_color_transparent(zoomed, unit_gfx_row_colours(editor)[0]);
    m.pictures().set(PICTURE_UNIT_GFX_PASTE, std::move(zoomed));
    choose_unit_gfx_tool(editor, UnitGfxTool::PASTE);
}

void copy_unit_gfx_to_clipboard(const UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    ui::Picture sheet(COPY_SHEET_WIDTH, COPY_SHEET_HEIGHT, 24, ui::rgb(255, 255, 255));
    {
        ui::Drawing drawing(sheet);
        drawing.draw_numbered_picture(PICTURE_COPY_INSTRUCTIONS, 0, 0);
        drawing.box(42, 4, editor.width + 4, editor.height + 4, ui::rgb(0, 0, 0));
        for (int x = 0; x < editor.width; ++x)
            for (int y = 0; y < editor.height; ++y)
                drawing.plot(
                    44 + x, 6 + y,
                    unit_gfx_colour(editor, std::size_t(x) < editor.pixels.size() &&
                                                    std::size_t(y) < editor.pixels[0].size()
                                                ? editor.pixels[std::size_t(x)][std::size_t(y)]
                                                : 0));
        for (int k = 0; k < 16; ++k)
            drawing.box(2 + 15 * (k % 8), 43 + 16 * (k / 8), 11, 10, unit_gfx_colour(editor, k));
    }
    m.pictures().set(PICTURE_UNIT_GFX_COPY_SHEET, sheet);
    m.clipboard().set_picture(sheet);
}

void mirror_unit_gfx_pixels(UnitGfxEditor& editor, bool left_right)
{
    drop_unit_gfx_tool(editor);
    for (int x = 0; x < editor.width; ++x)
        for (int y = 0; y < editor.height; ++y)
            cell_of(editor.backup, left_right ? editor.width - 1 - x : x,
                    left_right ? y : editor.height - 1 - y) = cell_of(editor.pixels, x, y);
    editor.pixels = editor.backup;
    show_change(editor);
}

} // namespace shell
