// Reading and writing the campaign region map's tree files.
#include "maps/region_files.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/listed_table_writes.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "maps/state.h"
#include "objgfx/colours.h"
#include "objgfx/smd_files.h"
#include "objgfx/state.h"
#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"

#include <algorithm>
#include <array>
#include <utility>

namespace maps {

namespace {

constexpr const char* PALETTES_FILE = "gfx\\palettes\\regions.asm";
constexpr const char* PARTS_FILE = "gfx\\region_earth\\region_parts.asm";
constexpr const char* REGION_FOLDER = "gfx\\region_earth\\";
constexpr const char* COLORS_FILE = "misc\\region_colors.asm";
using objgfx::TILE_BYTES;

// The houses as region_colors.asm names them, with their numbers; the palette choice runs in
// house-number order, the other two blocks in the order A, O, H, F, S.
constexpr std::array<const char*, 5> LETTERS_BY_NUMBER = {"H", "A", "O", "F", "S"};
constexpr std::array<int, 5> LABEL_ORDER = {1, 2, 0, 3, 4};

using buildtree::AsmLayout;
using buildtree::AsmSource;
using buildtree::AsmValue;
using buildtree::TableRest;

std::int64_t value_at(const std::vector<AsmValue>& values, std::size_t k)
{
    return k < values.size() ? values[k].number().value_or(0) : 0;
}

// The palette rows: the table under palette_region, or from the file's first word when no line
// bears that label.
std::vector<AsmValue> palette_values(const AsmSource& source)
{
    const buildtree::TreeTable& table = buildtree::tree_table("palette_region");
    return buildtree::read_tree_table_at(AsmLayout(source), source,
                                         buildtree::tree_table_line(source, table), table);
}

// Row `row` is the row-th group of REGION_PALETTE_COLOURS values however the lines split them;
// its text is the comment of the line its first value stands on.
void read_palette_row(const AsmSource& source, const std::vector<AsmValue>& values, std::size_t row,
                      RegionPaletteRow& out)
{
    const std::size_t first = row * REGION_PALETTE_COLOURS;
    const buildtree::AsmStatement& statement = source.statement(values[first].line);
    const std::string& line = source.text(values[first].line);
    out.text = statement.comment_begin == std::string::npos || line[statement.comment_begin] != ';'
                   ? std::string()
                   : line.substr(statement.comment_begin + 1);
    for (std::size_t c = 0; c < REGION_PALETTE_COLOURS; ++c) {
        out.file_words[c] = static_cast<std::uint16_t>(value_at(values, first + c));
        out.colours[c] = objgfx::md_color_to_rgb(out.file_words[c]);
    }
}

// The words of the part labelled on line `line` as the game reads them: its blocks up to and with
// the closing one, whatever labels stand among them.
std::vector<AsmValue> part_words(const AsmLayout& layout, const AsmSource& source, std::size_t line)
{
    std::vector<AsmValue> words =
        buildtree::read_tree_table_at(layout, source, line, buildtree::tree_table("region_part"));
    for (std::size_t first = 0; first + 3 <= words.size(); first += 3) {
        if (value_at(words, first) == 0 && value_at(words, first + 1) == 0 &&
            value_at(words, first + 2) == 0) {
            words.resize(first + 3);
            break;
        }
    }
    return words;
}

int tile_count(std::uint8_t size_code)
{
    return size_code > 15 ? 0 : (size_code / 4 + 1) * (size_code % 4 + 1);
}

// A new part from a label line: its tile file read whole, or a problem when it cannot be.
void start_part(RegionPart& part, const std::string& label, buildtree::Problems& problems)
{
    part = RegionPart{};
    part.label = label;
    part.file_name = label + ".smd";
    const std::string tree_path = region_part_tree_path(label);
    std::optional<std::vector<std::uint8_t>> tiles;
    if (!tree_path.empty()) {
        tiles = objgfx::read_smd_file(buildtree::resolve_tree_path(tree_path));
    }
    if (!tiles) {
        problems.push_back({"error", "cant read " + part.file_name});
        return;
    }
    part.tile_data = std::move(*tiles);
    part.has_tile_data = true;
}

void add_block(RegionPart& part, std::size_t& next_tile, const std::vector<AsmValue>& values,
               std::size_t first)
{
    RegionBlock block = make_region_block(static_cast<std::int16_t>(value_at(values, first)),
                                          static_cast<std::int16_t>(value_at(values, first + 1)),
                                          static_cast<std::uint8_t>(value_at(values, first + 2)));
    if (block.is_closing()) {
        ++next_tile;
    } else {
        decode_region_block(part.tile_data, next_tile, block);
        next_tile += static_cast<std::size_t>(tile_count(block.size_code));
    }
    part.blocks.push_back(std::move(block));
}

std::string block_line(const RegionBlock& block)
{
    return "dc.w\t" + buildtree::hex_word(block.x) + ",\t" + buildtree::hex_word(block.y) + ",\t" +
           buildtree::hex_word(block.size_code);
}

// A part's lines as the parts file lays them out; a part with no blocks gets its closing block.
void add_part_lines(std::vector<std::string>& lines, const RegionPart& part)
{
    if (part.last_block() < 1) {
        lines.push_back(part.label + ":\t" + block_line(RegionBlock{}));
    }
    for (int b = 1; b <= part.last_block(); ++b) {
        lines.push_back((b == 1 ? part.label + ":\t" : std::string("\t\t")) +
                        block_line(part.blocks[static_cast<std::size_t>(b)]));
    }
}

// The words of a part's blocks, the closing block last.
std::vector<std::optional<std::string>> part_word_texts(const RegionPart& part)
{
    std::vector<std::optional<std::string>> words;
    const auto add = [&words](const RegionBlock& block) {
        words.emplace_back(buildtree::hex_word(block.x));
        words.emplace_back(buildtree::hex_word(block.y));
        words.emplace_back(buildtree::hex_word(block.size_code));
    };
    if (part.last_block() < 1) {
        add(RegionBlock{});
    }
    for (int b = 1; b <= part.last_block(); ++b) {
        add(part.blocks[static_cast<std::size_t>(b)]);
    }
    return words;
}

// Brings the list of `part` in `file` to its blocks: the words the game reads now are replaced
// in place, blocks past them go on new lines right after them, words past the blocks go. A part
// whose label the file lacks is added at its end. The refusal's text, "" when written.
std::string write_part(AsmSource& file, const RegionPart& part)
{
    const std::optional<std::size_t> line = file.find_label(part.label);
    if (!line) {
        std::vector<std::string> lines;
        add_part_lines(lines, part);
        for (const std::string& text : lines) {
            file.insert_line(file.size(), text);
        }
        return "";
    }
    buildtree::TreeTable list = buildtree::tree_table("region_part");
    list.count = part_words(AsmLayout(file), file, *line).size();
    std::vector<std::optional<std::string>> words = part_word_texts(part);
    const std::vector<std::optional<std::string>> past(
        words.begin() + static_cast<std::ptrdiff_t>(std::min(list.count, words.size())),
        words.end());
    words.resize(std::min(list.count, words.size()));
    buildtree::TableWrite how;
    how.rest = TableRest::CUT;
    how.name = part.label;
    std::string refusal = buildtree::write_tree_table(file, *line, list, words, how);
    if (!refusal.empty() || past.empty()) {
        return refusal;
    }
    const std::vector<AsmValue> kept =
        buildtree::read_tree_table_at(AsmLayout(file), file, *line, list);
    std::size_t at = kept.empty() ? *line + 1 : kept.back().line + 1;
    for (std::size_t k = 0; k < past.size(); k += 3) {
        std::string text = "\t\tdc.w\t";
        for (std::size_t c = k; c < past.size() && c < k + 3; ++c) {
            text += (c == k ? "" : ",\t") + past[c].value_or("0");
        }
        file.insert_line(at++, text);
    }
    return "";
}

// The parts file with every part's list written in place; the program's layout when the file is
// missing or holds no code.
buildtree::ListedTablesWrite parts_file(const std::array<RegionPart, REGION_PART_COUNT + 1>& parts)
{
    std::optional<AsmSource> file = AsmSource::read(PARTS_FILE);
    if (!file || !buildtree::holds_code(*file)) {
        return {buildtree::tree_text_bytes(region_parts_lines(parts)), ""};
    }
    for (std::size_t p = 1; p < parts.size(); ++p) {
        if (parts[p].label.empty()) {
            continue;
        }
        std::string refusal = write_part(*file, parts[p]);
        if (!refusal.empty()) {
            return {"", std::move(refusal)};
        }
    }
    return {file->bytes(), ""};
}

std::string joined(const std::uint8_t* values, std::size_t count, const char* separator)
{
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text += (k == 0 ? "" : separator) + std::to_string(values[k]);
    }
    return text;
}

void add_palette_choice_lines(std::vector<std::string>& lines)
{
    const objgfx::State& s = objgfx::state();
    for (int house = 0; house < 5; ++house) {
        const std::string letter = LETTERS_BY_NUMBER[static_cast<std::size_t>(house)];
        lines.push_back(";SPalettes_to_use:" + letter);
        for (int mission = 1; mission <= 9; ++mission) {
            const auto& slots =
                s.region_palette_choice[static_cast<std::size_t>(house * 9 + mission)];
            lines.push_back("\t\tdc.b " + joined(slots.slot_palettes.data(), 4, ","));
        }
        lines.push_back(";EPalettes_to_use:" + letter);
        lines.emplace_back();
    }
    lines.emplace_back();
}

void add_region_color_lines(std::vector<std::string>& lines)
{
    for (const int house : LABEL_ORDER) {
        const std::string letter = LETTERS_BY_NUMBER[static_cast<std::size_t>(house)];
        const auto& missions = objgfx::state().campaign_regions[static_cast<std::size_t>(house)];
        lines.push_back("region_color_" + letter + ":");
        lines.push_back(";SRegion_color:" + letter);
        for (int mission = 1; mission <= 10; ++mission) {
            const auto& slots = missions.missions[static_cast<std::size_t>(mission)].region_slots;
            lines.push_back("\t\tdc.w " + joined(slots.data(), slots.size(), ", "));
        }
        lines.push_back(";ERegion_color:" + letter);
        lines.emplace_back();
    }
    lines.emplace_back();
}

void add_region_map_lines(std::vector<std::string>& lines)
{
    for (const int house : LABEL_ORDER) {
        const std::string letter = LETTERS_BY_NUMBER[static_cast<std::size_t>(house)];
        const auto& missions = objgfx::state().campaign_regions[static_cast<std::size_t>(house)];
        lines.push_back("region_map_" + letter + ":");
        lines.push_back(";SRegion_map:" + letter);
        for (int mission = 1; mission <= 9; ++mission) {
            const objgfx::CampaignMissionRegions& m =
                missions.missions[static_cast<std::size_t>(mission)];
            lines.push_back("\t\tdc.w " + buildtree::hex_word(m.arrow_x) + ", " +
                            buildtree::hex_word(m.arrow_y) + ", " +
                            buildtree::hex_word(m.arrow_base) + ", " +
                            std::to_string(m.battle_region));
        }
        lines.push_back(";ERegion_map:" + letter);
        if (house != LABEL_ORDER.back()) {
            lines.emplace_back();
        }
    }
}

} // namespace

