// Fuzz target: the unit tables kept as lines and flags: script_id.asm, the graphics flags file,
// units_extras.asm and house_info.asm, each read from the input's bytes and looked up.
#include "buildtree/asm_line_list.h"
#include "buildtree/unit_table.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztree::put({buildtree::SCRIPT_ID_FILE, buildtree::UNIT_GFX_FLAGS_FILE,
                   buildtree::UNITS_EXTRAS_FILE, buildtree::HOUSE_INFO_FILE},
                  data, size);
    fuzztree::start_run();
    buildtree::read_unit_script_ids();
    buildtree::read_unit_gfx_flags();
    buildtree::load_units_extras();
    buildtree::load_house_info();
    buildtree::unit_script_id_lines();
    buildtree::unit_gfx_flag_lines();
    // Extra values too are read by the names of the list only: a byte, a word, and a table of
    // four words looked up past its end.
    for (const char* label : {"worm_eat_cnt", "saboteur_dmg"}) {
        buildtree::units_extras_value(label, 1);
    }
    for (int n = 1; n <= 5; ++n) {
        buildtree::units_extras_value("fst_ranges", n);
    }
    // House tables are read by the names of the list of tables only.
    for (const char* label : {"house_weakness", "house_lemonfactor", "special_recharge"}) {
        buildtree::house_info_values(label);
    }
    return 0;
}
