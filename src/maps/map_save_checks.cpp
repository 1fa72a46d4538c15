// The checks of the map Save: mission settings, house ownership of the map's objects, the
// structures' order numbers and the terrain ids the map file can hold.
#include "maps/map_grid.h"
#include "maps/map_save.h"
#include "maps/map_save_internal.h"
#include "maps/state.h"

#include "buildtree/asm_text.h"

#include <map>

namespace maps {

namespace {

constexpr const char* ERROR_TITLE = "error | ошибка";

struct CheckRun {
    const MissionForm& form;
    std::vector<SaveMessage>& messages;
    MissionChecks result;

    void fail(std::string text)
    {
        messages.push_back({ERROR_TITLE, std::move(text)});
        result.passed = false;
    }
};

bool house_enabled(int house)
{
    return house >= 0 && house < HOUSE_COUNT &&
           state().mission_houses[static_cast<std::size_t>(house)].enabled != 0;
}

// The first enabled house set to "Human"; -1 when there is none.
int first_human_house()
{
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const MissionHouse& house = state().mission_houses[static_cast<std::size_t>(h)];
        if (house.enabled != 0 && house.human != 0) {
            return h;
        }
    }
    return -1;
}

std::string cell_text(int col, int row)
{
    return std::to_string(col) + ":" + std::to_string(row);
}

void check_scale(CheckRun& run)
{
    const int size = state().map_size;
    const bool fits = (!run.form.scale_32 && size == MAP_SIZE_64) ||
                      (run.form.scale_32 && size == MAP_SIZE_32) || size == MAP_SIZE_128;
    if (!fits) {
        run.fail("scale map is didnt match for this mission | параметр scale map не подходит для "
                 "этой миссии");
    }
}

void check_houses(CheckRun& run)
{
    bool human = false;
    bool ai = false;
    int enabled = 0;
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const MissionHouse& house = state().mission_houses[static_cast<std::size_t>(h)];
        if (house.enabled == 0) {
            continue;
        }
        ++enabled;
        if (house.human == 0) {
            ai = true;
        } else if (!human) {
            human = true;
        } else {
            run.fail("you set two human players for a mission | вы установили двух живых игроков "
                     "для миссии");
        }
    }
    if (!run.result.passed) {
        return;
    }
    if (!human || !ai) {
        run.fail("you didnt set 1 human or any AI players for a mission | вы не установили 1 "
                 "живого или хотя бы одного AI игрока для миссии");
    } else if (enabled == 5) {
        run.fail("you set 5 houses for a map. it can be 4 houses at max | вы установили 5 домов "
                 "для карты. но максимально возможные это 4 дома");
    }
}

void check_groups(CheckRun& run)
{
    for (const GroupRow& group : run.form.lists.groups) {
        if (!house_enabled(group.house)) {
            run.fail("teams setting have house, that is turn off for that mission | в настройках "
                     "комманд указан дом, который отключен для данной миссии");
        }
    }
}

void check_win_conditions(CheckRun& run)
{
    std::uint16_t bits = 0;
    for (int i = 0; i < WIN_CONDITION_COUNT; ++i) {
        bits |= static_cast<std::uint16_t>(run.form.win_checked[static_cast<std::size_t>(i)] << i);
    }
    run.result.win_condition_bits = bits;
    const int human = first_human_house();
    const std::uint16_t spice =
        human < 0 ? 0 : form_number(run.form.spice_limit[static_cast<std::size_t>(human)]);
    if ((bits & 0x4) != 0 && spice == 0) {
        run.fail("you set win flag - get spice, but you didnt set count of spice, that need to get "
                 "| вы установили флаг победы - добыть спайс - но не установили количество "
                 "нужного спайса");
    }
    if ((bits & 0x8) != 0 && form_number(run.form.timer) == 0) {
        run.fail("you set win flag - time out, but you didnt set count of time | вы установили "
                 "флаг победы - закончилось время - но не установили количество нужного времени");
    }
    if (bits == 0) {
        run.fail("you didnt set any flag for win | вы не установили ни одного флага для "
                 "достижения победы");
    }
}

void check_lose_conditions(CheckRun& run)
{
    std::uint16_t bits = 0;
    for (int i = 0; i < LOSE_CONDITION_COUNT; ++i) {
        bits |= static_cast<std::uint16_t>(run.form.lose_checked[static_cast<std::size_t>(i)] << i);
    }
    run.result.lose_condition_bits = bits;
    if ((bits & 0x8) != 0 && form_number(run.form.timer) == 0) {
        run.fail("you set loose flag - time out, but you didnt set count of time | вы установили "
                 "флаг поражения - закончилось время - но не установили количество нужного "
                 "времени");
    }
    if (bits == 0) {
        run.fail("you didnt set any flag for loose | вы не установили ни одного флага для условий "
                 "поражения");
    }
}

