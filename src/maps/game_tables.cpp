// The map code's copy of the unit table.
#include "maps/game_tables.h"

#include "buildtree/state.h"
#include "maps/map_grid.h"
#include "maps/state.h"

namespace maps {

void copy_unit_tables()
{
    const auto& records = buildtree::state().units;
    auto& units = state().tables.units;
    for (std::size_t k = 1; k <= UNIT_COUNT && k < records.size(); ++k) {
        units[k].name = records[k].name;
        units[k].movement_type = records[k].movement_type;
        units[k].sprite_kind = records[k].sprite_type;
        units[k].graphics_enabled = records[k].gfx_enable;
    }
}

} // namespace maps
