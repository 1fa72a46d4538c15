// Fuzz target: a screen folder's files from the input's bytes, read as a matrix, a tile file and
// an element list of one folder, then every element drawn.
#include "fuzz_tree.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    std::filesystem::create_directories(buildtree::resolve_tree_path("ZOQ\\fuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The list names the input as its own tile file and matrix, so the drawing reads them.
    const std::string list = "f.smd<>f.mtrx<>0<>0<>0\r\n" + fuzztree::as_text(data, size);
    fuzztree::put({"ZOQ\\fuzz\\f.mtrx", "ZOQ\\fuzz\\f.smd"}, data, size);
    fuzztree::put_text("ZOQ\\fuzz\\1_ElementsConfigs.txt", list);
    fuzztree::start_run();
    screens::reset_state();
    screens::load_screen_matrices("fuzz");
    screens::load_screen_gfx_files("fuzz");
    screens::load_element_config("ZOQ\\fuzz\\1_ElementsConfigs.txt", 8);
    screens::render_layer_elements(8);
    ui::Picture canvas(screens::CANVAS_WIDTH, screens::CANVAS_HEIGHT, 24);
    screens::draw_screen_layer(8, false, true, canvas);
    return 0;
}
