// Reading and writing the terrain surfaces files.
#include "maps/surfaces.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_file_set.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace maps {

namespace {

// The lines of surfaces.asm before its first record.
constexpr int FIRST_NEW_SURFACE = 15;

// The fourteen values of a written row, in file order (speeds as pairs of bytes).
std::array<std::int32_t, 14> row_values(const Surface& s)
{
    return {s.name_id,
            s.unk,
            s.speeds[0] * 256 + s.speeds[1],
            s.speeds[2] * 256 + s.speeds[3],
            s.speeds[4] * 256 + s.speeds[5],
            s.shake,
            s.building,
            s.sand_flag,
            s.slab,
            s.spice,
            s.holes,
            s.radar,
            s.bullet,
            s.reserved};
}

// The sixteen-bit fields after the speeds, in file order.
std::array<std::int16_t*, 9> tail_fields(Surface& s)
{
    return {&s.shake, &s.building, &s.sand_flag, &s.slab,    &s.spice,
            &s.holes, &s.radar,    &s.bullet,    &s.reserved};
}

// A surface record as the game reads it: 14 big-endian words.
//   0  name id   1  unk   2-4  speeds (two bytes a word)   5-13  shake, building, sand flag, slab,
//   spice, holes, radar, bullet, reserved
constexpr std::size_t RECORD_WORDS = 14;

// Both files hold no label: their tables start at the first byte the file lays out.
using buildtree::FILE_START;

void set_record(Surface& s, const std::vector<buildtree::AsmValue>& words, std::size_t first)
{
    // Words past the file's data read 0.
    const auto word = [&](std::size_t k) {
        return first + k < words.size()
                   ? static_cast<std::int16_t>(words[first + k].number().value_or(0))
                   : std::int16_t(0);
    };
    s.name_id = word(0);
    s.unk = word(1);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto speeds = static_cast<std::uint16_t>(word(2 + k));
        s.speeds[2 * k] = static_cast<std::uint8_t>(speeds >> 8);
        s.speeds[2 * k + 1] = static_cast<std::uint8_t>(speeds);
    }
    auto tail = tail_fields(s);
    for (std::size_t k = 0; k < tail.size(); ++k) {
        *tail[k] = word(5 + k);
    }
}

void report_missing(buildtree::Problems& problems, const char* name)
{
    problems.push_back({"error", std::string("cant find file ") + name});
}

// The surface name a "; name:" comment line gives; "" for any other line.
std::string comment_label(const buildtree::AsmSource& source, std::size_t line)
{
    const buildtree::AsmStatement& statement = source.statement(line);
    const std::string& text = source.text(line);
    if (statement.comment_begin == std::string::npos || text[statement.comment_begin] != ';') {
        return {};
    }
    std::string comment = text.substr(statement.comment_begin + 1);
    comment = comment.substr(comment.find_first_not_of(" \t") == std::string::npos
                                 ? comment.size()
                                 : comment.find_first_not_of(" \t"));
    const std::size_t colon = comment.find(':');
    return colon == std::string::npos ? std::string() : comment.substr(0, colon);
}

// The record count: what the file's COUNT equates to (its name in any letter case), 0 when it
// gives none that fits.
std::size_t record_count(const buildtree::AsmSource& source, const buildtree::AsmLayout& layout)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const buildtree::AsmStatement& statement = source.statement(i);
        if (!statement.is_equate() ||
            !buildtree::same_name_ignoring_case(statement.label, "COUNT")) {
            continue;
        }
        const std::optional<std::int64_t> value = layout.number(statement.label);
        if (value && *value > 0 && *value < 0x10000) {
            count = static_cast<std::size_t>(*value);
        }
    }
    return count;
}

void load_main_file(std::vector<Surface>& table, buildtree::Problems& problems)
{
    table.resize(1);
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("misc\\surfaces.asm");
    if (!source) {
        report_missing(problems, "surfaces.asm");
        return;
    }
    const buildtree::AsmLayout layout(*source);
    const std::size_t count = record_count(*source, layout);
    table.resize(count + 1);
    // Record k is words 14k .. 14k + 13 however the lines lay them out; its name is the last
    // "; name:" comment before its first word. Without a count, record 0 is read.
    const std::vector<buildtree::AsmValue> words = buildtree::read_tree_table_at(
        layout, *source, FILE_START,
        buildtree::counted_tree_table("surfaces", std::max<std::size_t>(count, 1) * RECORD_WORDS));
    std::string label;
    std::size_t line = 0;
    for (std::size_t index = 0; index * RECORD_WORDS < words.size(); ++index) {
        for (; line <= words[index * RECORD_WORDS].line; ++line) {
            const std::string name = comment_label(*source, line);
            label = name.empty() ? label : name;
        }
        table[index].label = label;
        set_record(table[index], words, index * RECORD_WORDS);
    }
}

