// The carried arrow pictures of the Regions tab's mission map and a mission's record, for the
// map view's tests (the game layer's and the tab's) and benchmark.
#pragma once

#include "maps/region_map_view.h"
#include "objgfx/state.h"
#include "platform/resources/resources.h"
#include "platform/ui/pictures.h"

#include <string>

namespace maps::scene {

// The four carried arrow pictures under their numbers; false when one cannot be loaded.
inline bool load_arrow_pictures()
{
    for (int k = 0; k < 4; ++k) {
        const int number = FIRST_ARROW_PICTURE + k;
        if (!ui::pictures().load_from_memory(
                number, resources::find("pictures/" + std::to_string(number) + ".png"))) {
            return false;
        }
    }
    return true;
}

// Ordos' mission 4 in the campaign tables: its slot palettes and those of mission 9 (which the
// finale shows), regions in slots 0..3 but region 8 in slot 7 (none), the arrow stored off the
// map pointing down, battle region 6. Returns the record.
inline const objgfx::CampaignMissionRegions& set_ordos_mission_four()
{
    objgfx::State& s = objgfx::state();
    s.region_palette_choice[2 * 9 + 4].slot_palettes = {0, 3, 1, 5};
    s.region_palette_choice[2 * 9 + 9].slot_palettes = {2, 2, 4, 4};
    objgfx::CampaignMissionRegions& record = s.campaign_regions[2].missions[4];
    record = {{0, 1, 2, 3, 3, 2, 1, 0, 7, 1}, -32, -50, 0x240, 6};
    return record;
}

} // namespace maps::scene
