// Reading mission, map and spawn-point files into the map grid.
#include "maps/mission_load.h"

#include "buildtree/asm_text.h"
#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "maps/map_grid.h"
#include "maps/map_view.h"
#include "maps/mission_pictures.h"
#include "maps/placement.h"
#include "maps/state.h"
#include "maps/structure_order.h"
#include "platform/audio/sounds.h"

#include <algorithm>

namespace maps {

namespace {

using buildtree::TreeFile;

bool has_bytes(const TreeFile& file, std::int64_t count)
{
    return file.size() - file.position() >= count;
}

// The house of a list's record; a house the game has not shows, and is saved, as the first.
int list_house(std::uint16_t word)
{
    return word < HOUSE_COUNT ? word : 0;
}

void reset_for_load(MissionPanel& panel)
{
    State& s = state();
    s.mission_lists = MissionLists{};
    s.max_structure_order = 0;
    s.mission_damaged = 0;
    s.map_cells.resize(1);
    s.sandworm_present = 0;
    s.sandworm_house = 0;
    for (MissionHouse& house : s.mission_houses) {
        house.enabled = 0;
        house.human = 0;
    }
    panel = MissionPanel{};
    panel.credits.fill("0");
    panel.max_units.fill("1");
    panel.spice_limit.fill("0");
}

// Reads header items 1..9; false when a picture item is empty (the file is damaged).
bool read_header(TreeFile& file, int stride)
{
    MissionHeader& h = state().mission_header;
    std::uint8_t* pictures[] = {&h.lose_picture, &h.win_picture, &h.briefing_picture};
    for (std::uint8_t* picture : pictures) {
        buildtree::read_be_word(file);
        const std::uint16_t length = buildtree::read_be_word(file);
        if (length == 0) {
            return false;
        }
        std::string bytes(length, '\0');
        bytes.resize(file.read_bytes(bytes.data(), length));
        *picture = static_cast<std::uint8_t>(wsa_picture_entry(bytes));
    }
    std::array<std::uint16_t, 6> v{};
    for (std::uint16_t& value : v) {
        buildtree::read_be_word(file);
        value = buildtree::read_be_word(file);
    }
    h.timer = v[0];
    h.map_scale = v[1];
    int col = 0;
    int row = 0;
    decode_start_position(v[2], stride, col, row);
    h.start_col = static_cast<std::uint16_t>(col);
    h.start_row = static_cast<std::uint16_t>(row);
    decode_view_position(v[3], stride, col, row);
    h.view_col = static_cast<std::uint16_t>(col);
    h.view_row = static_cast<std::uint16_t>(row);
    h.lose_conditions = v[4];
    h.win_conditions = v[5];
    return true;
}

void read_house_record(int house, int key, std::uint16_t value, MissionPanel& panel)
{
    const auto h = static_cast<std::size_t>(house);
    if (key == 'Q') {
        panel.spice_limit[h] = std::to_string(value);
    } else if (key == 'C') {
        panel.credits[h] = std::to_string(value);
    } else if (key == 'M') {
        panel.max_units[h] = std::to_string(value);
    } else if (key == 'B' && (value == 'C' || value == 'H')) {
        MissionHouse& record = state().mission_houses[h];
        record.enabled = 1;
        record.human = value == 'H' ? 1 : 0;
        panel.house_checked[h] = 1;
        panel.house_control[h] = record.human;
        if (record.human != 0) {
            panel.human_house = house;
        }
    }
}

void place_loaded_unit(const std::array<std::uint16_t, 6>& w)
{
    // house, type, health, position, facing, command
    const State& s = state();
    int col = 0;
    int row = 0;
    const int type = (w[1] & 0xFF) + 1;
    if (w[0] >= HOUSE_COUNT || type > UNIT_COUNT ||
        !decode_map_position(w[3], s.map_pos_stride, s.map_size, col, row)) {
        return;
    }
    MapCell& cell = *map_cell(col, row);
    cell.unit = 1;
    cell.unit_house = static_cast<std::uint8_t>(w[0]);
    cell.unit_command = w[5];
    cell.unit_health = w[2];
    cell.unit_type = static_cast<std::uint8_t>(type);
    cell.unit_facing = w[4];
    if (type == SANDWORM_UNIT) {
        state().sandworm_present = 1;
        state().sandworm_house = static_cast<std::uint8_t>(w[0]);
    }
}

// A structure of an 'I' record: its footprint by the building's size code, cut where the tile
// set has no picture; units under it stay.
void place_loaded_structure(const std::array<std::uint16_t, 5>& w, MissionRules rules)
{
    // order, house, type, health, position
    State& s = state();
    const int building = w[2] + 1;
    int col = 0;
    int row = 0;
    if (w[1] >= HOUSE_COUNT || building > BUILDING_COUNT ||
        !decode_map_position(w[4], s.map_pos_stride, s.map_size, col, row)) {
        return;
    }
    MapCell& origin = *map_cell(col, row);
    const int base = building_base_metatile(building);
    origin.origin = 1;
    origin.building_house = static_cast<std::uint8_t>(w[1]);
    origin.building_health = w[3];
    origin.building = static_cast<std::uint8_t>(building);
    origin.order = w[0];
    origin.overlay = static_cast<std::int16_t>(base);
    origin.origin_col = static_cast<std::uint16_t>(col);
    origin.origin_row = static_cast<std::uint16_t>(row);
    s.max_structure_order = std::max(s.max_structure_order, w[0]);
    int width = 1;
    int height = 1;
    footprint_of_size_code(building_size_code(building, rules), width, height);
    if (width * height == 1) {
        origin.health_bar = 1;
        return;
    }
    for (int k = 1; k < width * height; ++k) {
        MapCell* cell = map_cell(col + k % width, row + k / width);
        if (cell == nullptr || !metatile_exists(base + k)) {
            continue;
        }
        cell->overlay = static_cast<std::int16_t>(base + k);
        cell->building_house = origin.building_house;
        cell->origin_col = static_cast<std::uint16_t>(col);
        cell->origin_row = static_cast<std::uint16_t>(row);
        if (k == (height - 1) * width) {
            cell->health_bar = 1;
        }
    }
}

// A slab, 2 x 2 slab or wall of a 'G' record: no health, no order, no health bar.
void place_loaded_plain(const std::array<std::uint16_t, 3>& w)
{
    // position, house, type
    const State& s = state();
    const int building = w[2] + 1;
    int col = 0;
    int row = 0;
    if (w[1] >= HOUSE_COUNT || building > BUILDING_COUNT ||
        !decode_map_position(w[0], s.map_pos_stride, s.map_size, col, row)) {
        return;
    }
    const int overlay = building_base_metatile(building);
    MapCell& origin = *map_cell(col, row);
    origin.origin = 1;
    origin.building_house = static_cast<std::uint8_t>(w[1]);
    origin.origin_col = static_cast<std::uint16_t>(col);
    origin.origin_row = static_cast<std::uint16_t>(row);
    origin.building = static_cast<std::uint8_t>(building);
    origin.overlay = static_cast<std::int16_t>(overlay);
    if (building != BUILDING_SLABX4) {
        return;
    }
    for (auto [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        if (MapCell* cell = map_cell(col + dc, row + dr)) {
            cell->overlay = static_cast<std::int16_t>(overlay);
            cell->building_house = origin.building_house;
            cell->origin_col = static_cast<std::uint16_t>(col);
            cell->origin_row = static_cast<std::uint16_t>(row);
        }
    }
}

template <std::size_t N> bool read_words(TreeFile& file, std::array<std::uint16_t, N>& words)
{
    if (!has_bytes(file, static_cast<std::int64_t>(2 * N))) {
        return false;
    }
    for (std::uint16_t& word : words) {
        word = buildtree::read_be_word(file);
    }
    return true;
}

bool read_spice_blows(TreeFile& file)
{
    const State& s = state();
    std::array<std::uint16_t, 1> count{};
    if (!read_words(file, count)) {
        return false;
    }
    for (int i = 0; i < count[0]; ++i) {
        std::array<std::uint16_t, 1> position{};
        if (!read_words(file, position)) {
            return false;
        }
        int col = 0;
        int row = 0;
        if (decode_map_position(position[0], s.map_pos_stride, s.map_size, col, row)) {
            map_cell(col, row)->spice_blow = 1;
        }
    }
    return true;
}

GroupRow group_row(const std::array<std::uint16_t, 5>& w)
{
    return {list_house(w[0]), w[1] == 'N' ? GroupAi::NORMAL : GroupAi::KAMIKAZE,
            w[2] == 'W'   ? GroupMove::WHEEL
            : w[2] == 'T' ? GroupMove::TRACK
                          : GroupMove::FOOT,
            w[3], w[4]};
}

// A unit (kind 8), or a structure or plain object (kind 9), placed on the map.
bool read_placement(TreeFile& file, int kind, int key, MissionRules rules)
{
    if (kind == 8) {
        std::array<std::uint16_t, 6> w{};
        if (!read_words(file, w)) {
            return false;
        }
        place_loaded_unit(w);
        return true;
    }
    if (key == 'I') {
        std::array<std::uint16_t, 5> w{};
        if (!read_words(file, w)) {
            return false;
        }
        place_loaded_structure(w, rules);
    } else if (key == 'G') {
        std::array<std::uint16_t, 3> w{};
        if (!read_words(file, w)) {
            return false;
        }
        place_loaded_plain(w);
    }
    return true;
}

bool read_reinforcement(TreeFile& file, MissionLists& lists)
{
    std::array<std::uint16_t, 3> w{};
    if (!read_words(file, w) || !has_bytes(file, 2)) {
        return false;
    }
    const auto time = static_cast<std::uint16_t>(file.read_byte());
    const auto repeat = static_cast<std::uint16_t>(file.read_byte() + 1);
    if (w[1] + 1 <= UNIT_COUNT) {
        lists.reinforcements.push_back({list_house(w[0]), w[1], w[2], time, repeat});
    }
    return true;
}

// One record after its two bytes; false when the file ends inside it.
bool read_record(TreeFile& file, int kind, int key, MissionPanel& panel, MissionRules rules)
{
    const int house = house_from_file_code(kind);
    if (house >= 0 || kind == 0) {
        std::array<std::uint16_t, 1> v{};
        if (!read_words(file, v)) {
            return false;
        }
        if (house >= 0) {
            read_house_record(house, key, v[0], panel);
        }
        return true;
    }
    switch (kind) {
    case 1: {
        if (key == 'B') {
            return read_spice_blows(file);
        }
        std::array<std::uint16_t, 1> v{};
        if (!read_words(file, v)) {
            return false;
        }
        if (key == 'S') {
            panel.map_number = std::to_string(v[0]);
        }
        return true;
    }
    case 6: {
        std::array<std::uint16_t, 1> count{};
        if (!read_words(file, count)) {
            return false;
        }
        if (key + 1 <= UNIT_COUNT) {
            state().mission_lists.starport.push_back({key, count[0]});
        }
        return true;
    }
    case 7: {
        std::array<std::uint16_t, 5> w{};
        if (!read_words(file, w)) {
            return false;
        }
        state().mission_lists.groups.push_back(group_row(w));
        return true;
    }
    case 8:
    case 9:
        return read_placement(file, kind, key, rules);
    case 10:
        return read_reinforcement(file, state().mission_lists);
    default:
        return true;
    }
}

void read_mission_file(std::string_view mission_path, MissionPanel& panel, MissionRules rules,
                       buildtree::Problems& problems)
{
    State& s = state();
    TreeFile file;
    if (!file.open(buildtree::resolve_tree_path(mission_path))) {
        // The previous mission's header would otherwise be saved into this slot.
        s.mission_header = MissionHeader{};
        const std::string path(mission_path);
        problems.push_back(
            {"error | ошибка",
             "mission's file " + path + " is missed | файл миссии " + path + " отсутствует"});
        return;
    }
    if (!read_header(file, s.map_pos_stride)) {
        problems.push_back({"error", " mission is damaged"});
        s.mission_damaged = 1;
        return;
    }
    while (has_bytes(file, 2)) {
        const int kind = file.read_byte();
        const int key = file.read_byte();
        if (kind == 255 || !read_record(file, kind, key, panel, rules)) {
            break;
        }
    }
}

// The terrain is always read, whatever becomes of the minimap picture.
void read_map_file(std::string_view map_path)
{
    State& s = state();
    TreeFile file;
    if (!file.open(buildtree::resolve_tree_path(map_path))) {
        return;
    }
    set_border_terrain();
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            const int value = file.read_byte();
            if (value < 0) {
                return;
            }
            map_cell(col, row)->terrain = static_cast<std::int16_t>(value);
        }
    }
}

void read_spawn_points(std::string_view mission_path)
{
    const State& s = state();
    TreeFile file;
    if (!file.open(buildtree::resolve_tree_path(std::string(mission_path) + ".toyaml"))) {
        return;
    }
    while (!file.at_end()) {
        const std::string line = file.read_line();
        if (line.find(':') == std::string::npos) {
            continue;
        }
        const int col = buildtree::read_number(buildtree::field_at(line, ":", 1));
        const int row = buildtree::read_number(buildtree::field_at(line, ":", 2));
        if (col >= 1 && row >= 1 && col < s.map_size && row < s.map_size) {
            map_cell(col, row)->spawn_point = 1;
        }
    }
}

// The save writes structures by their order numbers, so the load gives the lost ones numbers and
// leaves the map changed until it is saved.
void report_renumbered_structures(int renumbered, buildtree::Problems& problems)
{
    if (renumbered == 0) {
        return;
    }
    state().map_changed = 1;
    const std::string n = std::to_string(renumbered);
    problems.push_back({"attention | внимание",
                        n +
                            " building(s) had no order number or shared one and got the next "
                            "free numbers; save the map to keep them. | " +
                            n +
                            " здани(й) не имели номера очереди или делили его и получили "
                            "следующие свободные номера; сохраните карту, чтобы их сохранить."});
}

} // namespace

