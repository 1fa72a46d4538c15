// The importer's previews: the picture canvas with the placed picture, the adjusted target
// area, its frame, grid and element outlines; the magnifier; the palette strips.
#include "shell/gfx_importer/gfx_importer.h"

#include "buildtree/asm_text.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

#include <algorithm>
#include <climits>

namespace shell {

namespace {

constexpr int LEFT = screens::IMPORT_AREA_LEFT;
constexpr int TOP = screens::IMPORT_AREA_TOP;

int number(const std::string& text)
{
    return static_cast<int>(buildtree::read_decimal(text, INT_MIN, INT_MAX));
}

// The canvas as the user sees it: background, placed picture, adjusted area.
void draw_base(ImporterState& importer, ui::Drawing& drawing, ui::Colour colour, bool with_area)
{
    const Importer& im = importer.opening;
    drawing.set_mode(ui::DrawMode::OPAQUE);
    drawing.box(0, 0, 700, 330, colour);
    if (im.placed.empty())
        return;
    drawing.draw_picture(im.placed, im.place.x, im.place.y);
    if (with_area && !im.adjusted.empty())
        drawing.draw_picture(im.adjusted, LEFT, TOP);
}

} // namespace

int import_area_width(ImporterState& importer)
{
    if (importer.opening.mode == screens::IMPORT_MENTAT)
        return screens::IMPORT_MENTAT_SIDE;
    return importer.opening.target_width;
}

int import_area_height(ImporterState& importer)
{
    return importer.opening.mode == screens::IMPORT_MENTAT ? screens::IMPORT_MENTAT_SIDE
                                                           : screens::IMPORT_HIGH;
}

std::vector<screens::ImportRow> importer_rows(ImporterState& importer)
{
    ui::Model& m = ui::model();
    std::vector<screens::ImportRow> rows;
    const bool region = importer.opening.mode == screens::IMPORT_REGION;
    for (int r = 0; r < m.item_count(LIST_IMPORTER_ELEMENTS); ++r) {
        screens::ImportRow row;
        row.x = number(m.item_text(LIST_IMPORTER_ELEMENTS, r, 0));
        row.y = number(m.item_text(LIST_IMPORTER_ELEMENTS, r, 1));
        if (region) {
            row.size_code = std::clamp(number(m.item_text(LIST_IMPORTER_ELEMENTS, r, 2)), 0, 15);
        } else {
            row.wd = std::clamp(number(m.item_text(LIST_IMPORTER_ELEMENTS, r, 2)), 1, 15);
            row.hg = std::clamp(number(m.item_text(LIST_IMPORTER_ELEMENTS, r, 3)), 1, 15);
        }
        rows.push_back(row);
    }
    return rows;
}

ui::Colour importer_target_palette_colour(ImporterState& importer, int slot)
{
    const Importer& im = importer.opening;
    const auto k = std::size_t(slot & 15);
    if (im.mode == screens::IMPORT_SCREEN)
        return objgfx::state().screen_palettes[std::size_t(8 + im.palette)].colours[k];
    if (im.mode == screens::IMPORT_REGION)
        return maps::state().regions.composed_picture_palettes[0].colours[k];
    return objgfx::state().mentat_palettes[std::size_t(im.mentat)].colours[k];
}

std::array<ui::Colour, 16> importer_target_palette(ImporterState& importer)
{
    std::array<ui::Colour, 16> colours{};
    for (int k = 0; k < 16; ++k)
        colours[std::size_t(k)] = importer_target_palette_colour(importer, k) & 0xFFFFFFu;
    return colours;
}

void draw_import_frame(ImporterState& importer, ui::Drawing& drawing)
{
    const int w = import_area_width(importer);
    const int h = import_area_height(importer);
    drawing.set_mode(ui::DrawMode::OPAQUE);
    const ui::Colour green = ui::rgb(0, 200, 0);
    for (int k = 0; k < 3; ++k) {
        drawing.line_span(LEFT - 3, TOP - 3 + k, w + 6, 1, green);
        drawing.line_span(LEFT - 3, TOP + h + k, w + 6, 1, green);
        drawing.line_span(LEFT - 3 + k, TOP, 1, h, green);
        drawing.line_span(LEFT + w + k, TOP, 1, h, green);
    }
    if (!importer.grid)
        return;
    drawing.set_mode(ui::DrawMode::BLEND);
    const ui::Colour blue = ui::rgba(0, 0, 220, 100);
    for (int m = 0; m < w / 8; ++m)
        drawing.line_span(LEFT + 7 + 8 * m, TOP, 1, h, blue);
    for (int m = 0; m < h / 8; ++m)
        drawing.line_span(LEFT, TOP + 7 + 8 * m, w, 1, blue);
}

void draw_import_rects(ImporterState& importer, ui::Drawing& drawing, int skip)
{
    drawing.set_mode(ui::DrawMode::BLEND);
    const Importer& im = importer.opening;
    if (im.mode == screens::IMPORT_MENTAT)
        return;
    const ui::Colour colour = ui::rgba(0, 100, 0, importer.rect_alpha);
    const bool wide = im.target_width == screens::IMPORT_WIDE;
    const std::vector<screens::ImportRow> rows = importer_rows(importer);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (int(i) == skip)
            continue;
        const int x = LEFT + rows[i].x;
        const int y = TOP + rows[i].y;
        if (x >= LEFT + screens::IMPORT_NARROW && (im.mode == screens::IMPORT_REGION || !wide))
            continue;
        const int w = screens::import_row_width(im.mode, rows[i]) - 1;
        const int h = screens::import_row_height(im.mode, rows[i]) - 1;
        drawing.line_span(x, y, w, 1, colour);
        drawing.line_span(x, y, 1, h, colour);
        drawing.line_span(x, y + h, w, 1, colour);
        drawing.line_span(x + w, y, 1, h + 1, colour);
    }
}

