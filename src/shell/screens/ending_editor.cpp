// The final-screen palette editor: the final picture previewed in each house's colours of
// gfx\palettes\ending.asm, single colours changed by chart, level or pasted colour, and the file
// written back.
#include "objgfx/colours.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/state.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/main_window.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/screens/screens_page.h"

namespace shell {

namespace {

using ui::ControlKind;

constexpr int EDITED_ROW = 13;  // the game view's palette, with a previewed colour
constexpr int APPLIED_ROW = 14; // the same as last applied or sent
constexpr int SWATCH_X = 118;
constexpr int SWATCH_Y = 480;
constexpr int SWATCH_STEP = 14;
constexpr int CHART_PICTURE = 1126;

objgfx::ScreenPaletteRow& row(int r)
{
    return objgfx::state().screen_palettes[std::size_t(r)];
}

void fill_canvas(int canvas, int size, ui::Colour colour)
{
    ui::Drawing drawing = ui::draw_on_canvas(canvas);
    if (drawing.valid())
        drawing.box(0, 0, size, size, colour);
}

// The ten swatches show colours 0..9 of the game view's palette.
void apply_palette_set_and_draw(const ScreensPageState& page)
{
    objgfx::apply_screen_palette_set(page.ending_choice);
    for (int c = 0; c < 10; ++c)
        fill_canvas(CANVAS_ENDING_FIRST_SWATCH + c, 10, row(EDITED_ROW).colours[std::size_t(c)]);
}

void enable_editing(bool enabled)
{
    for (int c = CANVAS_ENDING_CHART; c <= BUTTON_ENDING_SAVE; ++c)
        ui::model().enable_control(c, enabled);
}

// The colour being edited, shown in the level fields and the pending swatch.
void show_colour(ui::Colour colour)
{
    set_rgb_fields(ENDING_PENDING_FIELDS, colour);
    fill_canvas(CANVAS_ENDING_PENDING, 20, colour);
}

// The pending colour previewed in place of the edited one.
void preview_pending(const ScreensPageState& page)
{
    row(EDITED_ROW) = row(APPLIED_ROW);
    row(EDITED_ROW).colours[std::size_t(page.ending_colour_index)] = page.ending_pick_colour;
    draw_screens_game_view(page);
}

void on_set_chosen(ScreensPageState& page)
{
    page.ending_choice = ui::model().state(COMBO_ENDING_SET);
    apply_palette_set_and_draw(page);
    draw_screens_game_view(page);
    enable_editing(page.ending_choice != 0);
}

void on_swatch_click(ScreensPageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int index = event.control - CANVAS_ENDING_FIRST_SWATCH;
    if (event.type == ui::TYPE_RIGHT_CLICK) {
        page.rightclicked_colour = row(EDITED_ROW).colours[std::size_t(index)];
        m.menus().show_popup_menu(MENU_ENDING_COPY_COLOUR, MAIN_WINDOW);
        return;
    }
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    objgfx::apply_screen_palette_set(page.ending_choice);
    const ui::Control* swatch = m.find_control(event.control);
    if (swatch != nullptr)
        m.resize_control(FRAME_ENDING_SWATCH, swatch->rect.x - 2, swatch->rect.y - 2, 14, 14);
    draw_screens_game_view(page);
    page.ending_colour_index = index;
    show_colour(row(EDITED_ROW).colours[std::size_t(index)]);
}

void on_chart(ScreensPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_DOWN)
        return;
    const ui::Picture chart = ui::model().pictures().get(CHART_PICTURE);
    if (chart.empty())
        return;
    page.ending_pick_colour = chart.pixel(event.x, event.y) & 0xFFFFFFu;
    show_colour(page.ending_pick_colour);
    preview_pending(page);
}

// "<" and ">" of the three levels: 1831..1839 as "<", field, ">" for blue, green and red.
void on_level_step(ScreensPageState& page, int button)
{
    ui::Model& m = ui::model();
    const bool down = (button - BUTTON_ENDING_BLUE_DOWN) % 3 == 0;
    const int field = down ? button + 1 : button - 1;
    const std::string digit = m.text(field);
    if (digit == (down ? "0" : "E"))
        return;
    m.set_text(field, objgfx::md_color_digit_step(digit, down ? 255 : 1));
    page.ending_pick_colour = read_rgb_fields(ENDING_PENDING_FIELDS);
    preview_pending(page);
}

void send_colour(const ScreensPageState& page)
{
    objgfx::State& g = objgfx::state();
    const int set = ui::model().state(COMBO_ENDING_SET);
    const auto index = std::size_t(page.ending_colour_index);
    row(APPLIED_ROW).colours[index] = page.ending_pick_colour;
    if (set >= 1 && set < int(g.ending_palettes.size()))
        g.ending_palettes[std::size_t(set)].colours[index] = page.ending_pick_colour;
    fill_canvas(CANVAS_ENDING_FIRST_SWATCH + page.ending_colour_index, 10, page.ending_pick_colour);
}

std::array<std::array<ui::Colour, 16>, 6> ending_colours()
{
    std::array<std::array<ui::Colour, 16>, 6> colours{};
    for (std::size_t r = 0; r < colours.size(); ++r)
        colours[r] = objgfx::state().ending_palettes[r].colours;
    return colours;
}

} // namespace

bool ending_palettes_unsaved(const ScreensPageState& page)
{
    return page.screen == screens::SCREEN_FINAL && ending_colours() != page.ending_saved;
}

