// Smoke test of the GEMS player's entry points.
#include "drivers/gems_player.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GemsPlayer, EntryPointsWithoutBanksDoNothing)
{
    std::vector<std::uint8_t> empty;
    EXPECT_EQ(drivers::gemsplay_init(empty, empty, empty, empty), 0);
    drivers::gemsplay_set_gems28mode(1);
    drivers::gemsplay_play();
    drivers::gemsplay_pause();
    drivers::gemsplay_stop();
    drivers::gemsplay_cleanup();
}
