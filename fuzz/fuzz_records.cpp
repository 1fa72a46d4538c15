// Fuzz target: a unit record file and a building record file decoded from the input's bytes,
// and the repair building's mask.
#include "buildtree/building_bin.h"
#include "buildtree/building_record.h"
#include "buildtree/unit_record.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzztree::as_text(data, size);
    buildtree::TreeFile unit_file = buildtree::TreeFile::from_bytes(bytes);
    buildtree::UnitRecord unit;
    buildtree::decode_unit_record(unit_file, unit);
    buildtree::TreeFile building_file = buildtree::TreeFile::from_bytes(bytes);
    buildtree::BuildingRecord building;
    buildtree::decode_building_file(building_file, building);
    return 0;
}