void load_crater_file(std::vector<Surface>& table, buildtree::Problems& problems)
{
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("plugins\\fixes\\shtt.asm");
    if (!source) {
        report_missing(problems, "shtt.asm");
        return;
    }
    // Byte k is surface k's crater kind, however the lines lay the bytes out.
    const std::vector<buildtree::AsmValue> kinds = buildtree::read_tree_table_at(
        buildtree::AsmLayout(*source), *source, FILE_START,
        buildtree::counted_tree_table("surface_crater_kinds", table.size()));
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        table[k].holes_type = static_cast<std::uint8_t>(kinds[k].number().value_or(0));
    }
}

int new_surface_of(std::string_view operand)
{
    // "#$F": the immediate value the compare takes.
    if (operand.empty() || operand[0] != '#') {
        return -1;
    }
    const std::optional<std::int64_t> value = buildtree::parse_asm_number(operand.substr(1));
    return value && *value >= FIRST_NEW_SURFACE && *value <= 18 ? static_cast<int>(*value) : -1;
}

void load_harvester_file(std::vector<Surface>& table, buildtree::Problems& problems)
{
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("plugins\\fixes\\harvesternewsurfaces.asm");
    if (!source) {
        report_missing(problems, "harvesternewsurfaces.asm");
        return;
    }
    for (std::size_t i = 0; i + 1 < source->size(); ++i) {
        const buildtree::AsmStatement& compare = source->statement(i);
        if (!compare.is("cmpi.w") || compare.operands.empty()) {
            continue;
        }
        const int surface = new_surface_of(compare.operands[0].text);
        const buildtree::AsmStatement& branch = source->statement(i + 1);
        const std::string target = branch.operands.empty() ? "" : branch.operands[0].text;
        std::uint8_t fix = 0;
        if (branch.is("beq") && target == "subFixNewTypesOldMountain") {
            fix = 1;
        } else if (branch.is("beq") && target == "subFixNewTypesOldWall") {
            fix = 2;
        }
        if (fix != 0 && surface >= 0 && static_cast<std::size_t>(surface) < table.size()) {
            table[static_cast<std::size_t>(surface)].harvester_fix = fix;
        }
    }
}

// A file's new bytes, or why the table could not be written into it.
struct FileBytes {
    std::string bytes;
    std::string refusal;
};

// `file` with the table the list names `name` brought to `values` in place; the layout's
// `lines` when the file is missing or lays out nothing.
FileBytes table_file_bytes(const char* file, std::string_view name,
                           const std::vector<std::optional<std::string>>& values,
                           const buildtree::TableWrite& how, const std::vector<std::string>& lines)
{
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(file);
    if (!source || buildtree::AsmLayout(*source).data().empty()) {
        return {buildtree::tree_text_bytes(lines), ""};
    }
    std::string refusal = buildtree::write_tree_table(
        *source, FILE_START, buildtree::counted_tree_table(name, values.size()), values, how);
    return {refusal.empty() ? source->bytes() : "", refusal};
}

FileBytes surfaces_bytes(const std::vector<Surface>& table, int count)
{
    std::vector<std::optional<std::string>> words;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < table.size(); ++i) {
        for (const std::int32_t value : row_values(table[static_cast<std::size_t>(i)])) {
            // Signed, so a decimal datum keeps its sign; a "$" one takes the word's bits.
            words.emplace_back(std::to_string(value));
        }
    }
    buildtree::TableWrite how;
    how.per_line = RECORD_WORDS;
    how.directive = "dc.w";
    how.name = "of surfaces (misc\\surfaces.asm)";
    return table_file_bytes("misc\\surfaces.asm", "surfaces", words, how,
                            surfaces_asm_lines(table, count));
}

FileBytes shtt_bytes(const std::vector<Surface>& table, int count)
{
    std::vector<std::optional<std::string>> kinds;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < table.size(); ++i) {
        kinds.emplace_back(std::to_string(table[static_cast<std::size_t>(i)].holes_type));
    }
    buildtree::TableWrite how;
    how.growth = buildtree::TableGrowth::SAME_LINE;
    how.name = "of crater kinds (plugins\\fixes\\shtt.asm)";
    return table_file_bytes("plugins\\fixes\\shtt.asm", "surface_crater_kinds", kinds, how,
                            shtt_asm_lines(table, count));
}

// Writes the file's new bytes; the refusal, or the box naming the file, when it cannot.
// Adds a file's new bytes to the set, or reports why its table could not be written.
bool add_file(buildtree::TreeFileSet& files, const char* file, FileBytes written,
              const std::string& failure, buildtree::Problems& problems)
{
    if (!written.refusal.empty()) {
        problems.push_back({"error", written.refusal});
        return false;
    }
    files.add(file, std::move(written.bytes), failure);
    return true;
}

} // namespace

buildtree::Problems load_surfaces()
{
    auto& table = state().surfaces;
    buildtree::Problems problems;
    load_main_file(table, problems);
    load_crater_file(table, problems);
    load_harvester_file(table, problems);
    return problems;
}

