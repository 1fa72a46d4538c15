// Fuzz target: icon files: the small icons and the large pictures with their palettes that
// include.asm names, and the palette previews' icons, all read from the input's bytes.
#include "buildtree/include_loader.h"
#include "buildtree/state.h"
#include "fuzz_tree.h"
#include "objgfx/icons.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"

#include <set>

namespace {
// Every icon file the sample tree's include.asm names, and the previews' icons.
std::set<std::string> g_icon_files;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    buildtree::load_include_asm();
    for (const auto& unit : buildtree::state().units) {
        g_icon_files.insert(
            {unit.small_icon_path, unit.large_icon_path, unit.large_icon_palette_path});
    }
    for (const auto& building : buildtree::state().buildings) {
        g_icon_files.insert({building.small_icon_path, building.large_picture_path,
                             building.large_picture_palette_path});
    }
    g_icon_files.insert({"gfx\\small_icons\\spcsilos.smd", "gfx\\small_icons\\outpost(4).smd",
                         "gfx\\small_icons\\hvy_tank.smd"});
    g_icon_files.erase("");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const std::string& path : g_icon_files) {
        fuzztree::put({path.c_str()}, data, size);
    }
    ui::headless().clear_shown();
    objgfx::reset_state();
    objgfx::take_record_icon_paths();
    objgfx::draw_unit_icons(false);
    objgfx::load_preview_icons();
    return 0;
}
