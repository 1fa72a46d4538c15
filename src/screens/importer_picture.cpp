// The picture importer's picture work and conversion.
#include "screens/importer_picture.h"

#include "objgfx/colour_reduction.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/sprite_config.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace screens {

namespace {

constexpr ui::Colour RGB_MASK = 0xFFFFFFu;

// The rectangle of `source` at (x, y) of w x h; what lies outside it reads as `outside`.
ui::Picture cut(const ui::Picture& source, int x, int y, int w, int h, ui::Colour outside)
{
    ui::Picture piece(w, h, 32, outside | 0xFF000000u);
    ui::Drawing(piece).draw_picture(source, -x, -y);
    return piece;
}

void remap_to(ui::Picture& picture, const std::array<ui::Colour, 16>& palette)
{
    objgfx::prepare_palette_lookup(palette);
    for (int y = 0; y < picture.height(); ++y) {
        std::uint32_t* row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x)
            row[x] = objgfx::nearest_palette_color(row[x]) | 0xFF000000u;
    }
}

// Takes the reduced colours into the import palette; false when the reduction failed.
bool take_reduced_palette(int count, bool dither, ui::Colour background, std::int32_t extra,
                          std::array<ui::Colour, 16>& import_palette)
{
    std::vector<ui::Colour> picked;
    if (objgfx::reduce_image_colors_on_background(PICTURE_IMPORT_RESULT, std::uint16_t(count),
                                                  dither ? 1 : 0, background, extra, picked) == 0)
        return false;
    for (std::size_t k = 0; k < picked.size() && k < import_palette.size(); ++k)
        import_palette[k] = picked[k] & RGB_MASK;
    set_import_transparent_color(import_palette, background & RGB_MASK, extra);
    return true;
}

// Converts picture 1874 in place: reduced to its own colours (false when that failed, the
// picture then blank) or mapped onto the target palette.
bool convert_result(bool take_palette, int count, std::int32_t extra, bool dither,
                    ui::Colour background, const ui::Picture& blank,
                    const std::array<ui::Colour, 16>& target_palette,
                    std::array<ui::Colour, 16>& import_palette)
{
    ui::PictureTable& pictures = ui::pictures();
    if (take_palette) {
        if (take_reduced_palette(count, dither, background, extra, import_palette))
            return true;
        pictures.set(PICTURE_IMPORT_RESULT, blank);
        return false;
    }
    ui::Picture result = pictures.get(PICTURE_IMPORT_RESULT);
    remap_to(result, target_palette);
    pictures.set(PICTURE_IMPORT_RESULT, std::move(result));
    return true;
}

} // namespace

int import_row_width(int mode, const ImportRow& row)
{
    return mode == IMPORT_REGION ? objgfx::sprite_size_to_pixels(row.size_code, 1) : 8 * row.wd;
}

int import_row_height(int mode, const ImportRow& row)
{
    return mode == IMPORT_REGION ? objgfx::sprite_size_to_pixels(row.size_code, 2) : 8 * row.hg;
}

std::vector<ImportRow> fixed_screen_blocks(bool wide)
{
    std::vector<ImportRow> rows = {
        {0, 0, 15, 14, 0},   {120, 0, 15, 14, 0},   {240, 0, 10, 14, 0},
        {0, 112, 15, 14, 0}, {120, 112, 15, 14, 0}, {240, 112, 10, 14, 0},
    };
    if (wide)
        rows.insert(rows.end(), {{320, 0, 12, 14, 0},
                                 {416, 0, 12, 14, 0},
                                 {320, 112, 12, 14, 0},
                                 {416, 112, 12, 14, 0}});
    return rows;
}

float importer_scale_at(int position)
{
    return 1.0f + 0.02f * float(45 - std::clamp(position, 0, 90));
}

std::string importer_scale_text(float scale)
{
    char text[32];
    std::snprintf(text, sizeof text, "x%.2f", double(scale));
    return text;
}

ui::Picture scale_import_picture(const ui::Picture& source, float scale)
{
    if (source.empty() || scale == 1.0f)
        return source;
    const int w = std::max(1, int(std::lround(double(source.width()) * double(scale))));
    const int h = std::max(1, int(std::lround(double(source.height()) * double(scale))));
    return ui::resize_picture(source, w, h, ui::ResizeMode::SMOOTH);
}

void adjust_brightness_contrast(ui::Picture& picture, int contrast, int brightness)
{
    std::array<std::uint8_t, 256> level{};
    for (int v = 0; v < 256; ++v) {
        const int d = int(std::lround(std::abs(127 - v) * double(contrast) / 255.0));
        const int pushed = v > 127 ? v + d : v - d;
        level[std::size_t(v)] = std::uint8_t(std::clamp(pushed + brightness, 0, 255));
    }
    for (int y = 0; y < picture.height(); ++y) {
        std::uint32_t* row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            const ui::Colour c = row[x];
            row[x] = ui::rgba(level[std::size_t(ui::red(c))], level[std::size_t(ui::green(c))],
                              level[std::size_t(ui::blue(c))], ui::alpha(c));
        }
    }
}

