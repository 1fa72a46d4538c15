// Writers of the map, mission and spawn-point files, and the map Save that runs the checks and
// writes the files of the chosen mode.
#include "maps/map_save.h"

#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "buildtree/upgrade_table.h"
#include "buildtree/write_refusal.h"
#include "maps/map_grid.h"
#include "maps/map_lists.h"
#include "maps/map_save_internal.h"
#include "maps/mission_load.h"
#include "maps/mission_pictures.h"
#include "maps/state.h"
#include "platform/os/atomic_file.h"
#include "platform/os/tree_entries.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace maps {

namespace {

constexpr const char* ERROR_TITLE = "error | ошибка";

void put_word(std::string& out, unsigned value)
{
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void put_pair(std::string& out, int kind, int key)
{
    out += static_cast<char>(kind);
    out += static_cast<char>(key);
}

// Picture entry shown by a combo's text; `fallback` when no entry has that name.
int picture_of_text(const std::string& text, int fallback)
{
    for (int entry = 1; entry <= 15; ++entry) {
        if (wsa_picture_name(entry) == text) {
            return entry;
        }
    }
    return fallback;
}

void put_header(std::string& out, const MissionForm& form, const MissionChecks& checks)
{
    const State& s = state();
    const MissionHeader& h = s.mission_header;
    const int pictures[3] = {picture_of_text(form.lose_picture, 1),
                             picture_of_text(form.win_picture, 2),
                             picture_of_text(form.briefing_picture, 6)};
    for (int item = 0; item < 3; ++item) {
        const std::string_view bytes = wsa_picture_bytes(pictures[item]);
        put_word(out, static_cast<unsigned>(item));
        put_word(out, static_cast<unsigned>(bytes.size()));
        out += bytes;
    }
    const int size = s.map_size;
    const int stride = s.map_pos_stride;
    const unsigned values[6] = {form_number(form.timer),
                                form.scale_32 ? 1U : 0U,
                                encode_start_position(h.start_col, h.start_row, stride),
                                encode_view_position(h.view_col, h.view_row, stride, size),
                                checks.lose_condition_bits,
                                checks.win_condition_bits};
    for (int item = 3; item <= 8; ++item) {
        put_word(out, static_cast<unsigned>(item));
        put_word(out, values[item - 3]);
    }
}

void put_houses(std::string& out, const MissionForm& form)
{
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const auto k = static_cast<std::size_t>(h);
        const MissionHouse& house = state().mission_houses[k];
        if (house.enabled == 0) {
            continue;
        }
        const int code = house_file_code(h);
        put_pair(out, code, 'Q');
        put_word(out, form_number(form.spice_limit[k]));
        put_pair(out, code, 'C');
        put_word(out, form_number(form.credits[k]));
        put_pair(out, code, 'B');
        put_word(out, house.human != 0 ? 'H' : 'C');
        put_pair(out, code, 'M');
        put_word(out, form_number(form.max_units[k]));
    }
}

void put_lists(std::string& out, const MissionLists& lists)
{
    for (const StarportRow& row : lists.starport) {
        put_pair(out, 6, row.unit_type);
        put_word(out, row.count);
    }
    int n = 0;
    for (const GroupRow& row : lists.groups) {
        put_pair(out, 7, ++n);
        put_word(out, static_cast<unsigned>(row.house));
        put_word(out, row.ai == GroupAi::NORMAL ? 'N' : 'K');
        put_word(out, row.move == GroupMove::WHEEL   ? 'W'
                      : row.move == GroupMove::TRACK ? 'T'
                                                     : 'F');
        put_word(out, row.min);
        put_word(out, row.max);
    }
    n = 0;
    for (const ReinforcementRow& row : lists.reinforcements) {
        put_pair(out, 10, ++n);
        put_word(out, static_cast<unsigned>(row.house));
        put_word(out, static_cast<unsigned>(row.unit_type));
        put_word(out, row.position);
        out += static_cast<char>(row.time & 0xFF);
        out += static_cast<char>((row.repeat - 1) & 0xFF);
    }
}

void put_units(std::string& out)
{
    const State& s = state();
    int n = 0;
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (cell.unit == 0) {
                continue;
            }
            put_pair(out, 8, ++n);
            put_word(out, cell.unit_house);
            put_word(out, static_cast<unsigned>(cell.unit_type - 1));
            put_word(out, cell.unit_health);
            put_word(out, encode_map_position(col, row, s.map_pos_stride));
            put_word(out, cell.unit_facing);
            put_word(out, cell.unit_command);
        }
    }
}

