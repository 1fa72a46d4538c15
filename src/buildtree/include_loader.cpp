// The include.asm loader: the tables under their labels, as the assembler lays them out, and the
// files they lead to.
#include "buildtree/include_loader.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/building_bin.h"
#include "buildtree/record_file.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace buildtree {

namespace {

constexpr int REPAIR_MASK_OFFSET = 52;

// The tables the loader reads, by their labels: tables of the list (buildtree/tree_tables.h), read
// as the game reads them.
constexpr std::string_view BUILDING_ICONS = "bmenubuild_ico";
constexpr std::string_view UNIT_ICONS = "bmenuunits_ico";
constexpr std::string_view BUILDING_PICTURES = "icons_struc_lg";
constexpr std::string_view UNIT_PICTURES = "icons_units_lg";
constexpr std::string_view UNIT_NAMES[] = {"unit_names_eng", "unit_names_rus"};
constexpr std::string_view BUILDING_NAMES[] = {"buildings_names_eng", "buildings_names_rus"};
constexpr std::string_view BUILDS_ANIM = "builds_anim";
// The lists of record files, read as the incbins after their labels whatever their values.
constexpr std::string_view UNIT_TYPES = "unit_types";
constexpr std::string_view BUILDING_TYPES = "builds_types";

constexpr std::string_view LISTED_TABLES[] = {
    BUILDING_ICONS, UNIT_ICONS,        BUILDING_PICTURES, UNIT_PICTURES, UNIT_NAMES[0],
    UNIT_NAMES[1],  BUILDING_NAMES[0], BUILDING_NAMES[1], BUILDS_ANIM};

const char* const UNIT_FILE_ERROR =
    "ошибка при попытке прочтения файла юнита. или прочитался путь не верно, или файл "
    "отсутствует.\n\nuntranslatable Russian folklore. cant get access to file of unit.";
const char* const BUILDING_FILE_ERROR =
    "ошибка при попытке прочтения файла завода. или прочитался путь не верно, или файл "
    "отсутствует.\n\nuntranslatable Russian folklore. cant get access to file of building.\n\n";

// Opens a record file named by include.asm; paths that would leave the tree never open. A file
// shorter than its `size`-byte record is read all the same (its missing bytes read as 0), and the
// user is told.
bool open_record(const std::string& bin_path, std::size_t size, TreeFile& file, Problems& problems)
{
    const auto path = resolve_tree_path(bin_path);
    if (path.empty() || !file.open(path)) {
        return false;
    }
    if (file.size() < static_cast<std::int64_t>(size)) {
        problems.push_back({"error | внимание!", short_record_text(bin_path, size, false)});
    }
    return true;
}

// The files of the first `count` incbin statements from the label's line on, passing over lines
// without a statement (labels stacked on it, comments); "" for those missing when another
// statement comes first. Empty when the file lacks the label.
std::vector<std::string> incbins_at(const AsmSource& source, std::string_view label,
                                    std::size_t count)
{
    std::vector<std::string> files;
    const std::optional<std::size_t> line = source.find_label(label);
    if (!line) {
        return files;
    }
    for (std::size_t i = *line; i < source.size() && files.size() < count; ++i) {
        const AsmStatement& statement = source.statement(i);
        if (statement.mnemonic.empty()) {
            continue;
        }
        if (!statement.is("incbin")) {
            break;
        }
        files.push_back(incbin_file(statement));
    }
    files.resize(count);
    return files;
}

// The incbin statements after a label, in file order (the record files of a table).
std::vector<std::size_t> incbins_after(const AsmSource& source, std::string_view label,
                                       std::size_t count)
{
    std::vector<std::size_t> lines;
    const std::optional<std::size_t> line = source.find_label(label);
    for (std::size_t i = line.value_or(source.size()); i < source.size() && lines.size() < count;
         ++i) {
        if (source.statement(i).is("incbin")) {
            lines.push_back(i);
        }
    }
    return lines;
}

// The same for a table of the list: record i (from 1) gets element i-1's text.
template <typename Store>
void read_listed_labels(const AsmLayout& layout, const AsmSource& source, std::string_view name,
                        Store&& store)
{
    const std::vector<AsmValue> values = read_tree_table(layout, source, tree_table(name));
    for (std::size_t i = 0; i < values.size(); ++i) {
        store(static_cast<int>(i + 1), values[i].text);
    }
}

// Whether an earlier record of `records` (1..`before`-1) names the same label.
template <typename Records, typename Label>
bool named_before(const Records& records, int before, const std::string& label, Label&& of)
{
    for (int i = 1; i < before; ++i) {
        if (of(records[static_cast<std::size_t>(i)]) == label) {
            return true;
        }
    }
    return false;
}

// The icon and picture files under the labels the tables name. Only the first record naming a
// label gets its files, the buildings before the units: units that borrow another's icon keep
// theirs empty.
void read_icon_files(const AsmSource& source)
{
    State& s = state();
    const auto small = [](const auto& record) -> const std::string& {
        return record.small_icon_label;
    };
    const auto large_building = [](const BuildingRecord& record) -> const std::string& {
        return record.large_picture_label;
    };
    const auto large_unit = [](const UnitRecord& record) -> const std::string& {
        return record.large_icon_label;
    };
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        BuildingRecord& building = s.buildings[b];
        if (!building.small_icon_label.empty() &&
            !named_before(s.buildings, b, building.small_icon_label, small)) {
            for (std::string& file : incbins_at(source, building.small_icon_label, 1)) {
                building.small_icon_path = file;
            }
        }
        if (!building.large_picture_label.empty() &&
            !named_before(s.buildings, b, building.large_picture_label, large_building)) {
            const auto files = incbins_at(source, building.large_picture_label, 2);
            if (!files.empty()) {
                building.large_picture_palette_path = files[0];
                building.large_picture_path = files[1];
            }
        }
    }
    for (int u = 1; u <= UNIT_COUNT; ++u) {
        UnitRecord& unit = s.units[u];
        if (!unit.small_icon_label.empty() &&
            !named_before(s.buildings, BUILDING_COUNT + 1, unit.small_icon_label, small) &&
            !named_before(s.units, u, unit.small_icon_label, small)) {
            for (std::string& file : incbins_at(source, unit.small_icon_label, 1)) {
                unit.small_icon_path = file;
            }
        }
        if (!unit.large_icon_label.empty() &&
            !named_before(s.buildings, BUILDING_COUNT + 1, unit.large_icon_label, large_building) &&
            !named_before(s.units, u, unit.large_icon_label, large_unit)) {
            const auto files = incbins_at(source, unit.large_icon_label, 2);
            if (!files.empty()) {
                unit.large_icon_palette_path = files[0];
                unit.large_icon_path = files[1];
            }
        }
    }
}

