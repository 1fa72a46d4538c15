// Fuzz target: misc\upgrades.asm read into the upgrade tables, and written back from them.
#include "buildtree/asm_source.h"
#include "buildtree/upgrade_table.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const buildtree::AsmSource source =
        buildtree::AsmSource::from_bytes(fuzztree::as_text(data, size));
    buildtree::UpgradeTables tables{};
    buildtree::read_upgrades(source, tables);
    buildtree::upgrades_file_bytes(tables);
    return 0;
}
