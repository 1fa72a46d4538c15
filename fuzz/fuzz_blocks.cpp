// Fuzz target: the block tables (misc\block_type.asm, gfx\block_nums.asm and
// misc\radar_map_colors.asm), each read from the input's bytes.
#include "fuzz_tree.h"
#include "objgfx/blocks.h"
#include "objgfx/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"misc\\block_type.asm", "gfx\\block_nums.asm", "misc\\radar_map_colors.asm"},
                  data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    objgfx::load_block_types();
    objgfx::load_block_nums();
    objgfx::load_radar_colors();
    return 0;
}
