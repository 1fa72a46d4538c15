// Saving one building once the page has put its values into the tables: the record file, the
// renamed name line, the rule files the building owns and misc\house_info.asm, all together or
// none.
#pragma once

#include "buildtree/build_rules.h"
#include "buildtree/problems.h"

#include <cstdint>
#include <functional>

namespace shell {

using buildtree::RULE_CAN_BUILD;
using buildtree::RULE_STARPORT_STOCK;
using buildtree::RULE_TURRET_DMG;

// The rule files building record k (1..19) rewrites when it is saved.
std::uint8_t rule_files_of(int record);

// Saves building record k: a record file that is missing or shorter than a record stops the Save
// with a box, nothing changed. Else `store` puts the page's values into the tables (handing back
// what the tables refused), and they wait there with every edit an earlier Save left, of any
// building: this Save writes them all, or, when a file or a table write is refused, none; the
// boxes say why. A rule file that was never loaded is not rewritten from empty values: a box says
// so. True when every file was written.
bool save_building(int record, const std::function<buildtree::Problems()>& store = {});

} // namespace shell
