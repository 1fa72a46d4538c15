// Fuzz target: the sprite sources (the pointer list, the path and math tables, the
// configuration list and one configuration file), each read from the input's bytes, and a part's
// line replaced in that file as a Save does.
#include "fuzz_tree.h"
#include "objgfx/sprite_config.h"
#include "objgfx/sprite_save.h"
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
    buildtree::Problems problems;
    objgfx::load_sprite_sources(problems);
    objgfx::reset_state();
    objgfx::load_sprite_cfg("ZOQ\\temp\\fuzz_cfg.asm", problems);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const objgfx::SpritePart part =
        objgfx::sprite_part_of({"$10", "$20", "-16", "spr2x4", "x|VMirr", "8"});
    for (const std::size_t frame : {std::size_t(1), std::size_t(2), size % 7})
        objgfx::replace_sprite_part_line(bytes, frame, size % 3, part);
    return 0;
}
