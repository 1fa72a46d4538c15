// Fuzz target: the three rule files' readers (can_build.asm, turret_dmg.asm,
// starport_stock.asm) over the same lines, and their writers over what was read.
#include "buildtree/build_rules.h"
#include "buildtree/state.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = fuzztree::lines_of(data, size);
    fuzztree::start_run();
    buildtree::State& s = buildtree::state();
    buildtree::read_can_build(lines, s.build_rules);
    buildtree::can_build_lines(s.build_rules);
    buildtree::read_turret_dmg(lines, s.turret_params);
    buildtree::turret_dmg_lines(s.turret_params);
    buildtree::read_starport_stock(lines, s.starport_stock);
    buildtree::starport_stock_lines(s.starport_stock);
    return 0;
}
