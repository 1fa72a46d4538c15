// The Icon Editor's pixel data: palette indices of a small icon (32 x 24) or a large picture
// (96 x 56), addressed [x][y], their file layouts, the zoom canvas's cells and the fill; the
// record kinds whose pictures the Units and Buildings pages open in it. The colour look-up serves
// the Unit GFX Editor too.
#pragma once

#include "platform/ui/basics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shell {

enum class IconKind { SMALL = 1, LARGE = 2 };
enum class IconRecordKind { UNIT = 1, BUILDING = 2 };

// What differs between the two picture kinds.
struct IconGeometry {
    int width;
    int height;
    int zoom;
    int file_bytes;
};

IconGeometry icon_geometry(IconKind kind);

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

class IconPixels {
public:
    // Every index 0, sized for the kind.
    IconPixels() : IconPixels(IconKind::SMALL) {}
    explicit IconPixels(IconKind kind);

    IconKind kind() const { return m_kind; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // 0 outside the picture; writes outside it are dropped.
    int at(int x, int y) const;
    void set(int x, int y, int index);

    // Fills the array from a file of the kind's exact size; false (array untouched) for any other
    // size, so a file of the other kind never lands in this one.
    bool load_file(std::span<const std::uint8_t> bytes);
    // The file of the kind: each byte the index at x times 16 plus the index at x + 1.
    std::string file_bytes() const;

    // Sets the 4-connected region of `old_index` (-1: the index at (x, y)) around (x, y) to
    // `new_index`; nothing when (x, y) does not hold the old index or the two are equal.
    void flood_fill(int x, int y, int new_index, int old_index = -1);

    bool operator==(const IconPixels&) const = default;

private:
    IconKind m_kind;
    int m_width;
    int m_height;
    std::vector<std::uint16_t> m_cells; // column x at x * height
};

// The picture cell under a pointer position on the zoom canvas, clamped to the picture.
Cell zoom_cell(IconKind kind, int pointer_x, int pointer_y);

// The first of `from`..15 whose colour equals `colour` (alpha ignored); none when none does.
std::optional<int> first_index_of(const std::array<ui::Colour, 16>& colours, ui::Colour colour,
                                  int from = 0);

// A picture palette file: 16 big-endian colour words, colour 0 first; a colour that still shows
// as the word it was read as (`file_words`) is written as that word.
std::string palette_file_bytes(const std::array<ui::Colour, 16>& colours,
                               const std::array<std::uint16_t, 16>& file_words = {});

// When colour 0 is not magenta, the first magenta of colours 1..15 takes the old colour 0 and
// colour 0 becomes magenta.
void set_icon_transparent_color(std::array<ui::Colour, 16>& colours);

} // namespace shell