void read_unit_records(const AsmSource& source, Problems& problems)
{
    State& s = state();
    const std::vector<std::size_t> lines = incbins_after(source, UNIT_TYPES, UNIT_COUNT);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        UnitRecord& unit = s.units[i + 1];
        unit.label = source.statement(lines[i]).label;
        unit.bin_path = incbin_file(source.statement(lines[i]));
        // An edit still waiting for its write stays: the file holds the values before it.
        if (s.unit_records_pending[i + 1]) {
            continue;
        }
        TreeFile record;
        if (open_record(unit.bin_path, UNIT_RECORD_SIZE, record, problems)) {
            decode_unit_record(record, unit);
        } else {
            problems.push_back({"error | ошибка", UNIT_FILE_ERROR});
        }
    }
}

void read_building_records(const AsmSource& source, const IncludeAsmHooks& hooks,
                           Problems& problems)
{
    State& s = state();
    const std::vector<std::size_t> lines = incbins_after(source, BUILDING_TYPES, BUILDING_COUNT);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int b = static_cast<int>(i) + 1;
        BuildingRecord& building = s.buildings[b];
        building.label = source.statement(lines[i]).label;
        building.bin_path = incbin_file(source.statement(lines[i]));
        if (s.building_records_pending[i + 1] != 0) {
            continue;
        }
        TreeFile record;
        if (!open_record(building.bin_path, BUILDING_BIN_SIZE, record, problems)) {
            problems.push_back({"error | ошибка", BUILDING_FILE_ERROR + building.bin_path});
            continue;
        }
        if (hooks.decode_building) {
            hooks.decode_building(record, building);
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

// A name label without an entry in the names file leaves the record's name as it was. A rename
// not yet written stays while the record keeps its label: the file still holds the name before it.
template <typename Record>
void look_up_name(Record& record, std::string label, const std::vector<NameEntry>& entries)
{
    const bool rename_waiting =
        (record.name != record.name_loaded || record.name_to_write) && label == record.name_label;
    record.name_label = std::move(label);
    for (std::size_t e = 1; e < entries.size(); ++e) {
        if (entries[e].label == record.name_label) {
            if (!rename_waiting) {
                record.name = entries[e].text;
                record.name_to_write.reset();
            }
            record.name_loaded = entries[e].text;
            return;
        }
    }
}

void read_animations(const AsmLayout& layout, const AsmSource& source, const IncludeAsmHooks& hooks)
{
    State& s = state();
    const std::vector<std::string>& labels = hooks.block_animation_labels;
    read_listed_labels(layout, source, BUILDS_ANIM, [&](int i, std::string text) {
        BuildingAnimationRef& entry = s.building_animations[static_cast<std::size_t>(i - 1)];
        entry.label = std::move(text);
        for (std::size_t j = 0; j < labels.size() && j <= 0x7FFF; ++j) {
            if (labels[j] == entry.label) {
                entry.index = static_cast<std::int16_t>(j);
                break;
            }
        }
    });
}

void read_include(const AsmSource& source, const IncludeAsmHooks& hooks, Problems& problems)
{
    State& s = state();
    const bool russian = s.lang_ru_names != 0;
    const AsmLayout layout(source);
    read_listed_labels(layout, source, BUILDING_ICONS,
                       [&](int i, std::string text) { s.buildings[i].small_icon_label = text; });
    read_listed_labels(layout, source, UNIT_ICONS,
                       [&](int i, std::string text) { s.units[i].small_icon_label = text; });
    read_listed_labels(layout, source, BUILDING_PICTURES,
                       [&](int i, std::string text) { s.buildings[i].large_picture_label = text; });
    read_listed_labels(layout, source, UNIT_PICTURES,
                       [&](int i, std::string text) { s.units[i].large_icon_label = text; });
    read_icon_files(source);
    read_unit_records(source, problems);
    read_listed_labels(layout, source, UNIT_NAMES[russian ? 1 : 0], [&](int i, std::string text) {
        look_up_name(s.units[i], std::move(text), s.unit_name_entries);
    });
    read_building_records(source, hooks, problems);
    read_listed_labels(layout, source, BUILDING_NAMES[russian ? 1 : 0],
                       [&](int i, std::string text) {
                           look_up_name(s.buildings[i], std::move(text), s.building_name_entries);
                       });
    read_animations(layout, source, hooks);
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

std::vector<std::string> unread_include_tables(const AsmSource& source)
{
    std::vector<std::string> unread;
    const AsmLayout layout(source);
    for (const std::string_view label : LISTED_TABLES) {
        if (source.find_label(label) &&
            read_tree_table(layout, source, tree_table(label)).empty()) {
            unread.emplace_back(label);
        }
    }
    return unread;
}

Problems load_include_asm(const IncludeAsmHooks& hooks)
{
    Problems problems;
    if (const std::optional<AsmSource> source = AsmSource::read(INCLUDE_ASM_FILE)) {
        read_include(*source, hooks, problems);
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
