// The Map Editor page's own state, kept by the page object for the whole run.
#pragma once

#include "maps/editor_view.h"
#include "maps/map_save.h"
#include "maps/state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// What the files hold of the loaded map: its cells, the houses' flags the mission keeps and the
// mission settings as their controls show them.
struct SavedMap {
    std::vector<std::vector<maps::MapCell>> cells;
    std::array<std::array<std::uint8_t, 3>, maps::HOUSE_COUNT + 1> houses{};
    maps::MissionForm form;

    bool operator==(const SavedMap&) const = default;
};

struct MapPageState {
    // The view and tools: the scroll, the cursor, the chosen tool, the toggles, the selections and
    // the template strip.
    maps::EditorView view;
    std::uint8_t template_editor_open = 0;
    // The opened template's last save left a file unwritten: the table holds what the file lacks.
    std::uint8_t template_unwritten = 0;
    // Row of the upgrade tables the upgrade spin boxes show; set when a map is selected.
    int upgrade_row = 0;
    std::uint8_t upgrades_changed = 0;
    // Set while a kind switch comes from selecting an object on the canvas (keeps the selection).
    std::uint8_t kind_switch_from_selection = 0;
    std::uint8_t left_button_down = 0;
    std::uint8_t middle_button_down = 0; // the erase drag
    // Where the mouse is, for the wheel: 4 the map canvas or its row bar (scrolls the rows), 3
    // the column bar under it, 5 the object palette, 0 elsewhere.
    int mouse_zone = 0;
    // The YAML export: the path last chosen (offered again) and the mode last chosen in its
    // window (1 mission, 0 pvp), kept for the whole run.
    std::string yaml_export_path;
    std::uint8_t yaml_mission_mode = 1;
    // The row of the map last loaded (-1 none), selected again when the page comes back.
    std::int8_t list_row = -1;
    // The loaded map as its files hold it (none while no map is loaded).
    std::optional<SavedMap> saved;
};

} // namespace shell
