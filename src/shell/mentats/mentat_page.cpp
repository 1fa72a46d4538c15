// The Mentat tab: its controls, the house buttons, the palette and colour editor, the clipboard,
// the Fremen choice, the demo buttons and Save.
#include "shell/mentats/mentat_page.h"

#include "buildtree/write_refusal.h"
#include "objgfx/colour_reduction.h"
#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/importer_picture.h"
#include "screens/mentat_drawing.h"
#include "screens/mentat_files.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"
#include "shell/mentats/mentat_demo.h"

#include <cstdint>
#include <string>
#include <utility>

namespace shell {

namespace {

constexpr int FRAME_EYES_GROUP = 1549;
constexpr int FRAME_MOUTH_GROUP = 1556;
constexpr int FRAME_DEMO = 1581;
constexpr int MARK_SELECTED_CELL = 1532;
constexpr int MARK_HOUSE = 1601;
constexpr int SELECTED_SWATCH = 1567;
constexpr int SECONDARY_SWATCH = 1568;
constexpr int FIRST_LEVEL_CONTROL = 1536; // "<", field, ">" for blue, green, red
constexpr int LAST_LEVEL_CONTROL = 1544;
constexpr int FIRST_SWATCH_PICTURE = 1500; // + slot
constexpr int PENDING_PICTURE = 1535;
constexpr int SECONDARY_PICTURE = 1568;
constexpr int PICKER_PICTURE = 1126;
constexpr int CLIPBOARD_PICTURE = 1597;
constexpr int STAMP_PICTURE = 1598;
constexpr int FIRST_HOUSE_PICTURE = 423;

// The carried send-arrow picture, and our own for the tools the kit has none for.
constexpr int PICTURE_SEND_ARROW = 914;
constexpr int PICTURE_SHIFT = 1564;
constexpr int PICTURE_OWN_PALETTE = 1566;
constexpr int PICTURE_PLACE_EYES = 1572;
constexpr int PICTURE_PLACE_MOUTH = 1574;

constexpr int HOUSE_X[screens::MENTAT_COUNT] = {10, 90, 170, 250, 405};
constexpr int HOUSE_Y = 590;

objgfx::State& gfx()
{
    return objgfx::state();
}

objgfx::MentatPalette& current_palette(const MentatPage& page)
{
    return gfx().mentat_palettes[std::size_t(page.current)];
}

void refuse()
{
    audio::play_sound(audio::REFUSAL_SOUND);
}

// New controls of the page go into its container.
template <typename Make> void in_container(Make make)
{
    ui::Model& m = ui::model();
    const int window = m.current_window();
    m.use_window(MAIN_WINDOW);
    open_mentats_tab(TAB_MENTAT);
    make(m);
    m.close_container();
    if (window != ui::NONE)
        m.use_window(window);
}

void make_swatch(int picture, ui::Colour colour)
{
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.free(picture);
    pictures.create(picture, 20, 20, 24, colour | 0xFF000000u);
}

void make_tool_icons()
{
    ui::PictureTable& pictures = ui::model().pictures();
    const ui::Colour ink = ui::rgb(0, 0, 0);
    for (int picture :
         {PICTURE_SHIFT, PICTURE_OWN_PALETTE, PICTURE_PLACE_EYES, PICTURE_PLACE_MOUTH})
        pictures.create(picture, 16, 16, 24, ui::rgba(240, 240, 240, 255));
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_SHIFT);
        d.line(2, 8, 13, 8, ink);
        d.line(8, 2, 8, 13, ink);
        for (int k = 1; k <= 2; ++k) {
            d.line(2 + k, 8 - k, 2 + k, 8 + k, ink);
            d.line(13 - k, 8 - k, 13 - k, 8 + k, ink);
            d.line(8 - k, 2 + k, 8 + k, 2 + k, ink);
            d.line(8 - k, 13 - k, 8 + k, 13 - k, ink);
        }
    }
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_PLACE_EYES);
        d.outline_box(1, 4, 14, 8, ui::rgb(0, 200, 0));
        d.box(4, 7, 2, 2, ink);
        d.box(10, 7, 2, 2, ink);
    }
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_PLACE_MOUTH);
        d.outline_box(2, 3, 12, 10, ui::rgb(0, 200, 0));
        d.line(5, 9, 10, 9, ink);
        d.line(4, 8, 4, 8, ink);
        d.line(11, 8, 11, 8, ink);
    }
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_OWN_PALETTE);
        const ui::Colour colours[4] = {ui::rgb(219, 36, 36), ui::rgb(36, 181, 36),
                                       ui::rgb(36, 72, 219), ui::rgb(219, 219, 36)};
        for (int k = 0; k < 4; ++k)
            d.box(1 + 7 * (k % 2), 1 + 7 * (k / 2), 7, 7, colours[k]);
        d.outline_box(0, 0, 16, 16, ink);
    }
}

