// Fuzz target: the palette files (gamepal.asm with its equates, ico_fact_pal.asm, ending.asm
// and a screen palette .bin), each read from the input's bytes.
#include "fuzz_tree.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\palettes\\gamepal.asm", "gfx\\palettes\\ico_fact_pal.asm",
                   "gfx\\palettes\\ending.asm", "ZOQ\\temp\\fuzz_pal.bin"},
                  data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    objgfx::load_game_palettes();
    objgfx::load_ending_palettes();
    objgfx::load_screen_palette_bin("ZOQ\\temp\\fuzz_pal.bin", 1);
    return 0;
}
