// The importer's window, its event loop and the placement of the picture.
#include "shell/gfx_importer/gfx_importer.h"

#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "screens/element_editing.h"
#include "screens/screen_loading.h"
#include "screens/state.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace shell {

namespace {

constexpr int LEFT = screens::IMPORT_AREA_LEFT;
constexpr int TOP = screens::IMPORT_AREA_TOP;

void refuse()
{
    audio::play_sound(audio::REFUSAL_SOUND);
}

// The palettes a layer's elements may use and the one chosen at opening (the layer table).
struct LayerPalettes {
    unsigned offered;
    int first;
};

LayerPalettes layer_palettes(int code)
{
    // A code without a layer offers every palette.
    const unsigned offered = screens::element_layer_info(code).palettes;
    return {offered != 0 ? offered : 0b1111u, screens::element_palette_for(code, 0)};
}

void set_cursor(int cursor)
{
    ui::model().set_control_cursor(CANVAS_IMPORTER_PICTURE, cursor);
}

void recompose(ImporterState& importer)
{
    Importer& im = importer.opening;
    draw_import_preview_copy(importer, im.place.background, im.place.contrast, im.place.brightness);
}

// ---- Icons drawn here: the restore, grid, opaque and sample face pictures ----

void make_icons()
{
    ui::PictureTable& pictures = ui::model().pictures();
    const ui::Colour ink = ui::rgb(0, 0, 0);
    if (!pictures.exists(PICTURE_IMPORTER_RESTORE_ICON)) {
        ui::Picture icon(20, 18, 24, ui::rgb(240, 240, 240));
        ui::Drawing d(icon);
        d.outline_box(5, 3, 11, 14, ink);
        d.box(8, 1, 5, 4, ui::rgb(120, 120, 120));
        d.line(1, 10, 4, 7, ui::rgb(0, 120, 0));
        d.line(1, 10, 4, 13, ui::rgb(0, 120, 0));
        d.line(1, 10, 9, 10, ui::rgb(0, 120, 0));
        pictures.set(PICTURE_IMPORTER_RESTORE_ICON, std::move(icon));
    }
    if (!pictures.exists(PICTURE_IMPORTER_GRID_ICON)) {
        ui::Picture icon(13, 13, 24, ui::rgb(240, 240, 240));
        ui::Drawing d(icon);
        for (int k = 0; k <= 12; k += 4) {
            d.line(k, 0, k, 12, ui::rgb(0, 0, 220));
            d.line(0, k, 12, k, ui::rgb(0, 0, 220));
        }
        pictures.set(PICTURE_IMPORTER_GRID_ICON, std::move(icon));
    }
    if (!pictures.exists(PICTURE_IMPORTER_OPAQUE_ICON)) {
        ui::Picture icon(10, 9, 24, ui::rgb(240, 240, 240));
        ui::Drawing(icon).outline_box(0, 0, 10, 9, ui::rgb(0, 160, 0));
        pictures.set(PICTURE_IMPORTER_OPAQUE_ICON, std::move(icon));
    }
    if (!pictures.exists(PICTURE_IMPORTER_SAMPLE_FACE)) {
        ui::Picture face(144, 144, 24, objgfx::MAGENTA);
        ui::Drawing d(face);
        d.circle(72, 150, 62, ui::rgb(90, 60, 40));
        d.circle(72, 62, 38, ui::rgb(200, 150, 110));
        d.box(56, 54, 8, 5, ink);
        d.box(80, 54, 8, 5, ink);
        d.line(62, 82, 82, 82, ui::rgb(120, 40, 40));
        pictures.set(PICTURE_IMPORTER_SAMPLE_FACE, std::move(face));
    }
}

// ---- Opening ----

void create_controls(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    using K = ui::ControlKind;
    m.create_control(FRAME_IMPORTER_PRE, K::FRAME, 5, 5, 960, 365, "pre import");
    m.create_control(CANVAS_IMPORTER_ZOOM, K::CANVAS, 15, 27, 128, 128);
    m.create_control(CANVAS_IMPORTER_PICTURE, K::CANVAS, 153, 27, screens::IMPORT_CANVAS_WIDTH,
                     screens::IMPORT_CANVAS_HEIGHT, "", ui::OPTION_KEYBOARD);
    m.create_control(BUTTON_IMPORTER_PASTE, K::PICTURE_BUTTON, 770, 33, 20, 20);
    m.set_control_picture(BUTTON_IMPORTER_PASTE, PICTURE_IMPORTER_CLIPBOARD_ICON);
    m.set_tooltip(BUTTON_IMPORTER_PASTE, "paste | вставить");
    m.create_control(BUTTON_IMPORTER_MOVE, K::PICTURE_BUTTON, 770, 68, 20, 20);
    m.set_control_picture(BUTTON_IMPORTER_MOVE, PICTURE_MOVE_BUTTON);
    m.create_control(BUTTON_IMPORTER_RESTORE, K::PICTURE_BUTTON, 771, 108, 20, 20);
    m.set_control_picture(BUTTON_IMPORTER_RESTORE, PICTURE_IMPORTER_RESTORE_ICON);
    m.create_control(PICTURE_IMPORTER_GRID, K::PICTURE, 774, 143, 13, 13);
    m.set_control_picture(PICTURE_IMPORTER_GRID, PICTURE_IMPORTER_GRID_ICON);
    m.create_control(CHECK_IMPORTER_GRID, K::CHECK_BOX, 775, 158, 21, 20, "");
    m.create_control(PICTURE_IMPORTER_OPAQUE, K::PICTURE, 776, 193, 10, 9);
    m.set_control_picture(PICTURE_IMPORTER_OPAQUE, PICTURE_IMPORTER_OPAQUE_ICON);
    m.create_control(CHECK_IMPORTER_OPAQUE, K::CHECK_BOX, 775, 205, 21, 20, "");
    m.create_control(SCROLL_IMPORTER_SCALE, K::SCROLL_BAR, 770, 257, 16, 100, "",
                     ui::OPTION_VERTICAL);
    m.set_range(SCROLL_IMPORTER_SCALE, 0, 90);
    m.set_page(SCROLL_IMPORTER_SCALE, 1);
    m.set_state(SCROLL_IMPORTER_SCALE, 45);
    m.create_control(TEXT_IMPORTER_SCALE, K::TEXT, 791, 344, 50, 18, "x1");
    m.create_control(OPTION_IMPORTER_WIDE, K::OPTION, 810, 33, 50, 20, "64x28");
    m.create_control(OPTION_IMPORTER_NARROW, K::OPTION, 908, 33, 50, 20, "40x28");
    m.create_control(LIST_IMPORTER_ELEMENTS, K::LIST_VIEW, 810, 63, 145, 170, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    m.add_column(LIST_IMPORTER_ELEMENTS, 0, "x", 32);
    m.add_column(LIST_IMPORTER_ELEMENTS, 1, "y", 32);
    m.create_control(OPTION_IMPORTER_CUSTOM, K::OPTION, 810, 241, 55, 20, "custom");
    m.create_control(OPTION_IMPORTER_DEFAULT, K::OPTION, 810, 269, 55, 20, "default");
    m.create_control(BUTTON_IMPORTER_ADD, K::BUTTON, 872, 241, 35, 20, "add");
    m.create_control(BUTTON_IMPORTER_DEL, K::BUTTON, 921, 241, 35, 20, "del");
    m.create_control(TEXT_IMPORTER_BRIGHTNESS, K::TEXT, 810, 296, 50, 20, "яркость");
    m.create_control(SCROLL_IMPORTER_BRIGHTNESS, K::SCROLL_BAR, 860, 296, 100, 16);
    m.set_range(SCROLL_IMPORTER_BRIGHTNESS, 0, 500);
    m.set_page(SCROLL_IMPORTER_BRIGHTNESS, 5);
    m.set_state(SCROLL_IMPORTER_BRIGHTNESS, 250);
    m.create_control(TEXT_IMPORTER_CONTRAST, K::TEXT, 810, 321, 50, 20, "контраст");
    m.create_control(SCROLL_IMPORTER_CONTRAST, K::SCROLL_BAR, 860, 321, 100, 16);
    m.set_range(SCROLL_IMPORTER_CONTRAST, 0, 1000);
    m.set_page(SCROLL_IMPORTER_CONTRAST, 10);
    m.set_state(SCROLL_IMPORTER_CONTRAST, 0);
    m.create_control(CANVAS_IMPORTER_RANGE, K::CANVAS, 96, 390, 130, 12);
    m.create_control(BUTTON_IMPORTER_IMG_PAL, K::BUTTON, 240, 385, 50, 20, "img + pal");
    m.create_control(BUTTON_IMPORTER_PALETTE, K::BUTTON, 333, 385, 50, 20,
                     "pal " + std::to_string(im.palette));
    m.create_control(BUTTON_IMPORTER_TO_PAL, K::BUTTON, 426, 385, 50, 20, "img > pal");
    m.create_control(CHECK_IMPORTER_DITHER, K::CHECK_BOX, 650, 385, 70, 20, "dithering");
    m.create_control(CANVAS_IMPORTER_STRIP, K::CANVAS, 490, 390, 130, 10);
    m.create_control(FRAME_IMPORTER_RESULT, K::FRAME, 5, 415, 960, 260, "into editor");
    m.create_control(CANVAS_IMPORTER_RESULT, K::CANVAS, 198, 437, import_area_width(importer),
                     import_area_height(importer));
    m.create_control(BUTTON_IMPORTER_IMPORT, K::BUTTON, 728, 622, 100, 40, "import");
    m.create_control(PICTURE_IMPORTER_SAMPLE, K::PICTURE, 30, 437, 144, 144);
    m.set_control_picture(PICTURE_IMPORTER_SAMPLE, PICTURE_IMPORTER_SAMPLE_FACE);
}

void build_menus(ImporterState& importer)
{
    const Importer& im = importer.opening;
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_IMPORTER_ELEMENT);
    menus.add_item(MENU_IMPORTER_ELEMENT, ITEM_IMPORTER_COPY, "copy");
    if (im.mode == screens::IMPORT_MENTAT)
        return;
    menus.create_popup_menu(MENU_IMPORTER_PALETTE);
    for (int n = 0; n < 4; ++n) {
        menus.add_item(MENU_IMPORTER_PALETTE, ITEM_IMPORTER_FIRST_PALETTE + n,
                       "pal " + std::to_string(n));
        const bool offered = im.mode == screens::IMPORT_SCREEN && (im.offered >> n & 1) != 0;
        menus.enable_item(MENU_IMPORTER_PALETTE, ITEM_IMPORTER_FIRST_PALETTE + n, offered);
    }
}

void fill_canvases(ImporterState& importer)
{
    const Importer& im = importer.opening;
    ui::Model& m = ui::model();
    const ui::Colour fill = im.place.background & 0xFFFFFFu;
    m.set_canvas_picture(
        CANVAS_IMPORTER_PICTURE,
        ui::Picture(screens::IMPORT_CANVAS_WIDTH, screens::IMPORT_CANVAS_HEIGHT, 24, fill));
    m.set_canvas_picture(
        CANVAS_IMPORTER_RESULT,
        ui::Picture(import_area_width(importer), import_area_height(importer), 24, fill));
    m.set_canvas_picture(CANVAS_IMPORTER_ZOOM, ui::Picture(128, 128, 24, fill));
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_IMPORTER_PICTURE);
    if (drawing.valid()) {
        draw_import_frame(importer, drawing);
        draw_import_rects(importer, drawing, -1);
    }
}

