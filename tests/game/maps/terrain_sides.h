// The ground each side of a sample tile set metatile shows, and the cell borders of the loaded
// map where two neighbours show different grounds.
#pragma once

#include "maps/map_grid.h"
#include "maps/state.h"

#include <string>
#include <vector>

namespace maps::terrain_sides {

// The ground a metatile shows on one side (0 N, 1 W, 2 E, 3 S) in the sample tile set.
enum Ground { OTHER, SAND, EARTH, MOUNTAIN, SPICE, THICK };

inline Ground plain_ground(int id)
{
    if (id == 0 || (id >= 45 && id <= 99) || id == 127 || (id >= 208 && id <= 255)) {
        return SAND;
    }
    if ((id >= 100 && id <= 126) || id == 143) {
        return EARTH;
    }
    if (id >= 160 && id <= 175) {
        return MOUNTAIN;
    }
    return id == 191 ? SPICE : id == 207 ? THICK : OTHER;
}

inline Ground side_ground(int id, int side)
{
    struct Family {
        int first;
        Ground outer;
        Ground inner;
    };
    // Inner sides of shapes 0..14 as N W E S bits (corners and odd shapes show the outer ground).
    static const int inner_sides[15] = {1, 2, 4, 0, 8, 0, 0, 0, 10, 12, 3, 5, 9, 3, 14};
    for (const Family f : {Family{128, SAND, EARTH}, Family{144, EARTH, MOUNTAIN},
                           Family{176, SAND, SPICE}, Family{192, SPICE, THICK}}) {
        if (id >= f.first && id < f.first + 15) {
            return (inner_sides[id - f.first] >> side & 1) != 0 ? f.inner : f.outer;
        }
    }
    return plain_ground(id);
}

// Whether two neighbours show earth or mountains and spice between them: where earth and spice
// come that close, no sand cell is left to show both edges.
inline bool crowded(int a, int b)
{
    bool earth = false;
    bool spice = false;
    for (int id : {a, b}) {
        for (int side = 0; side < 4; ++side) {
            const Ground g = side_ground(id, side);
            earth = earth || g == EARTH || g == MOUNTAIN;
            spice = spice || g == SPICE || g == THICK;
        }
    }
    return earth && spice;
}

// Cells whose side does not show the ground its neighbour shows back (with `with_crowded` false,
// only those that are not crowded).
inline std::vector<std::string> seams(bool with_crowded = true)
{
    std::vector<std::string> out;
    const int n = state().map_size - 1;
    for (int row = 1; row <= n; ++row) {
        for (int col = 1; col <= n; ++col) {
            const int id = map_cell(col, row)->terrain;
            const int right = col < n ? map_cell(col + 1, row)->terrain : 0;
            const int below = row < n ? map_cell(col, row + 1)->terrain : 0;
            if (col < n && side_ground(id, 2) != side_ground(right, 1) &&
                (with_crowded || !crowded(id, right))) {
                out.push_back(std::to_string(col) + ":" + std::to_string(row) + " E");
            }
            if (row < n && side_ground(id, 3) != side_ground(below, 0) &&
                (with_crowded || !crowded(id, below))) {
                out.push_back(std::to_string(col) + ":" + std::to_string(row) + " S");
            }
        }
    }
    return out;
}

} // namespace maps::terrain_sides
