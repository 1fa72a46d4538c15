// Colour reduction, the importer's colour collection and the tile conversion of picture regions.
#include "objgfx/colour_reduction.h"

#include "objgfx/colours.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace objgfx {

namespace {

constexpr Colour RGB_MASK = 0x00FFFFFFu;
// Above this many colours the palette choice works on a coarser copy of the picture.
constexpr std::uint32_t MAX_PICKED_FROM = 512;
// A keep colour counts as this many pixels, so that it is always among the first of its group.
constexpr std::uint32_t KEEP_COLOUR_COUNT = 10000;

bool workable(int width, int height)
{
    return width > 0 && height > 0 && width <= MAX_REDUCED_SIDE && height <= MAX_REDUCED_SIDE;
}

std::optional<Colour> keep_colour(std::int32_t keep)
{
    if (keep == NO_KEEP_COLOUR) {
        return std::nullopt;
    }
    return Colour(keep) & RGB_MASK;
}

struct ColourCount {
    Colour colour;
    std::uint32_t count;
};

// The brightness groups in the order they take turns: brightest, darkest, upper middle, lower
// middle.
int turn_group(Colour colour)
{
    const int brightness = 2 * ui::red(colour) + 4 * ui::green(colour) + ui::blue(colour);
    if (brightness > 1338) {
        return 0;
    }
    if (brightness > 892) {
        return 2;
    }
    if (brightness > 446) {
        return 3;
    }
    return 1;
}

// The pixels of each colour of the picture, keep colours starting at 10000; ascending by colour.
// The picture has at most 512 colours here, all of which the colour collection takes.
std::vector<ColourCount> colour_counts(const ui::Picture& picture, std::int32_t keep_1,
                                       std::int32_t keep_2)
{
    const ImageColours colours = collect_image_colors(picture);
    std::vector<std::uint32_t> pixels(colours.list.size(), 0);
    const std::uint32_t* pixel = picture.pixels();
    const std::size_t size = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < size; ++i) {
        const auto found = colours.places.find(pixel[i] & RGB_MASK);
        if (found != colours.places.end()) {
            ++pixels[found->second];
        }
    }
    std::unordered_map<Colour, std::uint32_t> counts;
    for (std::int32_t keep : {keep_1, keep_2}) {
        if (const auto colour = keep_colour(keep)) {
            counts[*colour] = KEEP_COLOUR_COUNT;
        }
    }
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        counts[colours.list[k]] += pixels[k];
    }
    std::vector<ColourCount> result;
    result.reserve(counts.size());
    for (const auto& [colour, count] : counts) {
        result.push_back({colour, count});
    }
    std::sort(result.begin(), result.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });
    return result;
}

// Each channel keeps its top three bits, so at most 512 colours remain.
void coarsen(ui::Picture& picture)
{
    std::uint32_t* pixel = picture.pixels();
    const std::size_t size = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < size; ++i) {
        pixel[i] = (pixel[i] & 0xFFE0E0E0u) | 0x000F0F0Fu;
    }
}

void map_to_nearest(ui::Picture& picture)
{
    std::uint32_t* pixel = picture.pixels();
    const std::size_t size = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < size; ++i) {
        pixel[i] = nearest_palette_color(pixel[i]);
    }
}

// Error diffusion: each channel's error is halved; half goes on to the right neighbour, and the
// mean of it and the left neighbour's half waits in `up` for the pixel below.
void diffuse(ui::Picture& picture, int strength)
{
    const int width = picture.width();
    std::vector<std::array<int, 3>> up(std::size_t(width), {0, 0, 0});
    for (int y = 0; y < picture.height(); ++y) {
        std::uint32_t* row = picture.row(y);
        std::array<int, 3> left = {0, 0, 0};
        for (int x = 0; x < width; ++x) {
            std::array<int, 3>& above = up[std::size_t(x)];
            const Colour source = row[x];
            std::array<int, 3> value{};
            for (int c = 0; c < 3; ++c) {
                // >> floors towards minus infinity on negative values.
                const int error = ((above[c] + left[c]) * strength) >> 8;
                const int channel = int(source >> (8 * c) & 0xFF);
                value[c] = std::clamp(channel + error, 0, 255);
            }
            const Colour chosen = nearest_palette_color(ui::rgb(value[0], value[1], value[2]));
            row[x] = chosen;
            for (int c = 0; c < 3; ++c) {
                const int half = (value[c] - int(chosen >> (8 * c) & 0xFF)) >> 1;
                above[c] = (half + left[c]) >> 1;
                left[c] = half;
            }
        }
        // The first column has no left neighbour to share the error below with.
        if (width > 0) {
            for (int& channel : up[0]) {
                channel *= 2;
            }
        }
    }
}

