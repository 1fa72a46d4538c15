// Fuzz target: the sprite sources (the pointer list, the path and math tables, the
// configuration list and one configuration file), each read from the input's bytes.
#include "fuzz_tree.h"
#include "objgfx/sprite_config.h"
#include "objgfx/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\sprites_gfx\\2_main_sprites_ptrs.asm",
                   "gfx\\sprites_gfx\\4_path_sprites_cfgs.asm",
                   "gfx\\sprites_gfx\\5_math_sprites_cfgs.asm",
                   "gfx\\sprites_gfx\\7_conf_sprites_cfgs.asm", "ZOQ\\temp\\fuzz_cfg.asm"},
                  data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    objgfx::load_sprite_sources();
    objgfx::reset_state();
    objgfx::load_sprite_cfg("ZOQ\\temp\\fuzz_cfg.asm");
    return 0;
}
