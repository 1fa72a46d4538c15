#include "shell/element_editor/element_tools.h"

#include "objgfx/colour_reduction.h"
#include "objgfx/flood_fill.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/element_editing.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/state.h"
#include "shell/element_editor/element_editor.h"
#include "shell/element_editor/element_palette.h"

#include <algorithm>
#include <utility>

namespace shell {

namespace {

struct ToolFrame {
    ElementTool tool;
    int button;
    int picture;
    int dx, dy, w, h;
    int cursor;
};

constexpr ToolFrame FRAMES[] = {
    {ElementTool::MOVE, BUTTON_ELEMENT_MOVE, PICTURE_MOVE_BUTTON, 2, 2, 22, 28, CURSOR_MOVE},
    {ElementTool::PEN, BUTTON_ELEMENT_PEN, PICTURE_PEN_BUTTON, 3, 3, 23, 21, CURSOR_PEN},
    {ElementTool::FILL, BUTTON_ELEMENT_FILL, PICTURE_FILL_BUTTON, 4, 3, 23, 22, CURSOR_FILL},
};

const std::array<ui::Colour, 16>& working_colours(const ElementEditor& editor)
{
    return objgfx::state().screen_palettes[std::size_t(element_working_row(editor))].colours;
}

void set_cursor(int cursor)
{
    if (element_canvas_shown())
        ui::model().set_control_cursor(CANVAS_ELEMENT, cursor);
}

void show(ui::Picture picture)
{
    ui::model().set_canvas_picture(CANVAS_ELEMENT, std::move(picture));
}

// What the canvas shows becomes the element, and its tiles are cut anew.
void commit(ElementEditor& editor)
{
    const ui::Picture before =
        std::exchange(editor.element_picture, ui::model().canvas_picture(CANVAS_ELEMENT));
    rebuild_element_tiles(editor, before);
    editor.gfx_changed = true;
}

void choose_tool(ElementEditor& editor, ElementTool tool)
{
    editor.tool = ElementTool::NONE;
    if (!element_canvas_shown()) {
        refuse_element_edit();
        return;
    }
    editor.tool = tool;
    editor.dragging = false;
    for (const ToolFrame& f : FRAMES) {
        if (f.tool != tool)
            continue;
        ui::model().use_window(WINDOW_ELEMENT_EDITOR);
        frame_over(FRAME_ELEMENT_TOOL, f.button, f.picture, f.w, f.h, f.dx, f.dy);
        set_cursor(f.cursor);
    }
}

void paste_preview(ElementEditor& editor)
{
    ui::Picture shown = editor.element_picture;
    if (!editor.paste.empty())
        ui::Drawing(shown).draw_picture_alpha(editor.paste, editor.tool_x, editor.tool_y);
    show(std::move(shown));
}

// The clipboard picture a paste or a new picture starts from, the tool dropped first; empty
// (refused) when the element is not drawn or the clipboard holds no picture.
ui::Picture start_clipboard_tool(ElementEditor& editor)
{
    drop_element_tool(editor);
    editor.paste = {};
    if (!element_canvas_shown()) {
        refuse_element_edit();
        return {};
    }
    set_cursor(CURSOR_DEFAULT);
    ui::Picture picture = ui::model().clipboard().picture();
    if (picture.empty())
        refuse_element_edit();
    return picture;
}

void take_paste(ElementEditor& editor)
{
    reset_element_preview(editor);
    ui::Picture picture = start_clipboard_tool(editor);
    if (picture.empty())
        return;
    editor.tool = ElementTool::PASTE;
    set_cursor(CURSOR_PASTE);
    const auto& colours = working_colours(editor);
    objgfx::prepare_palette_lookup(colours);
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            picture.set_pixel(x, y, objgfx::nearest_palette_color(picture.pixel(x, y)));
    editor.paste = ui::resize_picture(picture, 2 * picture.width(), 2 * picture.height(),
                                      ui::ResizeMode::NEAREST);
    editor.paste.set_depth(32);
    if (ui::model().state(CHECK_ELEMENT_TRANSP) == 1)
        objgfx::make_color_transparent(editor.paste, colours[0] & 0xFFFFFFu);
    ui::model().set_focus(CANVAS_ELEMENT);
}

void take_new_picture(ElementEditor& editor)
{
    ui::Picture picture = start_clipboard_tool(editor);
    if (picture.empty())
        return;
    if (picture.width() != 8 * editor.matrix.w || picture.height() != 8 * editor.matrix.h) {
        refuse_element_edit();
        return;
    }
    ui::Model& m = ui::model();
    m.pictures().set(PICTURE_ELEMENT_NEW_IMAGE, std::move(picture));
    const objgfx::State& gfx = objgfx::state();
    // Pixels of the transparent colour stay transparent, so a copied element comes back whole.
    std::vector<ui::Colour> picked;
    const int reduced = objgfx::reduce_image_colors_on_background(
        PICTURE_ELEMENT_NEW_IMAGE, 16, state().dither_enabled, gfx.transparent_colour,
        objgfx::NO_KEEP_COLOUR, picked);
    if (reduced != 1) {
        m.pictures().free(PICTURE_ELEMENT_NEW_IMAGE);
        refuse_element_edit();
        return;
    }
    objgfx::ScreenPaletteRow& preview =
        objgfx::state().screen_palettes[std::size_t(element_preview_row(editor))];
    for (std::size_t i = 0; i < picked.size() && i < preview.colours.size(); ++i)
        preview.colours[i] = picked[i] & 0xFFFFFFu;
    screens::set_element_transparent_color(preview, gfx.transparent_colour);
    paint_element_swatches(editor);
    editor.palette_changed = true;
    ui::Picture doubled =
        ui::resize_picture(m.pictures().get(PICTURE_ELEMENT_NEW_IMAGE), 16 * editor.matrix.w,
                           16 * editor.matrix.h, ui::ResizeMode::NEAREST);
    m.pictures().free(PICTURE_ELEMENT_NEW_IMAGE);
    editor.element_picture = doubled;
    show(std::move(doubled));
    // The tiles index the picture's own colours, which the preview row holds
    // until they are sent.
    editor.gfx = screens::build_element_tile_buffer(editor.gfx, {}, editor.element_picture,
                                                    editor.matrix, editor.palette_number + 4);
    editor.gfx_changed = true;
}

void copy_picture(ElementEditor& editor)
{
    reset_element_preview(editor);
    drop_element_tool(editor);
    if (!element_canvas_shown()) {
        refuse_element_edit();
        return;
    }
    set_cursor(CURSOR_DEFAULT);
    const ui::Picture& doubled = editor.element_picture;
    ui::model().clipboard().set_picture(ui::resize_picture(
        doubled, doubled.width() / 2, doubled.height() / 2, ui::ResizeMode::NEAREST));
}

void text_tool(ElementEditor& editor)
{
    if (!element_canvas_shown()) {
        refuse_element_edit();
        return;
    }
    reset_element_preview(editor);
    drop_element_tool(editor);
    set_cursor(CURSOR_DEFAULT);
    if (run_text_to_image(editor) == 1)
        commit(editor);
}

int snapped(int v)
{
    return v / 2 * 2;
}

void move_step(ElementEditor& editor, int x, int y)
{
    const int dx = (editor.last_x - x) / 2;
    const int dy = (editor.last_y - y) / 2;
    if (dx == 0 && dy == 0)
        return;
    editor.last_x = x;
    editor.last_y = y;
    editor.offset_x -= 2 * dx;
    editor.offset_y -= 2 * dy;
    const ui::Colour blank = working_colours(editor)[0] | 0xFF000000u;
    ui::Picture shown(editor.element_picture.width(), editor.element_picture.height(),
                      editor.element_picture.depth(), blank);
    ui::Drawing(shown).draw_picture(editor.element_picture, editor.offset_x, editor.offset_y);
    show(std::move(shown));
}

void fill(ElementEditor& editor, int x, int y)
{
    const ui::Picture before = editor.element_picture;
    ui::Picture& picture = editor.element_picture;
    const int colour = int(editor.current_colour & 0xFFFFFFu);
    objgfx::flood_fill_cells(
        picture.width(), picture.height(), x, y, colour, -1,
        [&](int px, int py) { return int(picture.pixel(px, py) & 0xFFFFFFu); },
        [&](int px, int py, int c) { picture.set_pixel(px, py, ui::Colour(c) | 0xFF000000u); });
    show(picture);
    rebuild_element_tiles(editor, before);
    editor.gfx_changed = true;
}

void pen_preview(const ElementEditor& editor)
{
    ui::Picture shown = editor.element_picture;
    ui::Drawing(shown).box(editor.tool_x, editor.tool_y, 2, 2, editor.current_colour | 0xFF000000u);
    show(std::move(shown));
}

// Paste and pencil: a preview that follows the mouse on the element pixels, committed on release.
void on_preview_tool(ElementEditor& editor, const ui::Event& event)
{
    const bool paste = editor.tool == ElementTool::PASTE;
    const auto preview = [&] { paste ? paste_preview(editor) : pen_preview(editor); };
    switch (event.type) {
    case ui::TYPE_MOUSE_MOVE:
        if (snapped(event.x) != editor.tool_x || snapped(event.y) != editor.tool_y) {
            editor.tool_x = snapped(event.x);
            editor.tool_y = snapped(event.y);
            preview();
        }
        return;
    case ui::TYPE_KEY_DOWN:
        if (paste && !editor.paste.empty()) {
            editor.tool_x += event.key == ui::Key::LEFT ? -2 : event.key == ui::Key::RIGHT ? 2 : 0;
            editor.tool_y += event.key == ui::Key::UP ? -2 : event.key == ui::Key::DOWN ? 2 : 0;
            preview();
        }
        return;
    case ui::TYPE_MOUSE_LEAVE:
        show(editor.element_picture);
        return;
    case ui::TYPE_LEFT_UP:
        commit(editor);
        return;
    default:
        return;
    }
}

void on_canvas(ElementEditor& editor, const ui::Event& event)
{
    const int type = event.type;
    switch (editor.tool) {
    case ElementTool::MOVE:
        if (type == ui::TYPE_LEFT_DOWN) {
            set_cursor(CURSOR_DRAGGING);
            editor.dragging = true;
            editor.last_x = event.x;
            editor.last_y = event.y;
            editor.offset_x = editor.offset_y = 0;
        } else if (type == ui::TYPE_MOUSE_MOVE && editor.dragging) {
            move_step(editor, event.x, event.y);
        } else if (type == ui::TYPE_LEFT_UP && editor.dragging) {
            set_cursor(CURSOR_MOVE);
            editor.dragging = false;
            commit(editor);
        }
        return;
    case ElementTool::PASTE:
    case ElementTool::PEN:
        on_preview_tool(editor, event);
        return;
    case ElementTool::FILL:
        if (type == ui::TYPE_LEFT_UP)
            fill(editor, event.x, event.y);
        return;
    case ElementTool::NONE:
        return;
    }
}

} // namespace

void make_element_text_icon()
{
    ui::Picture icon(16, 16, 24, ui::rgb(250, 240, 214));
    {
        ui::Drawing d(icon);
        d.outline_box(0, 0, 16, 16, ui::rgb(120, 110, 100));
        d.box(3, 3, 10, 2, ui::rgb(24, 20, 18));
        d.box(7, 3, 2, 10, ui::rgb(24, 20, 18));
    }
    ui::model().pictures().set(PICTURE_ELEMENT_TEXT_BUTTON, std::move(icon));
}

void drop_element_tool(ElementEditor& editor)
{
    editor.tool = ElementTool::NONE;
    editor.dragging = false;
    ui::model().free_control(FRAME_ELEMENT_TOOL);
}

bool on_element_tool_control(ElementEditor& editor, const ui::Event& event)
{
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    switch (event.control) {
    case CANVAS_ELEMENT:
        on_canvas(editor, event);
        return true;
    case BUTTON_ELEMENT_MOVE:
        if (click)
            choose_tool(editor, ElementTool::MOVE);
        return true;
    case BUTTON_ELEMENT_PEN:
        if (click)
            choose_tool(editor, ElementTool::PEN);
        return true;
    case BUTTON_ELEMENT_FILL:
        if (click)
            choose_tool(editor, ElementTool::FILL);
        return true;
    case BUTTON_ELEMENT_PASTE:
        if (click)
            take_paste(editor);
        return true;
    case BUTTON_ELEMENT_NEW_PICTURE:
        if (click)
            take_new_picture(editor);
        return true;
    case BUTTON_ELEMENT_COPY:
        if (click)
            copy_picture(editor);
        return true;
    case BUTTON_ELEMENT_TEXT:
        if (click || event.type == ui::TYPE_RIGHT_CLICK)
            text_tool(editor);
        return true;
    default:
        return false;
    }
}

} // namespace shell
