// The Mentat tab's drawing: the face canvas and the frame editors with their tools, the small
// frame canvases, and the frames moved between the face, the editor and the mentat.
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/mentat_drawing.h"
#include "screens/mentat_files.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/mentats/mentat_page.h"

#include <algorithm>
#include <utility>

namespace shell {

namespace {

constexpr int MARK_TARGET = 1494;
constexpr int MARK_EDITED = 1495;
constexpr int MARK_TOOL = 1496;
constexpr int STAMP_PICTURE = 1598;
constexpr int ZOOM = screens::MENTAT_ZOOM;

constexpr ui::Colour BOX_OUTLINE = ui::rgb(0, 200, 0);

// One enlarged view: its canvas, backing picture, the picture (a mentat or FRAME_EDITOR_COPY)
// and layer it shows.
struct View {
    int canvas = 0;
    int backing = 0;
    int picture = 0;
    objgfx::MentatPicture* record = nullptr;
    int layer = 0;
    int width = 0; // canvas pixels
    int height = 0;
};

objgfx::MentatPicture& mentat_record(int mentat)
{
    return objgfx::state().mentat_pixels.at(std::size_t(mentat));
}

View view_of(MentatPage& page, int canvas)
{
    objgfx::MentatPicture* copy = &page.frame_editor_copy;
    if (canvas == MENTAT_EYES_EDIT_CANVAS)
        return {canvas,          screens::PICTURE_EYES_EDIT, FRAME_EDITOR_COPY,          copy,
                page.edit_frame, screens::EYES_WIDTH * ZOOM, screens::EYES_HEIGHT * ZOOM};
    if (canvas == MENTAT_MOUTH_EDIT_CANVAS)
        return {canvas,          screens::PICTURE_MOUTH_EDIT, FRAME_EDITOR_COPY,           copy,
                page.edit_frame, screens::MOUTH_WIDTH * ZOOM, screens::MOUTH_HEIGHT * ZOOM};
    return {MENTAT_FACE_CANVAS,           screens::PICTURE_FACE, page.current,
            &mentat_record(page.current), screens::FACE_LAYER,   screens::FACE_SIDE * ZOOM,
            screens::FACE_SIDE * ZOOM};
}

void refuse()
{
    audio::play_sound(audio::REFUSAL_SOUND);
}

template <typename Make> void in_container(Make make)
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    open_mentats_tab(TAB_MENTAT);
    make(m);
    m.close_container();
}

screens::PixelView pixels_of(const View& view)
{
    return screens::mentat_layer(*view.record, view.layer);
}

void show_on_canvas(int canvas, ui::Picture picture)
{
    if (!picture.empty() && ui::model().canvas_surface(canvas) != nullptr)
        ui::model().set_canvas_picture(canvas, std::move(picture));
}

// The view drawn from its record into its backing picture and onto its canvas; the face is left
// alone while its canvas is away.
void redraw(const MentatPage& page, const View& view)
{
    if (view.layer == screens::FACE_LAYER && ui::model().canvas_surface(view.canvas) == nullptr)
        return;
    show_on_canvas(view.canvas,
                   screens::draw_mentat_backing(page.current, *view.record, view.layer));
}

// The backing picture read back into the view's record.
void store(const MentatPage& page, const View& view)
{
    const int m = page.current;
    if (view.layer == screens::FACE_LAYER)
        screens::store_mentat_face_from_image(m);
    else if (view.layer >= screens::FIRST_MOUTH_LAYER)
        screens::store_mentat_mouth_frame_from_image(m, *view.record, view.layer);
    else
        screens::store_mentat_eyes_frame_from_image(m, *view.record, view.layer);
}

void show_backing(const View& view)
{
    ui::Model& m = ui::model();
    m.set_canvas_picture(view.canvas, m.pictures().get(view.backing));
}

// The face with the placement box of the tool outlined just outside it.
void show_face_with_box(const MentatPage& page)
{
    const objgfx::MentatPalette& p = objgfx::state().mentat_palettes[std::size_t(page.current)];
    ui::Picture face = ui::model().pictures().get(screens::PICTURE_FACE);
    const bool eyes = page.tool == MentatTool::PLACE_EYES;
    const int x = eyes ? p.eyes_view_x : p.mouth_view_x;
    const int y = eyes ? p.eyes_view_y : p.mouth_view_y;
    const int w = eyes ? screens::EYES_WIDTH * ZOOM : screens::MOUTH_WIDTH * ZOOM;
    const int h = eyes ? screens::EYES_HEIGHT * ZOOM : screens::MOUTH_HEIGHT * ZOOM;
    ui::Drawing(face).outline_box(x - 1, y - 1, w + 2, h + 2, BOX_OUTLINE);
    ui::model().set_canvas_picture(MENTAT_FACE_CANVAS, face);
}

int tool_cursor(MentatTool tool)
{
    switch (tool) {
    case MentatTool::PENCIL:
        return CURSOR_PEN;
    case MentatTool::FILL:
        return CURSOR_FILL;
    case MentatTool::SHIFT:
        return CURSOR_MOVE;
    case MentatTool::STAMP:
        return CURSOR_PASTE;
    default:
        return ui::NONE;
    }
}

void set_cursors(const MentatPage& page)
{
    const MentatTool tool = page.tool;
    const bool placing = tool == MentatTool::PLACE_EYES || tool == MentatTool::PLACE_MOUTH;
    ui::Model& m = ui::model();
    m.set_control_cursor(MENTAT_FACE_CANVAS, placing ? CURSOR_MOVE : tool_cursor(tool));
    for (int canvas : {MENTAT_EYES_EDIT_CANVAS, MENTAT_MOUTH_EDIT_CANVAS})
        if (m.control_exists(canvas))
            m.set_control_cursor(canvas, placing ? ui::NONE : tool_cursor(tool));
}

std::uint8_t pixel_at(const View& view, int x, int y)
{
    return pixels_of(view).get(x, y);
}

void paint(const MentatPage& page, const View& view, int x, int y, int slot)
{
    const screens::PixelView pixels = pixels_of(view);
    if (!pixels.contains(x, y))
        return;
    pixels.set(x, y, std::uint8_t(slot & 15));
    redraw(page, view);
}

void show_secondary(const MentatPage& page, int slot)
{
    ui::Model& m = ui::model();
    const ui::Colour colour =
        objgfx::state().mentat_palettes[std::size_t(page.current)].colours[std::size_t(slot & 15)];
    m.pictures().free(1568);
    m.pictures().create(1568, 20, 20, 24, colour | 0xFF000000u);
    m.set_control_picture(1568, 1568);
}

void pencil(MentatPage& page, const View& view, const ui::Event& event, int x, int y)
{
    if (event.type == ui::TYPE_MOUSE_MOVE) {
        if (x == page.hover_x && y == page.hover_y)
            return;
        page.hover_x = x;
        page.hover_y = y;
        ui::Picture shown = ui::model().pictures().get(view.backing);
        const ui::Colour colour = objgfx::state()
                                      .mentat_palettes[std::size_t(page.current)]
                                      .colours[std::size_t(page.selected_colour)];
        ui::Drawing(shown).box(x * ZOOM, y * ZOOM, ZOOM, ZOOM, colour);
        ui::model().set_canvas_picture(view.canvas, std::move(shown));
    } else if (event.type == ui::TYPE_MOUSE_LEAVE) {
        page.hover_x = page.hover_y = -1;
        show_backing(view);
    } else if (event.type == ui::TYPE_LEFT_UP) {
        const int under = pixel_at(view, x, y);
        if (under != page.selected_colour) {
            page.secondary_colour = under;
            show_secondary(page, under);
        }
        paint(page, view, x, y, page.selected_colour);
    } else if (event.type == ui::TYPE_RIGHT_UP) {
        paint(page, view, x, y, page.secondary_colour);
    } else if (event.type == ui::TYPE_MIDDLE_UP) {
        const int slot = pixel_at(view, x, y);
        ui::post_control_event(MAIN_WINDOW, MENTAT_FIRST_CELL + slot);
    }
}

void fill(MentatPage& page, const View& view, const ui::Event& event, int x, int y)
{
    if (event.type == ui::TYPE_LEFT_UP) {
        const std::uint8_t old = pixel_at(view, x, y);
        if (old == page.selected_colour || pixels_of(view).pixels == nullptr)
            return;
        page.fill_undo = *view.record;
        page.undo_picture = view.picture;
        screens::flood_fill_mentat_layer(*view.record, view.layer, x, y,
                                         std::uint8_t(page.selected_colour), old);
        redraw(page, view);
    } else if (event.type == ui::TYPE_RIGHT_UP) {
        // The undo copy belongs to the picture it was taken from only.
        if (page.undo_picture != view.picture)
            return;
        *view.record = page.fill_undo;
        redraw(page, view);
    }
}

void shift(MentatPage& page, const View& view, const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.type == ui::TYPE_LEFT_DOWN) {
        page.dragging = true;
        page.last_x = event.x;
        page.last_y = event.y;
        page.offset_x = page.offset_y = 0;
        m.set_control_cursor(view.canvas, CURSOR_DRAGGING);
    } else if (event.type == ui::TYPE_MOUSE_MOVE && page.dragging) {
        const int dx = (page.last_x - event.x) / ZOOM;
        const int dy = (page.last_y - event.y) / ZOOM;
        if (dx == 0 && dy == 0)
            return;
        page.offset_x -= ZOOM * dx;
        page.offset_y -= ZOOM * dy;
        page.last_x -= ZOOM * dx;
        page.last_y -= ZOOM * dy;
        const ui::Colour colour0 =
            objgfx::state().mentat_palettes[std::size_t(page.current)].colours[0];
        ui::Picture shifted(view.width, view.height, 24, colour0 | 0xFF000000u);
        ui::Drawing(shifted).draw_picture(m.pictures().get(view.backing), page.offset_x,
                                          page.offset_y);
        m.set_canvas_picture(view.canvas, std::move(shifted));
    } else if (event.type == ui::TYPE_LEFT_UP && page.dragging) {
        page.dragging = false;
        m.set_control_cursor(view.canvas, CURSOR_MOVE);
        // The slots move themselves: read back by colour, a moved pixel could take another
        // slot of the same colour.
        screens::shift_mentat_layer(*view.record, view.layer, page.offset_x / ZOOM,
                                    page.offset_y / ZOOM);
        redraw(page, view);
    }
}

