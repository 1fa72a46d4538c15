// The include.asm loader: one pass over the file, each recognised section read by its reader.
#include "buildtree/include_loader.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"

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

std::string trim_tabs(std::string_view text)
{
    const std::size_t first = text.find_first_not_of('\t');
    if (first == std::string_view::npos) {
        return "";
    }
    return std::string(text.substr(first, text.find_last_not_of('\t') - first + 1));
}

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
        while (!m_file.at_end()) {
            const std::string line = m_file.read_line();
            if (!line.empty()) {
                dispatch(trim(line));
            }
        }
    }

private:
    void dispatch(const std::string& line);
    bool next(std::string& line);
    bool next_code(std::string& line); // skips blank and comment lines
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
};

bool IncludeReader::next(std::string& line)
{
    if (m_file.at_end()) {
        return false;
    }
    line = m_file.read_line();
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

// The first `count` lines holding "dc.l " (the label line included) name one entry each; the
// line after the last entry is read and passed over.
template <typename Store>
void IncludeReader::read_icon_labels(std::string line, int count, Store&& store)
{
    for (int i = 1; i <= count;) {
        const std::string text = text_after(field_at(line, ";", 1), "dc.l ");
        if (!text.empty()) {
            store(i++, trim(remove_all(text, "\t")));
        }
        if (!next(line)) {
            return;
        }
        line = trim_tabs(line);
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
        if (!line.empty() && line.find("dc.l") != std::string::npos) {
            UnitRecord& unit = s.units[i++];
            unit.name_label = trim(line.substr(line.find("dc.l") + 4));
            look_up_name(unit, s.unit_name_entries);
        }
        if (!next(line)) {
            return;
        }
        line = trim_tabs(line);
    }
}

void IncludeReader::read_building_names(std::string line)
{
    State& s = state();
    for (int i = 1; i <= BUILDING_COUNT;) {
        line = trim_tabs(line);
        if (!line.empty() && line.find("dc.l") != std::string::npos) {
            BuildingRecord& building = s.buildings[i++];
            building.name_label = trim(text_after(line, "dc.l"));
            look_up_name(building, s.building_name_entries);
        }
        if (!next(line)) {
            return;
        }
    }
}

void IncludeReader::read_animations(std::string line)
{
    State& s = state();
    const std::vector<std::string>& labels = m_hooks.block_animation_labels;
    for (int i = 0; i < BUILDING_ANIMATION_COUNT - 1;) {
        line = trim_tabs(field_at(line, ";", 1));
        if (!line.empty() && line.find("dc.l") != std::string::npos) {
            BuildingAnimationRef& entry = s.building_animations[static_cast<std::size_t>(i++)];
            entry.label = trim(text_after(line, "dc.l"));
            for (std::size_t j = 0; j < labels.size() && j <= 0x7FFF; ++j) {
                if (labels[j] == entry.label) {
                    entry.index = static_cast<std::int16_t>(j);
                    break;
                }
            }
        }
        if (!next(line)) {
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
