// The de-duplicating tile-set save and the metatile page's text files.
#include "objgfx/tileset_save.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_file_set.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "objgfx/animations.h"
#include "objgfx/blocks.h"
#include "objgfx/tiles.h"
#include "objgfx/tree_lines.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace objgfx {

namespace {

using TileKey = std::array<std::uint8_t, 32>;

struct TileKeyHash {
    std::size_t operator()(const TileKey& key) const
    {
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
    }
};

struct TileMatch {
    std::uint16_t tile = 0;
    std::uint8_t h_flip = 0;
    std::uint8_t v_flip = 0;
};

// The mirrors in the order a cell is tested against each tile: as it is, upside down, left to
// right, both ways.
constexpr std::array<std::array<int, 2>, 4> MIRROR_ORDER = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "$%X", value);
    return text;
}

// A file's new bytes, or why they cannot be made (nothing is then written).
struct NewBytes {
    std::string bytes;
    std::string refusal;
};

// The new bytes of the listed table of one byte per metatile in `tree_path` that reads as
// `values`: a value that reads as another number takes the new one's text, values the table lacks
// are added ten a line after its last, and every other byte stays. A missing file is made from
// `new_file`'s lines; no bytes and the refusal when the values cannot be put in.
NewBytes metatile_values_bytes(const char* tree_path, const buildtree::TreeTable& listed,
                               std::span<const std::uint8_t> values,
                               std::vector<std::string> (*new_file)(std::span<const std::uint8_t>))
{
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(tree_path);
    if (!source) {
        return {buildtree::tree_text_bytes(new_file(values)), ""};
    }
    std::vector<std::optional<std::string>> texts;
    for (const std::uint8_t value : values) {
        texts.emplace_back(hex(value));
    }
    buildtree::TreeTable table = listed;
    table.count = values.size();
    buildtree::TableWrite how;
    how.per_line = 10;
    how.directive = "dc.b";
    std::string refusal = buildtree::write_tree_table(
        *source, buildtree::tree_table_line(*source, table), table, texts, how);
    if (!refusal.empty()) {
        return {"", std::move(refusal)};
    }
    return {source->bytes(), ""};
}

// Ten values a line; a full line ends with the range of its metatile numbers, each cut to three
// digits.
void append_value_rows(std::vector<std::string>& lines, std::span<const std::string> values)
{
    for (std::size_t first = 0; first < values.size(); first += 10) {
        const std::size_t end = std::min(values.size(), first + 10);
        std::string line = "\t\tdc.b\t";
        for (std::size_t k = first; k < end; ++k) {
            line += values[k];
            if (k + 1 < end) {
                line += ", \t";
            }
        }
        if (end - first == 10) {
            char range[32];
            std::snprintf(range, sizeof range, "%03zu", first);
            std::string from(range, 3);
            std::snprintf(range, sizeof range, "%03zu", end - 1);
            line += "\t; " + from + "-" + std::string(range, 3);
        }
        lines.push_back(line);
    }
}

NewBytes block_animations_bytes(std::span<const AnimationRow> rows)
{
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(BLOCK_ANIMATIONS_FILE);
    if (!source) {
        return {buildtree::tree_text_bytes(block_animation_lines(rows)), ""};
    }
    // Each labelled run of rows is one animation's words; animations the rows do not hold stay
    // as they are, and so do the labels include.asm names.
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].label.empty()) {
            ++end;
        }
        if (rows[first].label.empty()) {
            first = end;
            continue;
        }
        std::vector<std::optional<std::string>> words;
        for (std::size_t r = first; r < end; ++r) {
            words.emplace_back(hex(static_cast<std::uint16_t>(rows[r].metatile)));
            words.emplace_back(hex(static_cast<std::uint16_t>(rows[r].time)));
        }
        const std::size_t line = buildtree::find_or_add_label(*source, rows[first].label);
        std::string next;
        const buildtree::TreeTable table = animation_table(*source, line, next);
        buildtree::TableWrite how;
        // A new animation's frames are laid out as block_animation_lines lays them out.
        how.style = "\t\tdc.w\t$0,\t$0";
        how.per_line = 2;
        how.rest = buildtree::TableRest::CUT;
        how.name = rows[first].label;
        if (std::string refusal = buildtree::write_tree_table(*source, line, table, words, how);
            !refusal.empty()) {
            return {"", refusal};
        }
        first = end;
    }
    return {source->bytes(), ""};
}

