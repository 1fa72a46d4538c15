// Fuzz target: the four names files (units and buildings, English and Russian) and the language
// choice that picks among them, each read from the input's bytes.
#include "buildtree/language_info.h"
#include "buildtree/names_files.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({buildtree::UNIT_NAMES_ENG_FILE, buildtree::UNIT_NAMES_RUS_FILE,
                   buildtree::BUILDING_NAMES_ENG_FILE, buildtree::BUILDING_NAMES_RUS_FILE,
                   buildtree::LANGUAGE_INFO_FILE},
                  data, size);
    fuzztree::start_run();
    buildtree::read_language_info();
    buildtree::load_unit_building_names();
    for (std::uint8_t russian : {0, 1}) {
        buildtree::state().lang_ru_names = russian;
        buildtree::load_unit_building_names();
    }
    return 0;
}
