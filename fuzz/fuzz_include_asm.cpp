// Fuzz target: include.asm read as start-up reads it, with the sample tree's record files
// beside it, in both name languages.
#include "buildtree/building_bin.h"
#include "buildtree/include_loader.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"include.asm"}, data, size);
    buildtree::IncludeAsmHooks hooks;
    hooks.decode_building = buildtree::decode_building_file;
    for (std::uint8_t russian : {0, 1}) {
        fuzztree::start_run();
        buildtree::state().lang_ru_names = russian;
        buildtree::load_include_asm(hooks);
    }
    return 0;
}