void place_box(MentatPage& page, const ui::Event& event)
{
    objgfx::MentatPalette& p = objgfx::state().mentat_palettes[std::size_t(page.current)];
    const bool eyes = page.tool == MentatTool::PLACE_EYES;
    if (event.type == ui::TYPE_LEFT_DOWN) {
        page.dragging = true;
        page.last_x = event.x;
        page.last_y = event.y;
    } else if (event.type == ui::TYPE_LEFT_UP) {
        page.dragging = false;
    } else if (event.type == ui::TYPE_MOUSE_MOVE && page.dragging) {
        const int dx = (event.x - page.last_x) / ZOOM;
        const int dy = (event.y - page.last_y) / ZOOM;
        if (dx == 0 && dy == 0)
            return;
        page.last_x += ZOOM * dx;
        page.last_y += ZOOM * dy;
        std::int16_t& x = eyes ? p.eyes_view_x : p.mouth_view_x;
        std::int16_t& y = eyes ? p.eyes_view_y : p.mouth_view_y;
        const objgfx::FacePositionRange& range =
            eyes ? objgfx::EYES_POSITIONS : objgfx::MOUTH_POSITIONS;
        x = std::int16_t(std::clamp(x + ZOOM * dx, 0, ZOOM * (range.high_x - range.low_x)));
        y = std::int16_t(std::clamp(y + ZOOM * dy, 0, ZOOM * (range.high_y - range.low_y)));
        // The fields show what Save will store; the stored values follow at Save.
        objgfx::MentatPalette shown = p;
        screens::compute_mentat_stored_positions(shown);
        ui::Model& m = ui::model();
        m.set_text(eyes ? MENTAT_EYES_X : MENTAT_MOUTH_X,
                   std::to_string(eyes ? shown.eyes_x : shown.mouth_x));
        m.set_text(eyes ? MENTAT_EYES_Y : MENTAT_MOUTH_Y,
                   std::to_string(eyes ? shown.eyes_y : shown.mouth_y));
        show_face_with_box(page);
    }
}

