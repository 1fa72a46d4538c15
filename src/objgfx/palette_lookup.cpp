// The nearest-colour search over the prepared set.
#include "objgfx/palette_lookup.h"

#include "objgfx/colours.h"
#include "objgfx/state.h"

#include <algorithm>
#include <optional>

namespace objgfx {

namespace {

constexpr Colour OPAQUE = 0xFF000000u;
// The index holds 16-bit entry positions.
constexpr std::size_t MAX_LOOKUP_COLOURS = 65533;
// More than any distance of two colours.
constexpr std::uint32_t NO_DISTANCE = 0x12000000u;

std::uint32_t green_term(int g1, int g2)
{
    return 2048u * std::uint32_t((g1 - g2) * (g1 - g2));
}

// One step of a search direction: false when the direction ends here.
bool try_candidate(Colour candidate, int r, int g, int b, std::uint32_t& best, Colour& result)
{
    if (candidate == 0) {
        return false; // an end entry
    }
    const std::uint32_t green = green_term(g, ui::green(candidate));
    if (green >= best) {
        return false; // the set is sorted by green, so nothing further on can be nearer
    }
    const int cr = ui::red(candidate);
    const int cb = ui::blue(candidate);
    const auto red_weight = std::uint32_t(1024 + r + cr);
    const auto blue_weight = std::uint32_t(1534 - r - cr);
    const std::uint32_t distance = green + red_weight * std::uint32_t((r - cr) * (r - cr)) +
                                   blue_weight * std::uint32_t((b - cb) * (b - cb));
    if (distance < best) {
        best = distance;
        result = candidate;
    }
    return true;
}

// The search over the whole grid walks long runs of equal green; the grid's own layout gives
// the same answer directly: green and blue each take their nearest level, red the level with
// the least red and blue terms. Nothing when any of the three is tied, where only the search
// order decides.
std::optional<Colour> nearest_grid_colour(Colour colour)
{
    const auto& grid = md_color_grid();
    const auto level = [&](int i) { return ui::red(grid[std::size_t(1 + i)]); };
    const auto nearest_level = [&](int value) {
        int best = -1;
        int best_distance = 256;
        for (int i = 0; i < 8; ++i) {
            const int distance = std::abs(value - level(i));
            if (distance < best_distance) {
                best_distance = distance;
                best = i;
            } else if (distance == best_distance) {
                return -1;
            }
        }
        return best;
    };
    const int r = ui::red(colour);
    const int g_level = nearest_level(ui::green(colour));
    const int b_level = nearest_level(ui::blue(colour));
    if (g_level < 0 || b_level < 0) {
        return std::nullopt;
    }
    const auto db = std::uint32_t(std::abs(ui::blue(colour) - level(b_level)));
    int r_level = -1;
    std::uint32_t best = NO_DISTANCE;
    bool tied = false;
    for (int i = 0; i < 8; ++i) {
        const int lr = level(i);
        const auto dr = std::uint32_t(std::abs(r - lr));
        const std::uint32_t distance =
            std::uint32_t(1024 + r + lr) * dr * dr + std::uint32_t(1534 - r - lr) * db * db;
        if (distance < best) {
            best = distance;
            r_level = i;
            tied = false;
        } else if (distance == best) {
            tied = true;
        }
    }
    if (tied) {
        return std::nullopt;
    }
    return grid[std::size_t(1 + r_level + 8 * g_level + 64 * b_level)] | OPAQUE;
}

} // namespace

const std::array<ui::Colour, 16> DEFAULT_LOOKUP_PALETTE = {
    ui::rgb(0, 0, 0),     ui::rgb(0, 0, 170),    ui::rgb(0, 170, 0),    ui::rgb(0, 170, 170),
    ui::rgb(170, 0, 0),   ui::rgb(170, 0, 170),  ui::rgb(170, 85, 0),   ui::rgb(170, 170, 170),
    ui::rgb(85, 85, 85),  ui::rgb(85, 85, 255),  ui::rgb(85, 255, 85),  ui::rgb(85, 255, 255),
    ui::rgb(255, 85, 85), ui::rgb(255, 85, 255), ui::rgb(255, 255, 85), ui::rgb(255, 255, 255)};

void prepare_palette_lookup(std::span<const ui::Colour> colours)
{
    State& s = state();
    const auto& grid = md_color_grid();
    s.palette_lookup_is_grid =
        colours.size() == 513 && std::equal(colours.begin(), colours.end(), grid.begin());
    const std::size_t count = std::min(colours.size(), MAX_LOOKUP_COLOURS);
    std::vector<Colour>& lookup = s.palette_lookup;
    lookup.assign(count + 2, 0);
    for (std::size_t i = 0; i < count; ++i) {
        lookup[i + 1] = colours[i] | OPAQUE;
    }
    // Stable, so that of equal green and red the colour given first is met first.
    std::stable_sort(lookup.begin() + 1, lookup.begin() + 1 + std::ptrdiff_t(count),
                     [](Colour a, Colour b) { return (a & 0xFFFF) < (b & 0xFFFF); });
    // A green level starts in the middle of its own run, or where the next greener run begins.
    std::size_t k = 1;
    for (int g = 0; g < 256; ++g) {
        const std::size_t start = k;
        while (k < count && ui::green(lookup[k]) == g) {
            ++k;
        }
        s.palette_lookup_index[std::size_t(g)] = std::uint16_t((start + k) >> 1);
    }
}

ui::Colour nearest_palette_color(ui::Colour colour)
{
    const State& s = state();
    if (s.palette_lookup_is_grid) {
        if (const auto grid_colour = nearest_grid_colour(colour)) {
            return *grid_colour;
        }
    }
    const Colour* lookup = s.palette_lookup.data();
    const int r = ui::red(colour);
    const int g = ui::green(colour);
    const int b = ui::blue(colour);
    std::uint32_t best = NO_DISTANCE;
    Colour result = 0;
    std::size_t up = s.palette_lookup_index[std::size_t(g)];
    std::size_t down = up - 1;
    bool down_open = true;
    bool up_open = true;
    // Both directions take turns, the lower first, so of equal distances the nearer entry in
    // the set wins.
    while (down_open || up_open) {
        if (down_open) {
            down_open = try_candidate(lookup[down], r, g, b, best, result);
            --down;
        }
        if (up_open) {
            up_open = try_candidate(lookup[up], r, g, b, best, result);
            ++up;
        }
    }
    return result;
}

} // namespace objgfx