// ---- Placing the picture ----

void start_picture_move(ImporterState& importer)
{
    Importer& im = importer.opening;
    set_cursor(CURSOR_MOVE);
    im.drag_state = 1;
    im.ready = false;
}

void reset_bars(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    im.place.x = 0;
    im.place.y = 0;
    im.place.scale = 1.0f;
    im.scale_position = 45;
    im.place.brightness = 0;
    im.place.contrast = 0;
    m.set_state(SCROLL_IMPORTER_BRIGHTNESS, 250);
    m.set_state(SCROLL_IMPORTER_CONTRAST, 0);
    m.set_state(SCROLL_IMPORTER_SCALE, 45);
    m.set_text(TEXT_IMPORTER_SCALE, "x1");
}

// A picture file named by the clipboard's text (a path or a file:// address), if any.
std::string clipboard_file_name(const std::string& text)
{
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    const std::string scheme = "file://";
    if (line.compare(0, scheme.size(), scheme) == 0) {
        line.erase(0, scheme.size());
        std::string decoded;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '%' && k + 2 < line.size() && std::isxdigit(line[k + 1]) &&
                std::isxdigit(line[k + 2])) {
                decoded += char(std::stoi(line.substr(k + 1, 2), nullptr, 16));
                k += 2;
            } else {
                decoded += line[k];
            }
        }
        line = decoded;
    }
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto ends = [&](const char* end) {
        const std::string e = end;
        return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
    };
    return line.empty() || line[0] != '/' || !(ends(".png") || ends(".bmp")) ? std::string() : line;
}

