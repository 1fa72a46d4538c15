// The build-tree layer's own state: the whole-file memory blocks, the parsed line lists and the
// flags that the tree readers leave for the pages.
#pragma once

#include "buildtree/asm_line_list.h"

#include <array>
#include <cstdint>
#include <vector>

namespace buildtree {

// Value of `dialogs_damaged` once a dialog text was found damaged (one signed-byte convention:
// written and tested as -1, the byte 255).
constexpr std::int8_t DIALOGS_DAMAGED = -1;

// A whole-file memory block: the bytes of the files loaded into it, in loading order. An empty
// block is a block that is not allocated (a block never holds 0 bytes).
using MemoryBlock = std::vector<std::uint8_t>;

struct State {
    std::int8_t dialogs_damaged = 0;

    // Slots 1..4 hold the tile maps of the current game screen; slot 0 is not used.
    std::array<MemoryBlock, 5> screen_map_blocks;
    MemoryBlock screen_tiles_block;
    MemoryBlock export_block_a;
    MemoryBlock export_block_b;

    // One record per line of `units\units_extras.asm` and `misc\house_info.asm`.
    std::vector<AsmLine> units_extras_lines;
    std::vector<AsmLine> house_info_lines;
    // Nonzero while the list holds values the file does not. Only a successful write clears them:
    // a failed write keeps them set, so the next Save writes the file again.
    std::uint32_t units_extras_dirty = 0;
    std::uint32_t house_info_dirty = 0;
};

// The layer's state.
State& state();

// Back to the start-up state (tests).
void reset_state();

} // namespace buildtree