void stamp(MentatPage& page, const View& view, const ui::Event& event, int x, int y)
{
    ui::Model& m = ui::model();
    if (event.type == ui::TYPE_MOUSE_MOVE) {
        if (x == page.hover_x && y == page.hover_y)
            return;
        page.hover_x = x;
        page.hover_y = y;
        ui::Picture shown = m.pictures().get(view.backing);
        ui::Drawing(shown).draw_picture_alpha(m.pictures().get(STAMP_PICTURE), x * ZOOM, y * ZOOM);
        m.set_canvas_picture(view.canvas, std::move(shown));
    } else if (event.type == ui::TYPE_MOUSE_LEAVE) {
        page.hover_x = page.hover_y = -1;
        show_backing(view);
    } else if (event.type == ui::TYPE_LEFT_UP) {
        ui::Picture stamped = m.pictures().get(view.backing);
        ui::Drawing(stamped).draw_picture_alpha(m.pictures().get(STAMP_PICTURE), x * ZOOM,
                                                y * ZOOM);
        m.pictures().set(view.backing, std::move(stamped));
        store(page, view);
        redraw(page, view);
    }
}

int frame_canvas(int layer)
{
    return MENTAT_FIRST_FRAME_CANVAS + layer - 1;
}

// The small canvas of a layer drawn from the mentat's record.
void redraw_small_frame(const MentatPage& page, int layer)
{
    const int m = page.current;
    show_on_canvas(frame_canvas(layer), screens::draw_mentat_layer(m, mentat_record(m), layer, 1));
}

