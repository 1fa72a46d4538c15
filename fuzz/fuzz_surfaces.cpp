// Fuzz target: the terrain surfaces (misc\surfaces.asm and the two fix files), read from the
// input's bytes, and the lines written from what was read.
#include "fuzz_tree.h"
#include "maps/state.h"
#include "maps/surfaces.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"misc\\surfaces.asm", "plugins\\fixes\\shtt.asm",
                   "plugins\\fixes\\harvesternewsurfaces.asm"},
                  data, size);
    fuzztree::start_run();
    maps::reset_state();
    maps::load_surfaces();
    const auto& surfaces = maps::state().surfaces;
    // As the Save writes them: every record but the spare last one.
    const int count = static_cast<int>(surfaces.size()) - 1;
    maps::surfaces_asm_lines(surfaces, count);
    maps::shtt_asm_lines(surfaces, count);
    maps::harvester_fix_lines(surfaces);
    for (int block = -1; block < 260; ++block) {
        maps::surface_speed(block, block % 7);
    }
    return 0;
}
