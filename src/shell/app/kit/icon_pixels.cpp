// The Icon Editor's pixel data and file layouts.
#include "shell/app/kit/icon_pixels.h"

#include "objgfx/colours.h"
#include "objgfx/flood_fill.h"
#include "objgfx/icons.h"
#include "objgfx/state.h"

#include <algorithm>

namespace shell {

namespace {

int file_offset(IconKind kind, int x, int y)
{
    return kind == IconKind::SMALL ? objgfx::small_icon_offset(x, y)
                                   : objgfx::large_picture_offset(x, y);
}

} // namespace

IconGeometry icon_geometry(IconKind kind)
{
    if (kind == IconKind::LARGE)
        return {96, 56, 5, objgfx::LARGE_PICTURE_BYTES};
    return {32, 24, 8, objgfx::SMALL_ICON_BYTES};
}

IconPixels::IconPixels(IconKind kind)
    : m_kind(kind), m_width(icon_geometry(kind).width), m_height(icon_geometry(kind).height),
      m_cells(std::size_t(m_width) * std::size_t(m_height), 0)
{
}

int IconPixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_cells[std::size_t(x) * std::size_t(m_height) + std::size_t(y)];
}

void IconPixels::set(int x, int y, int index)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_cells[std::size_t(x) * std::size_t(m_height) + std::size_t(y)] =
        static_cast<std::uint16_t>(index & 15);
}

bool IconPixels::load_file(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != std::size_t(icon_geometry(m_kind).file_bytes))
        return false;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const std::uint8_t byte = bytes[std::size_t(file_offset(m_kind, x, y))];
            set(x, y, x % 2 == 0 ? byte >> 4 : byte & 15);
        }
    }
    return true;
}

std::string IconPixels::file_bytes() const
{
    std::string bytes(std::size_t(icon_geometry(m_kind).file_bytes), '\0');
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; x += 2) {
            bytes[std::size_t(file_offset(m_kind, x, y))] =
                static_cast<char>(at(x, y) * 16 + at(x + 1, y));
        }
    }
    return bytes;
}

void IconPixels::flood_fill(int x, int y, int new_index, int old_index)
{
    objgfx::flood_fill_cells(
        m_width, m_height, x, y, new_index, old_index,
        [this](int cx, int cy) { return at(cx, cy); },
        [this](int cx, int cy, int index) { set(cx, cy, index); });
}

Cell zoom_cell(IconKind kind, int pointer_x, int pointer_y)
{
    const IconGeometry g = icon_geometry(kind);
    return {std::clamp(pointer_x / g.zoom, 0, g.width - 1),
            std::clamp(pointer_y / g.zoom, 0, g.height - 1)};
}

std::optional<int> first_index_of(const std::array<ui::Colour, 16>& colours, ui::Colour colour,
                                  int from)
{
    for (int k = std::max(from, 0); k < 16; ++k) {
        if ((colours[std::size_t(k)] & 0xFFFFFFu) == (colour & 0xFFFFFFu))
            return k;
    }
    return std::nullopt;
}

std::string palette_file_bytes(const std::array<ui::Colour, 16>& colours,
                               const std::array<std::uint16_t, 16>& file_words)
{
    std::string bytes;
    for (const std::uint16_t word : objgfx::md_color_words_to_write(colours, file_words)) {
        bytes.push_back(static_cast<char>(word >> 8));
        bytes.push_back(static_cast<char>(word & 0xFF));
    }
    return bytes;
}

void set_icon_transparent_color(std::array<ui::Colour, 16>& colours)
{
    if ((colours[0] & 0xFFFFFFu) == objgfx::MAGENTA)
        return;
    for (std::size_t k = 1; k < 16; ++k) {
        if ((colours[k] & 0xFFFFFFu) == objgfx::MAGENTA) {
            colours[k] = colours[0];
            colours[0] = objgfx::MAGENTA;
            return;
        }
    }
}

} // namespace shell
