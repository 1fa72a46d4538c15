// The Units page's form: every control standing for a field of the unit record, bound in one
// table that shows a record and takes the page back into one.
#pragma once

#include "buildtree/unit_record.h"

#include <cstdint>

namespace shell {

// Fills the form's controls from the unit.
void show_unit_form(const buildtree::UnitRecord& unit);

// Takes the form's controls into the unit: a digits field capped at its field's limit; a control
// still showing the unit's value, and a combo showing no item, keep the value.
void take_unit_form(buildtree::UnitRecord& unit);

// The sprite type as the record file takes it: the whole word of the field (the record keeps its
// low byte).
std::uint16_t sprite_type_word();

} // namespace shell