void draw_import_preview(ImporterState& importer, ui::Colour colour)
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_IMPORTER_PICTURE);
    if (!drawing.valid())
        return;
    draw_base(importer, drawing, colour, true);
    draw_import_frame(importer, drawing);
    draw_import_rects(importer, drawing, -1);
}

void draw_import_preview_copy(ImporterState& importer, ui::Colour colour, int contrast,
                              int brightness)
{
    Importer& im = importer.opening;
    ui::Picture snapshot(screens::IMPORT_CANVAS_WIDTH, screens::IMPORT_CANVAS_HEIGHT, 32);
    {
        ui::Drawing drawing(snapshot);
        draw_base(importer, drawing, colour, false);
    }
    im.area = ui::grab_picture(
        snapshot, {LEFT, TOP, import_area_width(importer), import_area_height(importer)});
    im.adjusted = im.area;
    if (contrast != 0 || brightness != 0)
        screens::adjust_brightness_contrast(im.adjusted, contrast, brightness);
    draw_import_preview(importer, colour);
}

void zoom_import_region(int x, int y, int canvas)
{
    ui::Model& m = ui::model();
    const ui::Picture shown = m.canvas_picture(canvas);
    const ui::Picture part = ui::grab_picture(shown, {x, y, 32, 32});
    if (part.empty())
        return;
    m.set_canvas_picture(
        CANVAS_IMPORTER_ZOOM,
        ui::resize_picture(part, part.width() * 4, part.height() * 4, ui::ResizeMode::NEAREST));
}

void enable_import_controls(bool disabled)
{
    ui::Model& m = ui::model();
    m.enable_control(BUTTON_IMPORTER_ADD, !disabled);
    m.enable_control(BUTTON_IMPORTER_DEL, !disabled);
    if (!disabled)
        m.set_state(LIST_IMPORTER_ELEMENTS, -1);
    m.enable_control(LIST_IMPORTER_ELEMENTS, !disabled);
}

void draw_import_palette_strip(ImporterState& importer, int row)
{
    (void)row;
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_IMPORTER_STRIP);
    if (!drawing.valid())
        return;
    drawing.box(0, 0, 130, 10, ui::rgb(0, 0, 0));
    for (int c = 0; c < 16; ++c)
        drawing.box(1 + 8 * c, 1, 8, 8, importer_target_palette_colour(importer, c));
}

void draw_import_palette_range(ImporterState& importer)
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_IMPORTER_RANGE);
    if (!drawing.valid())
        return;
    drawing.box(0, 0, 130, 12, ui::rgb(0, 0, 0));
    const auto& colours = importer.palette;
    for (std::size_t c = 0; c < 16; ++c)
        drawing.box(1 + 8 * int(c), 1, 8, 8, colours[c]);
    const int a = 8 * importer.colour_min + 2;
    const int w = 8 * importer.colour_max + 8 - a;
    const ui::Colour green = ui::rgb(50, 200, 50);
    drawing.plot(a, 10, green);
    drawing.line_span(a, 11, w, 1, green);
    drawing.plot(a + w - 1, 10, green);
}

} // namespace shell