// Owners of structures and units, and the spice blows, in row-major order.
void visit_cells(CheckRun& run, bool checks_on)
{
    const State& s = state();
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (checks_on && is_structure_origin(cell) && !house_enabled(cell.building_house)) {
                run.fail("one of the buildings have house setting, that is shutdown for this "
                         "mission | одно из зданий принадлежит дому, который отключен в этой "
                         "миссии");
                return;
            }
            if (checks_on && cell.unit != 0 && cell.unit_type != SANDWORM_UNIT &&
                !house_enabled(cell.unit_house)) {
                run.fail("one of the units have house setting, that is shutdown for this mission "
                         "| один из юнитов принадлежит дому, который отключен в этой миссии");
                return;
            }
            if (cell.spice_blow != 0) {
                run.result.spice_blow_positions.push_back(
                    static_cast<std::uint16_t>(encode_map_position(col, row, s.map_pos_stride)));
            }
        }
    }
}

// The mission writes structures by their order numbers, so one without a number or two with the
// same number would be lost: refuse instead.
void check_structure_orders(CheckRun& run)
{
    const State& s = state();
    std::map<int, std::pair<int, int>> seen;
    bool zero_reported = false;
    bool duplicate_reported = false;
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (!is_ordered_structure(cell)) {
                continue;
            }
            if (cell.order == 0 && !zero_reported) {
                zero_reported = true;
                run.fail("the building at " + cell_text(col, row) +
                         " has no order number | у здания в " + cell_text(col, row) +
                         " нет номера очереди");
                continue;
            }
            const auto [it, fresh] = seen.emplace(cell.order, std::pair{col, row});
            if (!fresh && !duplicate_reported) {
                duplicate_reported = true;
                const std::string first = cell_text(it->second.first, it->second.second);
                const std::string n = std::to_string(cell.order);
                run.fail("the buildings at " + first + " and " + cell_text(col, row) +
                         " have the same order number " + n + " | здания в " + first + " и " +
                         cell_text(col, row) + " имеют одинаковый номер очереди " + n);
            }
        }
    }
}

// The map file keeps one byte per cell: a larger id would come back as another metatile.
void check_terrain_ids(CheckRun& run)
{
    const State& s = state();
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const int id = map_cell(col, row)->terrain;
            if (id < 0 || id > 255) {
                const std::string where = cell_text(col, row);
                run.fail("metatile " + std::to_string(id) + " at " + where +
                         " cannot be saved: the map file holds metatiles 0..255 only | метатайл " +
                         std::to_string(id) + " в " + where +
                         " нельзя сохранить: файл карты хранит только метатайлы 0..255");
                return;
            }
        }
    }
}

} // namespace

std::uint16_t form_number(std::string_view text)
{
    // A number past the word is held to it; the page refuses a text that is no number at all.
    const auto held = buildtree::read_typed_number(text, 0, UINT16_MAX);
    return static_cast<std::uint16_t>(held ? *held : buildtree::read_number(text));
}

bool is_structure_origin(const MapCell& cell)
{
    return cell.origin != 0 && cell.building != 0;
}

bool is_ordered_structure(const MapCell& cell)
{
    return is_structure_origin(cell) && cell.building != BUILDING_SLAB &&
           cell.building != BUILDING_SLABX4 && cell.building != BUILDING_WALL;
}

MissionChecks check_mission_settings(const MissionForm& form, MapSaveMode mode, MissionRules rules,
                                     std::vector<SaveMessage>& messages)
{
    CheckRun run{form, messages, {}};
    const bool checks_on = rules == MissionRules::CHECKED;
    if (checks_on) {
        check_scale(run);
        check_houses(run);
        if (run.result.passed) {
            check_groups(run);
        }
    }
    if (run.result.passed) {
        check_win_conditions(run);
    }
    if (run.result.passed) {
        check_lose_conditions(run);
    }
    if (run.result.passed) {
        visit_cells(run, checks_on);
    }
    if (run.result.passed && mode != MapSaveMode::MAP_ONLY) {
        check_structure_orders(run);
    }
    if (run.result.passed && mode != MapSaveMode::MISSION_ONLY) {
        check_terrain_ids(run);
    }
    return run.result;
}

} // namespace maps
