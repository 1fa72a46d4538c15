// The element editor's window, its controls, opening, the loop and the end.
#include "shell/element_editor/element_editor.h"

#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/menus.h"
#include "platform/ui/model.h"
#include "screens/element_editing.h"
#include "screens/screen_palettes.h"
#include "screens/screen_render.h"
#include "screens/state.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "shell/element_editor/element_palette.h"
#include "shell/element_editor/element_tools.h"

#include <algorithm>
#include <array>
#include <string>

namespace shell {

namespace {

using ui::ControlKind;

constexpr int PICTURE_SEND_BUTTON = 914;
constexpr int PICTURE_NEW_PICTURE_BUTTON = 1947;

void button(int number, int x, int y, int w, int h, const char* text)
{
    ui::model().create_control(number, ControlKind::BUTTON, x, y, w, h, text);
}

void picture_button(int number, int x, int y, int picture, const char* tip = nullptr)
{
    ui::Model& m = ui::model();
    m.create_control(number, ControlKind::PICTURE_BUTTON, x, y, 16, 16);
    m.set_control_picture(number, picture);
    if (tip != nullptr)
        m.set_tooltip(number, tip);
}

void create_element_frame()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_ELEMENT_FILE, ControlKind::FRAME, 5, 5, 410, 395, "element's file");
    m.create_control(TEXT_ELEMENT_GFX, ControlKind::TEXT, 81, 20, 200, 20, "gfx file");
    m.create_control(COMBO_ELEMENT_GFX, ControlKind::COMBO, 21, 40, 250, 20);
    button(BUTTON_ELEMENT_DRAW, 281, 40, 50, 20, "draw");
    m.create_control(CHECK_ELEMENT_TRANSP, ControlKind::CHECK_BOX, 346, 80, 50, 20, "transp");
    m.set_tooltip(CHECK_ELEMENT_TRANSP,
                  "transparency for image paste | прозрачность для вставляемого изображения");
    make_element_text_icon();
    picture_button(BUTTON_ELEMENT_PASTE, 349, 110, PICTURE_PASTE_BUTTON,
                   "Paste image from clipboard | Вставка изображения из буфера обмена");
    picture_button(BUTTON_ELEMENT_NEW_PICTURE, 349, 142, PICTURE_NEW_PICTURE_BUTTON,
                   "New image from clipboard | Новое изображение из буфера обмена");
    picture_button(BUTTON_ELEMENT_MOVE, 349, 174, PICTURE_MOVE_BUTTON);
    picture_button(BUTTON_ELEMENT_COPY, 349, 214, PICTURE_COPY_BUTTON,
                   "Copy image to clipboard | Копирование в буфер обмена");
    picture_button(BUTTON_ELEMENT_TEXT, 349, 246, PICTURE_ELEMENT_TEXT_BUTTON,
                   "text to image | текст в изображение");
    picture_button(BUTTON_ELEMENT_PEN, 349, 278, PICTURE_PEN_BUTTON);
    picture_button(BUTTON_ELEMENT_FILL, 349, 310, PICTURE_FILL_BUTTON);
    button(BUTTON_ELEMENT_SAVE_GFX, 349, 350, 50, 30, "save gfx");
}