const char* const TOO_BIG = "the picture is too big: at most 4096 x 4096 pixels | картинка "
                            "слишком большая: не больше 4096 x 4096 точек";

// The clipboard's picture, or the picture file it names, size-checked before its pixels are
// read; empty (after the message a file gets) when there is none.
ui::Picture take_clipboard_picture()
{
    ui::Model& m = ui::model();
    ui::Picture picture = m.clipboard().picture();
    if (picture.empty()) {
        const std::string path = clipboard_file_name(m.clipboard().content().text);
        if (path.empty())
            return {};
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(file),
                                             std::istreambuf_iterator<char>()};
        const std::optional<std::pair<int, int>> size = ui::picture_file_size(data);
        if (size && (size->first > screens::MAX_IMPORT_PICTURE_SIDE ||
                     size->second > screens::MAX_IMPORT_PICTURE_SIDE)) {
            ui::message_box("Error | Ошибка", TOO_BIG);
            return {};
        }
        picture = size ? ui::decode_picture(data) : ui::Picture();
        if (picture.empty()) {
            ui::message_box("Error | Ошибка", "cant read picture file " + path +
                                                  " | не могу прочитать файл картинки " + path);
            return {};
        }
    }
    if (picture.width() > screens::MAX_IMPORT_PICTURE_SIDE ||
        picture.height() > screens::MAX_IMPORT_PICTURE_SIDE) {
        ui::message_box("Error | Ошибка", TOO_BIG);
        return {};
    }
    return picture;
}

