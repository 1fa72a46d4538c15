// Fuzz target: gfx\blk_anims.asm, the block animations, read from the input's bytes.
#include "fuzz_tree.h"
#include "objgfx/animations.h"
#include "objgfx/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\blk_anims.asm"}, data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    objgfx::load_anims();
    return 0;
}