void create_palette_frame(const ElementEditor& editor)
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_ELEMENT_PALETTE, ControlKind::FRAME, 5, 405, 410, 170, "palette editor");
    for (int k = 0; k < 16; ++k)
        m.create_control(CANVAS_ELEMENT_FIRST_SWATCH + k, ControlKind::CANVAS, 20 + 24 * k, 430, 20,
                         20);
    m.create_control(BUTTON_ELEMENT_SEND, ControlKind::PICTURE_BUTTON, 150, 460, 20, 20);
    m.set_control_picture(BUTTON_ELEMENT_SEND, PICTURE_SEND_BUTTON);
    m.set_tooltip(BUTTON_ELEMENT_SEND, "send color to palette | отправить в палитру");
    button(BUTTON_ELEMENT_PALETTE, 340, 460, 60, 20,
           ("pal " + std::to_string(editor.palette_number)).c_str());
    m.create_control(CANVAS_ELEMENT_PREVIEW, ControlKind::CANVAS, 198, 460, 20, 20);
    // Blue, green and red: "<", the level, ">".
    for (int k = 0; k < 3; ++k) {
        const int x = 198 + 48 * k;
        const int first = BUTTON_ELEMENT_BLUE_DOWN + 3 * k;
        button(first, x - 10, 490, 15, 20, "<");
        m.create_control(first + 1, ControlKind::TEXT_FIELD, x + 6, 490, 16, 20, "0",
                         ui::OPTION_READ_ONLY | ui::OPTION_CENTRED);
        button(first + 2, x + 23, 490, 15, 20, ">");
    }
    m.create_control(TEXT_ELEMENT_LEVELS, ControlKind::TEXT, 190, 512, 150, 16,
                     "blue         green          red");
    m.create_control(CANVAS_ELEMENT_CHART, ControlKind::CANVAS, 20, 534, 256, 32);
    m.set_canvas_picture(CANVAS_ELEMENT_CHART, objgfx::make_color_picker_picture());
    button(BUTTON_ELEMENT_SAVE_PAL, 345, 534, 50, 30, "save pal");
}

void create_matrix_frame()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_ELEMENT_MATRIX, ControlKind::FRAME, 420, 5, 340, 490, "matrix");
    m.create_control(TEXT_ELEMENT_MATRIX_CAPTIONS, ControlKind::TEXT, 485, 20, 190, 20,
                     "name                      width           height");
    m.create_control(COMBO_ELEMENT_MATRIX, ControlKind::COMBO, 445, 40, 110, 20);
    m.create_control(FIELD_ELEMENT_WIDTH, ControlKind::TEXT_FIELD, 565, 40, 50, 20, "0",
                     ui::OPTION_DIGITS_ONLY);
    m.create_control(FIELD_ELEMENT_HEIGHT, ControlKind::TEXT_FIELD, 625, 40, 50, 20, "0",
                     ui::OPTION_DIGITS_ONLY);
    button(BUTTON_MATRIX_DRAW, 685, 40, 50, 20, "draw");
    button(BUTTON_ELEMENT_PREVIOUS, 445, 400, 20, 20, "<");
    m.create_control(FIELD_ELEMENT_TILE, ControlKind::TEXT_FIELD, 465, 400, 50, 20, "",
                     ui::OPTION_UPPER_CASE);
    m.set_max_length(FIELD_ELEMENT_TILE, 2);
    button(BUTTON_ELEMENT_NEXT, 515, 400, 20, 20, ">");
    m.create_control(OPTION_ELEMENT_RIGHT, ControlKind::OPTION, 555, 400, 45, 20, "right");
    m.create_control(OPTION_ELEMENT_DOWN, ControlKind::OPTION, 605, 400, 45, 20, "down");
    m.set_state(OPTION_ELEMENT_RIGHT, 1);
    button(BUTTON_ELEMENT_SAVE_MATRIX, 665, 395, 70, 30, "save matrix");
    m.create_control(CHECK_ELEMENT_HORIZ, ControlKind::CHECK_BOX, 445, 430, 50, 20, "horiz");
    m.create_control(CHECK_ELEMENT_VERT, ControlKind::CHECK_BOX, 505, 430, 50, 20, "vert");
    m.create_control(OPTION_ELEMENT_PRIOR_0, ControlKind::OPTION, 445, 460, 50, 20, "prior 0");
    m.create_control(OPTION_ELEMENT_PRIOR_1, ControlKind::OPTION, 505, 460, 50, 20, "prior 1");
    m.set_state(OPTION_ELEMENT_PRIOR_0, 1);
    button(BUTTON_ELEMENT_SET_ALL, 565, 460, 70, 20, "set to all");
    button(BUTTON_ELEMENT_ADD_TO_LIST, 550, 510, 80, 40, "add to list");
}