void paste_picture(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    m.set_state(LIST_IMPORTER_ELEMENTS, -1);
    set_cursor(CURSOR_DEFAULT);
    im.drag_state = 0;
    const ui::Picture taken = take_clipboard_picture();
    if (taken.empty()) {
        refuse();
        return;
    }
    // Transparent parts of the picture show the background, as everywhere else on the canvas.
    ui::Picture source(taken.width(), taken.height(), 32,
                       (im.place.background & 0xFFFFFFu) | 0xFF000000u);
    ui::Drawing(source).draw_picture_alpha(taken, 0, 0);
    source.set_depth(32);
    im.place.source_width = source.width();
    im.place.source_height = source.height();
    importer.source = source;
    im.placed = std::move(source);
    reset_bars(importer);
    recompose(importer);
    start_picture_move(importer);
}

void restore_picture(ImporterState& importer)
{
    Importer& im = importer.opening;
    ImporterLastPicture& last = importer.last;
    ui::Model& m = ui::model();
    if (last.picture.empty()) {
        refuse();
        return;
    }
    im.place = last.place;
    m.set_state(SCROLL_IMPORTER_BRIGHTNESS, im.place.brightness + 250);
    m.set_state(SCROLL_IMPORTER_CONTRAST, im.place.contrast);
    m.set_text(TEXT_IMPORTER_SCALE, screens::importer_scale_text(im.place.scale));
    im.placed = screens::scale_import_picture(last.picture, im.place.scale);
    set_cursor(CURSOR_DEFAULT);
    im.drag_state = 0;
    recompose(importer);
}

void change_scale(ImporterState& importer, int position)
{
    Importer& im = importer.opening;
    set_cursor(CURSOR_DEFAULT);
    im.drag_state = 0;
    const ui::Picture& source = importer.source;
    if (position == im.scale_position || source.empty())
        return;
    im.scale_position = position;
    im.place.scale = screens::importer_scale_at(position);
    ui::model().set_text(TEXT_IMPORTER_SCALE, screens::importer_scale_text(im.place.scale));
    im.placed = screens::scale_import_picture(source, im.place.scale);
    recompose(importer);
    start_picture_move(importer);
}

void change_adjustment(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    set_cursor(CURSOR_DEFAULT);
    im.drag_state = 0;
    const int contrast = m.state(SCROLL_IMPORTER_CONTRAST);
    const int brightness = m.state(SCROLL_IMPORTER_BRIGHTNESS) - 250;
    if (im.placed.empty() || im.area.empty() ||
        (contrast == im.place.contrast && brightness == im.place.brightness))
        return;
    im.place.contrast = contrast;
    im.place.brightness = brightness;
    im.adjusted = im.area;
    screens::adjust_brightness_contrast(im.adjusted, contrast, brightness);
    draw_import_preview(importer, im.place.background);
}

// ---- The element rectangles ----

void select_rectangle(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    const int row = m.state(LIST_IMPORTER_ELEMENTS);
    const std::vector<screens::ImportRow> rows = importer_rows(importer);
    if (row < 0 || row >= int(rows.size())) {
        set_cursor(CURSOR_DEFAULT);
        im.drag_state = 0;
        return;
    }
    set_cursor(CURSOR_MOVE);
    im.drag_state = 2;
    im.rect_left = rows[std::size_t(row)].x + LEFT;
    im.rect_top = rows[std::size_t(row)].y + TOP;
}

void redraw_with_selected(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_IMPORTER_PICTURE);
    if (!drawing.valid())
        return;
    drawing.set_mode(ui::DrawMode::OPAQUE);
    drawing.box(0, 0, 700, 330, im.place.background);
    if (!im.placed.empty()) {
        drawing.draw_picture(im.placed, im.place.x, im.place.y);
        if (!im.adjusted.empty())
            drawing.draw_picture(im.adjusted, LEFT, TOP);
    }
    draw_import_frame(importer, drawing);
    const int row = ui::model().state(LIST_IMPORTER_ELEMENTS);
    draw_import_rects(importer, drawing, row);
    drawing.set_mode(ui::DrawMode::BLEND);
    drawing.outline_box(im.rect_left, im.rect_top, im.rect_w, im.rect_h,
                        ui::rgba(0, 100, 0, importer.rect_alpha));
}