std::uint8_t unit_sprite_frame_for_direction(int unit_type, int direction)
{
    const auto& units = state().tables.units;
    const int kind = unit_type >= 1 && unit_type <= UNIT_COUNT
                         ? units[static_cast<std::size_t>(unit_type)].sprite_kind
                         : 0;
    if (kind == 0 || kind == 6) {
        return 0;
    }
    if ((kind == 3 || kind == 4) && direction <= 7) {
        return static_cast<std::uint8_t>(direction & ~1);
    }
    return static_cast<std::uint8_t>(direction);
}

std::uint8_t unit_drawn_frame(const MapCell& cell)
{
    return unit_sprite_frame_for_direction(cell.unit_type, (cell.unit_facing & 0xFF) / 32);
}

bool turn_unit(MapCell& cell, int direction)
{
    const std::uint8_t frame = unit_sprite_frame_for_direction(cell.unit_type, direction);
    if (frame == unit_drawn_frame(cell)) {
        return false;
    }
    cell.unit_facing = static_cast<std::uint16_t>(frame > 7 ? 0 : frame * 32);
    return true;
}

buildtree::Problems load_mission(std::string_view map_path, std::string_view mission_path,
                                 MissionRules rules)
{
    State& s = state();
    reset_for_load(s.mission_panel);
    const MapSizeInfo* size = map_size_for_file(buildtree::tree_file_size(map_path));
    if (size == nullptr) {
        s.map_size = 0;
        audio::play_sound(audio::REFUSAL_SOUND);
        return {};
    }
    buildtree::Problems problems;
    s.map_size = static_cast<std::int16_t>(size->size);
    resize_map_grid(size->size);
    s.minimap_cell_px = static_cast<std::uint8_t>(size->minimap_cell_px);
    s.map_pos_stride = static_cast<std::uint8_t>(size->pos_stride);
    read_mission_file(mission_path, s.mission_panel, rules, problems);
    s.map_changed = 0;
    report_renumbered_structures(renumber_unordered_structures(), problems);
    draw_minimap();
    read_map_file(map_path);
    draw_minimap_terrain();
    read_spawn_points(mission_path);
    return problems;
}

} // namespace maps
