// Fuzz target: one mentat's files from the input's bytes (palette, the three face parts, eyes
// and mouth frames, and mentat.asm), loaded, drawn enlarged and read back, then saved.
#include "fuzz_tree.h"
#include "objgfx/state.h"
#include "screens/mentat_drawing.h"
#include "screens/mentat_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    // The enlarged pictures are only drawn into: made once, not on every run.
    screens::create_mentat_pictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"gfx\\mentat\\ordos\\ordos_pal.bin", "gfx\\mentat\\ordos\\ordos_tors_p1.smd",
                   "gfx\\mentat\\ordos\\ordos_tors_p2.smd", "gfx\\mentat\\ordos\\ordos_tors_p3.smd",
                   "gfx\\mentat\\ordos\\ordos_eye.smd", "gfx\\mentat\\ordos\\ordos_rot.smd",
                   "gfx\\mentat\\mentat.asm"},
                  data, size);
    fuzztree::start_run();
    objgfx::reset_state();
    objgfx::state().fremen_alt_mentat = screens::read_mentat_asm(0);
    screens::load_mentat_files(3, false);
    objgfx::MentatPicture& ordos = objgfx::state().mentat_pixels[3];
    screens::draw_mentat_backing(3, ordos, 5);
    screens::store_mentat_eyes_frame_from_image(3, ordos, 5);
    screens::flood_fill_mentat_layer(ordos, screens::FACE_LAYER, size > 0 ? data[0] % 144 : 0,
                                     int(size % 144), 15, ordos.face[0]);
    objgfx::state().fremen_alt_mentat = 0;
    screens::save_mentat(3);
    return 0;
}
