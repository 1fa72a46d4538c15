// Fuzz target: a names file and the language choice, each read from the input's bytes. Both kinds
// of names file and both languages go through one reader, so the input stands for the English
// units' names only: the buildings' file is left empty, and a run reads the input once as names.
#include "buildtree/language_info.h"
#include "buildtree/names_files.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    fuzztree::put_text(buildtree::BUILDING_NAMES_ENG_FILE, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({buildtree::UNIT_NAMES_ENG_FILE, buildtree::LANGUAGE_INFO_FILE}, data, size);
    fuzztree::start_run();
    buildtree::read_language_info();
    buildtree::state().lang_ru_names = 0;
    buildtree::load_unit_building_names();
    return 0;
}
