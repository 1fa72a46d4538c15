// Unit and building icons.
#include "objgfx/icons.h"

#include "buildtree/big_endian.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace objgfx {

namespace {

constexpr ui::Colour OPAQUE = 0xFF000000u;

// A raised panel bearing "NA", one hexadecimal index per pixel.
constexpr std::array<std::string_view, 24> DEFAULT_ICON_ROWS = {
    "9999999999999999999999999999999A", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAA444A44CAAA444AAAAAAAAAAB", "9AAAAAAAA4AAA4AAA4AAA4AAAAAAAAAB",
    "9AAAAAAAA44AA4AAA4AAA4AAAAAAAAAB", "9AAAAAAAA4A4A4AAA44444AAAAAAAAAB",
    "9AAAAAAAA4AA44AAA4AAA4AAAAAAAAAB", "9AAAAAAAA4AAACAAA4AAA4AAAAAAAAAB",
    "9AAAAAAACCCA44CACCCA444AAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB",
    "9AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "ABBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"};

int hex_digit(char c)
{
    return c >= 'A' ? c - 'A' + 10 : c - '0';
}

std::array<std::uint8_t, SMALL_ICON_BYTES> make_default_icon()
{
    std::array<std::uint8_t, SMALL_ICON_BYTES> icon{};
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int index = hex_digit(DEFAULT_ICON_ROWS[y][x]);
            icon[small_icon_offset(x, y)] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
        }
    }
    return icon;
}

int nibble(const std::uint8_t* bytes, int offset, int x)
{
    return x % 2 == 0 ? bytes[offset] >> 4 : bytes[offset] & 15;
}

ui::Picture small_icon_picture(const std::uint8_t* icon, const std::array<ui::Colour, 16>& colours)
{
    ui::Picture picture(32, 24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            picture.set_pixel(x, y, colours[nibble(icon, small_icon_offset(x, y), x)] | OPAQUE);
        }
    }
    return picture;
}

ui::Picture doubled(const ui::Picture& source)
{
    return ui::resize_picture(source, source.width() * 2, source.height() * 2,
                              ui::ResizeMode::NEAREST);
}

const std::array<ui::Colour, 16>& row_colours(std::uint32_t row)
{
    const auto& palettes = state().game_palettes;
    return palettes[row < palettes.size() ? row : 0].colours;
}

// Up to `size` bytes of a tree file into `out`; the rest of `out` is zeroed. False when the file
// is empty or cannot be read.
bool read_icon_file(const std::string& path, std::uint8_t* out, std::size_t size)
{
    const std::filesystem::path real = buildtree::resolve_tree_path(path);
    buildtree::TreeFile file;
    if (path.empty() || real.empty() || !file.open(real) || file.size() == 0) {
        return false;
    }
    // A short file leaves the rest of the icon empty rather than showing the previous one.
    std::memset(out, 0, size);
    file.read_bytes(out, size);
    return true;
}

// Large picture of one record; black when its palette or picture cannot be read.
ui::Picture large_icon_of(IconRecord& record)
{
    const ui::Picture black(96, 56, 24);
    const std::filesystem::path palette_path =
        buildtree::resolve_tree_path(record.large_icon_palette_path);
    buildtree::TreeFile palette;
    if (record.large_icon_palette_path.empty() || palette_path.empty() ||
        !palette.open(palette_path)) {
        return black;
    }
    for (std::size_t c = 0; c < record.large_icon_colors.size() && !palette.at_end(); ++c) {
        record.large_icon_words[c] = buildtree::read_be_word(palette);
        record.large_icon_colors[c] = md_color_to_rgb(record.large_icon_words[c]);
    }
    const std::filesystem::path sheet_path = buildtree::resolve_tree_path(record.large_icon_path);
    buildtree::TreeFile sheet;
    if (record.large_icon_path.empty() || sheet_path.empty() || !sheet.open(sheet_path)) {
        // Drawn black instead of keeping the previous record's picture.
        return black;
    }
    std::array<std::uint8_t, LARGE_PICTURE_BYTES> bytes{};
    sheet.read_bytes(bytes.data(), bytes.size());
    return draw_large_picture(bytes, record.large_icon_colors);
}