void choose_list_mode(ImporterState& importer, int mode)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    if (im.list_mode == mode)
        return;
    im.list_mode = mode;
    m.set_state(LIST_IMPORTER_ELEMENTS, -1);
    m.clear_items(LIST_IMPORTER_ELEMENTS);
    if (mode == 1) {
        enable_import_controls(true);
        fill_import_presets(importer);
    } else {
        enable_import_controls(false);
    }
    draw_import_preview(importer, im.place.background);
    im.ready = false;
}

void delete_row(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    set_cursor(CURSOR_DEFAULT);
    im.drag_state = 0;
    const int row = m.state(LIST_IMPORTER_ELEMENTS);
    m.set_state(LIST_IMPORTER_ELEMENTS, -1);
    if (row < 0 || row >= m.item_count(LIST_IMPORTER_ELEMENTS))
        return;
    m.remove_item(LIST_IMPORTER_ELEMENTS, row);
    draw_import_preview(importer, im.place.background);
    im.ready = false;
}

void copy_row()
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_IMPORTER_ELEMENTS);
    if (row < 0 || row >= m.item_count(LIST_IMPORTER_ELEMENTS))
        return;
    std::string text;
    for (int c = 0; c < m.column_count(LIST_IMPORTER_ELEMENTS); ++c)
        text += (c > 0 ? "\n" : "") + m.item_text(LIST_IMPORTER_ELEMENTS, row, c);
    const int added = m.add_item(LIST_IMPORTER_ELEMENTS, -1, text);
    m.set_state(LIST_IMPORTER_ELEMENTS, added);
    ui::post_control_event(WINDOW_IMPORTER, LIST_IMPORTER_ELEMENTS, ui::TYPE_CHANGE);
}

void change_target_width(ImporterState& importer, int width)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    if (im.mode == screens::IMPORT_MENTAT || im.target_width == width)
        return;
    im.target_width = width;
    m.set_state(LIST_IMPORTER_ELEMENTS, -1);
    set_cursor(CURSOR_DEFAULT);
    im.drag_state = 0;
    recompose(importer);
    m.free_control(CANVAS_IMPORTER_RESULT);
    m.create_control(CANVAS_IMPORTER_RESULT, ui::ControlKind::CANVAS, 198, 437, width,
                     screens::IMPORT_HIGH);
    m.set_canvas_picture(CANVAS_IMPORTER_RESULT, ui::Picture(width, screens::IMPORT_HIGH, 24,
                                                             im.place.background & 0xFFFFFFu));
    im.ready = false;
}

void choose_palette(ImporterState& importer, int n)
{
    Importer& im = importer.opening;
    if (n < 0 || n > 3 || (im.offered >> n & 1) == 0 || im.mode != screens::IMPORT_SCREEN)
        return;
    im.palette = n;
    ui::model().set_text(BUTTON_IMPORTER_PALETTE, "pal " + std::to_string(n));
    auto& rows = objgfx::state().screen_palettes;
    rows[std::size_t(8 + n)] = rows[std::size_t(4 + n)];
    draw_import_palette_strip(importer, n);
}

void click_range(ImporterState& importer, const ui::Event& event)
{
    const int i = std::clamp(event.x < 2 ? event.x : (event.x - 2) / 8, 0, 15);
    if (event.type == ui::TYPE_LEFT_DOWN && i < importer.colour_max) {
        importer.colour_min = std::uint8_t(i);
    } else if (event.type == ui::TYPE_RIGHT_DOWN && i > importer.colour_min) {
        importer.colour_max = std::uint8_t(i);
    } else {
        refuse();
        return;
    }
    draw_import_palette_range(importer);
}

// ---- The mouse and keys on the picture canvas ----

// A press takes hold of the picture (moving it) or of the chosen element's rectangle.
void press_on_picture(ImporterState& importer, Importer& im, int mx, int my)
{
    if (im.drag_state == 1) {
        set_cursor(CURSOR_DRAGGING);
        im.last_x = mx;
        im.last_y = my;
        im.picture_held = true;
    } else if (im.drag_state == 2) {
        const std::vector<screens::ImportRow> rows = importer_rows(importer);
        const int row = ui::model().state(LIST_IMPORTER_ELEMENTS);
        if (row < 0 || row >= int(rows.size()))
            return;
        set_cursor(CURSOR_DRAGGING);
        im.last_x = mx;
        im.last_y = my;
        im.element_held = true;
        im.rect_w = screens::import_row_width(im.mode, rows[std::size_t(row)]);
        im.rect_h = screens::import_row_height(im.mode, rows[std::size_t(row)]);
    }
}