void create_frame_groups(ui::Model& m)
{
    m.create_control(MENTAT_TAKE_EYES, ui::ControlKind::BUTTON, 586, 37, 20, 20, ">");
    m.create_control(FRAME_EYES_GROUP, ui::ControlKind::FRAME, 610, 0, 310, 70);
    m.create_control(1550, ui::ControlKind::TEXT, 680, 11, 14, 20, "x:");
    m.create_control(MENTAT_EYES_X, ui::ControlKind::TEXT_FIELD, 695, 10, 40, 20, "0");
    m.create_control(1552, ui::ControlKind::TEXT, 760, 11, 14, 20, "y:");
    m.create_control(MENTAT_EYES_Y, ui::ControlKind::TEXT_FIELD, 775, 10, 40, 20, "0");
    for (int k = 1; k <= screens::MENTAT_FRAMES; ++k)
        m.create_control(MENTAT_FIRST_FRAME_CANVAS + k - 1, ui::ControlKind::CANVAS, 563 + 55 * k,
                         36, screens::EYES_WIDTH, screens::EYES_HEIGHT);
    m.create_control(MENTAT_TAKE_MOUTH, ui::ControlKind::BUTTON, 586, 114, 20, 20, ">");
    m.create_control(FRAME_MOUTH_GROUP, ui::ControlKind::FRAME, 610, 68, 310, 85);
    m.create_control(1557, ui::ControlKind::TEXT, 680, 79, 14, 20, "x:");
    m.create_control(MENTAT_MOUTH_X, ui::ControlKind::TEXT_FIELD, 695, 78, 40, 20, "0");
    m.create_control(1559, ui::ControlKind::TEXT, 760, 79, 14, 20, "y:");
    m.create_control(MENTAT_MOUTH_Y, ui::ControlKind::TEXT_FIELD, 775, 78, 40, 20, "0");
    for (int k = 1; k <= screens::MENTAT_FRAMES; ++k)
        m.create_control(MENTAT_FIRST_FRAME_CANVAS + 4 + k, ui::ControlKind::CANVAS, 559 + 59 * k,
                         104, screens::MOUTH_WIDTH, screens::MOUTH_HEIGHT);
    m.create_control(MENTAT_COPY_FRAME, ui::ControlKind::PICTURE_BUTTON, 742, 157, 20, 20);
    m.set_control_picture(MENTAT_COPY_FRAME, PICTURE_SEND_ARROW);
}