void mark_frame(int marker, int layer, int margin)
{
    const ui::Control* canvas = ui::model().find_control(frame_canvas(layer));
    if (canvas == nullptr)
        return;
    const ui::Rect r = canvas->rect;
    in_container([&](ui::Model& m) {
        m.create_control(marker, ui::ControlKind::FRAME, r.x - margin, r.y - margin,
                         r.width + 2 * margin, r.height + 2 * margin, "", ui::OPTION_FLAT);
    });
}

void open_frame_editor(MentatPage& page, int layer)
{
    ui::Model& m = ui::model();
    mark_frame(MARK_EDITED, layer, 1);
    const bool eyes = layer < screens::FIRST_MOUTH_LAYER;
    m.free_control(eyes ? MENTAT_MOUTH_EDIT_CANVAS : MENTAT_EYES_EDIT_CANVAS);
    in_container([eyes](ui::Model& model) {
        if (eyes)
            model.create_control(MENTAT_EYES_EDIT_CANVAS, ui::ControlKind::CANVAS, 656, 192, 192,
                                 96);
        else
            model.create_control(MENTAT_MOUTH_EDIT_CANVAS, ui::ControlKind::CANVAS, 640, 182, 224,
                                 160);
    });
    page.edit_frame = layer;
    page.preview_active = false;
    page.frame_editor_copy = mentat_record(page.current);
    redraw(page, view_of(page, mentat_edit_canvas()));
    set_cursors(page);
}

} // namespace

int mentat_edit_canvas()
{
    ui::Model& m = ui::model();
    if (m.control_exists(MENTAT_EYES_EDIT_CANVAS))
        return MENTAT_EYES_EDIT_CANVAS;
    if (m.control_exists(MENTAT_MOUTH_EDIT_CANVAS))
        return MENTAT_MOUTH_EDIT_CANVAS;
    return 0;
}

void select_mentat_tool(MentatPage& page, MentatTool tool, int control)
{
    drop_mentat_preview(page);
    page.tool = tool;
    page.dragging = false;
    page.hover_x = page.hover_y = -1;
    ui::Model& m = ui::model();
    const ui::Control* icon = control != 0 ? m.find_control(control) : nullptr;
    if (icon == nullptr || tool == MentatTool::NONE) {
        m.free_control(MARK_TOOL);
    } else {
        const ui::Rect r = icon->rect;
        in_container([&r](ui::Model& model) {
            model.create_control(MARK_TOOL, ui::ControlKind::FRAME, r.x - 2, r.y - 2, r.width + 4,
                                 r.height + 4, "", ui::OPTION_FLAT);
        });
    }
    set_cursors(page);
    if (page.current == 0)
        return;
    if (tool == MentatTool::PLACE_EYES || tool == MentatTool::PLACE_MOUTH)
        show_face_with_box(page);
    else
        show_backing(view_of(page, MENTAT_FACE_CANVAS));
}

void drop_mentat_preview(MentatPage& page)
{
    if (!page.preview_active)
        return;
    page.preview_active = false;
    if (const int canvas = mentat_edit_canvas())
        show_backing(view_of(page, canvas));
}

void redraw_mentat_views(MentatPage& page)
{
    const int m = page.current;
    if (m == 0)
        return;
    redraw(page, view_of(page, MENTAT_FACE_CANVAS));
    for (int layer = 1; layer < screens::FACE_LAYER; ++layer)
        redraw_small_frame(page, layer);
    if (const int canvas = mentat_edit_canvas())
        redraw(page, view_of(page, canvas));
}

