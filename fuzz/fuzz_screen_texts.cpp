// Fuzz target: the house-selection screen's text files from the input's bytes (misc\camps.asm,
// the cursor's sprite definition, the house positions, an animation settings file), read by
// loading that screen.
#include "fuzz_tree.h"
#include "screens/screen_loading.h"
#include "screens/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"misc\\camps.asm", "gfx\\sprites_gfx\\9_bigcrs_spr_cfg.asm",
                   "ZOQ\\herbs\\2_HousesSelects.txt", "ZOQ\\herbs\\2_herbselector.asm",
                   "ZOQ\\menu\\m_anim_1.ini"},
                  data, size);
    fuzztree::start_run();
    screens::reset_state();
    screens::load_screen(screens::SCREEN_HERBS);
    screens::load_anim_ini("ZOQ\\menu\\m_anim_1.ini", 31);
    return 0;
}