std::vector<std::string> surfaces_asm_lines(const std::vector<Surface>& surfaces, int count)
{
    std::vector<std::string> lines{
        "; свойства разных поверхностей (земля, песок, дюны, спайс, горы).",
        "COUNT = " + std::to_string(count),
        "",
        "; \t\t\t\t* - not used. name id, spice value, radar colors",
        "",
        "; \t\t\t\tnameid*\tunk\t\tfooted\thrvstr\twinged\tshake\t\tsand flag\t\t\tspice*\t\t\t"
        "radar*\t\t\treserved",
        "; \t\t\t\t\t\t\t\ttracked\twheeled\tslither\t\tbuilding\t\t\tslab\t\t\tholes\t\t\tbullet",
    };
    for (int i = 0; i < count && static_cast<std::size_t>(i) < surfaces.size(); ++i) {
        const Surface& s = surfaces[static_cast<std::size_t>(i)];
        lines.push_back("; " + s.label + ":");
        std::string row = "\t\tdc.w\t";
        const auto values = row_values(s);
        for (std::size_t k = 0; k < values.size(); ++k) {
            row += (k == 0 ? "" : ", \t") + buildtree::hex_word(values[k]);
        }
        lines.push_back(row);
    }
    return lines;
}

std::vector<std::string> shtt_asm_lines(const std::vector<Surface>& surfaces, int count)
{
    std::string row = "\t\tdc.b\t";
    for (int i = 0; i < count && static_cast<std::size_t>(i) < surfaces.size(); ++i) {
        row += std::to_string(surfaces[static_cast<std::size_t>(i)].holes_type) + ",\t\t";
    }
    row += "0";
    return {
        "\t\t; surfaces holes types table",
        "\t\t; 0 sand, 1 earth",
        "",
        "\t\t;\t\tsand\t\t\tdune\t\t\tearth\t\t\tmountain\t\tspice_low\t\tslab\t\t\tstruct\t\t\t"
        "bloom\t\t\tnew2\t\t\tnew4",
        "\t\t;\t\t\t\tearth_part\t\tdune\t\t\tearth\t\t\tmountain_part\tspice_high\t\twall\t\t\t"
        "brkn_wl/sctr\tnew1\t\t\tnew3",
        row};
}

std::vector<std::string> harvester_fix_lines(const std::vector<Surface>& surfaces)
{
    std::vector<std::string> lines{""};
    for (int i = FIRST_NEW_SURFACE; i <= 18 && static_cast<std::size_t>(i) < surfaces.size(); ++i) {
        const int fix = surfaces[static_cast<std::size_t>(i)].harvester_fix;
        if (fix != 1 && fix != 2) {
            continue;
        }
        char compare[32];
        std::snprintf(compare, sizeof compare, "\t\tcmpi.w #$%X,4(sp)", static_cast<unsigned>(i));
        lines.push_back(compare);
        lines.push_back(fix == 1 ? "\t\tbeq subFixNewTypesOldMountain"
                                 : "\t\tbeq subFixNewTypesOldWall");
        lines.push_back("");
    }
    lines.push_back("");
    return lines;
}

bool save_surface(int surface, const SurfaceEdit& edit, bool fix_holes, bool fix_harvester,
                  buildtree::Problems& problems)
{
    auto& table = state().surfaces;
    const int count = static_cast<int>(table.size()) - 1;
    if (surface < 0 || surface >= count) {
        return false;
    }
    // The files are written from a copy that holds the edit, and the table takes it only once
    // every file is written: a refused or failed write leaves every file and the change to be
    // made again.
    std::vector<Surface> changed = table;
    Surface& record = changed[static_cast<std::size_t>(surface)];
    record.name_id = edit.name_id;
    record.speeds = edit.speeds;
    record.shake = edit.shake;
    record.building = edit.building;
    record.sand_flag = edit.sand_flag;
    record.slab = edit.slab;
    record.holes = edit.holes;
    record.bullet = edit.bullet;
    buildtree::TreeFileSet files;
    if (!add_file(files, "misc\\surfaces.asm", surfaces_bytes(changed, count),
                  "cant save surfaces.asm file", problems)) {
        return false;
    }
    if (fix_holes && record.holes_type != edit.holes_type) {
        record.holes_type = edit.holes_type;
        if (!add_file(files, "plugins\\fixes\\shtt.asm", shtt_bytes(changed, count),
                      "cant save shtt.asm file", problems)) {
            return false;
        }
    }
    if (fix_harvester && record.harvester_fix != edit.harvester_fix) {
        record.harvester_fix = edit.harvester_fix;
        files.add("plugins\\fixes\\harvesternewsurfaces.asm",
                  buildtree::tree_text_bytes(harvester_fix_lines(changed)),
                  "cant save file harvesternewsurfaces.asm");
    }
    if (const std::optional<std::string> unwritten = files.write()) {
        problems.push_back({"error", *unwritten});
        return false;
    }
    table = std::move(changed);
    return true;
}

int surface_speed(int block_type, int movement_type)
{
    const auto& table = state().surfaces;
    if (block_type < 0 || static_cast<std::size_t>(block_type) >= table.size() ||
        movement_type < 0 || movement_type > 5) {
        return 0;
    }
    return table[static_cast<std::size_t>(block_type)]
        .speeds[static_cast<std::size_t>(movement_type)];
}

} // namespace maps