// A record's small icon as its file holds it, the default icon when the file cannot be read.
std::array<std::uint8_t, SMALL_ICON_BYTES> small_icon_bytes(const IconRecord& record)
{
    std::array<std::uint8_t, SMALL_ICON_BYTES> bytes{};
    if (!read_icon_file(record.small_icon_path, bytes.data(), bytes.size())) {
        return default_unit_icon();
    }
    return bytes;
}

} // namespace

const std::array<std::uint8_t, SMALL_ICON_BYTES>& default_unit_icon()
{
    static const std::array<std::uint8_t, SMALL_ICON_BYTES> icon = make_default_icon();
    return icon;
}

ui::Picture draw_icon(std::span<const std::uint8_t, SMALL_ICON_BYTES> icon, int image, int row)
{
    ui::Picture picture = doubled(small_icon_picture(icon.data(), row_colours(std::uint32_t(row))));
    ui::pictures().set(image, picture);
    return picture;
}

ui::Picture draw_large_picture(std::span<const std::uint8_t, LARGE_PICTURE_BYTES> sheet,
                               const std::array<ui::Colour, 16>& colours)
{
    ui::Picture picture(96, 56, 24);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 96; ++x) {
            picture.set_pixel(
                x, y, colours[nibble(sheet.data(), large_picture_offset(x, y), x)] | OPAQUE);
        }
    }
    return picture;
}

void draw_record_icons(IconRecord& record, bool small_only)
{
    record.small_icon_image = doubled(
        small_icon_picture(small_icon_bytes(record).data(), row_colours(record.icon_palette_type)));
    if (!small_only) {
        record.large_icon_image = large_icon_of(record);
    }
}

void take_record_icon_paths()
{
    State& s = state();
    const buildtree::State& tables = buildtree::state();
    for (int u = 1; u < UNIT_RECORDS; ++u) {
        const buildtree::UnitRecord& unit = tables.units[u];
        IconRecord& icon = s.unit_icons[u];
        icon.small_icon_path = unit.small_icon_path;
        icon.small_icon_label = unit.small_icon_label;
        icon.large_icon_path = unit.large_icon_path;
        icon.large_icon_label = unit.large_icon_label;
        icon.large_icon_palette_path = unit.large_icon_palette_path;
    }
    for (int b = 1; b < BUILDING_RECORDS; ++b) {
        const buildtree::BuildingRecord& building = tables.buildings[b];
        IconRecord& icon = s.building_icons[b];
        icon.small_icon_path = building.small_icon_path;
        icon.small_icon_label = building.small_icon_label;
        icon.large_icon_path = building.large_picture_path;
        icon.large_icon_label = building.large_picture_label;
        icon.large_icon_palette_path = building.large_picture_palette_path;
    }
}

void draw_unit_icons(bool small_only)
{
    State& s = state();
    for (int u = 1; u < UNIT_RECORDS; ++u) {
        draw_record_icons(s.unit_icons[u], small_only);
    }
    for (int b = 1; b < BUILDING_RECORDS; ++b) {
        draw_record_icons(s.building_icons[b], small_only);
    }
    // The picture of the last record drawn, as the icon drawing has always left it.
    const IconRecord& last = s.building_icons[BUILDING_RECORDS - 1];
    ui::PictureTable& pictures = ui::pictures();
    pictures.set(SMALL_ICON_PICTURE, small_icon_picture(small_icon_bytes(last).data(),
                                                        row_colours(last.icon_palette_type)));
    pictures.set(LARGE_PICTURE_PICTURE, ui::Picture(96, 56, 24));
}

} // namespace objgfx
