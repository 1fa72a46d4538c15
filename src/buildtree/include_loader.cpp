// The include.asm loader: one pass over the file, each recognised section read by its reader.
#include "buildtree/include_loader.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"

#include <optional>
#include <string_view>

namespace buildtree {

namespace {

constexpr int REPAIR_MASK_OFFSET = 52;

const char* const UNIT_FILE_ERROR =
    "ошибка при попытке прочтения файла юнита. или прочитался путь не верно, или файл "
    "отсутствует.\n\nuntranslatable Russian folklore. cant get access to file of unit.";
const char* const BUILDING_FILE_ERROR =
    "ошибка при попытке прочтения файла завода. или прочитался путь не верно, или файл "
    "отсутствует.\n\nuntranslatable Russian folklore. cant get access to file of building.\n\n";

// The text after the first `word`; "" when the text does not hold it.
std::string text_after(std::string_view text, std::string_view word)
{
    const std::size_t at = text.find(word);
    return at == std::string_view::npos ? "" : std::string(text.substr(at + word.size()));
}

bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The operand of a "dc.l" line, a blank or a tab after the directive, blanks and tabs around it
// trimmed; "" for any other line.
std::string dc_l_operand(std::string_view line)
{
    const std::string code = field_at(line, ";", 1);
    for (std::size_t at = code.find("dc.l"); at != std::string::npos;
         at = code.find("dc.l", at + 1)) {
        const std::size_t after = at + 4;
        if (after < code.size() && (code[after] == ' ' || code[after] == '\t')) {
            const std::size_t first = code.find_first_not_of(" \t", after);
            if (first == std::string::npos) {
                return "";
            }
            return code.substr(first, code.find_last_not_of(" \t") - first + 1);
        }
    }
    return "";
}

bool holds_label(std::string_view line)
{
    return field_at(line, ";", 1).find(':') != std::string::npos;
}

// Opens a record file named by include.asm; paths that would leave the tree never open.
bool open_record(const std::string& bin_path, TreeFile& file)
{
    const auto path = resolve_tree_path(bin_path);
    return !path.empty() && file.open(path);
}

// One pass over include.asm. Every reader starts on its label line and stops at the end of the
// file, whatever it still expects (a short section leaves the remaining fields as they were).
class IncludeReader {
public:
    IncludeReader(TreeFile& file, const IncludeAsmHooks& hooks, Problems& problems)
        : m_file(file), m_hooks(hooks), m_problems(problems)
    {
    }

    void run()
    {
        std::string line;
        while (next(line)) {
            if (!line.empty()) {
                dispatch(trim(line));
            }
        }
    }

private:
    void dispatch(const std::string& line);
    bool next(std::string& line);
    bool next_code(std::string& line); // skips blank and comment lines
    // The next line of a table that holds `entries` entries so far: false at the end of the file
    // and at the next label, which is left for the pass to read.
    bool next_table_line(std::string& line, int entries);
    template <typename Store> void read_icon_labels(std::string line, int count, Store&& store);
    void read_small_icon_file(const std::string& line);
    void read_large_picture_file(const std::string& line);
    void read_unit_records(std::string line);
    void read_building_records(std::string line);
    void read_unit_names(std::string line);
    void read_building_names(std::string line);
    void read_animations(std::string line);

