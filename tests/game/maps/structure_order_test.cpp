// Structure order: the list the dialog opens with, the panel's neighbour rows and the renumbering.
#include "maps/map_grid.h"
#include "maps/state.h"
#include "maps/structure_order.h"
#include "maps_fixture.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

// A 32-cell map with structures numbered `orders`, one per row, at column 2 * k (k from 1).
void number_structures(const std::vector<int>& orders)
{
    testenv::reset_every_state();
    state().map_size = 33;
    resize_map_grid(33);
    for (std::size_t k = 0; k < orders.size(); ++k) {
        MapCell& cell = *map_cell(static_cast<int>(2 * k + 2), static_cast<int>(k + 1));
        cell.origin = 1;
        cell.building = 9;
        cell.building_house = static_cast<std::uint8_t>(k % 5);
        cell.order = static_cast<std::uint16_t>(orders[k]);
    }
}

std::vector<int> orders_in_grid()
{
    std::vector<int> orders;
    for (int row = 1; row < 33; ++row) {
        for (int col = 1; col < 33; ++col) {
            if (map_cell(col, row)->order != 0) {
                orders.push_back(map_cell(col, row)->order);
            }
        }
    }
    return orders;
}

TEST(StructureOrder, MovesRenumberTheRangeBetween)
{
    struct Case {
        std::vector<int> before;
        int selected;
        int position;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6}, 5, 2, {1, 3, 4, 5, 2, 6}},
        {{1, 2, 3, 4, 5, 6}, 2, 5, {1, 5, 2, 3, 4, 6}},
        {{1, 2, 4, 5}, 5, 3, {1, 2, 5, 3}}, // a gap: the numbers become 1, 2, 3, 5
        {{3, 1, 2}, 2, 2, {3, 1, 2}},       // back at S: nothing changes
        {{1, 2, 2, 3}, 2, 1, {2, 1, 1, 3}}, // every structure numbered S moves
    };
    for (const Case& c : cases) {
        number_structures(c.before);
        EXPECT_EQ(apply_structure_order_move(c.selected, c.position), c.selected != c.position);
        EXPECT_EQ(orders_in_grid(), c.after) << c.selected << " -> " << c.position;
    }
}

TEST(StructureOrder, ListIsSortedAndRemembersTheLastCellOfTheNumber)
{
    number_structures({4, 1, 3, 1});
    const StructureOrderList list = build_structure_order_list(1);
    std::vector<int> orders;
    for (const StructureOrderEntry& e : list.entries) {
        orders.push_back(e.order);
    }
    EXPECT_EQ(orders, (std::vector<int>{1, 1, 3, 4}));
    EXPECT_EQ(list.entries[0].col, 4); // stable: scan order among equal numbers
    EXPECT_EQ(list.selected.col, 8);
    EXPECT_EQ(list.selected.row, 4);
    EXPECT_EQ(build_structure_order_list(9).selected.building, 0);
}

// "y:number" of every row, in the order they are drawn.
std::vector<std::string> rows_of(int selected, int position)
{
    const StructureOrderList list = build_structure_order_list(selected);
    std::vector<std::string> out;
    for (const OrderPanelRow& row : order_panel_rows(list, selected, position)) {
        out.push_back(std::to_string(row.y) + ":" + std::to_string(row.number) + "@" +
                      std::to_string(row.entry.order));
    }
    return out;
}

TEST(StructureOrder, PanelRowsShowTheNumbersTheMoveWillGive)
{
    number_structures({1, 2, 3, 4, 5, 6, 7, 8});
    using V = std::vector<std::string>;
    // Not moved: the lowest has nothing above, the highest nothing below.
    EXPECT_EQ(rows_of(1, 1), (V{"128:2@2", "158:3@3", "188:4@4"}));
    EXPECT_EQ(rows_of(8, 8), (V{"68:7@7", "38:6@6", "8:5@5"}));
    // Moved earlier: the pivot and those after it shift up by one, S itself is passed over.
    EXPECT_EQ(rows_of(5, 3), (V{"68:2@2", "38:1@1", "128:4@3", "158:5@4", "188:6@6"}));
    // Moved later.
    EXPECT_EQ(rows_of(2, 4), (V{"68:3@4", "38:2@3", "8:1@1", "128:5@5", "158:6@6", "188:7@7"}));
    // Past every number: only the middle row.
    EXPECT_TRUE(rows_of(3, 9).empty());

    number_structures({1, 2, 4, 5});
    // No structure has number 3: the neighbours keep their numbers, S passed over.
    EXPECT_EQ(rows_of(5, 3), (V{"68:2@2", "38:1@1", "128:4@4"}));
}

TEST(StructureOrder, PanelDrawsTheMiddleRowAndTheNeighboursInTheirHouseColours)
{
    number_structures({1, 2, 3}); // houses 0, 1, 2
    for (int h = 0; h < 5; ++h) {
        state().tables.game_palettes[static_cast<std::size_t>(house_palette_index(h))][14] =
            ui::rgb(40 * h + 20, 0, 200);
    }
    const StructureOrderList list = build_structure_order_list(2);
    ui::Picture panel;
    draw_object_order_panel(panel, list, 2, 2);
    ASSERT_EQ(panel.width(), 150);
    ASSERT_EQ(panel.height(), 216);
    const auto colour = [&](int x, int y) { return panel.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(colour(3, 95), ui::rgb(10, 10, 10) & 0xFFFFFF);    // the middle row
    EXPECT_EQ(colour(40, 95), ui::rgb(60, 0, 200) & 0xFFFFFF);   // structure 2: house 1
    EXPECT_EQ(colour(40, 65), ui::rgb(20, 0, 200) & 0xFFFFFF);   // 1 above it: house 0
    EXPECT_EQ(colour(40, 125), ui::rgb(100, 0, 200) & 0xFFFFFF); // 3 below it: house 2
    EXPECT_EQ(colour(40, 35), 0U);                               // nothing further up
}

} // namespace
} // namespace maps
