// The four-way flood fill of the editors' palette-index grids.
#pragma once

#include <utility>
#include <vector>

namespace objgfx {

// Sets the 4-connected region of `old_index` (-1: the index at (x, y)) around (x, y) inside
// width x height to `new_index`; nothing when (x, y) lies outside, does not hold the old index or
// the two are equal. `at(x, y)` reads a cell, `set(x, y, index)` writes one.
template <class At, class Set>
void flood_fill_cells(int width, int height, int x, int y, int new_index, int old_index, At at,
                      Set set)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    if (old_index == -1)
        old_index = at(x, y);
    if (old_index == new_index || at(x, y) != old_index)
        return;
    // Explicit stack: the deepest region (a whole large picture) would be thousands of calls deep.
    std::vector<std::pair<int, int>> pending{{x, y}};
    while (!pending.empty()) {
        const auto [cx, cy] = pending.back();
        pending.pop_back();
        if (cx < 0 || cy < 0 || cx >= width || cy >= height || at(cx, cy) != old_index)
            continue;
        set(cx, cy, new_index);
        // Pushed in reverse so the cell above is visited first.
        pending.insert(pending.end(), {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}});
    }
}

} // namespace objgfx
