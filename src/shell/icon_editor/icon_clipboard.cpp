// The Icon Editor's clipboard exchange (copy into a template, paste mapped to the picture's
// colours, paste with a palette of its own) and the colour editing of a large picture.
#include "objgfx/colour_reduction.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/state.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/state.h"
#include "shell/icon_editor/icon_editor.h"

namespace shell {

namespace {

constexpr int TEMPLATE_SMALL = 905;
constexpr int TEMPLATE_LARGE = 906;

constexpr int PICTURE_EDITED_COLOUR = 1113;
constexpr int IMAGE_EDITED_COLOUR = 1112;
constexpr int BUTTON_SEND = 1114;
constexpr int FIRST_LEVEL_BUTTON = 1115; // "<", field, ">" of red 1115, green 1118, blue 1121
constexpr ColourFields LEVEL_FIELDS{1116, 1119, 1122, PICTURE_EDITED_COLOUR, IMAGE_EDITED_COLOUR};
constexpr int LAST_LEVEL_BUTTON = 1123;
constexpr int CANVAS_CHART = 1125;
constexpr int PICTURE_CHART = 1126;
constexpr int PICTURE_SEND_ARROW = 914;

std::array<ui::Colour, 16>& colours_of(const IconEditor& editor)
{
    return objgfx::state().game_palettes[std::size_t(editor.row)].colours;
}

// The clipboard's picture, or none with the refusal on the status bar.
std::optional<ui::Picture> clipboard_picture()
{
    ui::Picture picture = ui::model().clipboard().picture();
    if (picture.empty()) {
        icon_editor_status("Clipboard is no have image | В буфере обмена нет изображения", true);
        return std::nullopt;
    }
    return picture;
}

void show_edited_colour_swatch(ui::Colour colour)
{
    ui::Model& m = ui::model();
    m.pictures().free(PICTURE_EDITED_COLOUR);
    m.pictures().create(PICTURE_EDITED_COLOUR, 20, 20, 24, colour | 0xFF000000u);
    m.set_control_picture(IMAGE_EDITED_COLOUR, PICTURE_EDITED_COLOUR);
}

void step_level(IconEditor& editor, int control)
{
    if (!step_rgb_field(FIRST_LEVEL_BUTTON, control))
        return;
    read_rgb_fields_into_selection(LEVEL_FIELDS);
    refresh_icon_editor_picture(editor);
}

void send_edited_colour(IconEditor& editor)
{
    refresh_icon_editor_picture(editor);
    ui::Model& m = ui::model();
    m.pictures().copy(PICTURE_ICON, PICTURE_ICON_COMMITTED);
    const PaletteSelection& s = palette_selection();
    m.pictures().copy(PICTURE_EDITED_COLOUR, s.swatch_image);
    m.set_control_picture(s.swatch_gadget, s.swatch_image);
    colours_of(editor)[s.colour_index & 15] = s.colour;
    frame_selected_icon_swatch(editor);
}

} // namespace

void make_icon_swatches(const IconEditor& editor)
{
    ui::Model& m = ui::model();
    for (int k = 0; k < 16; ++k) {
        const int picture = FIRST_ICON_SWATCH_PICTURE + k;
        m.pictures().free(picture);
        m.pictures().create(picture, 20, 20, 24, colours_of(editor)[std::size_t(k)] | 0xFF000000u);
        m.set_control_picture(FIRST_ICON_SWATCH + k, picture);
    }
    frame_selected_icon_swatch(editor);
}

void drop_icon_preview(IconEditor& editor)
{
    if (!editor.preview)
        return;
    ui::model().pictures().copy(PICTURE_ICON_COMMITTED, PICTURE_ICON);
    show_icon_editor_zoom(editor);
    editor.preview = false;
}

void copy_icon_to_clipboard(IconEditor& editor)
{
    drop_icon_preview(editor);
    remove_icon_tool(editor);
    ui::Model& m = ui::model();
    const bool small = editor.kind == IconKind::SMALL;
    ui::Picture sheet = m.pictures().get(small ? TEMPLATE_SMALL : TEMPLATE_LARGE);
    if (sheet.empty()) {
        icon_editor_status("Some error whith copy | Ошибка при копировании", true);
        return;
    }
    {
        ui::Drawing drawing(sheet);
        drawing.draw_picture(m.pictures().get(PICTURE_ICON), 44, 6);
        const int x0 = small ? 2 : 3;
        const int y0 = small ? 43 : 84;
        for (int k = 0; k < 16; ++k)
            drawing.box(x0 + 15 * (k % 8), y0 + 16 * (k / 8), 11, 10,
                        colours_of(editor)[std::size_t(k)] | 0xFF000000u);
    }
    m.clipboard().set_picture(sheet);
    icon_editor_status("Image is ready to paste for another editor | Изображение скопировано",
                       false);
}

void take_clipboard_for_paste(IconEditor& editor)
{
    drop_icon_preview(editor);
    const std::optional<ui::Picture> taken = clipboard_picture();
    if (!taken)
        return;
    ui::Picture picture = *taken;
    const IconGeometry g = icon_geometry(editor.kind);
    if (picture.width() > g.width || picture.height() > g.height) {
        icon_editor_status("Is too big image | Слишком большое изображение", true);
        if (editor.tool == IconTool::PASTE)
            remove_icon_tool(editor);
        return;
    }
    objgfx::prepare_palette_lookup(colours_of(editor));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.set_pixel(x, y, objgfx::nearest_palette_color(picture.pixel(x, y)));
    ui::Picture zoomed = ui::resize_picture(picture, picture.width() * g.zoom,
                                            picture.height() * g.zoom, ui::ResizeMode::NEAREST);
    const ui::Colour transparent = colours_of(editor)[0] & 0xFFFFFFu;
    ui::make_colour_transparent(picture, transparent);
    ui::make_colour_transparent(zoomed, transparent);
    ui::Model& m = ui::model();
    m.pictures().set(PICTURE_ICON_CLIPBOARD, std::move(picture));
    m.pictures().set(PICTURE_ICON_CLIPBOARD_ZOOM, std::move(zoomed));
    highlight_icon_tool(BUTTON_ICON_PASTE);
    m.set_control_cursor(CANVAS_ICON_ZOOM, CURSOR_PASTE);
    editor.tool = IconTool::PASTE;
    // An earlier refusal no longer holds.
    icon_editor_status("", false);
}

void show_paste_preview(const IconEditor& editor, Cell cell)
{
    ui::Model& m = ui::model();
    const int zoom = icon_geometry(editor.kind).zoom;
    m.pictures().copy(PICTURE_ICON_ZOOM, PICTURE_ICON_OVERLAY);
    {
        ui::Drawing drawing = ui::draw_on_picture(PICTURE_ICON_OVERLAY);
        if (drawing.valid())
            drawing.draw_numbered_picture(PICTURE_ICON_CLIPBOARD_ZOOM, zoom * cell.x, zoom * cell.y,
                                          true);
    }
    m.set_canvas_picture(CANVAS_ICON_ZOOM, m.pictures().get(PICTURE_ICON_OVERLAY));
}

void stamp_clipboard_picture(IconEditor& editor, Cell cell)
{
    ui::Model& m = ui::model();
    {
        ui::Drawing drawing = ui::draw_on_picture(PICTURE_ICON);
        if (!drawing.valid())
            return;
        drawing.draw_numbered_picture(PICTURE_ICON_CLIPBOARD, cell.x, cell.y, true);
    }
    const ui::Picture picture = m.pictures().get(PICTURE_ICON);
    for (int y = 0; y < editor.pixels.height(); ++y)
        for (int x = 0; x < editor.pixels.width(); ++x)
            editor.pixels.set(x, y,
                              first_index_of(colours_of(editor), picture.pixel(x, y)).value_or(0));
    m.pictures().copy(PICTURE_ICON, PICTURE_ICON_COMMITTED);
    show_icon_editor_zoom(editor);
    if (editor.kind == IconKind::LARGE)
        icon_editor_status("Image can be a little damaged by paste | Изображение может быть "
                           "повреждено при вставке",
                           false);
}

void paste_icon_with_palette(IconEditor& editor)
{
    drop_icon_preview(editor);
    const std::optional<ui::Picture> taken = clipboard_picture();
    if (!taken)
        return;
    const auto fail = [&editor](const char* text) {
        icon_editor_status(text, true);
        if (editor.tool == IconTool::PASTED_WITH_PALETTE)
            remove_icon_tool(editor);
    };
    if (taken->width() != 96 || taken->height() != 56) {
        fail("Size missmatch 96:56 | Не соответствие размеру 96:56");
        return;
    }
    ui::Model& m = ui::model();
    m.pictures().set(PICTURE_ICON_CLIPBOARD, *taken);
    std::vector<ui::Colour> chosen;
    if (objgfx::reduce_image_colors(PICTURE_ICON_CLIPBOARD, 16, state().dither_enabled ? 1 : 0,
                                    std::int32_t(objgfx::MAGENTA), objgfx::NO_KEEP_COLOUR,
                                    chosen) == 0) {
        fail("Image from clipboars is corrupt | Изображение в буфере обмена повреждено");
        return;
    }
    std::array<ui::Colour, 16>& colours = colours_of(editor);
    for (std::size_t k = 0; k < chosen.size() && k < 16; ++k)
        colours[k] = chosen[k] & 0xFFFFFFu;
    set_icon_transparent_color(colours);
    const ui::Picture reduced = m.pictures().get(PICTURE_ICON_CLIPBOARD);
    for (int y = 0; y < editor.pixels.height(); ++y)
        for (int x = 0; x < editor.pixels.width(); ++x)
            editor.pixels.set(x, y, first_index_of(colours, reduced.pixel(x, y), 1).value_or(0));
    // Index 0 too: it now holds magenta, and the swatch should say so.
    make_icon_swatches(editor);
    draw_icon_editor_image(editor, editor.row);
    m.pictures().copy(PICTURE_ICON, PICTURE_ICON_COMMITTED);
    show_icon_editor_zoom(editor);
    select_edited_colour(editor, palette_selection().colour_index & 15);
    highlight_icon_tool(BUTTON_ICON_PASTE_PALETTE);
    m.set_control_cursor(CANVAS_ICON_ZOOM, CURSOR_PASTE);
    editor.tool = IconTool::PASTED_WITH_PALETTE;
    icon_editor_status("", false);
}

void refresh_icon_editor_picture(IconEditor& editor)
{
    auto& rows = objgfx::state().game_palettes;
    rows[PREVIEW_ROW] = rows[std::size_t(editor.row)];
    rows[PREVIEW_ROW].colours[palette_selection().colour_index & 15] = palette_selection().colour;
    draw_icon_editor_image(editor, PREVIEW_ROW);
    show_icon_editor_zoom(editor);
    editor.preview = true;
}

void create_icon_colour_controls(IconEditor& editor)
{
    ui::Model& m = ui::model();
    m.create_control(BUTTON_SEND, ui::ControlKind::PICTURE_BUTTON, 309, 360, 20, 20);
    m.set_control_picture(BUTTON_SEND, PICTURE_SEND_ARROW);
    m.set_tooltip(BUTTON_SEND, "send color to palette | отправить в палитру");
    m.create_control(IMAGE_EDITED_COLOUR, ui::ControlKind::PICTURE, 354, 360, 20, 20);
    // Blue, green, red from the left.
    for (const auto& [first, x] : {std::pair{1121, 239}, {1118, 329}, {1115, 419}}) {
        m.create_control(first, ui::ControlKind::BUTTON, x, 390, 20, 20, "<");
        m.create_control(first + 1, ui::ControlKind::TEXT_FIELD, x + 20, 390, 30, 20, "0",
                         ui::OPTION_READ_ONLY);
        m.create_control(first + 2, ui::ControlKind::BUTTON, x + 50, 390, 20, 20, ">");
    }
    m.create_control(1124, ui::ControlKind::TEXT, 265, 413, 220, 20,
                     "blue                      green                       red");
    m.create_control(CANVAS_CHART, ui::ControlKind::CANVAS, 236, 433, 256, 32);
    m.set_canvas_picture(CANVAS_CHART, m.pictures().get(PICTURE_CHART));
    select_edited_colour(editor, 0);
}

void select_edited_colour(IconEditor& editor, int index)
{
    drop_icon_preview(editor);
    PaletteSelection& s = palette_selection();
    s.palette_row = std::uint8_t(editor.row);
    s.colour_index = std::uint8_t(index);
    s.colour = colours_of(editor)[std::size_t(index)];
    s.swatch_gadget = FIRST_ICON_SWATCH + index;
    s.swatch_image = FIRST_ICON_SWATCH_PICTURE + index;
    ui::Model& m = ui::model();
    m.pictures().copy(s.swatch_image, PICTURE_EDITED_COLOUR);
    m.set_control_picture(IMAGE_EDITED_COLOUR, PICTURE_EDITED_COLOUR);
    set_rgb_fields(LEVEL_FIELDS, s.colour);
}

void take_edited_colour(IconEditor& editor, ui::Colour colour)
{
    palette_selection().colour = colour & 0xFFFFFFu;
    set_rgb_fields(LEVEL_FIELDS, colour);
    show_edited_colour_swatch(colour);
    refresh_icon_editor_picture(editor);
}

bool handle_icon_colour_event(IconEditor& editor, const ui::Event& event)
{
    if (editor.kind != IconKind::LARGE)
        return false;
    const int control = event.control;
    if (control >= FIRST_LEVEL_BUTTON && control <= LAST_LEVEL_BUTTON) {
        if (event.type == ui::TYPE_LEFT_CLICK)
            step_level(editor, control);
    } else if (control == CANVAS_CHART) {
        if (event.type == ui::TYPE_LEFT_DOWN)
            take_edited_colour(editor,
                               ui::model().pictures().get(PICTURE_CHART).pixel(event.x, event.y));
    } else if (control == IMAGE_EDITED_COLOUR) {
        if (event.type == ui::TYPE_RIGHT_CLICK)
            ui::model().menus().show_popup_menu(MENU_ICON_PASTE_COLOUR, WINDOW_ICON_EDITOR);
    } else if (control == BUTTON_SEND) {
        if (event.type == ui::TYPE_LEFT_CLICK)
            send_edited_colour(editor);
    } else {
        return false;
    }
    return true;
}

} // namespace shell