// Slabs and walls by position, then the other structures by their order numbers.
void put_structures(std::string& out)
{
    const State& s = state();
    int highest = 0;
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (is_ordered_structure(cell)) {
                highest = std::max(highest, static_cast<int>(cell.order));
            } else if (is_structure_origin(cell)) {
                put_pair(out, 9, 'G');
                put_word(out, encode_map_position(col, row, s.map_pos_stride));
                put_word(out, cell.building_house);
                put_word(out, static_cast<unsigned>(cell.building - 1));
            }
        }
    }
    for (int order = 1; order <= highest; ++order) {
        for (int row = 1; row < s.map_size; ++row) {
            for (int col = 1; col < s.map_size; ++col) {
                const MapCell& cell = *map_cell(col, row);
                if (is_ordered_structure(cell) && cell.order == order) {
                    put_pair(out, 9, 'I');
                    put_word(out, cell.order);
                    put_word(out, cell.building_house);
                    put_word(out, static_cast<unsigned>(cell.building - 1));
                    put_word(out, cell.building_health);
                    put_word(out, encode_map_position(col, row, s.map_pos_stride));
                    row = s.map_size;
                    break;
                }
            }
        }
    }
}

void report_unwritten(MapSaveResult& result, const std::string& tree_path)
{
    result.messages.push_back(unwritten_file_message(tree_path));
    result.saved = false;
}

// One box for every file that kept the set from being written, each named with why: none of the
// set was written, so the user learns it once, whatever number of files stopped it.
void report_unwritten_set(MapSaveResult& result, const std::vector<std::string>& tree_paths)
{
    result.messages.push_back({ERROR_TITLE, buildtree::nothing_saved_files_text(tree_paths)});
    result.saved = false;
}

// The files of one Save, written together or not at all: each is staged beside its target, and
// only when every one may be written are they put in place, so the map and its mission never
// disagree. A spawn-point file to remove is checked with them and removed after.
class SaveSet {
public:
    explicit SaveSet(MapSaveResult& result) : m_result(result) {}

    void write(const std::string& tree_path, const std::string& bytes)
    {
        const std::filesystem::path real = buildtree::resolve_tree_path(tree_path);
        m_real.emplace_back(real, tree_path);
        if (tree_path.empty() || real.empty() || !m_writer.stage(real, bytes)) {
            m_refused.push_back(tree_path);
        }
    }

    void remove(const std::string& tree_path)
    {
        // A removal changes the tree as a write does: never through a link leading out of it.
        if (buildtree::tree_file_lies_outside(tree_path)) {
            m_refused.push_back(tree_path);
            return;
        }
        m_removed = tree_path;
    }

    // Puts every file in place; false, nothing written, when any of them may not be written.
    bool commit()
    {
        if (m_refused.empty() && m_writer.commit()) {
            const std::filesystem::path real = buildtree::resolve_tree_path(m_removed);
            if (!m_removed.empty() && (real.empty() || !os::remove_entry(real))) {
                report_unwritten(m_result, m_removed);
            }
            return true;
        }
        if (m_refused.empty()) {
            for (const auto& [real, tree_path] : m_real) {
                if (real == m_writer.failed()) {
                    m_refused.push_back(tree_path);
                }
            }
        }
        report_unwritten_set(m_result, m_refused);
        return false;
    }

private:
    MapSaveResult& m_result;
    os::TreeWriter m_writer;
    std::vector<std::pair<std::filesystem::path, std::string>> m_real;
    std::vector<std::string> m_refused;
    std::string m_removed;
};

// Puts the spawn-point file into the set, or the removal of an old one that is not empty when no
// cell has a flag.
void add_spawn_points(SaveSet& set, const std::string& mission_path)
{
    const std::string spawn_path = mission_path.empty() ? "" : mission_path + ".toyaml";
    const std::string bytes = spawn_file_bytes();
    if (!bytes.empty()) {
        set.write(spawn_path, bytes);
    } else if (!mission_path.empty() && buildtree::tree_file_size(spawn_path) > 0) {
        set.remove(spawn_path);
    }
}

// Puts the upgrades file with the row's values into the set, the tables it was made from into
// `tables`. False, with the message, when it may not be written: never loaded (its tables would be
// zeros), or a table too short for the row where other data follow. A row of no table adds
// nothing.
bool add_upgrades(SaveSet& set, MapSaveResult& result, const UpgradeRowEdit& edit,
                  std::optional<buildtree::UpgradeTables>& tables)
{
    if (edit.row < 1 || edit.row > buildtree::UPGRADE_ROWS) {
        return true;
    }
    if (!buildtree::state().upgrades_loaded) {
        result.messages.push_back(
            {"error", buildtree::nothing_saved_text(
                          "file misc\\upgrades.asm was not loaded, it is not rewritten | файл "
                          "misc\\upgrades.asm не был загружен и не перезаписывается")});
        return false;
    }
    tables = buildtree::state().upgrade_tables;
    for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t c = 0; c < buildtree::UPGRADE_COLUMNS; ++c) {
            (*tables)[t + 1].values[static_cast<std::size_t>(edit.row)][c + 1] = edit.values[t][c];
        }
    }
    const buildtree::UpgradesFileBytes file = buildtree::upgrades_new_bytes(*tables);
    if (!file.refusal.empty()) {
        result.messages.push_back({"error", buildtree::nothing_saved_text(file.refusal)});
        return false;
    }
    set.write(buildtree::UPGRADES_FILE, file.bytes);
    return true;
}

} // namespace