std::string as_text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The file of the set at `tree_path`, known to the user by the name its path ends in.
void add_file(buildtree::TreeFileSet& set, const char* tree_path, std::string bytes)
{
    const std::string_view path(tree_path);
    const std::string name(path.substr(path.find_last_of('\\') + 1));
    set.add(tree_path, std::move(bytes),
            buildtree::with_tree_reason(
                buildtree::nothing_saved_text("cant save " + name +
                                              " file | не могу сохранить файл " + name),
                tree_path));
}

constexpr const char* ERROR_TITLE = "error | ошибка";

} // namespace

int number_metatile_tiles(std::span<Metatile> metatiles)
{
    // Every mirror of every tile goes into one table, the first tile and mirror to give a
    // picture keeping it: the same answer as testing each cell against each earlier tile in
    // turn, without the quadratic scan.
    std::unordered_map<TileKey, TileMatch, TileKeyHash> known;
    known.reserve(metatiles.size() * 16 * 2);
    int count = 0;
    TileKey mirrored{};
    for (Metatile& m : metatiles) {
        for (int c = 0; c < 16; ++c) {
            const TileKey& cell = m.pixels[c];
            m.numbered[c] = 0;
            if (const auto it = known.find(cell); it != known.end()) {
                m.tile_number[c] = it->second.tile;
                m.h_flip[c] = it->second.h_flip;
                m.v_flip[c] = it->second.v_flip;
                continue;
            }
            const auto tile = static_cast<std::uint16_t>(count++);
            m.numbered[c] = 1;
            m.tile_number[c] = tile;
            m.h_flip[c] = 0;
            m.v_flip[c] = 0;
            for (const auto& [h, v] : MIRROR_ORDER) {
                store_tile_flipped(cell.data(), mirrored.data(), h, v);
                known.try_emplace(mirrored, TileMatch{tile, std::uint8_t(h), std::uint8_t(v)});
            }
        }
    }
    return count;
}

std::vector<std::uint8_t> numbered_tile_bytes(std::span<const Metatile> metatiles)
{
    std::vector<std::uint8_t> bytes;
    for (const Metatile& m : metatiles) {
        for (int c = 0; c < 16; ++c) {
            if (m.numbered[c] != 0) {
                bytes.insert(bytes.end(), m.pixels[c].begin(), m.pixels[c].end());
            }
        }
    }
    return bytes;
}

std::vector<std::uint8_t> metatile_word_bytes(std::span<const Metatile> metatiles)
{
    std::vector<std::uint8_t> bytes(metatiles.size() * 32);
    std::uint8_t* out = bytes.data();
    for (const Metatile& m : metatiles) {
        for (int c = 0; c < 16; ++c, out += 2) {
            const unsigned word = (m.palette_line[c] & 3u) << 13 | (m.priority[c] ? 0x8000u : 0) |
                                  (m.h_flip[c] ? 0x800u : 0) | (m.v_flip[c] ? 0x1000u : 0) |
                                  (m.tile_number[c] & 0x7FFu);
            buildtree::poke_be_word(out, static_cast<std::uint16_t>(word));
        }
    }
    return bytes;
}

std::vector<std::string> block_type_lines(std::span<const std::uint8_t> values)
{
    std::vector<std::string> lines = {
        "; физические свойства блоков (метатайлов)",
        "; 0-sand; 1-earth_partial; 2-3-zore; 4-5-earth;",
        "; 6-7-mountain; 8-spice_low; 9-spice_high; A-slab;",
        "; B-wall; C-struct; D-broken_wall_or_struct, E-bloom",
        "blk_type_table:",
    };
    std::vector<std::string> texts;
    for (const std::uint8_t v : values) {
        texts.push_back(hex(v));
    }
    append_value_rows(lines, texts);
    return lines;
}

