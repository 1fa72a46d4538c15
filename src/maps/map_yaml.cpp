// The YAML map export: house order, the ally dialog's checks and the file's lines.
#include "maps/map_yaml.h"

#include "maps/map_grid.h"
#include "maps/state.h"
#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"

#include <array>
#include <cstdio>
#include <set>

namespace maps {

namespace {

constexpr int BUILDING_PALACE = 3;
constexpr int BUILDING_CONST_YARD = 9;
constexpr int UNIT_MCV = 18;
constexpr int COMMAND_AREA_GUARD = 4;

struct YamlHouse {
    const char* key;
    const char* palace;
    std::array<const char*, 4> infantry; // unit types 3..6
};

constexpr std::array<YamlHouse, HOUSE_COUNT> YAML_HOUSES{{
    {"HRK", "_PALACE_HRK", {"INFANTRY", "TROOPERS", "SOLDIER", "TROOPER"}},
    {"ATR", "_PALACE_ATR", {"INFANTRY", "TROOPERS", "SOLDIER", "TROOPER"}},
    {"ORD", "_PALACE_ORD", {"INFANTRY", "TROOPERS", "SOLDIER", "TROOPER"}},
    {"FRM", "_PALACE_ATR", {"FREMENS", "FREMENS", "FREMEN", "FREMEN"}},
    {"COR", "_PALACE_HRK", {"SARDUKARS", "SARDUKARS", "SARDUKAR", "SARDUKAR"}},
}};

// By building record 1..19 (the palace takes the house's own name).
constexpr std::array<const char*, 20> BUILDING_TEXTS{
    "",        "_SLAB11", "_SLAB22", "",         "_HVF",  "_HVF",      "_HITECH",
    "_IX_0",   "_BAR",    "_CY",     "_WIND",    "_BAR",  "_STARPORT", "_REF",
    "_REPAIR", "_WALL",   "_TURRET", "_RTURRET", "_SILO", "_OUTPOST",
};

// By unit record 1..32 (infantry 3..6 take the house's names, the sandworm has none).
constexpr std::array<const char*, 33> UNIT_TEXTS{
    "",
    "_CARRYALL",
    "_THOPTER0",
    "",
    "",
    "",
    "",
    "_SABOTEUR",
    "_LAUNCHER",
    "_DEVIATOR",
    "_COMBAT_TANK",
    "_SIEGE_TANK",
    "_DEVASTATOR",
    "_SONIC_TANK",
    "_TRIKE",
    "_RAIDER_TRIKE",
    "_QUAD",
    "_HARV",
    "_MCV",
    "_DEATH_HAND",
    "_ROCKET",
    "_AROCKET",
    "_GROCKET",
    "_MINI_ROCKET",
    "_BULLET",
    "_SONIC_BLAST",
    "",
    "_TRANSPORT_CARRYALL",
    "_SUPERLAUNCHER",
    "_SAND_SNAKE",
    "_LASER_TANK",
    "_HOVER_TANK",
    "_THOPTER1",
};

struct Writer {
    std::string text;
    void line(const std::string& s) { text += s + "\r\n"; }
};

// x runs right from 0, y runs up from 0 at the bottom row.
std::string xy(int col, int row)
{
    return std::to_string(col - 1) + ":" + std::to_string(state().map_size - 1 - row);
}

std::string point(int col, int row)
{
    return "\"" + xy(col, row) + "\"";
}

template <typename Visit> void for_each_cell(Visit visit)
{
    const int size = state().map_size;
    for (int row = 1; row < size; ++row) {
        for (int col = 1; col < size; ++col) {
            visit(*map_cell(col, row), col, row);
        }
    }
}

std::string joined_points(bool (*wanted)(const MapCell&))
{
    std::string list;
    for_each_cell([&](const MapCell& cell, int col, int row) {
        if (wanted(cell)) {
            list += (list.empty() ? "" : ", ") + point(col, row);
        }
    });
    return list;
}

void write_worms(Writer& out)
{
    std::vector<std::pair<std::string, std::string>> worms; // position, name
    for_each_cell([&](const MapCell& cell, int col, int row) {
        if (cell.unit_type == SANDWORM_UNIT) {
            worms.emplace_back(xy(col, row),
                               cell.unit_command == COMMAND_AREA_GUARD ? "WORM" : "SHAI_HULUD");
        }
    });
    if (worms.empty()) {
        return;
    }
    out.line("WORMS:");
    out.line("  ZONES:");
    for (const auto& worm : worms) {
        out.line("    - RADIUS: 4");
        out.line("      CENTER: " + worm.first);
    }
    out.line("  DELAYED_WORMS:");
    for (const auto& worm : worms) {
        out.line("    - 0_0.5_" + worm.first + "_-1_" + worm.second);
    }
}

std::string building_text(int building, int house)
{
    if (building == BUILDING_PALACE) {
        return YAML_HOUSES[static_cast<std::size_t>(house)].palace;
    }
    return building >= 1 && building <= BUILDING_COUNT
               ? BUILDING_TEXTS[static_cast<std::size_t>(building)]
               : "";
}

std::string unit_text(int unit, int house)
{
    if (unit >= 3 && unit <= 6) {
        return std::string("_") + YAML_HOUSES[static_cast<std::size_t>(house)]
                                      .infantry[static_cast<std::size_t>(unit - 3)];
    }
    return unit >= 1 && unit <= UNIT_COUNT ? UNIT_TEXTS[static_cast<std::size_t>(unit)] : "";
}

// Writes the house's block and returns its spawn point: the first construction yard, else the
// first MCV, else its last unit or (without units) its last structure, else cell (0, 0).
std::pair<int, int> write_house(Writer& out, int house, int index, bool mission_mode)
{
    const MissionHouse& record = state().mission_houses[static_cast<std::size_t>(house)];
    out.line("  - ALLIANCE: " + std::to_string(record.alliance));
    out.line(std::string("    KEY: ") + YAML_HOUSES[static_cast<std::size_t>(house)].key);
    std::pair<int, int> spawn{0, 0};
    bool found = false;
    std::string buildings;
    for_each_cell([&](const MapCell& cell, int col, int row) {
        if (cell.building != 0 && cell.building_house == house) {
            buildings += (buildings.empty() ? "\"" : ", \"") + xy(col, row) +
                         building_text(cell.building, house) + "\"";
            if (!found) {
                spawn = {col, row};
                found = cell.building == BUILDING_CONST_YARD;
            }
        }
    });
    if (!buildings.empty()) {
        out.line("    INITIAL_BUILDINGS: [" + buildings + "]");
    }
    bool opened = false;
    for_each_cell([&](const MapCell& cell, int col, int row) {
        if (cell.unit_type == 0 || cell.unit_house != house) {
            return;
        }
        if (!opened) {
            out.line("    INITIAL_UNITS:");
            opened = true;
        }
        if (cell.unit_type != SANDWORM_UNIT) {
            out.line("      - \"" + xy(col, row) + unit_text(cell.unit_type, house) + "\"");
        }
        if (!found) {
            spawn = {col, row};
            found = cell.unit_type == UNIT_MCV;
        }
    });
    if (mission_mode) {
        out.line("    SPAWN_POINT_INDEX: " + std::to_string(index));
    }
    return spawn;
}

// A house with nothing on the map has no spawn point: the game would be given one off the map.
std::string empty_house_message()
{
    for (int house : yaml_house_order()) {
        bool placed = false;
        for_each_cell([&](const MapCell& cell, int, int) {
            placed = placed || (cell.building != 0 && cell.building_house == house) ||
                     (cell.unit_type != 0 && cell.unit_house == house);
        });
        if (!placed) {
            const std::string key = YAML_HOUSES[static_cast<std::size_t>(house)].key;
            return "house " + key +
                   " has nothing on the map, so it has no spawn point: place a structure or a "
                   "unit of it, or export as pvp | у дома " +
                   key +
                   " на карте ничего нет, и точки спавна у него нет: поставьте его здание или "
                   "юнит, или экспортируйте как pvp";
        }
    }
    return "";
}

void write_terrain(Writer& out)
{
    out.line("TERRAIN_MATRIX:");
    const int size = state().map_size;
    for (int row = 1; row < size; ++row) {
        std::string line = "  - ";
        for (int col = 1; col < size; ++col) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%02X", map_cell(col, row)->terrain & 0xFF);
            line += digits;
        }
        out.line(line);
    }
}

} // namespace

