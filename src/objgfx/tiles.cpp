// Tile drawing, tile mirrors and the picture helpers.
#include "objgfx/tiles.h"

#include "buildtree/big_endian.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"

#include <cstring>
#include <string>

namespace objgfx {

namespace {

constexpr ui::Colour OPAQUE = 0xFF000000u;

// Opaque picture colours of a palette (the palettes hold colours without alpha).
std::array<ui::Colour, 16> opaque(const std::array<ui::Colour, 16>& colours)
{
    std::array<ui::Colour, 16> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = colours[i] | OPAQUE;
    }
    return out;
}

// The 32 bytes of tile `tile` of a block; tile 0 when it lies outside, nullptr when even tile 0
// does not fit (an empty block).
const std::uint8_t* tile_or_zero(TileBytes block, int tile)
{
    if (tile < 0 || std::size_t(tile) * 32 + 32 > block.size()) {
        tile = 0;
    }
    return block.size() >= 32 ? block.data() + std::size_t(tile) * 32 : nullptr;
}

const std::uint8_t* tileset_tile(int tile)
{
    const State& s = state();
    if (tile < 0 || tile >= s.tileset_tile_count) {
        tile = 0;
    }
    return s.tileset_tile_count > 0 ? s.tileset_data.data() + std::size_t(tile) * 32 : nullptr;
}

// Full-size drawing of a tile lying wholly inside the picture: straight row writes.
void draw_tile_fast(ui::Picture& target, const std::uint8_t* tile, const ui::Colour* colours, int x,
                    int y, int hflip, int vflip, bool skip_zero)
{
    for (int r = 0; r < 8; ++r) {
        const std::uint8_t* bytes = tile + 4 * (vflip ? 7 - r : r);
        ui::Colour* out = target.row(y + r) + x;
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t b = bytes[k];
            const int left = b >> 4;
            const int right = b & 15;
            const int c = 2 * k;
            const int pl = hflip ? 7 - c : c;
            const int pr = hflip ? 6 - c : c + 1;
            if (!skip_zero || left != 0) {
                out[pl] = colours[left];
            }
            if (!skip_zero || right != 0) {
                out[pr] = colours[right];
            }
        }
    }
}

void draw_tile_square(ui::Picture& target, int x, int y, int zoom, ui::Colour colour)
{
    for (int dy = 0; dy < zoom; ++dy) {
        for (int dx = 0; dx < zoom; ++dx) {
            target.set_pixel(x + dx, y + dy, colour);
        }
    }
}

} // namespace

void store_tile_flipped(const std::uint8_t* source, std::uint8_t* destination, int hflip, int vflip)
{
    std::uint8_t out[32];
    for (int r = 0; r < 8; ++r) {
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t in = source[4 * r + k];
            const int row = vflip ? 7 - r : r;
            const int col = hflip ? 3 - k : k;
            out[4 * row + col] = hflip ? buildtree::swap_nibbles(in) : in;
        }
    }
    std::memcpy(destination, out, sizeof out);
}

void draw_tile_pixels(ui::Picture& target, const std::uint8_t* tile, const ui::Colour* colours,
                      int x, int y, int zoom, int hflip, int vflip, bool skip_zero)
{
    if (tile == nullptr) {
        return;
    }
    if (zoom == 1 && x >= 0 && y >= 0 && x + 8 <= target.width() && y + 8 <= target.height()) {
        draw_tile_fast(target, tile, colours, x, y, hflip, vflip, skip_zero);
        return;
    }
    for (int i = 0; i < 64; ++i) {
        const int c = i % 8;
        const int r = i / 8;
        const std::uint8_t b = tile[4 * r + c / 2];
        const int index = c % 2 == 0 ? b >> 4 : b & 15;
        if (skip_zero && index == 0) {
            continue;
        }
        draw_tile_square(target, x + (hflip ? 7 - c : c) * zoom, y + (vflip ? 7 - r : r) * zoom,
                         zoom, colours[index]);
    }
}