void make_palette_menu(const ElementEditor& editor)
{
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_ELEMENT_PALETTES);
    for (int k = 0; k < 4; ++k) {
        menus.add_item(MENU_ELEMENT_PALETTES, ITEM_ELEMENT_FIRST_PALETTE + k,
                       "pal " + std::to_string(k));
        menus.enable_item(MENU_ELEMENT_PALETTES, ITEM_ELEMENT_FIRST_PALETTE + k,
                          (editor.palettes >> k & 1u) != 0);
    }
}

// The chosen cell's tile, its neighbours, flips and priority; false for any other control.
bool on_cell_control(ElementEditor& editor, const ui::Event& event)
{
    const int c = event.control;
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    switch (c) {
    case FIELD_ELEMENT_TILE:
        if (event.type == ui::TYPE_CHANGE)
            on_element_tile_field(editor);
        return true;
    case BUTTON_ELEMENT_PREVIOUS:
    case BUTTON_ELEMENT_NEXT:
        if (click)
            step_element_cell(editor, c == BUTTON_ELEMENT_NEXT);
        return true;
    case OPTION_ELEMENT_RIGHT:
    case OPTION_ELEMENT_DOWN:
        if (click) {
            ui::model().set_focus(FIELD_ELEMENT_TILE);
        }
        return true;
    case CHECK_ELEMENT_HORIZ:
    case CHECK_ELEMENT_VERT:
        if (click)
            set_element_flip(editor, c == CHECK_ELEMENT_HORIZ);
        return true;
    case OPTION_ELEMENT_PRIOR_0:
    case OPTION_ELEMENT_PRIOR_1:
        if (click)
            set_element_priority(editor, c == OPTION_ELEMENT_PRIOR_1 ? 1 : 0);
        return true;
    case BUTTON_ELEMENT_SET_ALL:
        if (click)
            set_all_priorities(editor);
        return true;
    default:
        return false;
    }
}

void on_control(ElementEditor& editor, const ui::Event& event)
{
    const int c = event.control;
    const int type = event.type;
    const bool click = type == ui::TYPE_LEFT_CLICK;
    ui::Model& m = ui::model();
    switch (c) {
    case COMBO_ELEMENT_GFX:
        if (type == ui::TYPE_CHANGE)
            on_element_gfx_list(editor);
        return;
    case COMBO_ELEMENT_MATRIX:
        if (type == ui::TYPE_CHANGE)
            on_element_matrix_list(editor);
        return;
    case FIELD_ELEMENT_WIDTH:
    case FIELD_ELEMENT_HEIGHT:
        if (type == ui::TYPE_CHANGE) {
            const std::string text = m.text(c);
            if (!text.empty() && (text.size() > 2 || std::stoi(text) > screens::MAX_ELEMENT_SIDE))
                m.set_text(c, std::to_string(screens::MAX_ELEMENT_SIDE));
        }
        return;
    case BUTTON_MATRIX_DRAW:
        if (click)
            build_matrix_view(editor);
        return;
    case BUTTON_ELEMENT_DRAW:
        if (click)
            build_element_canvas(editor);
        return;
    case CANVAS_MATRIX_VIEW:
        on_matrix_view_mouse(editor, event);
        return;
    case BUTTON_ELEMENT_SAVE_MATRIX:
        if (click)
            save_element_matrix(editor);
        return;
    case BUTTON_ELEMENT_SAVE_GFX:
        if (click)
            save_element_gfx(editor);
        return;
    case BUTTON_ELEMENT_ADD_TO_LIST:
        if (click)
            add_element_to_list(editor);
        return;
    default:
        break;
    }
    if (on_cell_control(editor, event) || on_element_palette_control(editor, event))
        return;
    on_element_tool_control(editor, event);
}

} // namespace

int element_working_row(const ElementEditor& editor)
{
    return screens::WORKING_ROW + editor.palette_number;
}

int element_preview_row(const ElementEditor& editor)
{
    return screens::WORKING_ROW + 4 + editor.palette_number;
}

void reset_element_preview(ElementEditor& editor)
{
    auto& rows = objgfx::state().screen_palettes;
    rows[std::size_t(element_preview_row(editor))] = rows[std::size_t(element_working_row(editor))];
    if (editor.preview_edited) {
        editor.preview_edited = false;
        if (element_canvas_shown())
            build_element_canvas(editor);
    }
}