void move_on_picture(ImporterState& importer, Importer& im, const ui::Event& event, int mx, int my)
{
    if (im.drag_state == 1 && im.picture_held && (mx != im.last_x || my != im.last_y)) {
        im.place.x += mx - im.last_x;
        im.place.y += my - im.last_y;
        im.last_x = mx;
        im.last_y = my;
        ui::Drawing drawing = ui::draw_on_canvas(CANVAS_IMPORTER_PICTURE);
        if (drawing.valid()) {
            drawing.set_mode(ui::DrawMode::OPAQUE);
            drawing.box(0, 0, 700, 330, im.place.background);
            if (!im.placed.empty())
                drawing.draw_picture(im.placed, im.place.x, im.place.y);
            draw_import_frame(importer, drawing);
            draw_import_rects(importer, drawing, -1);
        }
    } else if (im.drag_state == 2 && im.element_held && (mx != im.last_x || my != im.last_y)) {
        im.rect_left += mx - im.last_x;
        im.rect_top += my - im.last_y;
        im.last_x = mx;
        im.last_y = my;
        redraw_with_selected(importer);
    }
    im.zoom_x = std::clamp(event.x - 16, 0, 568);
    im.zoom_y = std::clamp(event.y - 16, 0, 298);
    zoom_import_region(im.zoom_x, im.zoom_y, CANVAS_IMPORTER_PICTURE);
}

void release_on_picture(ImporterState& importer, Importer& im)
{
    if (im.drag_state == 0)
        return;
    set_cursor(CURSOR_MOVE);
    if (im.drag_state == 2 && im.element_held) {
        ui::Model& m = ui::model();
        const int row = m.state(LIST_IMPORTER_ELEMENTS);
        if (row >= 0) {
            m.set_item_text(LIST_IMPORTER_ELEMENTS, row, 0, std::to_string(im.rect_left - LEFT));
            m.set_item_text(LIST_IMPORTER_ELEMENTS, row, 1, std::to_string(im.rect_top - TOP));
        }
        draw_import_preview(importer, im.place.background);
    } else if (im.drag_state == 1 && im.picture_held) {
        recompose(importer);
    }
    im.picture_held = false;
    im.element_held = false;
    im.ready = false;
}

// The arrow keys move the placed picture by a pixel.
void nudge_picture(ImporterState& importer, Importer& im, const ui::Event& event)
{
    if (im.placed.empty())
        return;
    const int dx = event.key == ui::Key::LEFT ? -1 : event.key == ui::Key::RIGHT ? 1 : 0;
    const int dy = event.key == ui::Key::UP ? -1 : event.key == ui::Key::DOWN ? 1 : 0;
    if (dx == 0 && dy == 0)
        return;
    im.place.x += dx;
    im.place.y += dy;
    recompose(importer);
    zoom_import_region(im.zoom_x, im.zoom_y, CANVAS_IMPORTER_PICTURE);
}

void on_picture_canvas(ImporterState& importer, const ui::Event& event)
{
    Importer& im = importer.opening;
    int mx = event.x;
    int my = event.y;
    if (im.mode == screens::IMPORT_SCREEN && im.drag_state == 2) {
        mx = mx / 8 * 8;
        my = my / 8 * 8;
    }
    switch (event.type) {
    case ui::TYPE_RIGHT_DOWN:
        if (im.list_mode == 2)
            ui::model().menus().show_popup_menu(MENU_IMPORTER_ELEMENT, WINDOW_IMPORTER);
        return;
    case ui::TYPE_LEFT_DOWN:
        press_on_picture(importer, im, mx, my);
        return;
    case ui::TYPE_MOUSE_MOVE:
        move_on_picture(importer, im, event, mx, my);
        return;
    case ui::TYPE_LEFT_UP:
        release_on_picture(importer, im);
        return;
    case ui::TYPE_KEY_DOWN:
        nudge_picture(importer, im, event);
        return;
    default:
        return;
    }
}

void on_list(ImporterState& importer, const ui::Event& event)
{
    Importer& im = importer.opening;
    if (event.type == ui::TYPE_CHANGE) {
        im.selection_changed = true;
        select_rectangle(importer);
    } else if (event.type == ui::TYPE_LEFT_CLICK) {
        if (!im.selection_changed)
            select_rectangle(importer);
        im.selection_changed = false;
    } else if (event.type == ui::TYPE_DOUBLE_CLICK) {
        const int row = ui::model().state(LIST_IMPORTER_ELEMENTS);
        if (row >= 0)
            run_import_size_dialog(importer, im.place.background, row);
    }
}

