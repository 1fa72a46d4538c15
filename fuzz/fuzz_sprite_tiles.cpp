// Fuzz target: a unit's sprite tile files (gfx\sprites_gfx\units\*.smd) read from the input's
// bytes, decoded through the sprite configuration that names them, and each frame drawn.
#include "fuzz_tree.h"
#include "objgfx/sprite_config.h"
#include "objgfx/sprites.h"
#include "objgfx/state.h"
#include "platform/ui/picture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    // One configuration keeps each run to the three files it names, not the whole sprite set.
    fuzztree::put_text("gfx\\sprites_gfx\\7_conf_sprites_cfgs.asm",
                       "\t\tinclude\tgfx\\sprites_gfx\\cfg\\carryall_spr_cfg.asm\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\sprites_gfx\\units\\carryall_n.smd",
                   "gfx\\sprites_gfx\\units\\carryall_ne.smd",
                   "gfx\\sprites_gfx\\units\\carryall_e.smd"},
                  data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    buildtree::Problems problems;
    if (objgfx::load_sprite_sources(problems)) {
        ui::Picture picture;
        for (int frame = 0; frame < 3; ++frame) {
            objgfx::draw_sprite_to_image("carryall_spr_0", picture, 0, frame & 1, frame >> 1,
                                         frame);
        }
    }
    return 0;
}
