// The structure order dialog's data side: the list of numbered structures, the neighbour rows of
// its panel for a chosen number, and the renumbering that moves one structure in the build order.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>
#include <vector>

namespace maps {

// One numbered structure of the map (its origin cell).
struct StructureOrderEntry {
    std::uint8_t building = 0;
    std::uint16_t order = 0;
    std::uint8_t house = 0;
    std::uint16_t col = 0;
    std::uint16_t row = 0;
};

// The list the dialog opens with: every cell of the map proper with an order number, in scan
// order and then sorted by order (stable); `selected` gets the last cell numbered `order`
// (building 0 when none is).
struct StructureOrderList {
    std::vector<StructureOrderEntry> entries;
    StructureOrderEntry selected;
};
StructureOrderList build_structure_order_list(int order);

// One neighbour row of the panel: its height, the number it shows and its structure.
struct OrderPanelRow {
    int y = 0;
    int number = 0;
    StructureOrderEntry entry;
};

// The panel's neighbour rows (above the middle at y 68, 38, 8, below at 128, 158, 188) for the
// structure numbered `selected` (S) moved to `position` (P), with the numbers they will have.
std::vector<OrderPanelRow> order_panel_rows(const StructureOrderList& list, int selected,
                                            int position);

constexpr int ORDER_PANEL_WIDTH = 150;
constexpr int ORDER_PANEL_HEIGHT = 216;

// Draws the panel for S moved to P into a 150 x 216 picture: black, the moved structure in the
// middle row on dark grey, the neighbour rows around it (number, house colour box, the building's
// icon, "col:row").
void draw_object_order_panel(ui::Picture& panel, const StructureOrderList& list, int selected,
                             int position);

// Moves structure S to number P: S becomes P, and the numbers between shift by one towards S's
// old place. Nothing changes when P equals S. Returns true when the grid was renumbered.
bool apply_structure_order_move(int selected, int position);

// Gives every structure of the grid with order number 0, or with a number an earlier structure
// (in scan order) already has, the next number above the highest. Returns how many were
// renumbered.
int renumber_unordered_structures();

} // namespace maps
