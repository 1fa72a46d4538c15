#include "screens/element_editing.h"

#include "objgfx/tiles.h"
#include "platform/ui/draw.h"
#include "screens/element_layers.h"
#include "screens/tile_mirrors.h"

#include <algorithm>
#include <cctype>

namespace screens {

ElementLayerInfo element_layer_info(int code)
{
    ElementLayerInfo info;
    info.anim = code >= 31 && code <= 36;
    if (const ElementLayer* row = find_element_layer(code)) {
        info.folder = row->folder;
        info.list_slot = row->list_slot;
        info.palettes = row->palettes;
    }
    return info;
}

std::uint8_t element_palette_for(int code, int passed)
{
    const std::uint8_t p = std::uint8_t(passed & 3);
    const ElementLayer* row = find_element_layer(code);
    if (row == nullptr)
        return p;
    switch (row->rule) {
    case PaletteRule::ONE_FOR_ZERO:
        return p == 0 ? 1 : p;
    case PaletteRule::ALWAYS_0:
        return 0;
    case PaletteRule::ALWAYS_2:
        return 2;
    case PaletteRule::AS_PASSED:
        break;
    }
    return p;
}

void init_matrix_numbering(MatrixRecord& matrix, int w, int h)
{
    matrix.w = std::uint8_t(w);
    matrix.h = std::uint8_t(h);
    matrix.cells.resize(std::size_t(matrix.w) + 1);
    for (auto& column : matrix.cells)
        column.resize(std::size_t(matrix.h) + 1);
    std::uint8_t n = 1;
    for (int y = 0; y < matrix.h; ++y) {
        for (int x = 0; x < matrix.w; ++x)
            matrix.cells[std::size_t(x)][std::size_t(y)].tile = n++;
    }
}

std::vector<std::uint8_t> build_element_tile_buffer(std::span<const std::uint8_t> tiles,
                                                    const ui::Picture& before,
                                                    const ui::Picture& after,
                                                    const MatrixRecord& matrix, int palette)
{
    int highest = 0;
    for (int x = 0; x < matrix.w; ++x)
        for (int y = 0; y < matrix.h; ++y)
            highest = std::max(highest, int(matrix.cell(x, y).tile));
    // The file's tiles that no cell names, and its tail, belong to whoever else uses the file.
    std::vector<std::uint8_t> out(tiles.begin(), tiles.end());
    out.resize(std::max(out.size(), std::size_t(highest) * TILE_BYTES), 0);
    const bool compare =
        !before.empty() && before.width() == after.width() && before.height() == after.height();
    const auto touched = [&](int px, int py) {
        return !compare || ((before.pixel(px, py) ^ after.pixel(px, py)) & 0xFFFFFFu) != 0;
    };
    for (int x = 0; x < matrix.w; ++x) {
        for (int y = 0; y < matrix.h; ++y) {
            const MatrixCell cell = matrix.cell(x, y);
            if (cell.tile == 0)
                continue;
            std::uint8_t* stored = out.data() + std::size_t(cell.tile - 1) * TILE_BYTES;
            // The tile as this cell shows it; its read-back goes in mirrored back.
            Tile shown = mirrored(tile_at(out, std::size_t(cell.tile - 1)), cell.hflip, cell.vflip);
            Tile read;
            objgfx::read_zoomed_tile_to_4bpp(after, x, y, read.data(), palette, shown.data());
            bool changed = false;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    if (!touched(16 * x + 2 * c, 16 * y + 2 * r))
                        continue;
                    std::uint8_t& byte = shown[std::size_t(4 * r + c / 2)];
                    const std::uint8_t mask = c % 2 == 0 ? 0xF0 : 0x0F;
                    byte = std::uint8_t((byte & ~mask) | (read[std::size_t(4 * r + c / 2)] & mask));
                    changed = true;
                }
            }
            if (changed)
                objgfx::store_tile_flipped(shown.data(), stored, cell.hflip, cell.vflip);
        }
    }
    return out;
}

std::pair<int, int> step_matrix_cell(int x, int y, int w, int h, bool down, bool forward)
{
    if (w <= 0 || h <= 0)
        return {x, y};
    // One running position along the stepping order.
    const int along = down ? x * h + y : y * w + x;
    const int last = w * h - 1;
    const int next = std::clamp(along + (forward ? 1 : -1), 0, last);
    if (down)
        return {next / h, next % h};
    return {next % w, next / w};
}

int parse_tile_number(std::string_view text)
{
    int value = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            break;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = value * 16 + digit;
        if (value > 0xFFFF)
            break;
    }
    return value;
}

std::string element_file_name(std::string_view answer, std::string_view extension)
{
    const std::size_t cut = answer.find_last_of("/\\");
    std::string name(cut == std::string_view::npos ? answer : answer.substr(cut + 1));
    if (name.empty())
        return name;
    if (!name.ends_with(extension))
        name += extension;
    return name;
}

ui::Picture draw_element_tiles(const MatrixRecord& matrix, std::span<const std::uint8_t> tiles,
                               int row)
{
    const auto& rows = objgfx::state().screen_palettes;
    const ui::Colour blank =
        row >= 0 && row < int(rows.size()) ? rows[std::size_t(row)].colours[0] : 0;
    ui::Picture picture(8 * matrix.w, 8 * matrix.h, 32, blank | 0xFF000000u);
    const std::size_t count = smd_tile_count(tiles.size());
    for (int x = 0; x < matrix.w; ++x) {
        for (int y = 0; y < matrix.h; ++y) {
            const MatrixCell cell = matrix.cell(x, y);
            if (cell.tile != 0 && cell.tile <= count)
                objgfx::draw_tile_flipped_at(picture, tiles, row, cell.hflip, cell.vflip,
                                             cell.tile - 1, 8 * x, 8 * y, 0);
        }
    }
    return picture;
}

void set_element_transparent_color(objgfx::ScreenPaletteRow& row, ui::Colour c)
{
    const auto same = [&](ui::Colour a) { return (a & 0xFFFFFFu) == (c & 0xFFFFFFu); };
    if (same(row.colours[0]))
        return;
    for (std::size_t i = 1; i < row.colours.size(); ++i) {
        if (same(row.colours[i])) {
            std::swap(row.colours[0], row.colours[i]);
            return;
        }
    }
}

} // namespace screens
