// The Palette Editor window, its event loop, Send, Save and the close that puts the palettes back.
#include "shell/palette_editor/palette_editor.h"

#include "buildtree/write_refusal.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <memory>
#include <string>

namespace shell {

namespace {

constexpr int WORK_ROW = 19;
constexpr int FE_ROW = 17;
constexpr int FREMEN_ROW = 8;
constexpr int FE_IMAGE_OFFSET = 3;

struct Frame {
    int control;
    int x;
    int y;
    int w;
    int h;
    const char* text;
};

constexpr Frame FRAMES[] = {
    {919, 10, 10, 422, 270, "game_palette"},
    {920, 335, 22, 88, 48, "harkonnen"},
    {921, 335, 72, 88, 48, "atreides"},
    {922, 335, 122, 88, 48, "sardaukar"},
    {923, 335, 172, 88, 48, "ordos"},
    {1057, 335, 222, 88, 48, "fremen"},
    {1083, 145, 292, 160, 78, "$FE palette (pal2+)"},
    {1091, 440, 10, 340, 270, ""},
    {1096, 440, 292, 160, 78, "pal2"},
    {1097, 620, 292, 160, 78, "pal4"},
};

// Image controls showing pictures numbered one above them.
struct Image {
    int control;
    int x;
    int y;
};

constexpr Image ICONS[] = {
    {IMAGE_DEVASTATOR_ICON, 232, 310}, {IMAGE_SONIC_TANK_ICON, 450, 310},
    {IMAGE_SPICE_SILO_ICON, 525, 310}, {IMAGE_HEAVY_TANK_ICON, 630, 310},
    {IMAGE_OUTPOST_ICON, 705, 310},
};

// One level of the colour field group: "<", the digit field, ">".
struct LevelGroup {
    int first_control;
    int x;
};

constexpr LevelGroup LEVEL_GROUPS[] = {{1121, 93}, {1118, 183}, {1115, 273}}; // blue, green, red

// The palette place a swatch stands for.
struct Swatch {
    int row;
    int index;
    int picture;
};

Swatch swatch_of(int control)
{
    if (control >= FIRST_ROW_SWATCH && control <= LAST_ROW_SWATCH) {
        const int n = control - FIRST_ROW_SWATCH;
        return {n / 16 + 1, n % 16, control + 64};
    }
    if (control >= FIRST_FREMEN_SWATCH && control <= LAST_FREMEN_SWATCH)
        return {FREMEN_ROW, control - 1054, control + 12};
    return {FE_ROW, control - 1071, control + FE_IMAGE_OFFSET};
}

bool is_swatch(int control)
{
    return (control >= FIRST_ROW_SWATCH && control <= LAST_ROW_SWATCH) ||
           (control >= FIRST_FREMEN_SWATCH && control <= LAST_FREMEN_SWATCH) ||
           (control >= FIRST_FE_SWATCH && control <= LAST_FE_SWATCH);
}

void create_swatch(int control, int x, int y)
{
    ui::Model& m = ui::model();
    m.create_control(control, ui::ControlKind::PICTURE, x, y, 20, 20);
    m.set_control_picture(control, swatch_of(control).picture);
}

void create_swatches()
{
    for (int row = 1; row <= 4; ++row) {
        const int y = 40 + 50 * (row - 1);
        for (int c = 0; c < 16; ++c) {
            // The house colours 13..15 stand in their house's frame.
            const int x = c < 13 ? 20 + 24 * c : 345 + 24 * (c - 13);
            create_swatch(FIRST_ROW_SWATCH + 16 * (row - 1) + c, x, y);
        }
    }
    for (int k = 0; k < 3; ++k) {
        create_swatch(FIRST_FREMEN_SWATCH + k, 345 + 24 * k, 240);
        create_swatch(FIRST_FE_SWATCH + k, 155 + 24 * k, 323);
    }
}

void create_colour_fields()
{
    ui::Model& m = ui::model();
    m.create_control(BUTTON_SEND_COLOUR, ui::ControlKind::PICTURE_BUTTON, 163, 410, 20, 20);
    m.set_control_picture(BUTTON_SEND_COLOUR, PICTURE_SEND_BUTTON);
    m.set_tooltip(BUTTON_SEND_COLOUR, "send color to palette | отправить в палитру");
    m.create_control(IMAGE_PENDING_COLOUR, ui::ControlKind::PICTURE, 208, 410, 20, 20);
    m.set_control_picture(IMAGE_PENDING_COLOUR, PICTURE_PENDING_COLOUR);
    for (const LevelGroup& group : LEVEL_GROUPS) {
        m.create_control(group.first_control, ui::ControlKind::BUTTON, group.x, 440, 20, 20, "<");
        m.create_control(group.first_control + 1, ui::ControlKind::TEXT_FIELD, group.x + 20, 440,
                         30, 20, "0", ui::OPTION_READ_ONLY);
        m.create_control(group.first_control + 2, ui::ControlKind::BUTTON, group.x + 50, 440, 20,
                         20, ">");
    }
    m.create_control(1124, ui::ControlKind::TEXT, 119, 463, 220, 20,
                     "blue                      green                       red");
    m.create_control(CANVAS_COLOUR_PICKER, ui::ControlKind::CANVAS, 90, 483, 256, 32);
    m.set_canvas_picture(CANVAS_COLOUR_PICKER, m.pictures().get(PICTURE_COLOUR_PICKER));
}

void create_palette_controls()
{
    ui::Model& m = ui::model();
    for (const Frame& frame : FRAMES)
        m.create_control(frame.control, ui::ControlKind::FRAME, frame.x, frame.y, frame.w, frame.h,
                         frame.text);
    create_swatches();
    for (const Image& icon : ICONS) {
        m.create_control(icon.control, ui::ControlKind::PICTURE, icon.x, icon.y, 64, 48);
        m.set_control_picture(icon.control, icon.control + 1);
    }
    m.create_control(IMAGE_TERRAIN_FIELD, ui::ControlKind::PICTURE, 450, 35, 320, 256);
    create_colour_fields();
    m.create_control(BUTTON_PALETTE_SAVE, ui::ControlKind::PICTURE_BUTTON, 380, 540, 50, 50);
    m.set_control_picture(BUTTON_PALETTE_SAVE, PICTURE_SAVE_BUTTON_FACE);
    for (int k = 0; k < 4; ++k)
        m.create_control(FIRST_SPRITE_CANVAS + k, ui::ControlKind::CANVAS, 490 + 70 * k, 380, 32,
                         32);
}

// The selection frame made anew around a swatch.
void frame_swatch(int control, int picture)
{
    frame_over(FRAME_SELECTION, control, picture, 24, 24, 2, 2);
}

// The frame around a swatch, and the pending swatch showing the swatch's picture.
void mark_swatch(int control, int picture)
{
    frame_swatch(control, picture);
    ui::Model& m = ui::model();
    m.pictures().copy(picture, PICTURE_PENDING_COLOUR);
    m.set_control_picture(IMAGE_PENDING_COLOUR, PICTURE_PENDING_COLOUR);
}

// Row 19 a copy of the selected row; previews of a row left pending drawn back as stored.
void settle_selection(PaletteEditor& editor, bool redraw_sprites)
{
    objgfx::State& gfx = objgfx::state();
    const PaletteSelection& selection = palette_selection();
    set_rgb_fields(PENDING_COLOUR_FIELDS, selection.colour);
    gfx.game_palettes[WORK_ROW] = gfx.game_palettes[selection.palette_row];
    if (editor.pending_row != 0) {
        draw_palette_preview(editor.pending_row, 1);
        editor.pending_row = 0;
    } else if (redraw_sprites) {
        draw_palette_preview_sprites(1);
    }
}

void on_swatch_click(PaletteEditor& editor, const ui::Event& event)
{
    if (event.type == ui::TYPE_RIGHT_CLICK) {
        const Swatch swatch = swatch_of(event.control);
        editor.rightclicked_colour =
            objgfx::state().game_palettes[swatch.row].colours[swatch.index];
        ui::model().menus().show_popup_menu(MENU_PALETTE_COPY_COLOUR, WINDOW_PALETTE_EDITOR);
    } else if (event.type == ui::TYPE_LEFT_CLICK) {
        select_palette_swatch(editor, event.control);
    }
}

void on_step_button(PaletteEditor& editor, int control)
{
    if (!step_rgb_field(FIRST_STEP_BUTTON, control))
        return;
    read_rgb_fields_into_selection(PENDING_COLOUR_FIELDS);
    const PaletteSelection& selection = palette_selection();
    editor.pending_row = selection.palette_row;
    draw_palette_preview(selection.palette_row, 0);
}

void on_control(PaletteEditor& editor, const ui::Event& event)
{
    const int control = event.control;
    if (control == FRAME_SELECTION) {
        // The frame lies over the selected swatch and takes its clicks.
        ui::Event on_swatch = event;
        on_swatch.control = palette_selection().swatch_gadget;
        on_swatch_click(editor, on_swatch);
    } else if (is_swatch(control)) {
        on_swatch_click(editor, event);
    } else if (control == IMAGE_PENDING_COLOUR && event.type == ui::TYPE_RIGHT_CLICK) {
        ui::model().menus().show_popup_menu(MENU_PALETTE_PASTE_COLOUR, WINDOW_PALETTE_EDITOR);
    } else if (control >= FIRST_STEP_BUTTON && control <= LAST_STEP_BUTTON) {
        if (event.type == ui::TYPE_LEFT_CLICK)
            on_step_button(editor, control);
    } else if (control == CANVAS_COLOUR_PICKER && event.type == ui::TYPE_LEFT_DOWN) {
        const ui::Picture chart = ui::model().pictures().get(PICTURE_COLOUR_PICKER);
        take_pending_colour(editor, chart.pixel(event.x, event.y) & 0xFFFFFFu);
    } else if (control == BUTTON_SEND_COLOUR && event.type == ui::TYPE_LEFT_CLICK) {
        send_palette_colour(editor);
    } else if (control == BUTTON_PALETTE_SAVE && event.type == ui::TYPE_LEFT_CLICK) {
        save_palettes(editor);
        editor.save_refused = !editor.saved;
    }
}

// After a refused Save the sent colours are nowhere but here: they go only when the user says so.
bool edit_may_be_dropped(const PaletteEditor& editor)
{
    if (!editor.sent || !editor.save_refused)
        return true;
    return ui::message_box("attention | внимание",
                           "the palettes are not saved: gamepal.asm could not be written. close "
                           "the editor and lose the changes? | палитры не сохранены: gamepal.asm "
                           "не удалось записать. закрыть редактор и потерять изменения?",
                           ui::MessageButtons::YES_NO) == ui::MessageAnswer::YES;
}

} // namespace

bool open_palette_editor(PaletteEditor& editor)
{
    editor.palettes_on_open = objgfx::state().game_palettes;
    objgfx::build_game_palette_swatches();
    draw_palette_preview_icons();
    if (!open_tool_window(WINDOW_PALETTE_EDITOR, PALETTE_EDITOR_WIDTH, PALETTE_EDITOR_HEIGHT,
                          "Palette Editor"))
        return false;
    create_palette_controls();
    draw_metatile_grid_10x7(1);
    editor.pending_row = 0;
    select_palette_swatch(editor, FIRST_ROW_SWATCH);
    return true;
}

void select_palette_swatch(PaletteEditor& editor, int control)
{
    objgfx::State& gfx = objgfx::state();
    PaletteSelection& selection = palette_selection();
    if (control >= FIRST_FE_SWATCH && control <= LAST_FE_SWATCH) {
        selection.palette_row = FE_ROW;
        selection.colour_index = static_cast<std::uint8_t>(control - FIRST_FE_SWATCH);
        selection.swatch_image = control + FE_IMAGE_OFFSET;
        select_fe_swatch(control, FE_IMAGE_OFFSET);
        // Only the devastator icon shows row 17; the sprites stay as they are.
        settle_selection(editor, false);
        return;
    }
    const Swatch swatch = swatch_of(control);
    mark_swatch(control, swatch.picture);
    selection.palette_row = static_cast<std::uint8_t>(swatch.row);
    selection.colour_index = static_cast<std::uint8_t>(swatch.index);
    selection.colour = gfx.game_palettes[swatch.row].colours[swatch.index];
    selection.swatch_gadget = control;
    selection.swatch_image = swatch.picture;
    settle_selection(editor, true);
}

void select_fe_swatch(int control, int image_offset)
{
    mark_swatch(control, control + image_offset);
    objgfx::State& gfx = objgfx::state();
    PaletteSelection& selection = palette_selection();
    selection.colour_index = static_cast<std::uint8_t>(selection.colour_index + 13);
    selection.colour = gfx.game_palettes[FE_ROW].colours[selection.colour_index & 15];
    selection.swatch_gadget = control;
    set_rgb_fields(PENDING_COLOUR_FIELDS, selection.colour);
}

void take_pending_colour(PaletteEditor& editor, ui::Colour colour)
{
    PaletteSelection& selection = palette_selection();
    selection.colour = colour;
    set_rgb_fields(PENDING_COLOUR_FIELDS, colour);
    ui::Model& m = ui::model();
    m.pictures().free(PICTURE_PENDING_COLOUR);
    m.pictures().create(PICTURE_PENDING_COLOUR, 20, 20, 24, colour | 0xFF000000u);
    m.set_control_picture(IMAGE_PENDING_COLOUR, PICTURE_PENDING_COLOUR);
    editor.pending_row = selection.palette_row;
    draw_palette_preview(selection.palette_row, 0);
}

void send_palette_colour(PaletteEditor& editor)
{
    const PaletteSelection& selection = palette_selection();
    ui::Model& m = ui::model();
    m.pictures().copy(PICTURE_PENDING_COLOUR, selection.swatch_image);
    m.set_control_picture(selection.swatch_gadget, selection.swatch_image);
    frame_swatch(selection.swatch_gadget, selection.swatch_image);
    objgfx::send_game_palette_colour(selection.palette_row, selection.colour_index,
                                     selection.colour);
    editor.pending_row = 0;
    editor.sent = true;
    // The main window's pictures follow each Send, so nothing behind the editor shows old colours.
    refresh_palette_pictures();
}

void save_palettes(PaletteEditor& editor)
{
    std::string refusal;
    if (!objgfx::write_game_palettes(&refusal)) {
        ui::message_box("Error! | Ошибка!",
                        !refusal.empty()
                            ? refusal
                            : buildtree::with_tree_reason("Cant create new gamepal.asm! | Не могу "
                                                          "создать новый gamepal.asm!",
                                                          "gfx\\palettes\\gamepal.asm"));
        return;
    }
    // The file keeps colour 0 as it was, which every start reads as the transparent colour: a
    // sent colour 0 goes too, so the program shows what the next start will.
    auto& rows = objgfx::state().game_palettes;
    for (int r = 1; r <= 16; ++r)
        rows[r].colours[0] = objgfx::MAGENTA;
    objgfx::derive_icon_palettes();
    refresh_palette_pictures();
    editor.saved = true;
    editor.quit = true;
}

void handle_palette_editor_event(PaletteEditor& editor, const ui::Event& event)
{
    if (event.kind == ui::EVENT_MENU) {
        State& s = state();
        if (event.menu_item == ITEM_PALETTE_COPY_COLOUR)
            s.clipboard_colour = editor.rightclicked_colour;
        else if (event.menu_item == ITEM_PALETTE_PASTE_COLOUR)
            take_pending_colour(editor, s.clipboard_colour);
        return;
    }
    if (event.window != WINDOW_PALETTE_EDITOR)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        editor.quit = edit_may_be_dropped(editor);
    else if (event.kind == ui::EVENT_CONTROL)
        on_control(editor, event);
}

void close_palette_editor(PaletteEditor& editor)
{
    close_tool_window(WINDOW_PALETTE_EDITOR);
    if (editor.saved)
        return;
    objgfx::state().game_palettes = editor.palettes_on_open;
    if (editor.sent)
        refresh_palette_pictures();
}

int run_palette_editor()
{
    PaletteEditor editor;
    if (!open_palette_editor(editor))
        return 0;
    run_tool_window_loop(editor.quit, [&editor](const ui::Event& event) {
        handle_palette_editor_event(editor, event);
    });
    close_palette_editor(editor);
    return 0;
}

namespace {

class PaletteEditorPage : public Page {
public:
    const MainPage* main_page() const override { return &m_main; }
    // A window of its own over the main window, which it disables: the main window's close
    // never meets its edits.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    void register_handlers(Registry& registry) override
    {
        registry.provide<iface::PaletteEditor>(
            std::make_unique<iface::ToolWindowRun<iface::PaletteEditor, run_palette_editor>>());
    }
    // The editor runs modally with the main window disabled; the shown page stays.
    void opened() override { state().registry.need<iface::PaletteEditor>().run(); }

private:
    MainPage m_main{{0, BUTTON_PALETTE_EDITOR, 5, PICTURE_PALETTE_EDITOR_NORMAL,
                     PICTURE_PALETTE_EDITOR_HIGHLIGHTED, "Palette Editor | Редактор палитры"}};
};

} // namespace

std::unique_ptr<Page> make_palette_editor_page()
{
    return std::make_unique<PaletteEditorPage>();
}

} // namespace shell
