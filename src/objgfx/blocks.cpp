// Block types, block numbers and radar colours.
#include "objgfx/blocks.h"

#include "buildtree/asm_layout.h"
#include "buildtree/tree_tables.h"
#include "objgfx/metatiles.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace objgfx {

namespace {

void fill_special_metatile(std::int16_t& number, std::size_t metatile)
{
    if (number == 0) {
        number = static_cast<std::int16_t>(metatile);
    }
}

// The number a table value stands for; 0 for text that is no number.
std::int64_t value_of(const buildtree::AsmValue& value)
{
    return value.number().value_or(0);
}

// The listed table of a byte per metatile, one for each metatile of the tile set.
std::vector<buildtree::AsmValue> metatile_bytes(const buildtree::AsmSource& source,
                                                buildtree::TreeTable table)
{
    table.count = std::size_t(state().metatile_count) + 1;
    return buildtree::read_tree_table_at(buildtree::AsmLayout(source), source,
                                         buildtree::tree_table_line(source, table), table);
}

} // namespace

void load_block_types()
{
    State& s = state();
    s.block_types.resize(std::size_t(s.metatile_count) + 1);
    s.plain_metatiles.assign(1, 0);
    const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(BLOCK_TYPES_FILE);
    if (!source) {
        return;
    }
    // One byte per metatile number however the lines lay them out, as many as the tile set has.
    const std::vector<buildtree::AsmValue> values =
        metatile_bytes(*source, buildtree::tree_table("blk_type_table"));
    for (std::size_t n = 0; n < values.size() && n < s.block_types.size(); ++n) {
        const auto type = static_cast<std::uint8_t>(value_of(values[n]));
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
    }
}

buildtree::Problems load_block_nums()
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("gfx\\block_nums.asm");
    if (!source) {
        return {{"error | ошибка", "cant find block_nums.asm | не могу найти файл "
                                   "block_nums.asm - это точно 82+ версия сборщика?"}};
    }
    const std::pair<const char*, std::int16_t*> numbers[] = {{"bloom_block", &s.bloom_metatile},
                                                             {"slab_block", &s.slab_metatile},
                                                             {"wall_block", &s.wall_metatile}};
    const buildtree::AsmLayout layout(*source);
    for (const auto& [label, number] : numbers) {
        if (source->find_label(label)) {
            // A label without a value reads as 0, the number of no metatile.
            const std::vector<buildtree::AsmValue> values =
                buildtree::read_tree_table(layout, *source, buildtree::tree_table(label));
            *number = static_cast<std::int16_t>(values.empty() ? 0 : value_of(values.front()));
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
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read(RADAR_COLOURS_FILE);
    if (!source) {
        return {{"error", "problem with radar_map_colors.asm file."}};
    }
    allocate_metatile_tables();
    const std::vector<buildtree::AsmValue> values =
        metatile_bytes(*source, buildtree::tree_table("radar colours"));
    for (std::size_t n = 0; n < values.size() && n < s.radar_colour_index.size(); ++n) {
        // The value is kept as the file gives it, so $0E and the house flag $FF both survive a
        // Save; a number past row 3's sixteen colours shows black.
        const auto value = static_cast<std::uint8_t>(value_of(values[n]));
        s.radar_colour_index[n] = value;
        s.radar_colour_rgb[n] = values[n].text == "0" ? 0 : radar_value_colour(value);
    }
    return {};
}

} // namespace objgfx