buildtree::Problems load_region_palettes()
{
    Regions& r = state().regions;
    const std::optional<AsmSource> source = AsmSource::read(PALETTES_FILE);
    if (!source) {
        return {{"error", "regions.asm"}};
    }
    const std::vector<AsmValue> values = palette_values(*source);
    for (std::size_t row = 0;
         row < r.palettes.size() && row * REGION_PALETTE_COLOURS < values.size(); ++row) {
        read_palette_row(*source, values, row, r.palettes[row]);
    }
    return {};
}

buildtree::Problems load_region_parts()
{
    Regions& r = state().regions;
    const std::optional<AsmSource> source = AsmSource::read(PARTS_FILE);
    if (!source) {
        return {{"error", "region_parts.asm"}};
    }
    buildtree::Problems problems;
    const AsmLayout layout(*source);
    // Values before the first label belong to no part; labels past the last part are passed over.
    std::size_t part = 0;
    for (std::size_t i = 0; i < source->size() && part + 1 < r.parts.size(); ++i) {
        const std::string& label = source->statement(i).label;
        if (label.empty()) {
            continue;
        }
        RegionPart& p = r.parts[++part];
        start_part(p, label, problems);
        // Each block is the next three values of the part's list, however its lines split them.
        const std::vector<AsmValue> values = part_words(layout, *source, i);
        std::size_t next_tile = 0;
        for (std::size_t first = 0; first < values.size(); first += 3) {
            add_block(p, next_tile, values, first);
        }
        // A label among the blocks is no part: the next part starts after the closing block.
        if (!values.empty()) {
            i = std::max(i, values.back().line);
        }
    }
    return problems;
}

