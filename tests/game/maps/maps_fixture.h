// Fixtures of the map tests: a temporary tree made the current folder with the map layer reset,
// and the small tables the made-up maps use.
#pragma once

#include "maps/state.h"
#include "support/fresh_state.h"
#include "support/problem_lines.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

namespace maps::test {

using testenv::ansi_lines;
using testenv::expect_boxes;
using testenv::take_boxes;

// The small map fixtures' tables: metatile t has block type t below 19 (0 sand, 4 earth,
// 5 building ground, 6 mountain, 10 slab, 11 wall); building and unit records with their sizes
// and facings.
constexpr int SAND = 0;
constexpr int EARTH = 4;
constexpr int ROCK = 5;
constexpr int MOUNTAIN = 6;
constexpr int SLAB_MT = 10;
constexpr int WALL_MT = 11;
constexpr int PALACE = 3;     // 3 x 3
constexpr int FACTORY = 5;    // 3 x 2
constexpr int WINDTRAP = 10;  // 2 x 2
constexpr int TURRET = 16;    // 1 x 1
constexpr int SOLDIER = 1;    // footed, eight facings
constexpr int TANK = 9;       // wheeled, four facings
constexpr int HARVESTER = 12; // one facing
constexpr int FREMEN = 3;

// The tables of the small map fixtures: metatile t of block type t, slab and wall metatiles,
// the building records' size codes and pictures, and every surface passable at full speed except
// mountains.
inline void fill_fixture_tables()
{
    State& s = state();
    s.tables.block_types.assign(300, 0);
    for (int t = 0; t < 19; ++t) {
        s.tables.block_types[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(t);
    }
    s.tables.metatile_count = 300;
    s.tables.slab_metatile = SLAB_MT;
    s.tables.wall_metatile = WALL_MT;
    const int codes[20] = {0, 0, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 3, 2, 2, 0, 0, 0, 1, 1};
    for (int b = 1; b <= 19; ++b) {
        s.tables.buildings[static_cast<std::size_t>(b)] = {static_cast<std::uint8_t>(codes[b]),
                                                           100 + 10 * b, "", 0};
    }
    s.surfaces.assign(20, Surface{});
    for (auto& surface : s.surfaces) {
        surface.speeds = {100, 100, 100, 100, 100, 100};
    }
    s.surfaces[MOUNTAIN].speeds = {50, 0, 0, 0, 255, 0};
}

// A fresh tree (empty, or a copy of the sample tree) that is the current folder while the
// object lives, with every state reset.
class MapsTree : public testenv::TempTree {
public:
    explicit MapsTree(bool with_sample = false)
        : TempTree(with_sample ? testenv::TreeStart::SAMPLE : testenv::TreeStart::EMPTY,
                   testenv::reset_every_state)
    {
    }
};

} // namespace maps::test
