// Fuzz target: maps_64.asm and maps_128.asm, the map slot lists, and the slot paths taken from
// them.
#include "fuzz_tree.h"
#include "maps/map_lists.h"
#include "maps/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"maps_64.asm", "maps_128.asm"}, data, size);
    fuzztree::start_run();
    for (const char* option : {"0", "1"}) {
        maps::reset_state();
        maps::load_map_lists(option);
        for (int slot = -1; slot < 200; ++slot) {
            maps::slot_map_path(slot, option);
            maps::slot_mission_path(slot, option);
        }
    }
    return 0;
}