void create_tools(ui::Model& m)
{
    const auto tool = [&m](int control, int x, int y, int size, int picture,
                           const char* tooltip = nullptr) {
        m.create_control(control, ui::ControlKind::PICTURE, x, y, size, size);
        m.set_control_picture(control, picture);
        if (tooltip)
            m.set_tooltip(control, tooltip);
    };
    tool(MENTAT_PENCIL, 601, 191, 16, PICTURE_PEN_BUTTON);
    tool(MENTAT_FILL, 601, 221, 16, PICTURE_FILL_BUTTON);
    tool(MENTAT_PASTE, 590, 251, 16, PICTURE_PASTE_BUTTON,
         "paste image into this palette | вставить изображение вписывая в эту палитру");
    tool(MENTAT_PASTE_OWN_PALETTE, 590, 281, 16, PICTURE_OWN_PALETTE,
         "paste image with own palette. | вставка изображения со своей палитрой.");
    make_swatch(SECONDARY_PICTURE, 0);
    tool(SELECTED_SWATCH, 589, 311, 10, FIRST_SWATCH_PICTURE);
    tool(SECONDARY_SWATCH, 614, 311, 10, SECONDARY_PICTURE);
    tool(MENTAT_SHIFT, 591, 441, 16, PICTURE_SHIFT);
    tool(MENTAT_PLACE_EYES, 591, 476, 16, PICTURE_PLACE_EYES);
    tool(MENTAT_PLACE_MOUTH, 591, 511, 16, PICTURE_PLACE_MOUTH);
    tool(MENTAT_COPY_FACE, 594, 551, 16, PICTURE_COPY_BUTTON,
         "copy main image 144x144 | копировать главное изображение 144х144");
    m.create_control(FRAME_DEMO, ui::ControlKind::FRAME, 869, 193, 51, 75, "demo");
    m.create_control(MENTAT_DEMO_CURRENT, ui::ControlKind::BUTTON, 876, 211, 37, 20, "cur");
    m.create_control(MENTAT_DEMO_ALL, ui::ControlKind::BUTTON, 876, 241, 37, 20, "all");
    tool(MENTAT_COPY_EDITED, 875, 313, 16, PICTURE_COPY_BUTTON,
         "copy eyes or mouth image | копировать изображение глаз или рта");
}

void create_colour_editor(ui::Model& m)
{
    for (int k = 0; k < 16; ++k) {
        make_swatch(FIRST_SWATCH_PICTURE + k, 0);
        m.create_control(MENTAT_FIRST_CELL + k, ui::ControlKind::PICTURE, 635 + 24 * (k % 8),
                         k < 8 ? 355 : 392, 20, 20);
        m.set_control_picture(MENTAT_FIRST_CELL + k, FIRST_SWATCH_PICTURE + k);
    }
    m.create_control(MENTAT_SEND, ui::ControlKind::PICTURE_BUTTON, 698, 425, 20, 20);
    m.set_control_picture(MENTAT_SEND, PICTURE_SEND_ARROW);
    m.set_tooltip(MENTAT_SEND, "send color to palette | отправить в палитру");
    make_swatch(PENDING_PICTURE, 0);
    m.create_control(MENTAT_PENDING_SWATCH, ui::ControlKind::PICTURE, 743, 425, 20, 20);
    m.set_control_picture(MENTAT_PENDING_SWATCH, PENDING_PICTURE);
    // Blue, green, red from the left.
    for (int k = 0; k < 3; ++k) {
        const int first = FIRST_LEVEL_CONTROL + 3 * k;
        const int x = 628 + 90 * k;
        m.create_control(first, ui::ControlKind::BUTTON, x, 455, 16, 20, "<");
        m.create_control(first + 1, ui::ControlKind::TEXT_FIELD, x + 16, 455, 20, 20, "0",
                         ui::OPTION_READ_ONLY);
        m.create_control(first + 2, ui::ControlKind::BUTTON, x + 36, 455, 16, 20, ">");
    }
    m.create_control(1545, ui::ControlKind::TEXT, 654, 478, 220, 20,
                     "blue                      green                       red");
    m.create_control(MENTAT_PICKER, ui::ControlKind::CANVAS, 625, 498, 256, 32);
    if (!m.pictures().exists(PICKER_PICTURE))
        m.pictures().set(PICKER_PICTURE, objgfx::make_color_picker_picture());
    m.set_canvas_picture(MENTAT_PICKER, m.pictures().get(PICKER_PICTURE));
}

