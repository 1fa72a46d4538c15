// Fuzz target: a map template file (ZOQ\mapeditor\N.ini, "key=value" lines) read with the
// others, and the previews built from its blocks.
#include "fuzz_tree.h"
#include "maps/state.h"
#include "maps/templates.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"ZOQ\\mapeditor\\1.ini"}, data, size);
    fuzztree::start_run();
    maps::reset_state();
    maps::load_map_templates();
    return 0;
}
