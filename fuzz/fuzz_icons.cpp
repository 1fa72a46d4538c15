// Fuzz target: icon files: a unit's small icon, large picture and its palette as include.asm names
// them, and a palette preview's icon, all read from the input's bytes and drawn.
#include "buildtree/include_loader.h"
#include "buildtree/state.h"
#include "fuzz_tree.h"
#include "objgfx/icons.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"

#include <cstdlib>

namespace {

// The unit whose files the input stands for: the first that names all three.
const buildtree::UnitRecord* g_unit = nullptr;

bool names_every_file(const buildtree::UnitRecord& unit)
{
    return !unit.small_icon_path.empty() && !unit.large_icon_path.empty() &&
           !unit.large_icon_palette_path.empty();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    buildtree::load_include_asm();
    for (const buildtree::UnitRecord& unit : buildtree::state().units) {
        if (g_unit == nullptr && names_every_file(unit)) {
            g_unit = &unit;
        }
    }
    if (g_unit == nullptr) {
        std::abort(); // the sample tree names every unit's icons
    }
    return 0;
}

// One record drawn from the input alone, afresh each run: the other records' files would only
// make every run cost the same whatever its input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({g_unit->small_icon_path.c_str(), g_unit->large_icon_path.c_str(),
                   g_unit->large_icon_palette_path.c_str(), "gfx\\small_icons\\spcsilos.smd"},
                  data, size);
    ui::headless().clear_shown();
    objgfx::IconRecord record;
    record.small_icon_path = g_unit->small_icon_path;
    record.large_icon_path = g_unit->large_icon_path;
    record.large_icon_palette_path = g_unit->large_icon_palette_path;
    objgfx::draw_record_icons(record, false);
    objgfx::load_preview_icons();
    return 0;
}
