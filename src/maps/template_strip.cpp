// Drawing the map templates on the map page: the strip of icons with the chosen one framed,
// the template editor's grid with the edited template's blocks, and the editor's rows.
#include "maps/template_strip.h"

#include "maps/map_view.h"
#include "maps/state.h"
#include "platform/ui/draw.h"

namespace maps {

namespace {

const ui::Colour GRID_COLOUR = ui::rgb(0, 200, 0);
const ui::Colour EMPTY_BLOCK = ui::rgb(255, 255, 255);
const ui::Colour FRAME_COLOUR = ui::rgb(0, 0, 0);
constexpr int GRID_PX = 170;
constexpr int ICON_STEP = 20;
constexpr int STRIP_WIDTH = 321;
constexpr int STRIP_HEIGHT = 20;

const MapTemplate* strip_template(int n)
{
    return n >= 1 && n <= TEMPLATE_COUNT ? &state().map_templates[static_cast<std::size_t>(n)]
                                         : nullptr;
}

} // namespace

int draw_template_strip(const EditorView& view)
{
    const State& s = state();
    ui::Picture strip(STRIP_WIDTH, STRIP_HEIGHT);
    ui::Drawing d(strip);
    d.box(0, 0, d.width(), d.height(), s.window_background_colour & 0xFFFFFFu);
    int x = 2;
    const int first = view.template_strip_scroll;
    for (int n = first; n < first + TEMPLATE_STRIP_ICONS; ++n) {
        if (const MapTemplate* t = strip_template(n)) {
            d.draw_picture(t->icon, x, 2);
        }
        if (n == view.selected_template) {
            d.line_span(x - 2, 0, 20, 1, FRAME_COLOUR);
            d.line_span(x - 2, 19, 20, 1, FRAME_COLOUR);
            d.line_span(x - 2, 0, 1, 20, FRAME_COLOUR);
            d.line_span(x + 17, 0, 1, 20, FRAME_COLOUR);
        }
        x += ICON_STEP;
    }
    ui::pictures().set(PICTURE_TEMPLATE_STRIP, strip);
    report_picture_redrawn(PICTURE_TEMPLATE_STRIP);
    return 0;
}

int on_template_strip_scroll(EditorView& view, int bar_state)
{
    // The bar's position is kept as a signed byte.
    const int position = static_cast<std::int8_t>(bar_state & 0xFF);
    if (position != view.template_strip_scroll) {
        view.template_strip_scroll = static_cast<std::int16_t>(position);
        draw_template_strip(view);
    }
    return 0;
}

int draw_template_grid(ui::Drawing& d)
{
    d.line_span(0, 0, GRID_PX, 1, GRID_COLOUR);
    d.line_span(0, 0, 1, GRID_PX, GRID_COLOUR);
    d.line_span(0, GRID_PX - 1, GRID_PX, 1, GRID_COLOUR);
    d.line_span(GRID_PX - 1, 0, 1, GRID_PX, GRID_COLOUR);
    for (int k = 33; k < GRID_PX - 1; k += 34) {
        d.box(k, 0, 2, GRID_PX, GRID_COLOUR);
        d.box(0, k, GRID_PX, 2, GRID_COLOUR);
    }
    return 0;
}

int draw_template_blocks()
{
    const State& s = state();
    // The grid keeps what it showed where a block has no picture, as a canvas would.
    ui::PictureTable& pictures = ui::pictures();
    if (!pictures.exists(PICTURE_TEMPLATE_GRID)) {
        pictures.create(PICTURE_TEMPLATE_GRID, GRID_PX, GRID_PX, 24, ui::rgba(255, 255, 255, 255));
    }
    {
        ui::Drawing d = ui::draw_on_picture(PICTURE_TEMPLATE_GRID);
        if (!d.valid()) {
            return 0;
        }
        draw_template_grid(d);
        const auto& images = s.tables.metatile_images;
        for (int k = 0; k < 25; ++k) {
            const int id = s.edited_template.blocks[static_cast<std::size_t>(k)];
            const int x = 1 + 34 * (k % 5);
            const int y = 1 + 34 * (k / 5);
            if (id == 0) {
                d.box(x, y, 32, 32, EMPTY_BLOCK);
            } else if (static_cast<std::size_t>(id) < images.size()) {
                d.draw_picture(images[static_cast<std::size_t>(id)], x, y);
            }
        }
    }
    report_picture_redrawn(PICTURE_TEMPLATE_GRID);
    return 0;
}

std::vector<std::string> set_template_slots(int n)
{
    const State& s = state();
    std::vector<std::string> names;
    for (int k = 1; k <= TEMPLATE_COUNT; ++k) {
        const MapTemplate& t =
            k == n ? s.edited_template : s.map_templates[static_cast<std::size_t>(k)];
        // The rows show numbered pictures; each row owns one, replaced here.
        ui::pictures().set(TEMPLATE_ICON_PICTURE_BASE + k, t.icon);
        names.push_back(t.name);
    }
    return names;
}

} // namespace maps