    TreeFile& m_file;
    const IncludeAsmHooks& m_hooks;
    Problems& m_problems;
    std::optional<std::string> m_unread;
};

bool IncludeReader::next(std::string& line)
{
    if (m_unread) {
        line = std::move(*m_unread);
        m_unread.reset();
        return true;
    }
    if (m_file.at_end()) {
        return false;
    }
    line = m_file.read_line();
    return true;
}

bool IncludeReader::next_table_line(std::string& line, int entries)
{
    if (!next(line)) {
        return false;
    }
    // A label stacked on the table's own label still leads to its rows.
    if (entries > 0 && holds_label(line)) {
        m_unread = line;
        return false;
    }
    return true;
}

bool IncludeReader::next_code(std::string& line)
{
    while (next(line)) {
        if (is_code_line(line)) {
            return true;
        }
    }
    line.clear();
    return false;
}

void IncludeReader::dispatch(const std::string& line)
{
    State& s = state();
    const bool russian = s.lang_ru_names != 0;
    if (starts_with(line, "bmenubuild_ico")) {
        read_icon_labels(line, BUILDING_COUNT,
                         [&](int i, std::string text) { s.buildings[i].small_icon_label = text; });
    } else if (starts_with(line, "bmenuunits_ico")) {
        read_icon_labels(line, UNIT_COUNT,
                         [&](int i, std::string text) { s.units[i].small_icon_label = text; });
    } else if (starts_with(line, "icons_struc_lg")) {
        read_icon_labels(line, BUILDING_COUNT, [&](int i, std::string text) {
            s.buildings[i].large_picture_label = text;
        });
    } else if (starts_with(line, "icons_units_lg")) {
        read_icon_labels(line, UNIT_COUNT,
                         [&](int i, std::string text) { s.units[i].large_icon_label = text; });
    } else if (starts_with(line, "icons_")) {
        read_small_icon_file(line);
    } else if (starts_with(line, "iconl_")) {
        read_large_picture_file(line);
    } else if (starts_with(line, "unit_types")) {
        read_unit_records(line);
    } else if (starts_with(line, russian ? "unit_names_rus" : "unit_names_eng")) {
        read_unit_names(line);
    } else if (starts_with(line, "builds_types")) {
        read_building_records(line);
    } else if (starts_with(line, russian ? "buildings_names_rus" : "buildings_names_eng")) {
        read_building_names(line);
    } else if (starts_with(line, "builds_anim")) {
        read_animations(line);
    }
}

// The first `count` "dc.l" lines (the label line included) name one entry each, up to the next
// label.
template <typename Store>
void IncludeReader::read_icon_labels(std::string line, int count, Store&& store)
{
    for (int i = 1; i <= count;) {
        const std::string text = dc_l_operand(line);
        if (!text.empty()) {
            store(i++, text);
        }
        if (i > count || !next_table_line(line, i - 1)) {
            return;
        }
    }
}

void IncludeReader::read_small_icon_file(const std::string& line)
{
    State& s = state();
    const std::string label = field_at(line, ":", 1);
    std::string path_line;
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        if (s.buildings[b].small_icon_label == label) {
            // Two stacked label lines share the one incbin row below them.
            if (next_code(path_line) && path_line.find(':') != std::string::npos) {
                next_code(path_line);
            }
            s.buildings[b].small_icon_path = parse_incbin_line(path_line);
            return;
        }
    }
    // Only the first unit naming the label gets the path: units that borrow another's icon
    // keep theirs empty.
    for (int u = 1; u <= UNIT_COUNT; ++u) {
        if (s.units[u].small_icon_label == label) {
            next_code(path_line);
            s.units[u].small_icon_path = parse_incbin_line(path_line);
            return;
        }
    }
}

void IncludeReader::read_large_picture_file(const std::string& line)
{
    State& s = state();
    const std::string label = field_at(line, ":", 1);
    std::string palette_line;
    std::string picture_line;
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        if (s.buildings[b].large_picture_label == label) {
            if (next_code(palette_line) && palette_line.find(':') != std::string::npos) {
                next_code(palette_line);
            }
            next_code(picture_line);
            s.buildings[b].large_picture_palette_path = parse_incbin_line(palette_line);
            s.buildings[b].large_picture_path = parse_incbin_line(picture_line);
            return;
        }
    }
    for (int u = 1; u <= UNIT_COUNT; ++u) {
        if (s.units[u].large_icon_label == label) {
            next_code(palette_line);
            next_code(picture_line);
            s.units[u].large_icon_palette_path = parse_incbin_line(palette_line);
            s.units[u].large_icon_path = parse_incbin_line(picture_line);
            return;
        }
    }
}

void IncludeReader::read_unit_records(std::string line)
{
    State& s = state();
    for (int i = 1; i <= UNIT_COUNT;) {
        if (line.find("incbin") != std::string::npos) {
            UnitRecord& unit = s.units[i++];
            const std::string code = field_at(line, ";", 1);
            unit.label = field_at(code, ":", 1);
            unit.bin_path = trim(text_after(code, "incbin"));
            TreeFile record;
            if (open_record(unit.bin_path, record)) {
                decode_unit_record(record, unit);
            } else {
                m_problems.push_back({"error | ошибка", UNIT_FILE_ERROR});
            }
        }
        if (!next(line)) {
            return;
        }
        line = trim(replace_all(line, "\t", " "));
    }
}

