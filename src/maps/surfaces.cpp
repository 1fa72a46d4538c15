// Reading and writing the terrain surfaces files.
#include "maps/surfaces.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"

#include <cstdio>

namespace maps {

namespace {

constexpr int SINGLE_VALUE_FIELDS = 17;
constexpr int CRATER_SURFACES = 19;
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

void set_row(Surface& s, const std::string& values)
{
    std::array<std::int32_t, 14> v{};
    for (int k = 0; k < 14; ++k) {
        v[static_cast<std::size_t>(k)] =
            buildtree::read_number(buildtree::field_at(values, ",", k + 1));
    }
    s.name_id = static_cast<std::int16_t>(v[0]);
    s.unk = static_cast<std::int16_t>(v[1]);
    for (int pair = 0; pair < 3; ++pair) {
        const std::int32_t word = v[static_cast<std::size_t>(2 + pair)];
        s.speeds[static_cast<std::size_t>(2 * pair)] = static_cast<std::uint8_t>(word >> 8);
        s.speeds[static_cast<std::size_t>(2 * pair + 1)] = static_cast<std::uint8_t>(word);
    }
    auto tail = tail_fields(s);
    for (std::size_t k = 0; k < tail.size(); ++k) {
        *tail[k] = static_cast<std::int16_t>(v[5 + k]);
    }
}

// One-value lines: field c (1..17) of a surface.
void set_field(Surface& s, int c, std::int32_t value, const std::string& label)
{
    if (c == 1) {
        s.label = label;
        s.name_id = static_cast<std::int16_t>(value);
    } else if (c == 2) {
        s.unk = static_cast<std::int16_t>(value);
    } else if (c <= 8) {
        s.speeds[static_cast<std::size_t>(c - 3)] = static_cast<std::uint8_t>(value);
    } else {
        *tail_fields(s)[static_cast<std::size_t>(c - 9)] = static_cast<std::int16_t>(value);
    }
}

std::string trim_blanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

void report_missing(buildtree::Problems& problems, const char* name)
{
    problems.push_back({"error", std::string("cant find file ") + name});
}

struct SurfaceReader {
    std::vector<Surface>& table;
    std::size_t index = 0;
    int field = 1;
    std::string label;

