// Block types, block numbers and radar colours.
#include "objgfx/blocks.h"

#include "buildtree/asm_text.h"
#include "objgfx/metatiles.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"

#include <algorithm>

namespace objgfx {

namespace {

void fill_special_metatile(std::int16_t& number, std::size_t metatile)
{
    if (number == 0) {
        number = static_cast<std::int16_t>(metatile);
    }
}

// Reads one hexadecimal number up to its first non-digit; 0 when empty.
std::int16_t read_hex(const std::string& text)
{
    return static_cast<std::int16_t>(buildtree::read_number("$" + text));
}

} // namespace

void load_block_types()
{
    State& s = state();
    s.block_types.resize(std::size_t(s.metatile_count) + 1);
    s.plain_metatiles.assign(1, 0);
    std::vector<std::string> lines;
    if (!read_tree_lines("misc\\block_type.asm", lines)) {
        return;
    }
    std::size_t n = 0;
    for (const std::string& line : lines) {
        const std::string values = buildtree::strip_asm_line(line, buildtree::ASM_DC_B);
        if (values.empty()) {
            continue;
        }
        for (const std::string& field : split_commas(values)) {
            // One entry per metatile number up to metatile_count; further values are ignored.
            if (n >= s.block_types.size()) {
                return;
            }
            const auto type = static_cast<std::uint8_t>(buildtree::read_number(field));
            s.block_types[n] = type;
            if (type <= 9) {
                s.plain_metatiles.push_back(static_cast<std::uint16_t>(n));
            } else if (type == BLOCK_SLAB) {
                fill_special_metatile(s.slab_metatile, n);
            } else if (type == BLOCK_WALL) {
                fill_special_metatile(s.wall_metatile, n);
            } else if (type == BLOCK_BLOOM) {
                fill_special_metatile(s.bloom_metatile, n);
            }
            ++n;
        }
    }
}

buildtree::Problems load_block_nums()
{
    State& s = state();
    std::vector<std::string> lines;
    if (!read_tree_lines("gfx\\block_nums.asm", lines)) {
        return {{"error | ошибка", "cant find block_nums.asm | не могу найти файл "
                                   "block_nums.asm - это точно 82+ версия сборщика?"}};
    }
    for (const std::string& raw : lines) {
        const std::string line = remove_chars(raw, " \t");
        if (line.empty()) {
            continue;
        }
        const std::string label = cut_at(line, ":");
        const std::int16_t value = read_hex(after_first(line, "$"));
        if (label == "bloom_block") {
            s.bloom_metatile = value;
        } else if (label == "slab_block") {
            s.slab_metatile = value;
        } else if (label == "wall_block") {
            s.wall_metatile = value;
        }
    }
    return {};
}

void list_plain_metatiles()
{
    State& s = state();
    s.plain_metatiles.assign(1, 0);
    const std::size_t count = std::min<std::size_t>(s.metatile_count, s.block_types.size());
    for (std::size_t n = 0; n < count; ++n) {
        if (s.block_types[n] <= 9) {
            s.plain_metatiles.push_back(static_cast<std::uint16_t>(n));
        }
    }
}

void refresh_radar_colors()
{
    State& s = state();
    const std::size_t n = std::min(s.radar_colour_index.size(), s.radar_colour_rgb.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t value = s.radar_colour_index[i];
        // An entry numbered 0 keeps its colour: the file's "0" means black, not colour 0.
        if (value != 0) {
            s.radar_colour_rgb[i] = radar_value_colour(value);
        }
    }
}

ui::Colour radar_value_colour(std::uint8_t value)
{
    const auto& row3 = state().game_palettes[3].colours;
    if (value == RADAR_HOUSE_COLOUR) {
        return row3[RADAR_HOUSE_SHOWN];
    }
    return value < row3.size() ? row3[value] : 0;
}

buildtree::Problems load_radar_colors()
{
    State& s = state();
    std::vector<std::string> lines;
    if (!read_tree_lines("misc\\radar_map_colors.asm", lines)) {
        return {{"error", "problem with radar_map_colors.asm file."}};
    }
    allocate_metatile_tables();
    std::size_t n = 0;
    for (const std::string& line : lines) {
        const std::string values = buildtree::strip_asm_line(
            buildtree::strip_asm_line(line, buildtree::ASM_DC_B), buildtree::ASM_EQU);
        if (values.empty()) {
            continue;
        }
        for (const std::string& field : split_commas(values)) {
            if (n >= s.radar_colour_index.size()) {
                return {};
            }
            // The value is kept as the file gives it, so $0E and the house flag $FF both
            // survive a Save; a number past row 3's sixteen colours shows black.
            const auto value = static_cast<std::uint8_t>(buildtree::read_number(field));
            s.radar_colour_index[n] = value;
            s.radar_colour_rgb[n] = field == "0" ? 0 : radar_value_colour(value);
            ++n;
        }
    }
    return {};
}

} // namespace objgfx