void show_mentat_frame_on_edit_canvas(int palette, objgfx::MentatPicture& picture, int layer)
{
    if (layer < 1 || layer >= screens::FACE_LAYER)
        return;
    show_on_canvas(layer >= screens::FIRST_MOUTH_LAYER ? MENTAT_MOUTH_EDIT_CANVAS
                                                       : MENTAT_EYES_EDIT_CANVAS,
                   screens::draw_mentat_layer(palette, picture, layer, ZOOM));
}

void handle_mentat_canvas(MentatPage& page, const ui::Event& event)
{
    if (page.current == 0)
        return;
    const View view = view_of(page, event.control);
    if (view.canvas != MENTAT_FACE_CANVAS && page.preview_active &&
        event.type == ui::TYPE_MOUSE_MOVE)
        drop_mentat_preview(page);
    const int x = event.x / ZOOM;
    const int y = event.y / ZOOM;
    switch (page.tool) {
    case MentatTool::PENCIL:
        pencil(page, view, event, x, y);
        break;
    case MentatTool::FILL:
        fill(page, view, event, x, y);
        break;
    case MentatTool::SHIFT:
        shift(page, view, event);
        break;
    case MentatTool::PLACE_EYES:
    case MentatTool::PLACE_MOUTH:
        if (view.canvas == MENTAT_FACE_CANVAS)
            place_box(page, event);
        break;
    case MentatTool::STAMP:
        stamp(page, view, event, x, y);
        break;
    case MentatTool::NONE:
        break;
    }
}

void handle_mentat_frame_canvas(MentatPage& page, const ui::Event& event)
{
    if (page.current == 0)
        return;
    const int layer = event.control - MENTAT_FIRST_FRAME_CANVAS + 1;
    if (event.type == ui::TYPE_LEFT_CLICK) {
        mark_frame(MARK_TARGET, layer, 2);
        page.target_frame = layer;
    } else if (event.type == ui::TYPE_DOUBLE_CLICK) {
        open_frame_editor(page, layer);
    }
}

void copy_edited_frame(MentatPage& page)
{
    const bool same_kind = (page.edit_frame < screens::FIRST_MOUTH_LAYER) ==
                           (page.target_frame < screens::FIRST_MOUTH_LAYER);
    if (page.edit_frame == 0 || page.target_frame == 0 || !same_kind) {
        refuse();
        return;
    }
    const screens::PixelView from = screens::mentat_layer(page.frame_editor_copy, page.edit_frame);
    const screens::PixelView to =
        screens::mentat_layer(mentat_record(page.current), page.target_frame);
    std::copy_n(from.pixels, std::size_t(from.width * from.height), to.pixels);
    redraw_small_frame(page, page.target_frame);
}

void take_frame_from_face(MentatPage& page, bool eyes)
{
    const objgfx::MentatPalette& p = objgfx::state().mentat_palettes[std::size_t(page.current)];
    const int layer = eyes ? 1 : screens::FIRST_MOUTH_LAYER;
    const screens::PixelView face =
        screens::mentat_layer(mentat_record(page.current), screens::FACE_LAYER);
    const int width = eyes ? screens::EYES_WIDTH : screens::MOUTH_WIDTH;
    const int height = eyes ? screens::EYES_HEIGHT : screens::MOUTH_HEIGHT;
    // The box is cut from the face wherever its position says, so it stays whole on the face.
    const int left =
        std::clamp((eyes ? p.eyes_view_x : p.mouth_view_x) / ZOOM, 0, screens::FACE_SIDE - width);
    const int top =
        std::clamp((eyes ? p.eyes_view_y : p.mouth_view_y) / ZOOM, 0, screens::FACE_SIDE - height);
    objgfx::MentatPicture* copy = page.edit_frame == layer ? &page.frame_editor_copy : nullptr;
    for (objgfx::MentatPicture* picture : {&mentat_record(page.current), copy}) {
        if (picture == nullptr)
            continue;
        const screens::PixelView frame = screens::mentat_layer(*picture, layer);
        for (int x = 0; x < frame.width; ++x)
            for (int y = 0; y < frame.height; ++y)
                frame.set(x, y, face.get(left + x, top + y));
    }
    redraw_small_frame(page, layer);
    if (page.edit_frame == layer)
        redraw(page, view_of(page, mentat_edit_canvas()));
}

} // namespace shell