std::vector<int> yaml_house_order()
{
    std::vector<int> order;
    int human = -1;
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const MissionHouse& house = state().mission_houses[static_cast<std::size_t>(h)];
        if (house.enabled != 0 && house.human != 0) {
            human = h;
            order.push_back(h);
            break;
        }
    }
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const MissionHouse& house = state().mission_houses[static_cast<std::size_t>(h)];
        if (house.enabled != 0 && house.human == 0 && h != human) {
            order.push_back(h);
        }
    }
    return order;
}

void set_default_yaml_alliances()
{
    const std::vector<int> order = yaml_house_order();
    for (std::size_t b = 0; b < order.size(); ++b) {
        state().mission_houses[static_cast<std::size_t>(order[b])].alliance =
            static_cast<std::uint8_t>(b);
    }
}

std::string check_yaml_alliances(bool mission_mode)
{
    if (mission_mode) {
        std::set<int> alliances;
        for (int h = 0; h < HOUSE_COUNT; ++h) {
            const MissionHouse& house = state().mission_houses[static_cast<std::size_t>(h)];
            if (house.enabled != 0) {
                alliances.insert(house.alliance);
            }
        }
        if (alliances.size() < 2) {
            return "if this map is a mission - should have 2 or more ally | если это карта "
                   "сценария - должно быть как минимум 2 альянса";
        }
        return empty_house_message();
    }
    int spawns = 0;
    for_each_cell([&](const MapCell& cell, int, int) { spawns += cell.spawn_point != 0; });
    return spawns >= 2 ? ""
                       : "if this map is a pvp - should have 2 or more spawn points | если это "
                         "карта pvp - должно быть как минимум 2 точки спавна";
}

