// Drawing region parts and blocks, the block flood fill, the magnifier and the map view.
#include "maps/region_pictures.h"

#include "maps/state.h"
#include "platform/ui/draw.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace maps {

namespace {

constexpr ui::Colour OPAQUE = 0xFF000000u;

ui::Picture background_picture(int width, int height)
{
    return ui::Picture(width, height, 32, state().regions.pick_colour | OPAQUE);
}

RegionBlock* editor_block(int block)
{
    RegionPart& part = state().regions.editor_state;
    if (block < 1 || block > part.last_block()) {
        return nullptr;
    }
    return &part.blocks[static_cast<std::size_t>(block)];
}

// The picture of a numbered picture with the background colour see-through.
ui::Picture transparent_copy(int picture)
{
    ui::Picture copy = ui::pictures().get(picture);
    if (!copy.empty()) {
        ui::make_colour_transparent(copy, state().regions.pick_colour);
    }
    return copy;
}

void draw_shadow(ui::Drawing& canvas, bool shadow)
{
    if (shadow) {
        canvas.set_mode(ui::DrawMode::BLEND);
        canvas.box(0, 0, canvas.width(), canvas.height(), REGION_SHADOW);
        canvas.set_mode(ui::DrawMode::OPAQUE);
    }
}

ui::Picture show_block_view(ui::Drawing& canvas, int part, int block, bool shadow)
{
    ui::PictureTable& pictures = ui::pictures();
    draw_region_map_parts(part);
    compose_region_part_image(block);
    const ui::Picture composed = transparent_copy(PICTURE_REGION_PART);
    pictures.set(PICTURE_REGION_PART, composed);
    build_region_block_image(block);
    const ui::Picture one = pictures.get(PICTURE_REGION_BLOCK);
    ui::Picture zoomed;
    if (!one.empty()) {
        // The block view keeps the background colour; only the map sees through it.
        zoomed = ui::resize_picture(one, one.width() * REGION_ZOOM_FACTOR,
                                    one.height() * REGION_ZOOM_FACTOR, ui::ResizeMode::NEAREST);
        pictures.set(PICTURE_REGION_BLOCK_ZOOM, zoomed);
        pictures.set(PICTURE_REGION_BLOCK, transparent_copy(PICTURE_REGION_BLOCK));
    }
    if (canvas.valid()) {
        canvas.draw_numbered_picture(PICTURE_REGION_MAP, 0, 0);
        canvas.draw_picture_alpha(composed, 0, 0);
        draw_shadow(canvas, shadow);
        const BlockPosition at = region_block_position(state().regions.editor_state, block);
        canvas.draw_numbered_picture(PICTURE_REGION_BLOCK, at.x, at.y, true);
    }
    return zoomed;
}

void show_part_view(ui::Drawing& canvas, int part, bool shadow)
{
    draw_region_map_parts(part);
    compose_region_part_image(-1);
    const ui::Picture composed = transparent_copy(PICTURE_REGION_PART);
    ui::pictures().set(PICTURE_REGION_PART, composed);
    if (!canvas.valid()) {
        return;
    }
    canvas.draw_numbered_picture(PICTURE_REGION_MAP, 0, 0);
    draw_shadow(canvas, shadow);
    canvas.draw_picture_alpha(composed, 0, 0);
}

} // namespace

void plot_region_block(ui::Picture& target, const RegionBlock& block, int x, int y,
                       std::span<const ui::Colour, 16> colours)
{
    const int w = block.width();
    const int h = block.height();
    for (int c = 0; c < w; ++c) {
        const std::vector<std::uint8_t>& column = block.pixels[static_cast<std::size_t>(c)];
        for (int r = 0; r < h; ++r) {
            const std::uint8_t v = column[static_cast<std::size_t>(r)];
            if (v != 0) {
                target.set_pixel(x + c, y + r, colours[v & 15u] | OPAQUE);
            }
        }
    }
}

void plot_region_part(ui::Picture& target, const RegionPart& part, int left_out,
                      std::span<const ui::Colour, 16> colours)
{
    // The game counts a part's blocks in a byte.
    const int last = std::min(part.last_block() - 1, MAX_DRAWN_REGION_BLOCKS);
    std::int16_t x = 0;
    std::int16_t y = 0;
    for (int b = 1; b <= last; ++b) {
        const RegionBlock& block = part.blocks[static_cast<std::size_t>(b)];
        x = static_cast<std::int16_t>(x + block.x);
        y = static_cast<std::int16_t>(y + block.y);
        if (b != left_out) {
            plot_region_block(target, block, x, y, colours);
        }
    }
}