void IncludeReader::read_building_records(std::string line)
{
    State& s = state();
    for (int i = 1; i <= BUILDING_COUNT;) {
        if (line.find("incbin") != std::string::npos) {
            const int b = i++;
            BuildingRecord& building = s.buildings[b];
            const std::string code = field_at(line, ";", 1);
            building.label = field_at(code, ":", 1);
            building.bin_path = trim(text_after(code, "incbin"));
            TreeFile record;
            if (!open_record(building.bin_path, record)) {
                m_problems.push_back({"error | ошибка", BUILDING_FILE_ERROR + building.bin_path});
            } else {
                if (m_hooks.decode_building) {
                    m_hooks.decode_building(record, building);
                }
                if (b == REPAIR_BUILDING) {
                    record.seek(REPAIR_MASK_OFFSET);
                    for (std::uint8_t first : {25, 17, 9, 1}) {
                        const int byte = record.read_byte();
                        unpack_flag_bits(first, static_cast<std::uint8_t>(byte < 0 ? 0 : byte));
                    }
                }
            }
        }
        if (!next(line)) {
            return;
        }
        line = trim(replace_all(line, "\t", " "));
    }
}

// A name label without an entry in the names file leaves the record's name as it was.
template <typename Record> void look_up_name(Record& record, const std::vector<NameEntry>& entries)
{
    for (std::size_t e = 1; e < entries.size(); ++e) {
        if (entries[e].label == record.name_label) {
            record.name = entries[e].text;
            record.name_loaded = entries[e].text;
            return;
        }
    }
}

void IncludeReader::read_unit_names(std::string line)
{
    State& s = state();
    for (int i = 1; i <= UNIT_COUNT;) {
        const std::string text = dc_l_operand(line);
        if (!text.empty()) {
            UnitRecord& unit = s.units[i++];
            unit.name_label = text;
            look_up_name(unit, s.unit_name_entries);
        }
        if (i > UNIT_COUNT || !next_table_line(line, i - 1)) {
            return;
        }
    }
}

void IncludeReader::read_building_names(std::string line)
{
    State& s = state();
    for (int i = 1; i <= BUILDING_COUNT;) {
        const std::string text = dc_l_operand(line);
        if (!text.empty()) {
            BuildingRecord& building = s.buildings[i++];
            building.name_label = text;
            look_up_name(building, s.building_name_entries);
        }
        if (i > BUILDING_COUNT || !next_table_line(line, i - 1)) {
            return;
        }
    }
}

void IncludeReader::read_animations(std::string line)
{
    State& s = state();
    const std::vector<std::string>& labels = m_hooks.block_animation_labels;
    for (int i = 0; i < BUILDING_ANIMATION_COUNT - 1;) {
        const std::string text = dc_l_operand(line);
        if (!text.empty()) {
            BuildingAnimationRef& entry = s.building_animations[static_cast<std::size_t>(i++)];
            entry.label = text;
            for (std::size_t j = 0; j < labels.size() && j <= 0x7FFF; ++j) {
                if (labels[j] == entry.label) {
                    entry.index = static_cast<std::int16_t>(j);
                    break;
                }
            }
        }
        if (i >= BUILDING_ANIMATION_COUNT - 1 || !next_table_line(line, i)) {
            return;
        }
    }
}

// The two concrete slabs share their icons in the tree: the second takes the first's files.
void fix_up_slabs()
{
    BuildingRecord& slab = state().buildings[1];
    BuildingRecord& slab4 = state().buildings[2];
    if (slab4.small_icon_path.empty()) {
        slab4.small_icon_path = slab.small_icon_path;
    }
    if (slab4.large_picture_path.empty()) {
        slab4.large_picture_path = slab.large_picture_path;
        slab4.large_picture_palette_path = slab.large_picture_palette_path;
    }
}

} // namespace

Problems load_include_asm(const IncludeAsmHooks& hooks)
{
    Problems problems;
    TreeFile file;
    const auto path = resolve_tree_path(INCLUDE_ASM_FILE);
    if (!path.empty() && file.open(path)) {
        IncludeReader(file, hooks, problems).run();
    }
    fix_up_slabs();
    return problems;
}

void unpack_flag_bits(std::uint8_t first, std::uint8_t bits)
{
    for (int b = 0; b < 8; ++b) {
        state().build_rules.repairable[static_cast<std::uint8_t>(first + b)] = (bits >> b) & 1u;
    }
}

} // namespace buildtree
