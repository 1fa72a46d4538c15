// Fuzz target: the tile set (gfx\game.smd) and the metatiles (gfx\metatiles.bin) read from the
// input's bytes, and every metatile decoded and drawn from them.
#include "fuzz_tree.h"
#include "objgfx/metatiles.h"
#include "objgfx/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\game.smd", "gfx\\metatiles.bin"}, data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    if (objgfx::load_tileset_and_metatiles().empty()) {
        objgfx::allocate_metatile_tables();
        objgfx::rebuild_metatile_images();
    }
    return 0;
}
