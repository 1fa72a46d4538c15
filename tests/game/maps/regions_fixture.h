// What the region tests share: a tree with every state reset, and small parts built by hand.
#pragma once

#include "maps/regions.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "support/fresh_state.h"
#include "support/problem_lines.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <initializer_list>

namespace maps::test {

class RegionsTree : public testenv::TempTree {
public:
    explicit RegionsTree(testenv::TreeStart start = testenv::TreeStart::EMPTY)
        : TempTree(start, testenv::reset_every_state)
    {
    }
};

// A block at offset (x, y) whose pixels are all `colour` (0: none).
inline RegionBlock solid_block(int x, int y, int size_code, int colour)
{
    RegionBlock block =
        make_region_block(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                          static_cast<std::uint8_t>(size_code));
    for (int c = 0; c < block.width(); ++c) {
        for (int r = 0; r < block.height(); ++r) {
            block.pixels[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
                static_cast<std::uint8_t>(colour);
        }
    }
    return block;
}

// A part of the given blocks followed by its closing block.
inline RegionPart part_of(std::initializer_list<RegionBlock> blocks)
{
    RegionPart part;
    part.label = "made";
    part.file_name = "made.smd";
    part.blocks.insert(part.blocks.end(), blocks);
    part.blocks.push_back(make_region_block(0, 0, 0));
    return part;
}

} // namespace maps::test
