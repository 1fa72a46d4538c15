// The Map Editor page's own state, kept for the whole run.
#pragma once

#include "maps/state.h"
#include "shell/app/page_state.h"

#include <cstdint>

namespace shell {

constexpr std::uint8_t NO_MERCENARY_CHOICE = 255;

struct MapPageState {
    std::uint8_t template_editor_open = 0;
    std::uint8_t make_mercenaries = NO_MERCENARY_CHOICE;
    // Row of the upgrade tables the upgrade spin boxes show; set when a map is selected.
    int upgrade_row = 0;
    std::uint8_t upgrades_changed = 0;
    // Set while a kind switch comes from selecting an object on the canvas (keeps the selection).
    std::uint8_t kind_switch_from_selection = 0;
    std::uint8_t left_button_down = 0;
    std::uint8_t middle_button_down = 0; // the erase drag
};

inline MapPageState& map_page_state()
{
    return page_state<MapPageState>();
}

} // namespace shell