std::vector<std::string> radar_colour_lines(std::span<const std::uint8_t> values)
{
    // The count in the last comment line is the game's, whatever the tile set holds.
    std::vector<std::string> lines = {
        "; цвета карты на радаре:",
        "; номер цвета для каждого блока (метатайла) $00-$0C - из 3-ей палитры.",
        "; $FF - флаг - использовать цвет дома.",
        "; всего 512 блоков",
    };
    std::vector<std::string> texts;
    for (const std::uint8_t v : values) {
        texts.push_back(hex(v));
    }
    append_value_rows(lines, texts);
    return lines;
}

std::vector<std::string> block_animation_lines(std::span<const AnimationRow> rows)
{
    std::vector<std::string> lines = {
        "; buildings",
        "; анимации:  номер метатайла, время отображения.",
        "; метатайл #0 используется для задержки/пустоты.",
        "; в каждой строчке только один кадр - то есть два значения номер и время.",
    };
    for (const AnimationRow& row : rows) {
        if (!row.label.empty()) {
            lines.push_back(row.label + ":");
        }
        // Numbers are stored as 16-bit words, so -1 (the end of a list) is written $FFFF.
        lines.push_back("\t\tdc.w\t" + hex(static_cast<std::uint16_t>(row.metatile)) + ",\t" +
                        hex(static_cast<std::uint16_t>(row.time)));
    }
    return lines;
}

buildtree::Problems write_metatile_files(const MetatileFiles& files)
{
    // Staged together, so the tree never holds a tile set that the metatiles, their types, radar
    // colours or animations do not match.
    buildtree::TreeFileSet set;
    if (files.tileset) {
        State& s = state();
        const std::size_t count = std::min<std::size_t>(s.metatile_count, s.metatiles.size());
        const std::span<Metatile> metatiles(s.metatiles.data(), count);
        if (number_metatile_tiles(metatiles) > MAX_SAVED_TILES) {
            return {{ERROR_TITLE,
                     "the tile set needs more than 2048 tiles: nothing was saved. clear some "
                     "metatiles first.\n\nнабору тайлов нужно больше 2048 тайлов: ничего не "
                     "сохранено. сначала очистите какие-то метатайлы."}};
        }
        add_file(set, "gfx\\game.smd", as_text(numbered_tile_bytes(metatiles)));
        add_file(set, "gfx\\metatiles.bin", as_text(metatile_word_bytes(metatiles)));
    }
    if (files.animations) {
        NewBytes animations = block_animations_bytes(*files.animations);
        if (!animations.refusal.empty()) {
            return {{ERROR_TITLE, buildtree::nothing_saved_text(animations.refusal)}};
        }
        add_file(set, BLOCK_ANIMATIONS_FILE, std::move(animations.bytes));
    }
    const struct {
        const std::optional<std::span<const std::uint8_t>>& values;
        const char* file;
        const char* table;
        std::vector<std::string> (*new_file)(std::span<const std::uint8_t>);
    } value_files[] = {
        {files.block_types, BLOCK_TYPES_FILE, "blk_type_table", block_type_lines},
        {files.radar_colours, RADAR_COLOURS_FILE, "radar colours", radar_colour_lines},
    };
    for (const auto& file : value_files) {
        if (!file.values) {
            continue;
        }
        NewBytes bytes = metatile_values_bytes(file.file, buildtree::tree_table(file.table),
                                               *file.values, file.new_file);
        if (!bytes.refusal.empty()) {
            return {{ERROR_TITLE, buildtree::nothing_saved_text(bytes.refusal)}};
        }
        add_file(set, file.file, std::move(bytes.bytes));
    }
    if (const std::optional<std::string> unwritten = set.write()) {
        return {{ERROR_TITLE, *unwritten}};
    }
    return {};
}

} // namespace objgfx
