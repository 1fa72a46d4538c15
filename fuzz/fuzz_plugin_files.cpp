// Fuzz target: the plugin settings files (the electro building id, the palace units, the
// splurgeola value), each read from the input's bytes.
#include "buildtree/plugin_files.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({"plugins\\poloska\\id.bin", "plugins\\dvorec\\dvorec.asm",
                   "plugins\\splurgeola\\splurgeola.asm"},
                  data, size);
    fuzztree::start_run();
    buildtree::load_plugin_settings();
    return 0;
}