void create_house_buttons(ui::Model& m)
{
    m.create_control(MENTAT_SAVE, ui::ControlKind::BUTTON, 722, 543, 60, 40, "save");
    for (int k = 0; k < screens::MENTAT_COUNT; ++k) {
        m.create_control(MENTAT_FIRST_HOUSE + k, ui::ControlKind::PICTURE_BUTTON, HOUSE_X[k],
                         HOUSE_Y, 64, 48);
        m.set_control_picture(MENTAT_FIRST_HOUSE + k, FIRST_HOUSE_PICTURE + k);
    }
    m.create_control(MENTAT_FREMEN_STANDARD, ui::ControlKind::OPTION, 320, 592, 70, 20, "стандарт");
    m.create_control(MENTAT_FREMEN_ALTERNATIVE, ui::ControlKind::OPTION, 320, 615, 70, 20,
                     "fremen2");
}

// The marker frame 1532 around the cell of the selected slot.
void mark_selected_cell(const MentatPage& page)
{
    const int slot = page.selected_colour;
    in_container([slot](ui::Model& m) {
        m.create_control(MARK_SELECTED_CELL, ui::ControlKind::FRAME, 633 + 24 * (slot % 8),
                         (slot < 8 ? 355 : 392) - 2, 24, 24, "", ui::OPTION_FLAT);
    });
}

void show_pending_colour(MentatPage& page, ui::Colour colour)
{
    page.pending_colour = colour & 0xFFFFFFu;
    set_rgb_fields(MENTAT_PENDING_FIELDS, page.pending_colour);
    make_swatch(PENDING_PICTURE, page.pending_colour);
    ui::model().set_control_picture(MENTAT_PENDING_SWATCH, PENDING_PICTURE);
}

// The open frame shown with the pending colour in the selected slot, through the preview palette.
void preview_pending_colour(MentatPage& page)
{
    if (mentat_edit_canvas() == 0 || page.current == 0)
        return;
    auto& palettes = gfx().mentat_palettes;
    palettes[screens::PREVIEW_PALETTE] = current_palette(page);
    palettes[screens::PREVIEW_PALETTE].colours[std::size_t(page.selected_colour)] =
        page.pending_colour;
    page.preview_active = true;
    show_mentat_frame_on_edit_canvas(screens::PREVIEW_PALETTE, page.frame_editor_copy,
                                     page.edit_frame);
}

void select_colour(MentatPage& page, int slot)
{
    drop_mentat_preview(page);
    page.selected_colour = slot & 15;
    mark_selected_cell(page);
    const ui::Colour colour = current_palette(page).colours[std::size_t(page.selected_colour)];
    show_pending_colour(page, colour);
    ui::model().set_control_picture(SELECTED_SWATCH, FIRST_SWATCH_PICTURE + page.selected_colour);
}

void refresh_swatches(const MentatPage& page)
{
    ui::Model& m = ui::model();
    for (int k = 0; k < 16; ++k) {
        make_swatch(FIRST_SWATCH_PICTURE + k, current_palette(page).colours[std::size_t(k)]);
        m.set_control_picture(MENTAT_FIRST_CELL + k, FIRST_SWATCH_PICTURE + k);
    }
    m.set_control_picture(SELECTED_SWATCH, FIRST_SWATCH_PICTURE + page.selected_colour);
}

void send_colour(MentatPage& page)
{
    if (page.current == 0)
        return;
    current_palette(page).colours[std::size_t(page.selected_colour)] = page.pending_colour;
    page.preview_active = false;
    refresh_swatches(page);
    redraw_mentat_views(page);
}

void click_cell(MentatPage& page, int slot, int type)
{
    if (page.current == 0)
        return;
    if (type == ui::TYPE_LEFT_CLICK) {
        select_colour(page, slot);
    } else if (type == ui::TYPE_RIGHT_CLICK) {
        page.rightclicked_colour = current_palette(page).colours[std::size_t(slot)];
        ui::model().menus().show_popup_menu(MENU_MENTAT_COPY_COLOUR, MAIN_WINDOW);
    }
}

