// The Regions tab's missions half as the tab makes it, for the map view's tests and benchmark:
// its controls in a window of their own and the carried arrow pictures.
#pragma once

#include "maps/region_map_view.h"
#include "platform/resources/resources.h"
#include "platform/ui/model.h"

#include <string>

namespace maps::scene {

// The four carried arrow pictures under their numbers; false when one cannot be loaded.
inline bool load_arrow_pictures()
{
    for (int k = 0; k < 4; ++k) {
        const int number = FIRST_ARROW_PICTURE + k;
        if (!ui::model().pictures().load_from_memory(
                number, resources::find("pictures/" + std::to_string(number) + ".png"))) {
            return false;
        }
    }
    return true;
}

// The controls of the missions half and the block tools, as the tab makes them.
inline void create_mission_controls()
{
    ui::Model& m = ui::model();
    m.open_window(1, 0, 0, 1000, 700, "");
    m.create_control(CANVAS_MISSION_MAP, ui::ControlKind::CANVAS, 0, 0, 320, 224);
    m.create_control(COMBO_REGION_MISSION, ui::ControlKind::COMBO, 0, 230, 60, 200);
    for (const char* mission : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "finale"}) {
        m.add_item(COMBO_REGION_MISSION, -1, mission);
    }
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        m.create_control(2001 + r, ui::ControlKind::TEXT, 330, 20 * r, 20, 16, std::to_string(r));
        for (int s = 0; s < 4; ++s) {
            m.create_control(FIRST_REGION_SLOT_OPTION + 4 * r + s, ui::ControlKind::OPTION,
                             360 + 20 * s, 20 * r, 16, 16);
        }
    }
    for (int s = 0; s < 4; ++s) {
        m.create_control(FIRST_SLOT_PALETTE_COMBO + s, ui::ControlKind::COMBO, 450 + 60 * s, 0, 55,
                         200);
        for (const char* name : {"earth", "hark", "atr", "ord", "srd", "frm"}) {
            m.add_item(FIRST_SLOT_PALETTE_COMBO + s, -1, name);
        }
    }
    m.create_control(BUTTON_REGION_HIGHLIGHT, ui::ControlKind::BUTTON, 450, 40, 40, 20, "рег");
    m.create_control(COMBO_BATTLE_REGION, ui::ControlKind::COMBO, 500, 40, 40, 200);
    for (int r = 0; r < MAP_REGION_COUNT; ++r) {
        m.add_item(COMBO_BATTLE_REGION, -1, std::to_string(r));
    }
    for (int k = 0; k < 4; ++k) {
        m.create_control(FIRST_ARROW_OPTION + k, ui::ControlKind::OPTION, 450 + 20 * k, 70, 16, 16);
    }
    for (int control : REGION_BLOCK_TOOLS) {
        m.create_control(control, ui::ControlKind::BUTTON, 0, 300, 16, 16);
    }
}

} // namespace maps::scene
