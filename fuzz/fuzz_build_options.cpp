// Fuzz target: build_rom_info.asm, the build options, read from the input's bytes.
#include "buildtree/build_options.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"build_rom_info.asm"}, data, size);
    fuzztree::start_run();
    buildtree::BuildOptions options;
    buildtree::read_build_rom_info(options);
    return 0;
}