void step_level(MentatPage& page, int control)
{
    if (!step_rgb_field(FIRST_LEVEL_CONTROL, control))
        return;
    page.pending_colour = read_rgb_fields(MENTAT_PENDING_FIELDS);
    preview_pending_colour(page);
}

void pick_colour(MentatPage& page, int x, int y)
{
    show_pending_colour(page, ui::model().pictures().get(PICKER_PICTURE).pixel(x, y));
    preview_pending_colour(page);
}

void mark_house(int mentat)
{
    const int k = mentat - 1;
    const int width = mentat == screens::FREMEN_MENTAT ? 145 : 70;
    in_container([k, width](ui::Model& m) {
        // Two pixels short of the usual 54 high, so that it ends with the tab.
        m.create_control(MARK_HOUSE, ui::ControlKind::FRAME, HOUSE_X[k] - 3, HOUSE_Y - 2, width, 52,
                         "", ui::OPTION_FLAT);
    });
}

// Paste into this palette: the clipboard picture in the mentat's own colours, ready to stamp.
void paste_into_palette(MentatPage& page)
{
    ui::Model& m = ui::model();
    ui::Picture picture = m.clipboard().picture();
    if (page.current == 0 || picture.empty() || picture.width() > screens::FACE_SIDE ||
        picture.height() > screens::FACE_SIDE) {
        refuse();
        return;
    }
    const auto& colours = current_palette(page).colours;
    picture = objgfx::remap_image_with_dither(colours, picture, 0);
    ui::Picture zoomed =
        ui::resize_picture(picture, picture.width() * screens::MENTAT_ZOOM,
                           picture.height() * screens::MENTAT_ZOOM, ui::ResizeMode::NEAREST);
    ui::make_colour_transparent(zoomed, colours[0] & 0xFFFFFFu);
    m.pictures().set(STAMP_PICTURE, std::move(zoomed));
    select_mentat_tool(page, MentatTool::STAMP, MENTAT_PASTE);
}

// Paste with own palette: the picture importer makes a 144 x 144 face, and with "img + pal" the
// mentat's palette from it.
void paste_with_own_palette(MentatPage& page)
{
    ui::Model& m = ui::model();
    select_mentat_tool(page, MentatTool::NONE, 0);
    if (page.current == 0) {
        refuse();
        return;
    }
    const std::uint32_t result = state().registry.need<iface::GfxImporter>().run(
        screens::IMPORT_MENTAT, objgfx::MAGENTA, 0, page.current);
    if ((result & IMPORT_READY) == 0 || (result & 0xFF) != 0)
        return;
    if ((result & IMPORT_PALETTE_TAKEN) != 0) {
        screens::set_mentat_transparent_color(page.current, objgfx::MAGENTA);
        refresh_swatches(page);
    }
    m.pictures().set(screens::PICTURE_FACE,
                     ui::resize_picture(m.pictures().get(PICTURE_IMPORTED_MENTAT), 576, 576,
                                        ui::ResizeMode::NEAREST));
    screens::store_mentat_face_from_image(page.current);
    redraw_mentat_views(page);
    select_colour(page, page.selected_colour);
}

void copy_to_clipboard(int picture, int width, int height)
{
    ui::Model& m = ui::model();
    ui::Picture shrunk =
        ui::resize_picture(m.pictures().get(picture), width, height, ui::ResizeMode::NEAREST);
    m.pictures().set(CLIPBOARD_PICTURE, shrunk);
    m.clipboard().set_picture(shrunk);
}