// The placed picture's controls: paste, move, restore, the grid and rectangles shown, its scale,
// brightness and contrast; false for any other control.
bool on_picture_control(ImporterState& importer, const ui::Event& event)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    switch (event.control) {
    case BUTTON_IMPORTER_PASTE:
        if (click)
            paste_picture(importer);
        return true;
    case BUTTON_IMPORTER_MOVE:
        if (click && !im.placed.empty())
            start_picture_move(importer);
        return true;
    case BUTTON_IMPORTER_RESTORE:
        if (click)
            restore_picture(importer);
        return true;
    case CHECK_IMPORTER_GRID:
        if (click) {
            importer.grid = m.state(CHECK_IMPORTER_GRID) == 1;
            recompose(importer);
        }
        return true;
    case CHECK_IMPORTER_OPAQUE:
        if (click) {
            importer.rect_alpha = m.state(CHECK_IMPORTER_OPAQUE) == 1 ? 255 : 100;
            recompose(importer);
        }
        return true;
    case SCROLL_IMPORTER_SCALE:
        if (event.type == ui::TYPE_CHANGE)
            change_scale(importer, m.state(SCROLL_IMPORTER_SCALE));
        return true;
    case SCROLL_IMPORTER_BRIGHTNESS:
    case SCROLL_IMPORTER_CONTRAST:
        if (event.type == ui::TYPE_CHANGE)
            change_adjustment(importer);
        return true;
    default:
        return false;
    }
}

void on_control(ImporterState& importer, const ui::Event& event)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    const int c = event.control;
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    if (c != LIST_IMPORTER_ELEMENTS)
        im.selection_changed = false;
    if (on_picture_control(importer, event))
        return;
    switch (c) {
    case CANVAS_IMPORTER_PICTURE:
        on_picture_canvas(importer, event);
        break;
    case CANVAS_IMPORTER_RESULT:
        if (event.type == ui::TYPE_MOUSE_MOVE)
            zoom_import_region(std::clamp(event.x - 16, 0, import_area_width(importer) - 32),
                               std::clamp(event.y - 16, 0, import_area_height(importer) - 32),
                               CANVAS_IMPORTER_RESULT);
        break;
    case CANVAS_IMPORTER_RANGE:
        if (event.type == ui::TYPE_LEFT_DOWN || event.type == ui::TYPE_RIGHT_DOWN)
            click_range(importer, event);
        break;
    case LIST_IMPORTER_ELEMENTS:
        on_list(importer, event);
        break;
    case OPTION_IMPORTER_WIDE:
        if (click)
            change_target_width(importer, screens::IMPORT_WIDE);
        break;
    case OPTION_IMPORTER_NARROW:
        if (click)
            change_target_width(importer, screens::IMPORT_NARROW);
        break;
    case OPTION_IMPORTER_DEFAULT:
        if (click)
            choose_list_mode(importer, 1);
        break;
    case OPTION_IMPORTER_CUSTOM:
        if (click)
            choose_list_mode(importer, 2);
        break;
    case BUTTON_IMPORTER_ADD:
        if (click && run_import_size_dialog(importer, im.place.background, -1) == 1)
            im.ready = false;
        break;
    case BUTTON_IMPORTER_DEL:
        if (click)
            delete_row(importer);
        break;
    case BUTTON_IMPORTER_IMG_PAL:
        if (click)
            convert_import(importer, true);
        break;
    case BUTTON_IMPORTER_TO_PAL:
        if (click)
            convert_import(importer, false);
        break;
    case BUTTON_IMPORTER_PALETTE:
        if (click && im.mode != screens::IMPORT_MENTAT) {
            im.ready = false;
            m.menus().show_popup_menu(MENU_IMPORTER_PALETTE, WINDOW_IMPORTER);
        }
        break;
    case BUTTON_IMPORTER_IMPORT:
        if (click)
            import_converted(importer);
        break;
    default:
        break;
    }
}

} // namespace