std::string yaml_refusal_message()
{
    std::string message;
    for_each_cell([&](const MapCell& cell, int col, int row) {
        if (message.empty() && (cell.terrain < 0 || cell.terrain > 255)) {
            const std::string where = std::to_string(col) + ":" + std::to_string(row);
            const std::string id = std::to_string(cell.terrain);
            message = "metatile " + id + " at " + where +
                      " cannot be exported: the matrix holds metatiles 0..255 only | метатайл " +
                      id + " в " + where +
                      " нельзя экспортировать: матрица хранит только метатайлы 0..255";
        }
    });
    return message;
}

std::string map_yaml_text(bool mission_mode)
{
    if (!yaml_refusal_message().empty() || (mission_mode && !empty_house_message().empty())) {
        return {};
    }
    Writer out;
    out.line("---");
    out.line("NAME: Map Name");
    out.line("AUTHOR: Westwood");
    const std::string blows = joined_points([](const MapCell& c) { return c.spice_blow != 0; });
    if (!blows.empty()) {
        out.line("SPICE_BLOW:");
        out.line("  SPICE_BLOWS: [" + blows + "]");
    }
    write_worms(out);
    const std::string spawns = joined_points([](const MapCell& c) { return c.spawn_point != 0; });
    if (!mission_mode && !spawns.empty()) {
        out.line("SPAWN_POINTS: [" + spawns + "]");
    }
    out.line("HOUSES:");
    std::vector<std::pair<int, int>> house_spawns;
    int index = 0;
    for (int house : yaml_house_order()) {
        house_spawns.push_back(write_house(out, house, index++, mission_mode));
    }
    if (mission_mode) {
        out.line("SPAWN_POINTS:");
        for (const auto& [col, row] : house_spawns) {
            out.line("  - " + point(col, row));
        }
    }
    write_terrain(out);
    return out.text;
}

std::string export_map_yaml(const std::string& path, bool mission_mode)
{
    std::string refusal = yaml_refusal_message();
    if (refusal.empty() && mission_mode) {
        refusal = empty_house_message();
    }
    if (!refusal.empty()) {
        return refusal;
    }
    if (path.empty() ||
        !os::write_file_atomic(path, os::utf8_to_ansi(map_yaml_text(mission_mode)))) {
        return "cant create file " + path;
    }
    return {};
}

} // namespace maps