void draw_tile_flipped_zoomed(ui::Picture& target, const TileView& view, int row, int hflip,
                              int vflip, int tile, int x, int y)
{
    const State& s = state();
    const std::uint8_t* bytes = tileset_tile(tile);
    if (bytes == nullptr || row < 0 || row >= GAME_PALETTE_ROWS) {
        return;
    }
    const auto colours = opaque(s.game_palettes[row].colours);
    draw_tile_pixels(target, bytes, colours.data(), x, y, view.zoom, hflip, vflip);
}

void draw_tile_flipped_and_store(ui::Picture& target, const TileView& view, int row, int hflip,
                                 int vflip, int tile, int x, int y, std::uint8_t* destination)
{
    const std::uint8_t* bytes = tileset_tile(tile);
    if (bytes == nullptr || row < 0 || row >= GAME_PALETTE_ROWS) {
        return;
    }
    draw_tile_flipped_zoomed(target, view, row, hflip, vflip, tile, x, y);
    store_tile_flipped(bytes, destination, hflip, vflip);
}

void draw_tile_4bpp_zoomed(ui::Picture& target, const TileView& view, int row,
                           const std::uint8_t* tile, int x, int y)
{
    const State& s = state();
    if (row < 0 || row >= GAME_PALETTE_ROWS) {
        return;
    }
    const auto colours = opaque(s.game_palettes[row].colours);
    draw_tile_pixels(target, tile, colours.data(), x, y, view.zoom, 0, 0);
}

void draw_tile_flipped_at(ui::Picture& target, TileBytes block, int row, int hflip, int vflip,
                          int tile, int x, int y, int skip_zero)
{
    const State& s = state();
    if (tile < 0 || std::size_t(tile) * 32 + 32 > block.size() || row < 0 ||
        row >= int(s.screen_palettes.size())) {
        return;
    }
    const auto colours = opaque(s.screen_palettes[row].colours);
    draw_tile_pixels(target, block.data() + std::size_t(tile) * 32, colours.data(), x, y, 1, hflip,
                     vflip, skip_zero != 0);
}

void draw_cursor_tile(ui::Picture& target, TileBytes block, int tile, int x, int y)
{
    const auto colours = opaque(state().cursor_palette);
    draw_tile_pixels(target, tile_or_zero(block, tile), colours.data(), x, y, 1, 0, 0);
}

void draw_font_tile(ui::Picture& target, int column, int glyph, int row, int index13, int index15)
{
    const State& s = state();
    const std::uint8_t* tile = tile_or_zero(s.font_tiles, glyph);
    if (tile == nullptr || row < 0 || row >= int(s.screen_palettes.size())) {
        return;
    }
    // Indexes 13 and 15 take the two colours the user picked.
    std::array<ui::Colour, 16> colours = opaque(s.screen_palettes[row].colours);
    colours[13] = s.screen_palettes[row].colours[index13 & 15] | OPAQUE;
    colours[15] = s.screen_palettes[row].colours[index15 & 15] | OPAQUE;
    draw_tile_pixels(target, tile, colours.data(), (column - 1) * 8, 0, 1, 0, 0, true);
}

