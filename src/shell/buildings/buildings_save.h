// Saving one building once the page has put its values into the tables: the record file patched
// in place, the renamed name line, the rule file the building owns and misc\house_info.asm.
#pragma once

#include "buildtree/build_rules.h"

#include <cstdint>

namespace shell {

using buildtree::RULE_CAN_BUILD;
using buildtree::RULE_STARPORT_STOCK;
using buildtree::RULE_TURRET_DMG;

// The rule files building record k (1..19) rewrites when it is saved.
std::uint8_t rule_files_of(int record);

// Saves building record k. A record file that is missing or shorter than a record stops the Save
// with a box (nothing else is written) and returns false. A record file or rule file that cannot
// be written shows its box and stays pending, the rest of the Save going on: the next Save of
// any building writes it again. A rule file that was never loaded is not rewritten from empty
// values: a box says so. Returns true when the Save went on past the record file.
bool save_building(int record);

} // namespace shell