SaveMessage unwritten_file_message(const std::string& tree_path)
{
    const std::string name = tree_path.empty() ? std::string("?") : tree_path;
    return {ERROR_TITLE, buildtree::unwritten_tree_file_text(name, tree_path)};
}

MissionForm mission_form_from_state()
{
    const State& s = state();
    const MissionHeader& h = s.mission_header;
    const MissionPanel& panel = s.mission_panel;
    MissionForm form;
    form.lose_picture = wsa_picture_name(h.lose_picture);
    form.win_picture = wsa_picture_name(h.win_picture);
    form.briefing_picture = wsa_picture_name(h.briefing_picture);
    form.map_number = panel.map_number;
    form.scale_32 = h.map_scale != 0;
    form.timer = std::to_string(h.timer);
    for (int i = 0; i < WIN_CONDITION_COUNT; ++i) {
        form.win_checked[static_cast<std::size_t>(i)] = ((h.win_conditions >> i) & 1) != 0;
    }
    for (int i = 0; i < LOSE_CONDITION_COUNT; ++i) {
        form.lose_checked[static_cast<std::size_t>(i)] = ((h.lose_conditions >> i) & 1) != 0;
    }
    form.credits = panel.credits;
    form.max_units = panel.max_units;
    form.spice_limit = panel.spice_limit;
    form.lists = s.mission_lists;
    return form;
}

std::string map_file_bytes()
{
    const State& s = state();
    std::string bytes;
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            bytes += static_cast<char>(map_cell(col, row)->terrain & 0xFF);
        }
    }
    return bytes;
}

std::string mission_file_bytes(const MissionForm& form, const MissionChecks& checks)
{
    std::string out;
    put_header(out, form, checks);
    put_pair(out, 1, 'S');
    put_word(out, form_number(form.map_number));
    if (!checks.spice_blow_positions.empty()) {
        put_pair(out, 1, 'B');
        put_word(out, static_cast<unsigned>(checks.spice_blow_positions.size()));
        for (std::uint16_t position : checks.spice_blow_positions) {
            put_word(out, position);
        }
    }
    put_houses(out, form);
    put_lists(out, form.lists);
    put_units(out);
    put_structures(out);
    put_pair(out, 0xFF, 0xFF);
    return out;
}

std::string spawn_file_bytes()
{
    const State& s = state();
    std::vector<std::string> lines;
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            if (map_cell(col, row)->spawn_point == 0) {
                continue;
            }
            if (lines.empty()) {
                lines.push_back("[SPAWNPOINTS]");
            }
            lines.push_back(std::to_string(col) + ":" + std::to_string(row));
        }
    }
    return buildtree::tree_text_bytes(lines);
}

MapSaveResult save_map_and_mission(const MissionForm& form, int slot, MapSaveMode mode,
                                   MissionRules rules, std::string_view expanded_map_option,
                                   const UpgradeRowEdit* upgrades)
{
    MapSaveResult result;
    const State& s = state();
    if (s.map_size == 0 || s.mission_damaged != 0) {
        result.refused = true;
        return result;
    }
    const MissionChecks checks = check_mission_settings(form, mode, rules, result.messages);
    if (!checks.passed) {
        return result;
    }
    const std::string map_path = slot_map_path(slot, expanded_map_option);
    const std::string mission_path = slot_mission_path(slot, expanded_map_option);
    SaveSet set(result);
    if (mode != MapSaveMode::MISSION_ONLY) {
        set.write(map_path, map_file_bytes());
    }
    if (mode != MapSaveMode::MAP_ONLY) {
        set.write(mission_path, mission_file_bytes(form, checks));
    }
    add_spawn_points(set, mission_path);
    // The upgrades are one of the set: a file that cannot take them leaves the map and mission
    // unwritten too, so nothing is saved that the page would still show as unsaved.
    std::optional<buildtree::UpgradeTables> upgraded;
    if (upgrades != nullptr && !add_upgrades(set, result, *upgrades, upgraded)) {
        return result;
    }
    if (!set.commit()) {
        return result;
    }
    result.saved = true;
    result.play_jingle = true;
    if (mode != MapSaveMode::MAP_ONLY) {
        state().map_changed = 0; // the order numbers given at load are in the file now
    }
    if (upgraded) {
        buildtree::state().upgrade_tables = *upgraded;
        result.upgrades_saved = true;
    }
    return result;
}

} // namespace maps
