// Building the structure order list, laying out the order panel's rows and renumbering the grid.
#include "maps/structure_order.h"

#include "maps/map_grid.h"
#include "maps/map_save_internal.h"
#include "maps/state.h"
#include "platform/ui/draw.h"

#include <algorithm>
#include <array>
#include <set>

namespace maps {

namespace {

constexpr std::array<int, 3> ABOVE_Y{68, 38, 8};
constexpr std::array<int, 3> BELOW_Y{128, 158, 188};

// Walks the list from `start` by `step`, adding up to the rows left in `ys` (from `first_y`),
// passing over the entry numbered `skip`; `number` gives the shown number of an entry.
template <typename Number>
void add_rows(std::vector<OrderPanelRow>& rows, const StructureOrderList& list, int start, int step,
              const std::array<int, 3>& ys, std::size_t first_y, int skip, Number number)
{
    const int count = static_cast<int>(list.entries.size());
    for (int i = start; i >= 0 && i < count && first_y < ys.size(); i += step) {
        const StructureOrderEntry& entry = list.entries[static_cast<std::size_t>(i)];
        if (entry.order == skip) {
            continue;
        }
        rows.push_back({ys[first_y++], number(entry), entry});
    }
}

void draw_panel_row(ui::Drawing& d, int y, int number, const StructureOrderEntry& entry,
                    ui::Colour back)
{
    const GameTables& t = state().tables;
    const ui::Colour white = ui::rgb(255, 255, 255);
    d.draw_text(10, y, std::to_string(number), white, back);
    const auto& row = t.game_palettes[static_cast<std::size_t>(house_palette_index(entry.house))];
    d.box(39, y - 4, 42, 28, row[14]);
    if (entry.building >= 1 && entry.building <= BUILDING_COUNT) {
        const ui::Picture& icon = t.building_icons[entry.building];
        if (icon.width() > 0) {
            d.draw_picture_scaled(icon, 44, y - 2, 32, 24);
        }
    }
    d.draw_text(90, y, std::to_string(entry.col) + ":" + std::to_string(entry.row), white, back);
}

} // namespace

void draw_object_order_panel(ui::Picture& panel, const StructureOrderList& list, int selected,
                             int position)
{
    panel = ui::Picture(ORDER_PANEL_WIDTH, ORDER_PANEL_HEIGHT, 32, ui::rgba(0, 0, 0, 255));
    ui::Drawing d(panel);
    const ui::Colour middle = ui::rgb(10, 10, 10);
    d.box(2, 94, 146, 28, middle);
    draw_panel_row(d, 98, position, list.selected, middle);
    for (const OrderPanelRow& row : order_panel_rows(list, selected, position)) {
        draw_panel_row(d, row.y, row.number, row.entry, ui::rgb(0, 0, 0));
    }
}

StructureOrderList build_structure_order_list(int order)
{
    StructureOrderList list;
    const int size = state().map_size;
    for (int row = 1; row < size; ++row) {
        for (int col = 1; col < size; ++col) {
            const MapCell& cell = *map_cell(col, row);
            if (cell.order == 0) {
                continue;
            }
            const StructureOrderEntry entry{cell.building, cell.order, cell.building_house,
                                            static_cast<std::uint16_t>(col),
                                            static_cast<std::uint16_t>(row)};
            list.entries.push_back(entry);
            if (entry.order == order) {
                list.selected = entry;
            }
        }
    }
    std::stable_sort(list.entries.begin(), list.entries.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return list;
}

std::vector<OrderPanelRow> order_panel_rows(const StructureOrderList& list, int selected,
                                            int position)
{
    std::vector<OrderPanelRow> rows;
    const auto& entries = list.entries;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e.order >= position; });
    if (it == entries.end()) {
        return rows;
    }
    const int pivot = static_cast<int>(it - entries.begin());
    const auto own = [](const StructureOrderEntry& e) { return static_cast<int>(e.order); };
    const int none = -1;
    if (it->order != position) {
        add_rows(rows, list, pivot - 1, -1, ABOVE_Y, 0, selected, own);
        add_rows(rows, list, pivot, 1, BELOW_Y, 0, selected, own);
    } else if (position == selected) {
        add_rows(rows, list, pivot - 1, -1, ABOVE_Y, 0, none, own);
        add_rows(rows, list, pivot + 1, 1, BELOW_Y, 0, none, own);
    } else if (position < selected) {
        add_rows(rows, list, pivot - 1, -1, ABOVE_Y, 0, none, own);
        rows.push_back({BELOW_Y[0], position + 1, *it});
        add_rows(rows, list, pivot + 1, 1, BELOW_Y, 1, selected, [&](const auto& e) {
            return e.order < selected ? e.order + 1 : static_cast<int>(e.order);
        });
    } else {
        rows.push_back({ABOVE_Y[0], position - 1, *it});
        add_rows(rows, list, pivot - 1, -1, ABOVE_Y, 1, selected, [&](const auto& e) {
            return e.order > selected ? e.order - 1 : static_cast<int>(e.order);
        });
        add_rows(rows, list, pivot + 1, 1, BELOW_Y, 0, none, own);
    }
    return rows;
}

bool apply_structure_order_move(int selected, int position)
{
    if (position == selected) {
        return false;
    }
    const int step = position < selected ? 1 : -1;
    const int low = std::min(position, selected);
    const int high = std::max(position, selected);
    const int size = state().map_size;
    for (int row = 1; row < size; ++row) {
        for (int col = 1; col < size; ++col) {
            MapCell& cell = *map_cell(col, row);
            const int n = cell.order;
            if (n == 0) {
                continue;
            }
            if (n == selected) {
                cell.order = static_cast<std::uint16_t>(position);
            } else if (n >= low && n <= high) {
                cell.order = static_cast<std::uint16_t>(n + step);
            }
        }
    }
    return true;
}

int renumber_unordered_structures()
{
    State& s = state();
    std::set<int> taken;
    std::vector<MapCell*> unnumbered;
    for (int row = 1; row < s.map_size; ++row) {
        for (int col = 1; col < s.map_size; ++col) {
            MapCell& cell = *map_cell(col, row);
            if (is_ordered_structure(cell) &&
                (cell.order == 0 || !taken.insert(cell.order).second)) {
                unnumbered.push_back(&cell);
            }
        }
    }
    int highest = taken.empty() ? 0 : *taken.rbegin();
    for (MapCell* cell : unnumbered) {
        cell->order = static_cast<std::uint16_t>(++highest);
    }
    s.max_structure_order =
        static_cast<std::uint16_t>(std::max<int>(s.max_structure_order, highest));
    return static_cast<int>(unnumbered.size());
}

} // namespace maps