void copy_edited_to_clipboard(MentatPage& page)
{
    select_mentat_tool(page, MentatTool::NONE, 0);
    const int edit_frame = page.edit_frame;
    if (mentat_edit_canvas() == 0) {
        refuse();
    } else if (edit_frame < screens::FIRST_MOUTH_LAYER) {
        copy_to_clipboard(screens::PICTURE_EYES_EDIT, screens::EYES_WIDTH, screens::EYES_HEIGHT);
    } else {
        copy_to_clipboard(screens::PICTURE_MOUTH_EDIT, screens::MOUTH_WIDTH, screens::MOUTH_HEIGHT);
    }
}

void run_demo(MentatPage& page, bool current_frame)
{
    if (page.current == 0)
        return;
    MentatDemoSetup setup;
    setup.mode = current_frame ? page.edit_frame : 0;
    // The mentat files keep the positions as 16-bit words.
    const auto position = [](int control) { return field_number(control, INT16_MIN, INT16_MAX); };
    setup.eyes_x = position(MENTAT_EYES_X) + 32;
    setup.eyes_y = position(MENTAT_EYES_Y) + 32;
    setup.mouth_x = position(MENTAT_MOUTH_X) + 24;
    setup.mouth_y = position(MENTAT_MOUTH_Y) + 56;
    page.demo_mode = setup.mode;
    run_mentat_demo_window(setup);
}

void choose_fremen(const MentatPage& page, bool alternative)
{
    objgfx::State& s = gfx();
    if ((s.fremen_alt_mentat != 0) == alternative)
        return;
    if (!screens::write_mentat_asm(alternative)) {
        // The choice stays as the file has it.
        ui::model().set_state(alternative ? MENTAT_FREMEN_STANDARD : MENTAT_FREMEN_ALTERNATIVE, 1);
        ui::message_box("error | ошибка", buildtree::unwritten_tree_file_text(
                                              "mentat.asm", screens::MENTAT_ASM_FILE));
        return;
    }
    s.fremen_alt_mentat = alternative ? 1 : 0;
    if (page.current == screens::FREMEN_MENTAT)
        ui::post_control_event(MAIN_WINDOW, MENTAT_FREMEN_BUTTON);
}

void press_house(MentatPage& page, int mentat)
{
    // The Fremen button reloads after a Fremen choice whichever tab is shown.
    if (mentat != screens::FREMEN_MENTAT && ui::model().state(PANEL_MENTATS) != TAB_MENTAT)
        return;
    load_mentat(page, mentat);
}

} // namespace

void create_mentat_page(MentatPage& page)
{
    page = MentatPage{};
    screens::create_mentat_pictures();
    make_tool_icons();
    in_container([](ui::Model& m) {
        m.create_control(MENTAT_FACE_CANVAS, ui::ControlKind::CANVAS, 5, 5, 576, 576);
        create_frame_groups(m);
        create_tools(m);
        create_colour_editor(m);
        create_house_buttons(m);
    });
    objgfx::State& s = gfx();
    s.fremen_alt_mentat = screens::read_mentat_asm(s.fremen_alt_mentat);
    ui::model().set_state(
        s.fremen_alt_mentat != 0 ? MENTAT_FREMEN_ALTERNATIVE : MENTAT_FREMEN_STANDARD, 1);
}

void load_mentat(MentatPage& page, int mentat)
{
    if (mentat < 1 || mentat > screens::MENTAT_COUNT)
        return;
    select_mentat_tool(page, MentatTool::NONE, 0);
    page.edit_frame = 0;
    page.target_frame = 0;
    page.undo_picture = 0;
    page.preview_active = false;
    page.dragging = false;
    page.offset_x = page.offset_y = 0;
    page.current = mentat;
    ui::Model& m = ui::model();
    for (int control : {1494, 1495, MENTAT_MOUTH_EDIT_CANVAS, MENTAT_EYES_EDIT_CANVAS})
        m.free_control(control);
    screens::load_mentat_files(mentat, gfx().fremen_alt_mentat != 0);
    show_mentat_positions(page);
    page.selected_colour = 0;
    refresh_swatches(page);
    select_colour(page, 0);
    redraw_mentat_views(page);
    m.set_control_cursor(MENTAT_FACE_CANVAS, ui::NONE);
    mark_house(mentat);
    page.saved_image = screens::mentat_save_image(mentat);
}