void decode_region_block(std::span<const std::uint8_t> tile_data, std::size_t first_tile,
                         RegionBlock& block)
{
    if (block.size_code > 15) {
        return;
    }
    const std::size_t columns = block.size_code / 4 + 1;
    const std::size_t rows = block.size_code % 4 + 1;
    for (std::size_t tc = 0; tc < columns; ++tc) {
        for (std::size_t tr = 0; tr < rows; ++tr) {
            const std::size_t offset = (first_tile + tc * rows + tr) * TILE_BYTES;
            if (first_tile > tile_data.size() || offset + TILE_BYTES > tile_data.size()) {
                return;
            }
            for (std::size_t k = 0; k < TILE_BYTES; ++k) {
                const std::uint8_t byte = tile_data[offset + k];
                const std::size_t x = tc * 8 + (k % 4) * 2;
                const std::size_t y = tr * 8 + k / 4;
                block.pixels[x][y] = byte >> 4;
                block.pixels[x + 1][y] = byte & 15;
            }
        }
    }
}

std::string region_part_tree_path(const std::string& label)
{
    if (label.empty() || (label[0] >= '0' && label[0] <= '9')) {
        return {};
    }
    for (const char c : label) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && c != '_' && !(c >= '0' && c <= '9')) {
            return {};
        }
    }
    return REGION_FOLDER + label + ".smd";
}

