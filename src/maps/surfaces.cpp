// Reading and writing the terrain surfaces files.
#include "maps/surfaces.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_file_set.h"
#include "buildtree/tree_text.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace maps {

namespace {

// The lines of surfaces.asm before its first record.
constexpr std::size_t LAYOUT_HEAD_LINES = 7;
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

// A surface record as the game reads it: 28 bytes, big-endian words.
//   0  2  name id          2  2  unk
//   4  6  speeds (bytes)  10 18  shake, building, sand flag, slab, spice, holes, radar, bullet,
//                                 reserved (words)
constexpr std::size_t RECORD_BYTES = 28;

std::array<std::uint8_t, RECORD_BYTES> record_bytes(const Surface& s)
{
    std::array<std::uint8_t, RECORD_BYTES> out{};
    const auto put_word = [&out](std::size_t at, std::int32_t value) {
        out[at] = static_cast<std::uint8_t>(value >> 8);
        out[at + 1] = static_cast<std::uint8_t>(value);
    };
    const auto values = row_values(s);
    for (std::size_t k = 0; k < values.size(); ++k) {
        put_word(2 * k, values[k]);
    }
    return out;
}

void set_record(Surface& s, const std::uint8_t* bytes)
{
    const auto word = [bytes](std::size_t at) {
        return static_cast<std::int16_t>(bytes[at] << 8 | bytes[at + 1]);
    };
    s.name_id = word(0);
    s.unk = word(2);
    for (std::size_t k = 0; k < 6; ++k) {
        s.speeds[k] = bytes[4 + k];
    }
    auto tail = tail_fields(s);
    for (std::size_t k = 0; k < tail.size(); ++k) {
        *tail[k] = word(10 + 2 * k);
    }
}

void report_missing(buildtree::Problems& problems, const char* name)
{
    problems.push_back({"error", std::string("cant find file ") + name});
}

// Every data value of a source in file order with where its bytes start in the data they make
// (the file holds no label: its data is one run of records).
struct DataValue {
    buildtree::AsmValue value;
    std::size_t offset = 0;
};

std::vector<DataValue> data_values(const buildtree::AsmSource& source)
{
    std::vector<DataValue> out;
    std::size_t offset = 0;
    const buildtree::AsmLayout layout(source);
    for (const buildtree::AsmValue& datum : layout.data()) {
        // A dcb's copies are not taken: a change of one would split its line under the others.
        if (datum.form != buildtree::AsmDatumForm::REPEAT) {
            out.push_back({datum, offset});
            offset += static_cast<std::size_t>(datum.size);
        }
    }
    return out;
}

// The bytes the values give, big-endian at each value's size; a text that is no number gives 0.
std::vector<std::uint8_t> data_bytes(const std::vector<DataValue>& values)
{
    std::vector<std::uint8_t> bytes;
    for (const DataValue& v : values) {
        const auto number = static_cast<std::uint64_t>(v.value.number().value_or(0));
        for (int b = v.value.size - 1; b >= 0; --b) {
            bytes.push_back(static_cast<std::uint8_t>(number >> (8 * b)));
        }
    }
    return bytes;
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

// The record count: the value of the file's COUNT equate, 0 when it has none that fits.
std::size_t record_count(const buildtree::AsmSource& source)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const buildtree::AsmStatement& statement = source.statement(i);
        if (!buildtree::same_name_ignoring_case(statement.label, "COUNT") ||
            !(statement.is("=") || statement.is("equ")) || statement.operands.empty()) {
            continue;
        }
        const std::int64_t value =
            buildtree::parse_asm_number(statement.operands[0].text).value_or(0);
        if (value > 0 && value < 0x10000) {
            count = static_cast<std::size_t>(value);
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
    if (const std::size_t count = record_count(*source); count > 0) {
        table.resize(count + 1);
    }
    // Record k is the k-th run of 28 bytes however the lines split them (a short last record reads
    // 0 for what it lacks); its name is the last "; name:" comment before its first value.
    const std::vector<DataValue> values = data_values(*source);
    std::vector<std::uint8_t> bytes = data_bytes(values);
    bytes.resize((bytes.size() + RECORD_BYTES - 1) / RECORD_BYTES * RECORD_BYTES);
    std::string label;
    std::size_t line = 0;
    std::size_t next = 0;
    for (std::size_t index = 0; index * RECORD_BYTES < bytes.size() && index < table.size();
         ++index) {
        while (next < values.size() && values[next].offset < index * RECORD_BYTES) {
            ++next;
        }
        for (; next < values.size() && line <= values[next].value.line; ++line) {
            const std::string name = comment_label(*source, line);
            label = name.empty() ? label : name;
        }
        table[index].label = label;
        set_record(table[index], bytes.data() + index * RECORD_BYTES);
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
    // Value k is surface k's crater kind, however the lines split the values.
    const std::vector<DataValue> values = data_values(*source);
    for (std::size_t k = 0; k < values.size() && k < table.size(); ++k) {
        table[k].holes_type = static_cast<std::uint8_t>(values[k].value.number().value_or(0));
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

// A value's new text in the notation its old text has: "$" hexadecimal, "%" binary, or decimal
// (negative when the value's top bit is set, as the fields hold signed values).
std::string value_text(std::uint32_t value, int size, std::string_view old)
{
    const std::size_t first = old.find_first_not_of("+-");
    const char mark = first < old.size() ? old[first] : '$';
    const int bits = 8 * size;
    value &= bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    if (mark == '$') {
        char text[16];
        std::snprintf(text, sizeof text, "$%X", value);
        return text;
    }
    if (mark == '%') {
        std::string digits;
        for (std::uint32_t v = value; v != 0 || digits.empty(); v >>= 1) {
            digits.insert(digits.begin(), (v & 1) != 0 ? '1' : '0');
        }
        return "%" + digits;
    }
    const bool negative = (value >> (bits - 1) & 1) != 0;
    return negative ? std::to_string(static_cast<std::int64_t>(value) - (std::int64_t(1) << bits))
                    : std::to_string(value);
}

// The source with the data bytes `wanted` put in place: a value whose bytes differ takes the new
// ones in the writers' notation, any other keeps its text. Bytes past the file's data go on a new
// line after its last value: whole rows in the layout's form, or else bytes.
void put_data_bytes(buildtree::AsmSource& source, const std::vector<std::uint8_t>& wanted,
                    const std::vector<std::string>& layout_rows)
{
    const std::vector<DataValue> values = data_values(source);
    const std::vector<std::uint8_t> old = data_bytes(values);
    for (const DataValue& v : values) {
        const auto size = static_cast<std::size_t>(v.value.size);
        if (v.offset + size > wanted.size()) {
            break;
        }
        std::uint32_t number = 0;
        bool same = true;
        for (std::size_t b = 0; b < size; ++b) {
            number = number << 8 | wanted[v.offset + b];
            same = same && wanted[v.offset + b] == old[v.offset + b];
        }
        if (!same) {
            source.set_value(v.value, value_text(number, v.value.size, v.value.text));
        }
    }
    if (old.size() >= wanted.size()) {
        return;
    }
    std::size_t at = values.empty() ? source.size() : values.back().value.line + 1;
    if (!layout_rows.empty()) {
        for (const std::string& row : layout_rows) {
            source.insert_line(at++, row);
        }
        return;
    }
    std::string line = "\t\tdc.b\t";
    for (std::size_t b = old.size(); b < wanted.size(); ++b) {
        line += (b == old.size() ? "" : ", ") + value_text(wanted[b], 1, "$");
    }
    source.insert_line(at, line);
}

// The bytes of surfaces.asm in place: every record's 28 bytes.
std::string surfaces_bytes(const std::vector<Surface>& table, int count)
{
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read("misc\\surfaces.asm");
    if (!source || data_values(*source).empty()) {
        return buildtree::tree_text_bytes(surfaces_asm_lines(table, count));
    }
    std::vector<std::uint8_t> wanted;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < table.size(); ++i) {
        const auto bytes = record_bytes(table[static_cast<std::size_t>(i)]);
        wanted.insert(wanted.end(), bytes.begin(), bytes.end());
    }
    const std::size_t have = data_bytes(data_values(*source)).size();
    std::vector<std::string> rows;
    if (have < wanted.size() && have % RECORD_BYTES == 0) {
        // Whole records missing: added as the program lays them out.
        const std::vector<std::string> layout = surfaces_asm_lines(table, count);
        const std::size_t first = LAYOUT_HEAD_LINES + 2 * (have / RECORD_BYTES);
        rows.assign(layout.begin() + static_cast<std::ptrdiff_t>(first), layout.end());
    }
    put_data_bytes(*source, wanted, rows);
    return source->bytes();
}

std::string shtt_bytes(const std::vector<Surface>& table, int count)
{
    std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("plugins\\fixes\\shtt.asm");
    if (!source || data_values(*source).empty()) {
        return buildtree::tree_text_bytes(shtt_asm_lines(table, count));
    }
    std::vector<std::uint8_t> wanted;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < table.size(); ++i) {
        wanted.push_back(table[static_cast<std::size_t>(i)].holes_type);
    }
    put_data_bytes(*source, wanted, {});
    return source->bytes();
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
    // every file is written: a failed write leaves every file and the change to be made again.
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
    files.add("misc\\surfaces.asm", surfaces_bytes(changed, count), "cant save surfaces.asm file");
    if (fix_holes && record.holes_type != edit.holes_type) {
        record.holes_type = edit.holes_type;
        files.add("plugins\\fixes\\shtt.asm", shtt_bytes(changed, count),
                  "cant save shtt.asm file");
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