    void read_line(const std::string& line)
    {
        const std::size_t semi = line.find(';');
        if (semi != std::string::npos) {
            const std::string comment = trim_blanks(line.substr(semi + 1));
            if (comment.find(':') != std::string::npos) {
                label = comment.substr(0, comment.find(':'));
            }
        }
        std::string text = buildtree::strip_asm_line(line, buildtree::ASM_DC_VALUES);
        if (text.find(':') != std::string::npos) {
            text = text.substr(text.find(':') + 1);
        }
        if (text.empty()) {
            return;
        }
        if (text.find('=') != std::string::npos) {
            const std::int32_t count = buildtree::read_number(text.substr(text.find('=') + 1));
            if (count > 0 && count < 0x10000) {
                table.resize(static_cast<std::size_t>(count) + 1);
            }
            return;
        }
        if (text.find(',') != std::string::npos) {
            // Rows past the table's last record are not stored.
            if (index < table.size()) {
                table[index].label = label;
                set_row(table[index], text);
            }
            ++index;
            field = 1;
            return;
        }
        if (index < table.size()) {
            set_field(table[index], field, buildtree::read_number(text), label);
        }
        if (++field > SINGLE_VALUE_FIELDS) {
            ++index;
            field = 1;
        }
    }
};

void load_main_file(std::vector<Surface>& table, buildtree::Problems& problems)
{
    table.resize(1);
    buildtree::TreeFile file;
    if (!file.open(buildtree::resolve_tree_path("misc\\surfaces.asm"))) {
        report_missing(problems, "surfaces.asm");
        return;
    }
    SurfaceReader reader{table, 0, 1, {}};
    while (!file.at_end()) {
        reader.read_line(file.read_line());
    }
}

void load_crater_file(std::vector<Surface>& table, buildtree::Problems& problems)
{
    buildtree::TreeFile file;
    if (!file.open(buildtree::resolve_tree_path("plugins\\fixes\\shtt.asm"))) {
        report_missing(problems, "shtt.asm");
        return;
    }
    while (!file.at_end()) {
        std::string text = file.read_line();
        text = trim_blanks(text.substr(0, text.find(';')));
        const std::size_t dc = text.find("dc.b");
        if (dc == std::string::npos) {
            continue;
        }
        text = buildtree::remove_all(buildtree::remove_all(text.substr(dc + 4), " "), "\t");
        for (int k = 0; k < CRATER_SURFACES; ++k) {
            const auto value = buildtree::read_number(buildtree::field_at(text, ",", k + 1));
            if (static_cast<std::size_t>(k) < table.size()) {
                table[static_cast<std::size_t>(k)].holes_type = static_cast<std::uint8_t>(value);
            }
        }
    }
}

int new_surface_of(const std::string& hex)
{
    if (hex == "F" || hex == "f") {
        return 15;
    }
    if (hex == "10") {
        return 16;
    }
    if (hex == "11") {
        return 17;
    }
    return hex == "12" ? 18 : -1;
}

void load_harvester_file(std::vector<Surface>& table, buildtree::Problems& problems)
{
    buildtree::TreeFile file;
    if (!file.open(buildtree::resolve_tree_path("plugins\\fixes\\harvesternewsurfaces.asm"))) {
        report_missing(problems, "harvesternewsurfaces.asm");
        return;
    }
    while (!file.at_end()) {
        std::string text = file.read_line();
        text = trim_blanks(text.substr(0, text.find(';')));
        const std::size_t mark = text.find("#$");
        if (mark == std::string::npos) {
            continue;
        }
        const std::size_t comma = text.find(',');
        const std::string before = text.substr(0, comma);
        const int surface = before.size() > mark + 2 ? new_surface_of(before.substr(mark + 2)) : -1;
        const std::string next = file.read_line();
        std::uint8_t fix = 0;
        if (next.find("subFixNewTypesOldMountain") != std::string::npos) {
            fix = 1;
        } else if (next.find("subFixNewTypesOldWall") != std::string::npos) {
            fix = 2;
        }
        if (fix != 0 && surface >= 0 && static_cast<std::size_t>(surface) < table.size()) {
            table[static_cast<std::size_t>(surface)].harvester_fix = fix;
        }
    }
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
    Surface& record = table[static_cast<std::size_t>(surface)];
    record.name_id = edit.name_id;
    record.speeds = edit.speeds;
    record.shake = edit.shake;
    record.building = edit.building;
    record.sand_flag = edit.sand_flag;
    record.slab = edit.slab;
    record.holes = edit.holes;
    record.bullet = edit.bullet;
    if (!buildtree::write_tree_lines("misc\\surfaces.asm", surfaces_asm_lines(table, count))) {
        problems.push_back({"error", "cant save surfaces.asm file"});
        return false;
    }
    // The fix files are written from a copy that holds the new value, and the record takes it
    // only after its file is written: a failed write leaves the change to be made again.
    if (fix_holes && record.holes_type != edit.holes_type) {
        std::vector<Surface> changed = table;
        changed[static_cast<std::size_t>(surface)].holes_type = edit.holes_type;
        if (!buildtree::write_tree_lines("plugins\\fixes\\shtt.asm",
                                         shtt_asm_lines(changed, count))) {
            problems.push_back({"error", "cant save shtt.asm file"});
            return false;
        }
        record.holes_type = edit.holes_type;
    }
    if (fix_harvester && record.harvester_fix != edit.harvester_fix) {
        std::vector<Surface> changed = table;
        changed[static_cast<std::size_t>(surface)].harvester_fix = edit.harvester_fix;
        if (!buildtree::write_tree_lines("plugins\\fixes\\harvesternewsurfaces.asm",
                                         harvester_fix_lines(changed))) {
            problems.push_back({"error", "cant save file harvesternewsurfaces.asm"});
            return false;
        }
        record.harvester_fix = edit.harvester_fix;
    }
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
