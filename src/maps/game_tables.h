// Filling the map code's copy of the game tables from the subsystems that load them.
#pragma once

namespace maps {

// Copies name, movement type, sprite kind and graphics flag of unit records 1..32 from the
// build tree's unit table.
void copy_unit_tables();

} // namespace maps
