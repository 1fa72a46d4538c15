#include "shell/element_editor/element_palette.h"

#include "buildtree/big_endian.h"
#include "buildtree/tree_text.h"
#include "objgfx/colours.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/menus.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/kit/save_question.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/element_editor/element_editor.h"

#include <cstdint>

namespace shell {

namespace {

objgfx::ScreenPaletteRow& row_at(int row)
{
    return objgfx::state().screen_palettes[std::size_t(row)];
}

ui::Colour preview_colour(const ElementEditor& editor, int index)
{
    return row_at(element_preview_row(editor)).colours[std::size_t(index & 15)];
}

void fill_canvas(int control, ui::Colour colour)
{
    ui::Model& m = ui::model();
    if (!m.control_exists(control))
        return;
    const ui::Control* c = m.find_control(control);
    m.set_canvas_picture(control,
                         ui::Picture(c->rect.width, c->rect.height, 24, colour | 0xFF000000u));
}

void paint_swatches(const ElementEditor& editor)
{
    for (int k = 0; k < 16; ++k)
        fill_canvas(CANVAS_ELEMENT_FIRST_SWATCH + k, preview_colour(editor, k));
}

void frame_swatch(const ElementEditor& editor)
{
    ui::Model& m = ui::model();
    m.use_window(WINDOW_ELEMENT_EDITOR);
    m.create_control(FRAME_ELEMENT_SWATCH, ui::ControlKind::FRAME, 18 + 24 * editor.colour_index,
                     428, 24, 24, "", ui::OPTION_FLAT);
}

void show_colour(ui::Colour colour)
{
    set_rgb_fields(ELEMENT_COLOUR_FIELDS, colour);
    fill_canvas(CANVAS_ELEMENT_PREVIEW, colour);
}

void redraw_element(ElementEditor& editor)
{
    if (element_canvas_shown())
        build_element_canvas(editor);
}

// The one colour being edited: only the preview row has it until it is sent.
void set_edited_colour(ElementEditor& editor, ui::Colour colour)
{
    row_at(element_preview_row(editor)) = row_at(element_working_row(editor));
    editor.current_colour = colour;
    row_at(element_preview_row(editor)).colours[std::size_t(editor.colour_index)] = colour;
    if (element_canvas_shown()) {
        editor.preview_edited = true;
        build_element_canvas(editor);
    }
}

// Writes a working row to its file; a failure is reported and nothing is believed saved.
bool write_working_row(const ElementEditor& editor)
{
    const objgfx::ScreenPaletteRow& row = row_at(element_working_row(editor));
    if (!buildtree::write_tree_bytes(row.path,
                                     element_palette_bytes(element_working_row(editor)))) {
        refuse_element_edit();
        ui::message_box("Error", "problem with saving file");
        return false;
    }
    return true;
}

void choose_swatch(ElementEditor& editor, int index)
{
    reset_element_preview(editor);
    editor.colour_index = index;
    frame_swatch(editor);
    editor.current_colour = preview_colour(editor, index);
    show_colour(editor.current_colour);
}

void step_level(ElementEditor& editor, int control)
{
    ui::Model& m = ui::model();
    const int offset = (control - BUTTON_ELEMENT_BLUE_DOWN) % 3;
    if (offset == 1)
        return;
    const int field = control + (offset == 0 ? 1 : -1);
    const std::string text = m.text(field);
    if ((offset == 0 && text == "0") || (offset == 2 && text == "E"))
        return;
    const std::string stepped = objgfx::md_color_digit_step(text, offset == 2 ? 1 : 0);
    if (stepped.empty())
        return;
    m.set_text(field, stepped);
    set_edited_colour(editor, read_rgb_fields(ELEMENT_COLOUR_FIELDS));
}

void save_palette(ElementEditor& editor)
{
    row_at(element_working_row(editor)) = row_at(element_preview_row(editor));
    if (!write_working_row(editor))
        return;
    editor.palette_changed = false;
    show_element_palette(editor);
    redraw_element(editor);
}

void switch_palette(ElementEditor& editor, int k)
{
    if ((editor.palettes >> k & 1u) == 0)
        return;
    if (editor.palette_changed) {
        const std::string n = std::to_string(editor.palette_number);
        const ui::MessageAnswer answer =
            ask_to_save_changes("palette pal " + n, "палитре pal " + n);
        if (answer == ui::MessageAnswer::CANCEL)
            return;
        if (answer == ui::MessageAnswer::YES && !write_working_row(editor))
            return;
        if (answer == ui::MessageAnswer::NO) {
            const objgfx::ScreenPaletteRow& working = row_at(element_working_row(editor));
            show_problems(
                objgfx::load_screen_palette_bin(working.path, element_working_row(editor)));
        }
        editor.palette_changed = false;
    } else {
        editor.tool = ElementTool::NONE;
    }
    editor.palette_number = std::uint8_t(k);
    editor.preview_edited = false;
    row_at(element_preview_row(editor)) = row_at(element_working_row(editor));
    paint_swatches(editor);
    show_colour(preview_colour(editor, editor.colour_index));
    redraw_element(editor);
    ui::model().set_text(BUTTON_ELEMENT_PALETTE, "pal " + std::to_string(k));
}

} // namespace

std::string element_palette_bytes(int row)
{
    std::string bytes(32, '\0');
    const objgfx::ScreenPaletteRow& palette = row_at(row);
    const objgfx::ColourWords words =
        objgfx::md_color_words_to_write(palette.colours, palette.file_words);
    for (std::size_t i = 0; i < words.size(); ++i)
        buildtree::poke_be_word(reinterpret_cast<std::uint8_t*>(bytes.data()) + 2 * i, words[i]);
    return bytes;
}

void paint_element_swatches(const ElementEditor& editor)
{
    paint_swatches(editor);
}

void show_element_palette(ElementEditor& editor)
{
    paint_swatches(editor);
    frame_swatch(editor);
    editor.current_colour = preview_colour(editor, editor.colour_index);
    show_colour(editor.current_colour);
}

bool on_element_palette_control(ElementEditor& editor, const ui::Event& event)
{
    const int c = event.control;
    ui::Model& m = ui::model();
    // Canvases report a release and then a click: only the click counts.
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    if (c >= CANVAS_ELEMENT_FIRST_SWATCH && c < CANVAS_ELEMENT_FIRST_SWATCH + 16) {
        const int index = c - CANVAS_ELEMENT_FIRST_SWATCH;
        if (click) {
            choose_swatch(editor, index);
        } else if (event.type == ui::TYPE_RIGHT_CLICK) {
            editor.right_clicked_colour = preview_colour(editor, index);
            m.menus().show_popup_menu(MENU_ELEMENT_COPY_COLOUR, WINDOW_ELEMENT_EDITOR);
        }
        return true;
    }
    if (c == CANVAS_ELEMENT_PREVIEW) {
        if (event.type == ui::TYPE_RIGHT_CLICK)
            m.menus().show_popup_menu(MENU_ELEMENT_PASTE_COLOUR, WINDOW_ELEMENT_EDITOR);
        return true;
    }
    if (c >= BUTTON_ELEMENT_BLUE_DOWN && c <= BUTTON_ELEMENT_RED_UP) {
        if (event.type == ui::TYPE_LEFT_CLICK)
            step_level(editor, c);
        return true;
    }
    if (c == CANVAS_ELEMENT_CHART) {
        if (event.type == ui::TYPE_LEFT_DOWN) {
            const ui::Colour colour =
                m.canvas_picture(CANVAS_ELEMENT_CHART).pixel(event.x, event.y);
            set_edited_colour(editor, colour & 0xFFFFFFu);
            show_colour(colour & 0xFFFFFFu);
        }
        return true;
    }
    switch (c) {
    case BUTTON_ELEMENT_SEND:
        if (!click)
            return true;
        row_at(element_working_row(editor)) = row_at(element_preview_row(editor));
        paint_swatches(editor);
        editor.palette_changed = true;
        return true;
    case BUTTON_ELEMENT_PALETTE:
        if (event.type == ui::TYPE_LEFT_CLICK)
            m.menus().show_popup_menu(MENU_ELEMENT_PALETTES, WINDOW_ELEMENT_EDITOR);
        return true;
    case BUTTON_ELEMENT_SAVE_PAL:
        if (click)
            save_palette(editor);
        return true;
    default:
        return false;
    }
}

void on_element_menu(ElementEditor& editor, int item)
{
    if (item >= ITEM_ELEMENT_FIRST_PALETTE && item < ITEM_ELEMENT_FIRST_PALETTE + 4) {
        switch_palette(editor, item - ITEM_ELEMENT_FIRST_PALETTE);
    } else if (item == ITEM_ELEMENT_COPY_COLOUR) {
        state().clipboard_colour = editor.right_clicked_colour;
    } else if (item == ITEM_ELEMENT_PASTE_COLOUR) {
        const ui::Colour colour = state().clipboard_colour & 0xFFFFFFu;
        set_edited_colour(editor, colour);
        show_colour(colour);
    }
}

} // namespace shell