bool element_canvas_shown()
{
    return ui::model().control_exists(CANVAS_ELEMENT);
}

void post_element_click(int control)
{
    ui::post_control_event(WINDOW_ELEMENT_EDITOR, control, ui::TYPE_LEFT_CLICK);
}

void refuse_element_edit()
{
    audio::play_sound(audio::REFUSAL_SOUND);
}

bool open_element_editor(ElementEditor& editor, int code, int row, const std::string& gfx,
                         const std::string& matrix, int palette)
{
    editor = ElementEditor{};
    editor.layer_code = code;
    editor.element_row = row;
    const screens::ElementLayerInfo info = screens::element_layer_info(code);
    editor.folder = info.folder;
    editor.palettes = info.palettes;
    editor.anim = info.anim;
    editor.list_control =
        state().registry.need<iface::ScreenElementLists>().element_list(info.list_slot);
    editor.palette_number = screens::element_palette_for(code, palette);
    make_palette_menu(editor);

    if (!open_tool_window(WINDOW_ELEMENT_EDITOR, ELEMENT_EDITOR_WIDTH, ELEMENT_EDITOR_HEIGHT,
                          "Palette&Element&Matrix"))
        return false;
    ui::Model& m = ui::model();
    create_element_frame();
    create_palette_frame(editor);
    create_matrix_frame();

    const screens::State& s = screens::state();
    fill_element_gfx_list(editor, gfx);
    fill_element_matrix_list(editor, matrix);
    editor.loaded_gfx_index = std::max(0, m.state(COMBO_ELEMENT_GFX));
    editor.loaded_matrix_index = std::max(0, m.state(COMBO_ELEMENT_MATRIX));
    editor.matrix = s.screen_matrices[std::size_t(editor.loaded_matrix_index)];
    if (editor.loaded_matrix_index == 0)
        editor.matrix = screens::MatrixRecord{};
    m.set_text(FIELD_ELEMENT_WIDTH, std::to_string(editor.matrix.w));
    m.set_text(FIELD_ELEMENT_HEIGHT, std::to_string(editor.matrix.h));
    if (editor.anim) {
        m.set_text(FIELD_ELEMENT_HEIGHT, "1");
        for (int c : {FIELD_ELEMENT_HEIGHT, CHECK_ELEMENT_HORIZ, CHECK_ELEMENT_VERT})
            m.enable_control(c, false);
    }
    auto& rows = objgfx::state().screen_palettes;
    rows[std::size_t(element_preview_row(editor))] = rows[std::size_t(element_working_row(editor))];
    if (editor.loaded_gfx_index > 0) {
        const screens::GfxRecord& record = s.screen_gfx[std::size_t(editor.loaded_gfx_index)];
        editor.gfx_name = record.name;
        editor.gfx = record.data;
    }
    if (editor.matrix.w != 0 && editor.matrix.h != 0) {
        post_element_click(BUTTON_MATRIX_DRAW);
        post_element_click(BUTTON_ELEMENT_DRAW);
    }
    show_element_palette(editor);
    m.activate_window(WINDOW_ELEMENT_EDITOR);
    return true;
}

void handle_element_editor_event(ElementEditor& editor, const ui::Event& event)
{
    if (event.kind == ui::EVENT_MENU) {
        on_element_menu(editor, event.menu_item);
        return;
    }
    if (event.window != WINDOW_ELEMENT_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = true;
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_element_editor(ElementEditor& editor)
{
    close_tool_window(WINDOW_ELEMENT_EDITOR);
    ui::model().menus().free_menu(MENU_ELEMENT_PALETTES);
    editor.gfx.clear();
}

bool run_element_editor(int code, int row, const std::string& gfx, const std::string& matrix,
                        int palette)
{
    ElementEditor editor;
    if (open_element_editor(editor, code, row, gfx, matrix, palette)) {
        run_tool_window_loop(editor.quit, [&editor](const ui::Event& event) {
            handle_element_editor_event(editor, event);
        });
    }
    close_element_editor(editor);
    return editor.layer_changed;
}

} // namespace shell
