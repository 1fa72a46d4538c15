// Map grid conventions and the single-cell operations.
#include "maps/map_grid.h"

#include <array>

namespace maps {

namespace {

// The 32-cell map keeps the stride of the 64-cell one.
constexpr std::array<MapSizeInfo, 3> MAP_SIZES{{
    {1024, 32, MAP_SIZE_32, 64, 4},
    {4096, 64, MAP_SIZE_64, 64, 2},
    {16384, 128, MAP_SIZE_128, 128, 1},
}};

struct HouseInfo {
    int code;
    std::string_view short_name;
    int palette_row;
};

constexpr std::array<HouseInfo, HOUSE_COUNT> HOUSES{{
    {2, "hark", 1},
    {3, "atr", 2},
    {4, "ord", 4},
    {11, "frm", 8},
    {5, "srd", 3},
}};

constexpr std::array<int, 6> AI_COMMANDS{3, 4, 5, 8, 11, 12};

bool valid_house(int house)
{
    return house >= 0 && house < HOUSE_COUNT;
}

} // namespace

const MapSizeInfo* map_size_for_file(std::int64_t file_bytes)
{
    for (const MapSizeInfo& info : MAP_SIZES) {
        if (info.file_bytes == file_bytes) {
            return &info;
        }
    }
    return nullptr;
}

MapCell* map_cell(int col, int row)
{
    auto& cells = state().map_cells;
    if (row < 0 || col < 0 || row >= static_cast<int>(cells.size())) {
        return nullptr;
    }
    auto& line = cells[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(line.size())) {
        return nullptr;
    }
    return &line[static_cast<std::size_t>(col)];
}

void resize_map_grid(int size)
{
    auto& cells = state().map_cells;
    cells.resize(1);
    cells.resize(static_cast<std::size_t>(size) + 1);
    for (auto& line : cells) {
        line.resize(static_cast<std::size_t>(size) + 1);
    }
}

void set_border_terrain()
{
    const int s = state().map_size;
    for (int i = 0; i <= s; ++i) {
        for (MapCell* cell : {map_cell(i, 0), map_cell(i, s), map_cell(0, i), map_cell(s, i)}) {
            if (cell != nullptr) {
                cell->terrain = BORDER_METATILE;
            }
        }
    }
}

bool decode_map_position(std::uint32_t position, int stride, int size, int& col, int& row)
{
    if (stride <= 0) {
        return false;
    }
    const std::uint32_t r = position / static_cast<std::uint32_t>(stride) + 1;
    const std::uint32_t c = position % static_cast<std::uint32_t>(stride) + 1;
    if (r >= static_cast<std::uint32_t>(size) || c >= static_cast<std::uint32_t>(size)) {
        return false;
    }
    col = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

std::uint32_t encode_map_position(int col, int row, int stride)
{
    return static_cast<std::uint32_t>((row - 1) * stride + (col - 1));
}

std::uint32_t encode_start_position(int col, int row, int stride)
{
    return static_cast<std::uint32_t>(row * stride + col);
}

void decode_start_position(std::uint32_t value, int stride, int& col, int& row)
{
    col = static_cast<int>(value % static_cast<std::uint32_t>(stride));
    row = static_cast<int>(value / static_cast<std::uint32_t>(stride));
}

// The game opens with the stored cell in the middle of its screen.
std::uint32_t encode_view_position(int col, int row, int stride, int size)
{
    const int c = col + (col <= size - 4 ? 3 : 0);
    const int r = row + (row <= size - 2 ? 2 : 0);
    return static_cast<std::uint32_t>(r * stride + c);
}

void decode_view_position(std::uint32_t value, int stride, int& col, int& row)
{
    decode_start_position(value, stride, col, row);
    col = col >= 3 ? col - 3 : col;
    row = row >= 2 ? row - 2 : row;
}

bool footprint_of_size_code(int size_code, int& width, int& height)
{
    static constexpr int WIDTHS[] = {1, 2, 3, 3};
    static constexpr int HEIGHTS[] = {1, 2, 2, 3};
    if (size_code < 0 || size_code > 3) {
        return false;
    }
    width = WIDTHS[size_code];
    height = HEIGHTS[size_code];
    return true;
}

int clear_map_cell(int col, int row)
{
    MapCell* cell = map_cell(col, row);
    if (cell == nullptr) {
        return 0;
    }
    cell->overlay = 0;
    cell->health_bar = 0;
    cell->order = 0;
    cell->origin = 0;
    cell->building = 0;
    cell->building_health = 0;
    cell->building_house = 0;
    cell->origin_col = 0;
    cell->origin_row = 0;
    return 0;
}

int block_type_of(int metatile)
{
    const auto& types = state().tables.block_types;
    if (metatile < 0 || metatile >= static_cast<int>(types.size())) {
        return 0xFF;
    }
    return types[static_cast<std::size_t>(metatile)];
}

bool metatile_exists(int metatile)
{
    return metatile >= 0 && metatile < state().tables.metatile_count;
}

int is_map_cell_nonzero_surface(int /*kind*/, int col, int row, MissionRules rules)
{
    const MapCell* cell = map_cell(col, row);
    if (cell == nullptr || rules == MissionRules::OFF) {
        return 0;
    }
    return block_type_of(cell->terrain) != BLOCK_SAND ? 1 : 0;
}

int house_file_code(int house)
{
    return valid_house(house) ? HOUSES[static_cast<std::size_t>(house)].code : 0;
}

int house_from_file_code(int code)
{
    for (int house = 0; house < HOUSE_COUNT; ++house) {
        if (HOUSES[static_cast<std::size_t>(house)].code == code) {
            return house;
        }
    }
    return -1;
}

std::string_view house_short_name(int house)
{
    return HOUSES[valid_house(house) ? static_cast<std::size_t>(house) : 0].short_name;
}

int house_palette_index(int house)
{
    return valid_house(house) ? HOUSES[static_cast<std::size_t>(house)].palette_row : 1;
}

int ai_command_of_entry(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(AI_COMMANDS.size())) {
        return 0;
    }
    return AI_COMMANDS[static_cast<std::size_t>(entry)];
}

int ai_entry_of_command(int command)
{
    for (std::size_t i = 0; i < AI_COMMANDS.size(); ++i) {
        if (AI_COMMANDS[i] == command) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int mission_slot_to_upgrade_row(int slot)
{
    // Place of each list group's house (atr, ord, hrk, srd, frm) in the upgrade tables' order.
    static constexpr int HOUSE_PLACE[] = {2, 3, 1, 5, 4};
    if (slot < 0 || slot > 44) {
        return 0;
    }
    return 5 * (slot % 9) + HOUSE_PLACE[slot / 9];
}

} // namespace maps
