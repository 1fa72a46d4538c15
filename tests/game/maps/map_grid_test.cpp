// Map grid conventions: sizes, positions, houses, footprints, slots and cell operations.
#include "maps/map_grid.h"
#include "maps/state.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

struct PositionCase {
    int file_bytes;
    std::uint32_t position;
    int col;
    int row;
};

TEST(MapGrid, PositionsAndCellsForTheThreeSizes)
{
    const PositionCase cases[] = {
        {1024, 0, 1, 1},
        {1024, 64, 1, 2},
        {1024, 95, 32, 2},
        {1024, 31 * 64 + 31, 32, 32},
        {4096, 65, 2, 2},
        {4096, 63, 64, 1},
        {4096, 64 * 63 + 63, 64, 64},
        {16384, 128, 1, 2},
        {16384, 127, 128, 1},
        {16384, 128 * 127 + 127, 128, 128},
    };
    for (const PositionCase& c : cases) {
        const MapSizeInfo* info = map_size_for_file(c.file_bytes);
        ASSERT_NE(info, nullptr);
        int col = 0;
        int row = 0;
        ASSERT_TRUE(decode_map_position(c.position, info->pos_stride, info->size, col, row))
            << c.file_bytes << " " << c.position;
        EXPECT_EQ(col, c.col) << c.file_bytes << " " << c.position;
        EXPECT_EQ(row, c.row) << c.file_bytes << " " << c.position;
        EXPECT_EQ(encode_map_position(col, row, info->pos_stride), c.position);
    }
}

TEST(MapGrid, SizesByFileAndPositionsOutsideTheMap)
{
    EXPECT_EQ(map_size_for_file(1024)->size, 33);
    EXPECT_EQ(map_size_for_file(1024)->pos_stride, 64);
    EXPECT_EQ(map_size_for_file(4096)->minimap_cell_px, 2);
    EXPECT_EQ(map_size_for_file(16384)->size, 129);
    EXPECT_EQ(map_size_for_file(2000), nullptr);
    EXPECT_EQ(map_size_for_file(0), nullptr);
    int col = 0;
    int row = 0;
    // A 32-cell map uses stride 64: columns 33..64 of a row are outside its map.
    EXPECT_FALSE(decode_map_position(32, 64, 33, col, row));
    EXPECT_FALSE(decode_map_position(32 * 64, 64, 33, col, row));
    EXPECT_FALSE(decode_map_position(0xFFFF, 128, 129, col, row));
}

TEST(MapGrid, HouseTables)
{
    const int codes[] = {2, 3, 4, 11, 5};
    const char* names[] = {"hark", "atr", "ord", "frm", "srd"};
    const int rows[] = {1, 2, 4, 8, 3};
    for (int house = 0; house < 5; ++house) {
        EXPECT_EQ(house_file_code(house), codes[house]);
        EXPECT_EQ(house_from_file_code(codes[house]), house);
        EXPECT_EQ(house_short_name(house), names[house]);
        EXPECT_EQ(house_palette_index(house), rows[house]);
    }
    EXPECT_EQ(house_from_file_code(6), -1);
    EXPECT_EQ(house_short_name(7), "hark");
    EXPECT_EQ(house_palette_index(9), 1);
    EXPECT_EQ(house_palette_index(-1), 1);
}

TEST(MapGrid, SlotToUpgradeRow)
{
    const std::pair<int, int> cases[] = {{0, 2},   {9, 3},  {18, 1},  {27, 5}, {36, 4},  {44, 44},
                                         {35, 45}, {8, 42}, {17, 43}, {45, 0}, {255, 0}, {-1, 0}};
    for (auto [slot, row] : cases) {
        EXPECT_EQ(mission_slot_to_upgrade_row(slot), row) << slot;
    }
    // Every row 1..45 belongs to exactly one slot.
    std::array<int, 46> seen{};
    for (int slot = 0; slot < 45; ++slot) {
        ++seen[static_cast<std::size_t>(mission_slot_to_upgrade_row(slot))];
    }
    EXPECT_EQ(seen[0], 0);
    for (int row = 1; row <= 45; ++row) {
        EXPECT_EQ(seen[static_cast<std::size_t>(row)], 1) << row;
    }
}

TEST(MapGrid, FootprintsAndCommands)
{
    const int expect[4][2] = {{1, 1}, {2, 2}, {3, 2}, {3, 3}};
    for (int code = 0; code < 4; ++code) {
        int w = 0;
        int h = 0;
        ASSERT_TRUE(footprint_of_size_code(code, w, h));
        EXPECT_EQ(w, expect[code][0]);
        EXPECT_EQ(h, expect[code][1]);
    }
    int w = 0;
    int h = 0;
    EXPECT_FALSE(footprint_of_size_code(4, w, h));
    EXPECT_EQ(ai_command_of_entry(4), 11);
    EXPECT_EQ(ai_command_of_entry(6), 0);
    EXPECT_EQ(ai_entry_of_command(12), 5);
    EXPECT_EQ(ai_entry_of_command(7), -1);
}

TEST(MapGrid, ResizeBorderAndCellOperations)
{
    State& s = state();
    s.map_size = 33;
    resize_map_grid(33);
    ASSERT_EQ(s.map_cells.size(), 34u);
    ASSERT_EQ(s.map_cells[33].size(), 34u);
    set_border_terrain();
    EXPECT_EQ(map_cell(0, 5)->terrain, 127);
    EXPECT_EQ(map_cell(33, 33)->terrain, 127);
    EXPECT_EQ(map_cell(1, 1)->terrain, 0);
    EXPECT_EQ(map_cell(34, 1), nullptr);
    EXPECT_EQ(map_cell(-1, 1), nullptr);

    MapCell& cell = *map_cell(3, 4);
    cell = MapCell{7, 300, 1, 5, 1, 9, 256, 2, 3, 4, 1, 10, 200, 3, 2, 1, 1, 1};
    clear_map_cell(3, 4);
    EXPECT_EQ(cell.terrain, 7);
    EXPECT_EQ(cell.overlay, 0);
    EXPECT_EQ(cell.origin, 0);
    EXPECT_EQ(cell.building, 0);
    EXPECT_EQ(cell.order, 0);
    EXPECT_EQ(cell.origin_row, 0);
    EXPECT_EQ(cell.unit, 1);
    EXPECT_EQ(cell.unit_type, 10);
    EXPECT_EQ(cell.spice_blow, 1);
    EXPECT_EQ(cell.spawn_point, 1);

    // Growing again leaves rows 1..S zero.
    resize_map_grid(65);
    EXPECT_EQ(map_cell(3, 4)->unit, 0);
    EXPECT_EQ(map_cell(65, 65)->terrain, 0);
}

TEST(MapGrid, NonzeroSurfaceFollowsBlockTypeAndChecksSetting)
{
    State& s = state();
    s.tables.block_types = {0, 4, 5};
    s.map_size = 33;
    resize_map_grid(33);
    map_cell(1, 1)->terrain = 0;
    map_cell(2, 1)->terrain = 2;
    map_cell(3, 1)->terrain = 200; // outside the tile set
    EXPECT_EQ(is_map_cell_nonzero_surface(0, 1, 1, MissionRules::CHECKED), 0);
    EXPECT_EQ(is_map_cell_nonzero_surface(0, 2, 1, MissionRules::CHECKED), 1);
    EXPECT_EQ(is_map_cell_nonzero_surface(0, 3, 1, MissionRules::CHECKED), 1);
    EXPECT_EQ(is_map_cell_nonzero_surface(0, 2, 1, MissionRules::OFF), 0);
}

} // namespace
} // namespace maps
