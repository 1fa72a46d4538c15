// The "text2image" window: a line of text in the game's 8 x 8 font, in two
// colours of the element's palette, drawn live over the top-left corner of the
// element canvas.
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/os/text_codec.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "shell/element_editor/element_editor.h"
#include "shell/element_editor/element_tools.h"

#include <algorithm>

namespace shell {

namespace {

constexpr int WINDOW_TEXT = 1738;
constexpr int FIELD_TEXT = 1739;
constexpr int TEXT_HEADING = 1740;
constexpr int TEXT_COLOUR_1 = 1741;
constexpr int CANVAS_COLOUR_1 = 1742;
constexpr int TEXT_COLOUR_2 = 1743;
constexpr int CANVAS_COLOUR_2 = 1744;
constexpr int CANVAS_TEXT_PALETTE = 1794;
constexpr int BUTTON_TEXT_OK = 1795;

const char* const TIP_1 = "use left button for select color for color1";
const char* const TIP_2 = "use right button for select color for color2";

struct TextWindow {
    int row = 0; // the preview row
    int colour_1 = 13;
    int colour_2 = 15;
    ui::Picture snapshot;
    int result = -1;
};

ui::Colour row_colour(int row, int index)
{
    return objgfx::state().screen_palettes[std::size_t(row)].colours[std::size_t(index & 15)] |
           0xFF000000u;
}

void paint_swatches(const TextWindow& w)
{
    ui::Model& m = ui::model();
    m.set_canvas_picture(CANVAS_COLOUR_1, ui::Picture(10, 10, 24, row_colour(w.row, w.colour_1)));
    m.set_canvas_picture(CANVAS_COLOUR_2, ui::Picture(10, 10, 24, row_colour(w.row, w.colour_2)));
    ui::Picture strip(160, 10, 24);
    ui::Drawing d(strip);
    for (int i = 0; i < 16; ++i)
        d.box(10 * i, 0, 10, 10, row_colour(w.row, i));
    m.set_canvas_picture(CANVAS_TEXT_PALETTE, std::move(strip));
}

void render(const TextWindow& w)
{
    ui::Model& m = ui::model();
    const bool transparent = m.state(CHECK_ELEMENT_TRANSP) == 1;
    ui::Picture line = render_text_line(m.text(FIELD_TEXT), w.row, w.colour_1, w.colour_2);
    ui::Picture shown = w.snapshot;
    if (!line.empty()) {
        line = ui::resize_picture(line, 2 * line.width(), 16, ui::ResizeMode::NEAREST);
        ui::Drawing d(shown);
        if (transparent) {
            objgfx::make_color_transparent(line, row_colour(w.row, 0) & 0xFFFFFFu);
            d.draw_picture_alpha(line, 0, 0);
        } else {
            d.draw_picture(line, 0, 0);
        }
    }
    m.set_canvas_picture(CANVAS_ELEMENT, std::move(shown));
}

void create_controls(const TextWindow& w, int length)
{
    ui::Model& m = ui::model();
    m.create_control(FIELD_TEXT, ui::ControlKind::TEXT_FIELD, 10, 10, 190, 20, "",
                     ui::OPTION_UPPER_CASE);
    m.set_max_length(FIELD_TEXT, std::max(length, 1));
    m.create_control(TEXT_HEADING, ui::ControlKind::TEXT, 10, 40, 190, 20,
                     "use this colors | использовать цвета", ui::OPTION_CENTRED);
    m.create_control(TEXT_COLOUR_1, ui::ControlKind::TEXT, 30, 60, 40, 20, "color 1:");
    m.set_tooltip(TEXT_COLOUR_1, TIP_1);
    m.create_control(CANVAS_COLOUR_1, ui::ControlKind::CANVAS, 72, 62, 10, 10);
    m.set_tooltip(CANVAS_COLOUR_1, TIP_1);
    m.create_control(TEXT_COLOUR_2, ui::ControlKind::TEXT, 100, 60, 40, 20, "color 2:");
    m.set_tooltip(TEXT_COLOUR_2, TIP_2);
    m.create_control(CANVAS_COLOUR_2, ui::ControlKind::CANVAS, 142, 62, 10, 10);
    m.set_tooltip(CANVAS_COLOUR_2, TIP_2);
    m.create_control(CANVAS_TEXT_PALETTE, ui::ControlKind::CANVAS, 25, 80, 160, 10);
    m.create_control(BUTTON_TEXT_OK, ui::ControlKind::BUTTON, 80, 120, 50, 30, "OK");
    paint_swatches(w);
    m.set_focus(FIELD_TEXT);
}

void handle(TextWindow& w, const ui::Event& event)
{
    if (event.window != WINDOW_TEXT)
        return;
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        ui::model().set_canvas_picture(CANVAS_ELEMENT, w.snapshot);
        w.result = 0;
        return;
    }
    if (event.kind != ui::EVENT_CONTROL)
        return;
    switch (event.control) {
    case CANVAS_TEXT_PALETTE:
        if (event.type == ui::TYPE_LEFT_DOWN || event.type == ui::TYPE_RIGHT_DOWN) {
            const int index = std::clamp(event.x / 10, 0, 15);
            (event.type == ui::TYPE_LEFT_DOWN ? w.colour_1 : w.colour_2) = index;
            paint_swatches(w);
            ui::post_control_event(WINDOW_TEXT, FIELD_TEXT, ui::TYPE_CHANGE);
        }
        return;
    case FIELD_TEXT:
        if (event.type == ui::TYPE_CHANGE)
            render(w);
        return;
    case BUTTON_TEXT_OK:
        if (event.type == ui::TYPE_LEFT_CLICK)
            w.result = 1;
        return;
    default:
        return;
    }
}

} // namespace

ui::Picture render_text_line(const std::string& text, int row, int colour_1, int colour_2)
{
    std::vector<char32_t> codes;
    for (std::size_t pos = 0; pos < text.size();)
        codes.push_back(os::utf8_next(text, pos));
    if (codes.empty())
        return {};
    const auto& map = state().font_tile_map;
    ui::Picture line(8 * int(codes.size()), 8, 32, row_colour(row, 0));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t code = codes[i] < map.size() - 1 ? codes[i] : 0;
        objgfx::draw_font_tile(line, int(i) + 1, map[code], row, colour_1, colour_2);
    }
    return line;
}

int run_text_to_image(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    TextWindow w;
    w.row = element_preview_row(editor);
    const int length = std::atoi(m.text(FIELD_ELEMENT_WIDTH).c_str()) & 0xFF;
    w.snapshot = m.canvas_picture(CANVAS_ELEMENT);
    const ui::Window* owner = m.find_window(WINDOW_ELEMENT_EDITOR);
    const int x = owner != nullptr ? owner->rect.x + 100 : 100;
    const int y = owner != nullptr ? owner->rect.y + 100 : 100;
    if (open_tool_window_at(WINDOW_TEXT, x, y, 210, 160, "text2image", WINDOW_ELEMENT_EDITOR)) {
        create_controls(w, length);
        bool quit = false;
        run_tool_window_loop(quit, [&w, &quit](const ui::Event& event) {
            handle(w, event);
            quit = w.result >= 0;
        });
        close_tool_window(WINDOW_TEXT, WINDOW_ELEMENT_EDITOR);
    } else {
        w.result = 0;
    }
    return w.result;
}

} // namespace shell
