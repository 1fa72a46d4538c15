// Fuzz target: the three rule files' readers (can_build.asm, turret_dmg.asm,
// starport_stock.asm) over the same source, and their writers over what was read.
#include "buildtree/asm_source.h"
#include "buildtree/build_rules.h"
#include "buildtree/state.h"
#include "fuzz_tree.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(
        std::string_view(reinterpret_cast<const char*>(data), size));
    fuzztree::start_run();
    buildtree::State& s = buildtree::state();
    buildtree::read_can_build(source, s.build_rules);
    buildtree::can_build_source(s.build_rules);
    buildtree::read_turret_dmg(source, s.turret_params);
    buildtree::turret_dmg_lines(s.turret_params);
    buildtree::read_starport_stock(source, s.starport_stock);
    buildtree::starport_stock_lines(s.starport_stock);
    return 0;
}