bool save_current_mentat(MentatPage& page)
{
    const screens::MentatSaveResult result = screens::save_mentat(page.current);
    if (result.refused) {
        refuse();
        ui::message_box("save | сохранение",
                        "The alternative Fremen mentat is chosen: choose \"стандарт\" to save. | "
                        "Выбран альтернативный ментат фрименов: выберите \"стандарт\", чтобы "
                        "сохранить.");
        return false;
    }
    if (!result.failed.empty()) {
        refuse();
        const std::string& file = result.failed.front();
        ui::message_box(
            "error | ошибка",
            buildtree::nothing_saved_text(!result.refusal.empty()
                                              ? result.refusal
                                              : buildtree::unwritten_tree_file_text(file, file)));
        return false;
    }
    show_mentat_positions(page);
    page.saved_image = screens::mentat_save_image(page.current);
    return true;
}

void show_mentat_positions(const MentatPage& page)
{
    if (page.current == 0)
        return;
    const objgfx::MentatPalette& p = current_palette(page);
    ui::Model& m = ui::model();
    m.set_text(MENTAT_EYES_X, std::to_string(p.eyes_x));
    m.set_text(MENTAT_EYES_Y, std::to_string(p.eyes_y));
    m.set_text(MENTAT_MOUTH_X, std::to_string(p.mouth_x));
    m.set_text(MENTAT_MOUTH_Y, std::to_string(p.mouth_y));
}

void handle_mentat_event(MentatPage& page, const ui::Event& event)
{
    const int control = event.control;
    const int type = event.type;
    const bool click = type == ui::TYPE_LEFT_CLICK;
    if (control == MENTAT_FACE_CANVAS || control == MENTAT_EYES_EDIT_CANVAS ||
        control == MENTAT_MOUTH_EDIT_CANVAS) {
        handle_mentat_canvas(page, event);
    } else if (control >= MENTAT_FIRST_FRAME_CANVAS && control <= MENTAT_LAST_FRAME_CANVAS) {
        handle_mentat_frame_canvas(page, event);
    } else if (control >= MENTAT_FIRST_CELL && control < MENTAT_FIRST_CELL + 16) {
        click_cell(page, control - MENTAT_FIRST_CELL, type);
    } else if (control >= FIRST_LEVEL_CONTROL && control <= LAST_LEVEL_CONTROL) {
        if (click)
            step_level(page, control);
    } else if (control == MENTAT_PICKER) {
        if (type == ui::TYPE_LEFT_UP)
            pick_colour(page, event.x, event.y);
    } else if (control == MENTAT_PENDING_SWATCH) {
        if (type == ui::TYPE_RIGHT_CLICK)
            ui::model().menus().show_popup_menu(MENU_MENTAT_PASTE_COLOUR, MAIN_WINDOW);
    } else if (control >= MENTAT_FIRST_HOUSE && control < MENTAT_FIRST_HOUSE + 5) {
        if (click)
            press_house(page, control - MENTAT_FIRST_HOUSE + 1);
    } else if (control == MENTAT_FREMEN_ALTERNATIVE || control == MENTAT_FREMEN_STANDARD) {
        if (click)
            choose_fremen(page, control == MENTAT_FREMEN_ALTERNATIVE);
    } else if (!click || page.current == 0) {
        return;
    } else if (control == MENTAT_SAVE) {
        save_current_mentat(page);
    } else if (control == MENTAT_SEND) {
        send_colour(page);
    } else if (control == MENTAT_PENCIL) {
        select_mentat_tool(page, MentatTool::PENCIL, control);
    } else if (control == MENTAT_FILL) {
        select_mentat_tool(page, MentatTool::FILL, control);
    } else if (control == MENTAT_SHIFT) {
        select_mentat_tool(page, MentatTool::SHIFT, control);
    } else if (control == MENTAT_PLACE_EYES) {
        select_mentat_tool(page, MentatTool::PLACE_EYES, control);
    } else if (control == MENTAT_PLACE_MOUTH) {
        select_mentat_tool(page, MentatTool::PLACE_MOUTH, control);
    } else if (control == MENTAT_PASTE) {
        paste_into_palette(page);
    } else if (control == MENTAT_PASTE_OWN_PALETTE) {
        paste_with_own_palette(page);
    } else if (control == MENTAT_COPY_FACE) {
        select_mentat_tool(page, MentatTool::NONE, 0);
        copy_to_clipboard(screens::PICTURE_FACE, screens::FACE_SIDE, screens::FACE_SIDE);
    } else if (control == MENTAT_COPY_EDITED) {
        copy_edited_to_clipboard(page);
    } else if (control == MENTAT_COPY_FRAME) {
        copy_edited_frame(page);
    } else if (control == MENTAT_TAKE_EYES || control == MENTAT_TAKE_MOUTH) {
        take_frame_from_face(page, control == MENTAT_TAKE_EYES);
    } else if (control == MENTAT_DEMO_ALL || control == MENTAT_DEMO_CURRENT) {
        run_demo(page, control == MENTAT_DEMO_CURRENT);
    }
}