bool save_ending_palettes(ScreensPageState& page)
{
    std::string refusal;
    if (!objgfx::write_ending_palettes(&refusal)) {
        ui::message_box("Error!", refusal.empty() ? "File ending.asm is damaged" : refusal);
        return false;
    }
    page.ending_saved = ending_colours();
    return true;
}

void create_ending_controls()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_ENDING, ControlKind::FRAME, 15, 445, 320, 180, "финальные палитры");
    m.create_control(CANVAS_ENDING_CHART, ControlKind::CANVAS, 45, 585, 256, 32);
    {
        ui::Drawing chart = ui::draw_on_canvas(CANVAS_ENDING_CHART);
        if (chart.valid() && m.pictures().exists(CHART_PICTURE))
            chart.draw_numbered_picture(CHART_PICTURE, 0, 0);
    }
    m.create_control(CANVAS_ENDING_PENDING, ControlKind::CANVAS, 173, 510, 20, 20);
    static const char* const LEVELS[] = {"blue", "green", "red"};
    static const int LEVEL_X[] = {58, 148, 238};
    for (int k = 0; k < 3; ++k) {
        const int first = BUTTON_ENDING_BLUE_DOWN + 3 * k;
        m.create_control(first, ControlKind::BUTTON, LEVEL_X[k], 540, 20, 20, "<");
        m.create_control(first + 1, ControlKind::TEXT_FIELD, LEVEL_X[k] + 20, 540, 30, 20, "E",
                         ui::OPTION_READ_ONLY);
        m.set_tooltip(first + 1, LEVELS[k]);
        m.create_control(first + 2, ControlKind::BUTTON, LEVEL_X[k] + 50, 540, 20, 20, ">");
    }
    m.create_control(TEXT_ENDING_LEVELS, ControlKind::TEXT, 84, 563, 220, 20,
                     "blue                      green                       red");
    m.create_control(BUTTON_ENDING_SEND, ControlKind::PICTURE_BUTTON, 125, 510, 20, 20);
    m.set_control_picture(BUTTON_ENDING_SEND, 914);
    m.set_tooltip(BUTTON_ENDING_SEND, "send color to palette | отправить в палитру");
    m.create_control(FRAME_ENDING_SWATCH, ControlKind::FRAME, SWATCH_X + SWATCH_STEP - 2,
                     SWATCH_Y - 2, 14, 14, "", ui::OPTION_FLAT);
    for (int k = 0; k < 10; ++k)
        m.create_control(CANVAS_ENDING_FIRST_SWATCH + k, ControlKind::CANVAS,
                         SWATCH_X + SWATCH_STEP * k, SWATCH_Y, 10, 10);
    m.create_control(BUTTON_ENDING_SAVE, ControlKind::BUTTON, 268, 475, 60, 20, "save");
    m.create_control(COMBO_ENDING_SET, ControlKind::COMBO, 43, 475, 60, 20);
    for (const char* item : {"normal", "hark", "atr", "ordos", "frem", "sard"})
        m.add_item(COMBO_ENDING_SET, -1, item);
    m.set_state(COMBO_ENDING_SET, 0);
    enable_editing(false);
    for (int c = FRAME_ENDING; c <= COMBO_ENDING_SET; ++c)
        m.show_control(c, false);
}

void show_ending_editor(ScreensPageState& page)
{
    ui::Model& m = ui::model();
    m.set_state(COMBO_ENDING_SET, 0);
    page.ending_choice = 0;
    enable_editing(false);
    for (int c = FRAME_ENDING; c <= COMBO_ENDING_SET; ++c)
        m.show_control(c, true);
    show_problems(objgfx::load_ending_palettes());
    page.ending_saved = ending_colours();
    apply_palette_set_and_draw(page);
}

void on_ending_control(ScreensPageState& page, const ui::Event& event)
{
    const int c = event.control;
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    if (c == COMBO_ENDING_SET) {
        if (event.type == ui::TYPE_CHANGE)
            on_set_chosen(page);
    } else if (c > CANVAS_ENDING_FIRST_SWATCH && c < BUTTON_ENDING_SAVE) {
        on_swatch_click(page, event);
    } else if (c == CANVAS_ENDING_CHART) {
        on_chart(page, event);
    } else if (c >= BUTTON_ENDING_BLUE_DOWN && c <= BUTTON_ENDING_RED_UP) {
        if (click && (c - BUTTON_ENDING_BLUE_DOWN) % 3 != 1)
            on_level_step(page, c);
    } else if (c == BUTTON_ENDING_SEND) {
        if (click)
            send_colour(page);
    } else if (c == CANVAS_ENDING_PENDING) {
        if (event.type == ui::TYPE_RIGHT_CLICK)
            ui::model().menus().show_popup_menu(MENU_ENDING_PASTE_COLOUR, MAIN_WINDOW);
    } else if (c == BUTTON_ENDING_SAVE) {
        if (click)
            save_ending_palettes(page);
    }
}

void on_ending_menu(ScreensPageState& page, const ui::Event& event)
{
    State& s = state();
    if (event.menu_item == ITEM_ENDING_COPY_COLOUR) {
        s.clipboard_colour = page.rightclicked_colour;
        return;
    }
    page.ending_pick_colour = s.clipboard_colour;
    row(EDITED_ROW).colours[std::size_t(page.ending_colour_index)] = s.clipboard_colour;
    show_colour(s.clipboard_colour);
    draw_screens_game_view(page);
}

} // namespace shell