// The lowest index of `palette` holding `colour` (alpha ignored); 0 when none does.
std::uint8_t palette_index(const std::array<Colour, 16>& palette, Colour colour)
{
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if ((palette[i] & RGB_MASK) == (colour & RGB_MASK)) {
            return std::uint8_t(i);
        }
    }
    return 0;
}

void convert_tile(const ui::Picture& source, const std::array<Colour, 16>& palette,
                  std::array<std::uint8_t, 32>& tile, int x0, int x1, int y0, int y1)
{
    prepare_palette_lookup(palette);
    const auto index_at = [&](int x, int y) {
        return palette_index(palette, nearest_palette_color(source.pixel(x, y)));
    };
    std::size_t n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; x += 2) {
            // A region wider or higher than a tile would run past its 32 bytes.
            if (n < tile.size()) {
                tile[n] = std::uint8_t(index_at(x, y) << 4 | index_at(x + 1, y));
            }
            ++n;
        }
    }
}

} // namespace

std::uint32_t count_image_colors(const ui::Picture& picture, std::int32_t keep_1,
                                 std::int32_t keep_2)
{
    const std::optional<Colour> first = keep_colour(keep_1);
    const std::optional<Colour> second = first ? keep_colour(keep_2) : std::nullopt;
    int reserve = first ? (second ? 2 : 1) : 0;
    // One bit per 24-bit colour: a constant-time test per pixel, no hashing.
    std::vector<std::uint8_t> seen(std::size_t(1) << 21, 0);
    std::uint32_t count = 0;
    const std::uint32_t* pixel = picture.pixels();
    const std::size_t size = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < size; ++i) {
        const Colour colour = pixel[i] & RGB_MASK;
        std::uint8_t& byte = seen[colour >> 3];
        const auto bit = std::uint8_t(1u << (colour & 7));
        if ((byte & bit) != 0) {
            continue;
        }
        byte |= bit;
        ++count;
        if (colour == first || colour == second) {
            --reserve;
        }
    }
    return count + std::uint32_t(reserve);
}

bool pick_image_palette(const ui::Picture& picture, int count, std::int32_t keep_1,
                        std::int32_t keep_2, std::vector<ui::Colour>& palette)
{
    if (count < 1 || !workable(picture.width(), picture.height())) {
        return false;
    }
    ui::Picture copy = picture;
    const std::uint32_t colours = count_image_colors(copy, keep_1, keep_2);
    if (colours > MAX_PICKED_FROM) {
        coarsen(copy);
    }
    const std::vector<ColourCount> counts = colour_counts(copy, keep_1, keep_2);
    const std::size_t n = std::min({std::size_t(count), std::size_t(colours), counts.size()});
    std::array<std::vector<ColourCount>, 4> groups;
    for (const ColourCount& entry : counts) {
        groups[std::size_t(turn_group(entry.colour))].push_back(entry);
    }
    for (auto& group : groups) {
        std::stable_sort(
            group.begin(), group.end(),
            [](const ColourCount& a, const ColourCount& b) { return a.count > b.count; });
    }
    palette.clear();
    std::array<std::size_t, 4> taken{};
    for (std::size_t turn = 0; palette.size() < n; turn = (turn + 1) % 4) {
        if (taken[turn] < groups[turn].size()) {
            palette.push_back(groups[turn][taken[turn]++].colour);
        }
    }
    return true;
}

