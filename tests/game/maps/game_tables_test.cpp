// The map code's copy of the unit table follows the build tree's records.
#include "buildtree/state.h"
#include "maps/game_tables.h"
#include "maps/mission_load.h"
#include "maps/state.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

TEST(GameTables, UnitRecordsReachTheMapCode)
{
    auto& records = buildtree::state().units;
    records[14].name = "Trike";
    records[14].movement_type = 3;
    records[14].sprite_type = 4;
    records[14].gfx_enable = 0;
    copy_unit_tables();
    const UnitInfo& trike = state().tables.units[14];
    EXPECT_EQ(trike.name, "Trike");
    EXPECT_EQ(trike.movement_type, 3);
    EXPECT_EQ(trike.graphics_enabled, 0);
    EXPECT_EQ(unit_sprite_frame_for_direction(14, 5), 4);
    EXPECT_EQ(unit_sprite_frame_for_direction(14, 9), 9);
}

} // namespace
} // namespace maps