void handle_mentat_colour_menu(MentatPage& page, int item)
{
    State& s = state();
    if (item == ITEM_MENTAT_COPY_COLOUR) {
        s.clipboard_colour = page.rightclicked_colour;
    } else if (item == ITEM_MENTAT_PASTE_COLOUR) {
        show_pending_colour(page, s.clipboard_colour);
        preview_pending_colour(page);
    }
}

namespace {

void show_mentats_controls(bool visible)
{
    ui::model().show_control(PANEL_MENTATS, visible);
    show_item_browser(!visible);
}

} // namespace

void register_mentat_page(Registry& registry, MentatPage& page)
{
    registry.add_control_range(
        1481, 1603, [&page](const ui::Event& event) { handle_mentat_event(page, event); });
    registry.add_menu_items(
        {ITEM_MENTAT_COPY_COLOUR, ITEM_MENTAT_PASTE_COLOUR},
        [&page](const ui::Event& event) { handle_mentat_colour_menu(page, event.menu_item); });
}

MentatsPage::MentatsPage()
    : Page(PAGE_MENTATS), m_main{{PAGE_MENTATS, BUTTON_MENTATS, 6, 1478, 1477,
                                  "Mentats Herbs Screens Regions"}}
{
}

std::span<const CarriedPicture> MentatsPage::carried_pictures() const
{
    // Carried beside the tool pictures we draw (1572, 1574); the tab shows our own.
    static constexpr CarriedPicture PICTURES[] = {{1571, 21, 26}, {1573, 21, 26}};
    return PICTURES;
}

void MentatsPage::register_handlers(Registry& registry)
{
    register_mentat_page(registry, m_state);
}

// The panel of the three tabs, then the Mentat tab's controls.
void MentatsPage::create_controls()
{
    create_mentats_panel();
    create_mentat_page(m_state);
}

// The first mentat is shown once the loop runs.
void MentatsPage::build_menus_and_post_first_clicks()
{
    ui::post_control_event(MAIN_WINDOW, MENTAT_FIRST_HOUSE);
}

void MentatsPage::show_controls(bool visible)
{
    show_mentats_controls(visible);
}

bool MentatsPage::unsaved_at_end() const
{
    return m_state.current != 0 &&
           screens::mentat_save_image(m_state.current) != m_state.saved_image;
}

void MentatsPage::save_for_end()
{
    save_current_mentat(m_state);
}

std::unique_ptr<Page> make_mentat_page()
{
    return std::make_unique<MentatsPage>();
}

} // namespace shell
