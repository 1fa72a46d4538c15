// Mentat views and their reading back.
#include "screens/mentat_drawing.h"

#include "objgfx/tiles.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"

#include <utility>
#include <vector>

namespace screens {

namespace {

MentatPalette& palette_record(int palette)
{
    return objgfx::state().mentat_palettes.at(std::size_t(palette));
}

MentatPicture& picture_record(int picture)
{
    return objgfx::state().mentat_pixels.at(std::size_t(picture));
}

std::span<const ui::Colour, 16> colours_of(int palette)
{
    return palette_record(palette).colours;
}

// The backing picture of an enlarged layer; 0 for a layer without one.
int backing_of(int layer)
{
    if (layer == FACE_LAYER) {
        return PICTURE_FACE;
    }
    if (layer >= FIRST_MOUTH_LAYER && layer < FACE_LAYER) {
        return PICTURE_MOUTH_EDIT;
    }
    return layer >= 1 && layer <= MENTAT_FRAMES ? PICTURE_EYES_EDIT : 0;
}

void store_from(int backing, int palette, MentatPicture& picture, int layer)
{
    if (!ui::pictures().exists(backing)) {
        return;
    }
    read_mentat_pixels(ui::pictures().get(backing), mentat_layer(picture, layer),
                       colours_of(palette));
}

} // namespace

void create_mentat_pictures()
{
    ui::PictureTable& pictures = ui::pictures();
    pictures.create(PICTURE_EYES_EDIT, EYES_WIDTH * MENTAT_ZOOM, EYES_HEIGHT * MENTAT_ZOOM);
    pictures.create(PICTURE_MOUTH_EDIT, MOUTH_WIDTH * MENTAT_ZOOM, MOUTH_HEIGHT * MENTAT_ZOOM);
    pictures.create(PICTURE_FACE, FACE_SIDE * MENTAT_ZOOM, FACE_SIDE * MENTAT_ZOOM);
}

ui::Picture draw_mentat_pixels(const PixelView& pixels, std::span<const ui::Colour, 16> colours,
                               int zoom)
{
    ui::Picture out(pixels.width * zoom, pixels.height * zoom);
    ui::Drawing d(out);
    for (int x = 0; x < pixels.width; ++x) {
        for (int y = 0; y < pixels.height; ++y) {
            d.box(x * zoom, y * zoom, zoom, zoom, colours[pixels.get(x, y) & 15]);
        }
    }
    return out;
}

void read_mentat_pixels(const ui::Picture& enlarged, const PixelView& pixels,
                        std::span<const ui::Colour, 16> colours)
{
    for (int x = 0; x < pixels.width; ++x) {
        for (int y = 0; y < pixels.height; ++y) {
            pixels.set(x, y,
                       std::uint8_t(objgfx::slot_of_colour(
                           colours, enlarged.pixel(x * MENTAT_ZOOM, y * MENTAT_ZOOM),
                           pixels.get(x, y) & 15)));
        }
    }
}

ui::Picture draw_mentat_layer(int palette, MentatPicture& picture, int layer, int zoom)
{
    if (backing_of(layer) == 0) {
        return {};
    }
    return draw_mentat_pixels(mentat_layer(picture, layer), colours_of(palette), zoom);
}

ui::Picture draw_mentat_backing(int palette, MentatPicture& picture, int layer)
{
    const int backing = backing_of(layer);
    if (backing == 0) {
        return {};
    }
    ui::Picture drawn = draw_mentat_layer(palette, picture, layer, MENTAT_ZOOM);
    ui::pictures().set(backing, drawn);
    return drawn;
}

void store_mentat_face_from_image(int mentat)
{
    store_from(PICTURE_FACE, mentat, picture_record(mentat), FACE_LAYER);
}

void store_mentat_eyes_frame_from_image(int palette, MentatPicture& picture, int frame)
{
    if (frame >= 1 && frame <= MENTAT_FRAMES) {
        store_from(PICTURE_EYES_EDIT, palette, picture, frame);
    }
}

void store_mentat_mouth_frame_from_image(int palette, MentatPicture& picture, int layer)
{
    if (layer >= FIRST_MOUTH_LAYER && layer < FACE_LAYER) {
        store_from(PICTURE_MOUTH_EDIT, palette, picture, layer);
    }
}

void shift_mentat_layer(MentatPicture& picture, int layer, int dx, int dy)
{
    const PixelView pixels = mentat_layer(picture, layer);
    if (pixels.pixels == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> was(pixels.pixels,
                                        pixels.pixels + std::size_t(pixels.width * pixels.height));
    for (int x = 0; x < pixels.width; ++x) {
        for (int y = 0; y < pixels.height; ++y) {
            const int from_x = x - dx;
            const int from_y = y - dy;
            const bool inside =
                from_x >= 0 && from_y >= 0 && from_x < pixels.width && from_y < pixels.height;
            pixels.set(
                x, y, inside ? was[std::size_t(from_x * pixels.height + from_y)] : std::uint8_t(0));
        }
    }
}

void flood_fill_mentat_layer(MentatPicture& picture, int layer, int x, int y,
                             std::uint8_t replacement, std::uint8_t old)
{
    const PixelView pixels = mentat_layer(picture, layer);
    const auto holds_old = [&pixels, old](int px, int py) {
        return pixels.contains(px, py) && pixels.get(px, py) == old;
    };
    if (pixels.pixels == nullptr || replacement == old || !holds_old(x, y)) {
        return;
    }
    // A whole face is 20,736 pixels: too deep for recursion.
    std::vector<std::pair<int, int>> pending{{x, y}};
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        if (!holds_old(px, py)) {
            continue;
        }
        pixels.set(px, py, replacement);
        for (const auto& [nx, ny] : {std::pair{px + 1, py}, std::pair{px - 1, py},
                                     std::pair{px, py + 1}, std::pair{px, py - 1}}) {
            if (holds_old(nx, ny)) {
                pending.emplace_back(nx, ny);
            }
        }
    }
}

void set_mentat_transparent_color(int palette, ui::Colour colour)
{
    auto& colours = palette_record(palette).colours;
    if (colours[0] == colour) {
        return;
    }
    for (std::size_t slot = 1; slot < 16; ++slot) {
        if (colours[slot] == colour) {
            std::swap(colours[0], colours[slot]);
            return;
        }
    }
}

} // namespace screens