std::vector<std::string> region_palette_lines(const RegionPalettes& palettes)
{
    std::vector<std::string> lines = {"palette_region:"};
    for (std::size_t row = 0; row < 6; ++row) {
        // Colour 0 is never edited (the page shows its pick colour there): it keeps its word.
        const std::uint16_t zero = palettes[row].file_words[0];
        std::string line =
            " dc.w     " + (zero == 0 ? std::string("0") : objgfx::md_word_text(zero));
        for (std::size_t c = 1; c < REGION_PALETTE_COLOURS; ++c) {
            line += ",\t" + objgfx::md_word_text(objgfx::md_color_word_to_write(
                                palettes[row].colours[c], palettes[row].file_words[c]));
        }
        // The text keeps the blank read after ";", so a load and save changes nothing.
        const std::string& text = palettes[row].text;
        lines.push_back(line + "\t;" + (text.empty() || text[0] != ' ' ? " " : "") + text);
    }
    return lines;
}

std::vector<std::string>
region_parts_lines(const std::array<RegionPart, REGION_PART_COUNT + 1>& parts)
{
    std::vector<std::string> lines = {
        "; X_pos, Y_pos, sprite_size (00-$0F from 1x1 to 4x4); 0,0 is end flag", ""};
    for (std::size_t p = 1; p < parts.size(); ++p) {
        const RegionPart& part = parts[p];
        if (part.label.empty()) {
            continue;
        }
        add_part_lines(lines, part);
        lines.emplace_back();
    }
    return lines;
}

std::string region_part_tile_bytes(const RegionPart& part)
{
    std::string bytes;
    for (int b = 1; b < part.last_block(); ++b) {
        const RegionBlock& block = part.blocks[static_cast<std::size_t>(b)];
        for (int tc = 0; tc < block.width() / 8; ++tc) {
            for (int tr = 0; tr < block.height() / 8; ++tr) {
                for (int k = 0; k < static_cast<int>(TILE_BYTES); ++k) {
                    const auto x = static_cast<std::size_t>(tc * 8 + (k % 4) * 2);
                    const auto y = static_cast<std::size_t>(tr * 8 + k / 4);
                    bytes += static_cast<char>((block.pixels[x][y] & 15) << 4 |
                                               (block.pixels[x + 1][y] & 15));
                }
            }
        }
    }
    return bytes;
}