int slot_of_colour(std::span<const ui::Colour, 16> colours, ui::Colour colour, int kept)
{
    const auto holds = [&](int slot) {
        return (colours[slot] & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    };
    if (kept >= 0 && kept < 16 && holds(kept)) {
        return kept;
    }
    for (int i = 0; i < 16; ++i) {
        if (holds(i)) {
            return i;
        }
    }
    return 0;
}

void read_zoomed_tile_to_4bpp(const ui::Picture& source, int column, int row,
                              std::uint8_t* destination, int palette, const std::uint8_t* kept)
{
    const State& s = state();
    const int palette_row = palette + 4;
    const bool row_exists = palette_row >= 0 && palette_row < int(s.screen_palettes.size());
    const auto index_of = [&](int px, int py, int was) {
        return row_exists ? slot_of_colour(s.screen_palettes[palette_row].colours,
                                           source.pixel(px, py), was)
                          : 0;
    };
    std::uint8_t out[32];
    for (int r = 0; r < 8; ++r) {
        for (int k = 0; k < 4; ++k) {
            const int x = 16 * column + 4 * k;
            const int y = 16 * row + 2 * r;
            const int was = kept != nullptr ? kept[4 * r + k] : -1;
            const int left = index_of(x, y, was < 0 ? -1 : was >> 4);
            const int right = index_of(x + 2, y, was < 0 ? -1 : was & 15);
            out[4 * r + k] = std::uint8_t(left * 16 + right);
        }
    }
    std::memcpy(destination, out, sizeof out);
}

void draw_tile_preview(ui::Drawing& drawing, TileBytes name_table, TileBytes tile_block,
                       int row_skip, int skip_zero, int start, int tile_offset,
                       int palette_override, TilePreviewMode mode, bool border)
{
    using enum TilePreviewMode;
    drawing.set_font(2);
    const State& s = state();
    const ui::Colour grey = ui::rgb(140, 140, 140);
    if (skip_zero == 0) {
        drawing.box(0, 0, PREVIEW_WIDTH, PREVIEW_HEIGHT,
                    mode == TILES ? s.screen_palettes[0].colours[0] : ui::rgb(0, 0, 0));
    }
    std::size_t j = std::size_t(std::max(start, 0));
    int x = 0;
    int y = 0;
    while (j + 2 <= name_table.size() && y < PREVIEW_HEIGHT) {
        const std::uint16_t word = buildtree::peek_be_word(name_table.data() + j);
        int tile = word & 0x7FF;
        const int h = word >> 11 & 1;
        const int v = word >> 12 & 1;
        const int palette = palette_override != 0 ? palette_override : word >> 13 & 3;
        if (std::size_t(tile) * 32 + 32 > tile_block.size()) {
            tile -= tile_offset;
        }
        switch (mode) {
        case TILES:
            // A tile still outside the block after the offset draws nothing.
            draw_tile_flipped_at(drawing.target(), tile_block, palette, h, v, tile, x, y,
                                 skip_zero);
            break;
        case PALETTES:
            drawing.draw_text(x + 2, y - 1, std::to_string(palette), grey, ui::rgb(0, 0, 0));
            break;
        case MIRRORS:
            drawing.draw_numbered_picture(h ? 1790 : 1791, x, y);
            drawing.draw_numbered_picture(v ? 1792 : 1793, x + 4, y);
            break;
        case PRIORITIES:
            drawing.draw_text(x + 2, y - 1, std::to_string(word >> 15), grey, ui::rgb(0, 0, 0));
            break;
        }
        j += 2;
        x += 8;
        if (x == PREVIEW_WIDTH) {
            j += std::size_t(std::max(row_skip, 0));
            x = 0;
            y += 8;
        }
    }
    if (border) {
        drawing.box(320, 0, 1, PREVIEW_HEIGHT, ui::rgb(0, 200, 0));
    }
}

int make_color_transparent(ui::Picture& picture, ui::Colour colour)
{
    if (picture.depth() != 32) {
        return 0;
    }
    const ui::Colour key = (colour & 0xFFFFFFu) | OPAQUE;
    std::uint32_t* p = picture.pixels();
    const std::size_t n = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == key) {
            p[i] = 0;
        }
    }
    return 1;
}

void copy_buffer_to_image(ui::Picture& picture, std::span<const std::uint8_t> block)
{
    const std::size_t size = std::size_t(picture.pitch()) * std::size_t(picture.height());
    if (block.size() != size || size == 0) {
        return;
    }
    std::memcpy(picture.pixels(), block.data(), size);
}

} // namespace objgfx