ui::Picture remap_image_to_palette(const ui::Picture& picture, std::uint8_t strength)
{
    ui::Picture copy = picture;
    if (strength == 0) {
        map_to_nearest(copy);
    } else {
        diffuse(copy, strength);
    }
    return copy;
}

ui::Picture remap_image_with_dither(std::span<const ui::Colour> palette, const ui::Picture& picture,
                                    std::uint8_t dither)
{
    prepare_palette_lookup(palette);
    return remap_image_to_palette(picture, std::uint8_t(dither * 128));
}

int reduce_image_colors(int image, std::uint16_t colour_count, std::uint8_t dither,
                        std::int32_t keep_1, std::int32_t keep_2, std::vector<ui::Colour>& chosen)
{
    ui::PictureTable& pictures = ui::pictures();
    if (colour_count == 0 || !workable(pictures.width(image), pictures.height(image))) {
        return 0;
    }
    try {
        // Entry 513 is black once more: 512 colours and black twice.
        prepare_palette_lookup(std::span(md_color_grid()).first(513));
        ui::Picture snapped;
        {
            ui::Drawing drawing = ui::draw_on_picture(image);
            if (!drawing.valid()) {
                return 0;
            }
            map_to_nearest(drawing.target());
            snapped = drawing.target();
        }
        if (!pick_image_palette(snapped, colour_count, keep_1, keep_2, chosen)) {
            return 0;
        }
        ui::Picture reduced = remap_image_with_dither(chosen, snapped, dither);
        if (reduced.empty()) {
            return 0;
        }
        pictures.set(image, std::move(reduced));
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int reduce_image_colors_on_background(int image, std::uint16_t colour_count, std::uint8_t dither,
                                      ui::Colour background, std::int32_t keep_2,
                                      std::vector<ui::Colour>& chosen)
{
    ui::PictureTable& pictures = ui::pictures();
    const ui::Picture before = pictures.get(image);
    background &= RGB_MASK;
    if (reduce_image_colors(image, colour_count, dither, std::int32_t(background), keep_2,
                            chosen) == 0) {
        return 0;
    }
    // The reduction snaps every pixel to the console's colours first, and the background colours
    // the pages use lie just off them (254, 254, 254): it would come back as white, an opaque
    // colour. What was background stays background.
    ui::Picture after = pictures.get(image);
    for (int y = 0; y < before.height() && y < after.height(); ++y) {
        for (int x = 0; x < before.width() && x < after.width(); ++x) {
            if ((before.pixel(x, y) & RGB_MASK) == background) {
                after.set_pixel(x, y, background | 0xFF000000u);
            }
        }
    }
    pictures.set(image, std::move(after));
    return 1;
}

ImageColours collect_image_colors(const ui::Picture& picture)
{
    ImageColours colours;
    colours.list.reserve(MAX_COLLECTED_COLOURS);
    colours.places.reserve(MAX_COLLECTED_COLOURS);
    const std::uint32_t* pixel = picture.pixels();
    const std::size_t size = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < size && colours.list.size() < MAX_COLLECTED_COLOURS; ++i) {
        const Colour colour = pixel[i] & RGB_MASK;
        if (colours.places.try_emplace(colour, std::uint16_t(colours.list.size())).second) {
            colours.list.push_back(colour);
        }
    }
    return colours;
}

void convert_image_region_to_tile(const ui::Picture& source, std::span<const TileSlot> slots,
                                  std::uint8_t first, std::uint8_t last, std::uint8_t x0,
                                  std::uint8_t x1, std::uint8_t y0, std::uint8_t y1)
{
    const auto& palettes = state().game_palettes;
    for (int i = first; i <= last && std::size_t(i) < slots.size(); ++i) {
        const TileSlot& slot = slots[std::size_t(i)];
        const std::size_t row = std::size_t(slot.palette) + 1;
        if (slot.tile != nullptr && row < palettes.size()) {
            convert_tile(source, palettes[row].colours, *slot.tile, x0, x1, y0, y1);
        }
        // Byte arithmetic, as the slot positions are kept.
        x0 = std::uint8_t(x0 + 8);
        x1 = std::uint8_t(x1 + 8);
    }
}

} // namespace objgfx