std::span<const ui::Colour, 16> edited_region_colours()
{
    const Regions& r = state().regions;
    const int row = std::clamp(r.current_house, 0, REGION_PALETTE_ROWS - 1);
    return r.composed_picture_palettes[static_cast<std::size_t>(row)].colours;
}

void draw_region_map_parts(int skip)
{
    ui::Picture map = background_picture(REGION_MAP_WIDTH, REGION_MAP_HEIGHT);
    const Regions& r = state().regions;
    for (int i = 1; i <= MAP_REGION_COUNT; ++i) {
        if (i != skip) {
            plot_region_part(map, r.parts[static_cast<std::size_t>(i)], -1,
                             edited_region_colours());
        }
    }
    ui::pictures().set(PICTURE_REGION_MAP, std::move(map));
}

void compose_region_part_image(int left_out)
{
    ui::Picture part = background_picture(REGION_MAP_WIDTH, REGION_MAP_HEIGHT);
    plot_region_part(part, state().regions.editor_state, left_out, edited_region_colours());
    ui::pictures().set(PICTURE_REGION_PART, std::move(part));
}

void build_region_block_image(int block)
{
    ui::PictureTable& pictures = ui::pictures();
    pictures.free(PICTURE_REGION_BLOCK);
    const RegionBlock* one = editor_block(block);
    if (!one || one->width() == 0) {
        return;
    }
    ui::Picture picture = background_picture(one->width(), one->height());
    plot_region_block(picture, *one, 0, 0, edited_region_colours());
    pictures.set(PICTURE_REGION_BLOCK, std::move(picture));
}

void flood_fill_region_block(int block, int x, int y, std::uint8_t new_colour, int old_colour)
{
    RegionBlock* one = editor_block(block);
    if (!one || x < 0 || y < 0 || x >= one->width() || y >= one->height()) {
        return;
    }
    auto& px = one->pixels;
    const auto at = [&px](int c, int r) -> std::uint8_t& {
        return px[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    };
    const int old = old_colour == -1 ? at(x, y) : old_colour;
    if (new_colour == old || at(x, y) != old) {
        return;
    }
    // An explicit stack: the pixels are set when pushed, so none is visited twice.
    std::vector<std::pair<int, int>> stack = {{x, y}};
    at(x, y) = new_colour;
    while (!stack.empty()) {
        const auto [c, r] = stack.back();
        stack.pop_back();
        const std::pair<int, int> next[] = {{c, r - 1}, {c, r + 1}, {c - 1, r}, {c + 1, r}};
        for (const auto& [nc, nr] : next) {
            if (nc >= 0 && nr >= 0 && nc < one->width() && nr < one->height() &&
                at(nc, nr) == old) {
                at(nc, nr) = new_colour;
                stack.emplace_back(nc, nr);
            }
        }
    }
}

ui::Picture zoom_region_canvas(const ui::Picture& canvas, int x, int y)
{
    ui::PictureTable& pictures = ui::pictures();
    pictures.free(PICTURE_REGION_ZOOM);
    if (canvas.empty()) {
        return {};
    }
    pictures.set(PICTURE_REGION_CANVAS_COPY, canvas);
    const ui::Picture square =
        ui::grab_picture(canvas, {x, y, REGION_ZOOM_SQUARE, REGION_ZOOM_SQUARE});
    if (square.empty()) {
        return {};
    }
    ui::Picture zoomed =
        ui::resize_picture(square, REGION_ZOOM_SQUARE * REGION_ZOOM_FACTOR,
                           REGION_ZOOM_SQUARE * REGION_ZOOM_FACTOR, ui::ResizeMode::NEAREST);
    pictures.set(PICTURE_REGION_ZOOM, zoomed);
    return zoomed;
}

ui::Picture draw_region_map_view(ui::Drawing& canvas, int part, int block, bool block_view,
                                 bool shadow)
{
    if (block_view) {
        return show_block_view(canvas, part, block, shadow);
    }
    if (part > 0) {
        show_part_view(canvas, part, shadow);
    } else {
        draw_region_map_parts(-1);
        if (canvas.valid()) {
            canvas.target() = ui::pictures().get(PICTURE_REGION_MAP);
        }
    }
    return {};
}

int add_region_block(std::uint8_t size_code)
{
    Regions& r = state().regions;
    r.editor_state_2 = r.editor_state;
    std::vector<RegionBlock>& blocks = r.editor_state.blocks;
    if (r.editor_state.last_block() < 1) {
        blocks.push_back(make_region_block(0, 0, 0));
    }
    const int n = r.editor_state.last_block();
    blocks.back() = make_region_block(0, 0, size_code);
    blocks.push_back(make_region_block(0, 0, 0));
    return n;
}

} // namespace maps