std::vector<std::string> region_colors_lines()
{
    std::vector<std::string> lines = {
        ";**** какие палитры использовать на карте регионов (выбор 4-ех из 6-ти).",
        ";**** 0-EARTH, 1-HARK, 2-ATREIDES, 3-ORDOS, 4-SARDAUKAR,5-FREMEN", "", "palettes_to_use:"};
    add_palette_choice_lines(lines);
    lines.insert(lines.end(),
                 {";*** покраска регионов (частей) карты, одним из четырех цветов, "
                  "которые заданы в palettes_to_use.",
                  ";*** Указываются индексы (номера) цветов - значения от 0 до 3.", ""});
    add_region_color_lines(lines);
    lines.insert(lines.end(),
                 {";*** arrow_X_pos, arrow_Y_pos, arrow_base (UDLR), region part ID.",
                  ";*** позиция спрайта стрелки-указателя X, Y, направление, номер части региона "
                  "на каком будет бой.",
                  ";*** значения для направления: 0-UP, $120-RIGHT, $240-DOWN, $360-LEFT.", ""});
    add_region_map_lines(lines);
    return lines;
}

std::vector<std::string> save_region_graphics(std::string* refusal)
{
    const Regions& r = state().regions;
    os::TreeWriter writer;
    std::vector<std::string> failed;
    std::vector<std::pair<std::filesystem::path, std::string>> staged; // real and tree paths
    const auto stage = [&](const std::string& tree_path, const std::string& bytes) {
        const std::filesystem::path path = buildtree::resolve_tree_path(tree_path);
        if (path.empty() || !writer.stage(path, bytes)) {
            failed.push_back(tree_path);
        }
        staged.emplace_back(path, tree_path);
    };
    const buildtree::ListedTablesWrite palettes = buildtree::write_listed_tables(
        PALETTES_FILE, region_palette_lines(r.palettes), {"palette_region"});
    const buildtree::ListedTablesWrite part_lists = parts_file(r.parts);
    for (const auto& [tree_path, write] :
         {std::pair{PALETTES_FILE, &palettes}, std::pair{PARTS_FILE, &part_lists}}) {
        if (!write->refusal.empty()) {
            if (refusal != nullptr) {
                *refusal = write->refusal;
            }
            return {tree_path};
        }
    }
    stage(PALETTES_FILE, palettes.bytes);
    stage(PARTS_FILE, part_lists.bytes);
    for (std::size_t p = 1; p < r.parts.size(); ++p) {
        const RegionPart& part = r.parts[p];
        if (part.label.empty()) {
            continue;
        }
        // A label that is no bare name names no file: the save is refused, not sent elsewhere.
        const std::string tree_path = region_part_tree_path(part.label);
        if (tree_path.empty()) {
            failed.push_back(REGION_FOLDER + part.file_name);
        } else {
            stage(tree_path, region_part_tile_bytes(part));
        }
    }
    if (failed.empty() && !writer.commit()) {
        const auto it = std::find_if(staged.begin(), staged.end(),
                                     [&](const auto& s) { return s.first == writer.failed(); });
        failed.push_back(it != staged.end() ? it->second : PARTS_FILE);
    }
    return failed;
}

bool write_region_colors(std::string* refusal)
{
    const buildtree::ListedTablesWrite write = buildtree::write_listed_tables(
        COLORS_FILE, region_colors_lines(),
        {"palettes_to_use", "region_color_A", "region_color_O", "region_color_H", "region_color_F",
         "region_color_S", "region_map_A", "region_map_O", "region_map_H", "region_map_F",
         "region_map_S"});
    if (!write.refusal.empty()) {
        if (refusal != nullptr) {
            *refusal = write.refusal;
        }
        return false;
    }
    return buildtree::write_tree_bytes(COLORS_FILE, write.bytes);
}

} // namespace maps