void set_import_transparent_color(std::array<ui::Colour, 16>& slots, ui::Colour colour,
                                  std::int32_t second)
{
    colour &= RGB_MASK;
    if ((slots[0] & RGB_MASK) != colour) {
        for (std::size_t k = 1; k < 16; ++k) {
            if ((slots[k] & RGB_MASK) == colour) {
                slots[k] = slots[0];
                slots[0] = colour;
                break;
            }
        }
    }
    if (second < 0)
        return;
    const ui::Colour extra = ui::Colour(second) & RGB_MASK;
    for (std::size_t k = 1; k <= 8; ++k) {
        if ((slots[k] & RGB_MASK) == extra) {
            slots[k] = slots[8];
            break;
        }
    }
    for (std::size_t k = 8; k < 16; ++k)
        slots[k] = extra;
}

int import_colour_index(int mode, ui::Colour colour, const std::array<ui::Colour, 16>& palette)
{
    colour &= RGB_MASK;
    const auto same = [&](std::size_t k) { return (palette[k] & RGB_MASK) == colour; };
    if (mode == IMPORT_REGION) {
        if (same(15))
            return 15;
        for (std::size_t k = 0; k < 8; ++k)
            if (same(k))
                return int(k);
        return 0;
    }
    for (std::size_t k = 0; k < 16; ++k)
        if (same(k))
            return int(k);
    return 0;
}

ImportConversion convert_import_area(int mode, const ui::Picture& area, int target_width,
                                     const std::vector<ImportRow>& rows, bool take_palette,
                                     bool dither, ui::Colour background,
                                     const std::array<ui::Colour, 16>& target_palette,
                                     std::array<ui::Colour, 16>& import_palette)
{
    ImportConversion out;
    ui::PictureTable& pictures = ui::pictures();
    const ui::Colour fill = (background & RGB_MASK) | 0xFF000000u;
    ui::Picture work(IMPORT_CANVAS_WIDTH, IMPORT_CANVAS_HEIGHT, 32, fill);
    if (!area.empty())
        ui::Drawing(work).draw_picture(area, IMPORT_AREA_LEFT, IMPORT_AREA_TOP);
    const bool mentat = mode == IMPORT_MENTAT;
    const int width = mentat ? IMPORT_MENTAT_SIDE : target_width;
    const int height = mentat ? IMPORT_MENTAT_SIDE : IMPORT_HIGH;
    const ui::Picture blank(width, height, 32, fill);

    if (mentat) {
        pictures.set(PICTURE_IMPORT_RESULT,
                     cut(work, IMPORT_AREA_LEFT, IMPORT_AREA_TOP, width, height, background));
        out.error = !convert_result(take_palette, 16, objgfx::NO_KEEP_COLOUR, dither, background,
                                    blank, target_palette, import_palette);
        out.palette_taken = take_palette && !out.error;
        out.ready = !out.error;
        out.result = pictures.get(PICTURE_IMPORT_RESULT);
        return out;
    }

    if (rows.empty()) {
        pictures.set(PICTURE_IMPORT_RESULT, blank);
        out.result = blank;
        return out;
    }
    out.elements.assign(rows.size() + 1, objgfx::RegionBlock{});
    ui::Picture composed = blank;
    {
        ui::Drawing drawing(composed);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ImportRow& row = rows[i];
            objgfx::RegionBlock& element = out.elements[i];
            element.x = std::int16_t(row.x);
            element.y = std::int16_t(row.y);
            if (mode == IMPORT_REGION)
                element.size_code = std::uint8_t(row.size_code);
            const int w = import_row_width(mode, row);
            const int h = import_row_height(mode, row);
            drawing.draw_picture(
                cut(work, row.x + IMPORT_AREA_LEFT, row.y + IMPORT_AREA_TOP, w, h, background),
                row.x, row.y);
        }
    }
    pictures.set(PICTURE_IMPORT_RESULT, std::move(composed));
    const bool region = mode == IMPORT_REGION;
    out.error = !convert_result(take_palette, region ? 9 : 16, region ? 0 : objgfx::NO_KEEP_COLOUR,
                                dither, background, blank, target_palette, import_palette);
    out.result = pictures.get(PICTURE_IMPORT_RESULT);
    if (out.error)
        return out;
    out.palette_taken = take_palette;
    const std::array<ui::Colour, 16>& palette = take_palette ? import_palette : target_palette;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int w = import_row_width(mode, rows[i]);
        const int h = import_row_height(mode, rows[i]);
        objgfx::RegionBlock& element = out.elements[i];
        element.pixels.assign(std::size_t(w) + 1, std::vector<std::uint8_t>(std::size_t(h) + 1));
        for (int px = 0; px < w; ++px) {
            for (int py = 0; py < h; ++py) {
                const int x = rows[i].x + px;
                const int y = rows[i].y + py;
                // Beyond the converted area nothing was converted: the transparent index.
                if (!out.result.contains(x, y))
                    continue;
                element.pixels[std::size_t(px)][std::size_t(py)] =
                    std::uint8_t(import_colour_index(mode, out.result.pixel(x, y), palette));
            }
        }
    }
    out.ready = true;
    return out;
}

} // namespace screens