bool open_gfx_importer(ImporterState& importer, int mode, ui::Colour background, int layer_code,
                       int mentat)
{
    importer.opening = Importer{};
    Importer& im = importer.opening;
    im.mode = std::clamp(mode, 1, 3);
    im.place.background = background & 0xFFFFFFu;
    im.layer_code = layer_code;
    im.mentat = std::clamp(mentat, 0, 6);
    importer.grid = false;
    importer.rect_alpha = 100;
    if (im.mode == screens::IMPORT_SCREEN) {
        const LayerPalettes palettes = layer_palettes(layer_code);
        im.offered = palettes.offered;
        im.palette = palettes.first;
        im.list = state().registry.need<iface::ScreenElementLists>().element_list(
            screens::element_list_slot(layer_code));
        if (layer_code >= 0 && layer_code < screens::LAYER_CODES)
            im.folder = screens::state().screen_layers[std::size_t(layer_code)].folder;
    }
    im.target_width =
        im.mode == screens::IMPORT_SCREEN ? screens::IMPORT_WIDE : screens::IMPORT_NARROW;
    im.list_mode = im.mode == screens::IMPORT_SCREEN   ? 1
                   : im.mode == screens::IMPORT_REGION ? 2
                                                       : 3;
    make_icons();
    if (!open_tool_window(WINDOW_IMPORTER, 970, 680, "GFX Importer"))
        return false;
    build_menus(importer);
    ui::Model& m = ui::model();
    create_controls(importer);
    if (im.mode == screens::IMPORT_SCREEN) {
        m.set_state(OPTION_IMPORTER_WIDE, 1);
        m.set_state(OPTION_IMPORTER_DEFAULT, 1);
        m.add_column(LIST_IMPORTER_ELEMENTS, 2, "wd", 30);
        m.add_column(LIST_IMPORTER_ELEMENTS, 3, "hg", 30);
        enable_import_controls(true);
        fill_import_presets(importer);
        auto& rows = objgfx::state().screen_palettes;
        rows[std::size_t(8 + im.palette)] = rows[std::size_t(4 + im.palette)];
        m.show_control(PICTURE_IMPORTER_SAMPLE, false);
    } else if (im.mode == screens::IMPORT_REGION) {
        m.set_state(OPTION_IMPORTER_NARROW, 1);
        m.set_state(OPTION_IMPORTER_CUSTOM, 1);
        m.add_column(LIST_IMPORTER_ELEMENTS, 2, "sprsize", 60);
        enable_import_controls(false);
        m.enable_control(OPTION_IMPORTER_WIDE, false);
        m.enable_control(OPTION_IMPORTER_DEFAULT, false);
        m.show_control(PICTURE_IMPORTER_SAMPLE, false);
    } else {
        for (int c : {OPTION_IMPORTER_WIDE, OPTION_IMPORTER_NARROW, OPTION_IMPORTER_CUSTOM,
                      OPTION_IMPORTER_DEFAULT})
            m.enable_control(c, false);
        enable_import_controls(true);
        m.enable_control(BUTTON_IMPORTER_PALETTE, false);
    }
    fill_canvases(importer);
    draw_import_palette_strip(importer, im.mode == screens::IMPORT_MENTAT ? im.mentat : im.palette);
    draw_import_palette_range(importer);
    return true;
}

void handle_importer_event(ImporterState& importer, const ui::Event& event)
{
    Importer& im = importer.opening;
    if (event.kind == ui::EVENT_CLOSE_WINDOW && event.window == WINDOW_IMPORTER) {
        im.ready = false;
        im.quit = true;
    } else if (event.kind == ui::EVENT_MENU) {
        if (event.menu_item >= ITEM_IMPORTER_FIRST_PALETTE &&
            event.menu_item < ITEM_IMPORTER_FIRST_PALETTE + 4 &&
            ui::model().menus().last_popup() == MENU_IMPORTER_PALETTE)
            choose_palette(importer, event.menu_item - ITEM_IMPORTER_FIRST_PALETTE);
        else if (event.menu_item == ITEM_IMPORTER_COPY &&
                 ui::model().menus().last_popup() == MENU_IMPORTER_ELEMENT)
            copy_row();
    } else if (event.kind == ui::EVENT_CONTROL && event.window == WINDOW_IMPORTER) {
        on_control(importer, event);
    }
}

std::uint32_t close_gfx_importer(ImporterState& importer)
{
    Importer& im = importer.opening;
    const ui::Picture& source = importer.source;
    if (!source.empty()) {
        ImporterLastPicture& last = importer.last;
        last.picture = source;
        last.place = im.place;
    }
    im.placed = ui::Picture();
    close_tool_window(WINDOW_IMPORTER);
    ui::model().menus().free_menu(MENU_IMPORTER_PALETTE);
    ui::model().menus().free_menu(MENU_IMPORTER_ELEMENT);
    if (im.mode != screens::IMPORT_MENTAT)
        return 0;
    return (im.ready ? IMPORT_READY : 0) | (im.palette_taken ? IMPORT_PALETTE_TAKEN : 0) |
           (im.error ? IMPORT_ERROR : 0);
}

std::uint32_t run_gfx_importer(ImporterState& importer, int mode, ui::Colour background,
                               int layer_code, int mentat)
{
    if (open_gfx_importer(importer, mode, background, layer_code, mentat))
        run_tool_window_loop(importer.opening.quit, [&importer](const ui::Event& event) {
            handle_importer_event(importer, event);
        });
    return close_gfx_importer(importer);
}

} // namespace shell
