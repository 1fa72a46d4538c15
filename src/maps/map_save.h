// Saving the loaded map, its mission and its spawn points back to the tree: the file writers, the
// checks that refuse a save with their messages, and the save modes. No dialogs: the map page
// shows the returned messages and plays the jingle.
#pragma once

#include "maps/mission_lists.h"
#include "maps/mission_rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// Which files the map Save writes (setting MAPSaveFlag).
enum class MapSaveMode : std::uint8_t { ALL = 0, MAP_ONLY = 1, MISSION_ONLY = 2 };

constexpr int WIN_CONDITION_COUNT = 12;
constexpr int LOSE_CONDITION_COUNT = 7;

// The mission settings as the save reads them: combo and field texts, option and check states of
// the controls, and the lists. The houses' enabled and human flags are read from the state's
// mission_houses.
struct MissionForm {
    std::string lose_picture;
    std::string win_picture;
    std::string briefing_picture;
    std::string map_number;
    bool scale_32 = false; // scale "32", else "64"
    std::string timer;
    std::array<bool, WIN_CONDITION_COUNT> win_checked{};
    std::array<bool, LOSE_CONDITION_COUNT> lose_checked{};
    std::array<std::string, 5> credits; // one per house
    std::array<std::string, 5> max_units;
    std::array<std::string, 5> spice_limit;
    MissionLists lists;

    bool operator==(const MissionForm&) const = default;
};

// One message box for the page to show.
struct SaveMessage {
    std::string title;
    std::string text;
};

// The message for a file of the tree (path as the tree names it) that could not be written.
SaveMessage unwritten_file_message(const std::string& tree_path);

// What the mission checks leave for the writers.
struct MissionChecks {
    bool passed = true;
    std::uint16_t win_condition_bits = 0;
    std::uint16_t lose_condition_bits = 0;
    std::vector<std::uint16_t> spice_blow_positions;
};

// The upgrade spin boxes of the slot's row (players, limits, computer; columns 1..8), saved
// into the three upgrade tables when they were changed.
struct UpgradeRowEdit {
    int row = 0; // upgrade table row 1..45
    std::array<std::array<std::uint8_t, 8>, 3> values{};
};

// What a save did. `messages` are shown in order; `saved` is true only when every file the mode
// asks for reached the disk.
struct MapSaveResult {
    bool refused = false;     // no map loaded or its mission damaged: play the refusal sound
    bool play_jingle = false; // the map-saved jingle, once
    bool saved = false;
    bool upgrades_saved = false; // the page may clear its "upgrades changed" flag
    std::vector<SaveMessage> messages;
};

// The loaded mission's settings as the map page shows them (pictures, scale, timer, conditions
// from the mission header; the lists from mission_lists; the rest from mission_panel).
MissionForm mission_form_from_state();

// The mission checks of a save in `mode`, with their messages (title "error | ошибка") appended.
// Besides the settings checks: structures without an order number or sharing one (when the
// mission is written) and terrain ids outside 0..255 (when the map is written) fail the save.
MissionChecks check_mission_settings(const MissionForm& form, MapSaveMode mode, MissionRules rules,
                                     std::vector<SaveMessage>& messages);

// The map file's bytes: one byte per cell, rows 1..S-1, columns 1..S-1 (ids must be 0..255).
std::string map_file_bytes();

// The mission file's bytes from the grid, the houses and the form, with the bits and spice blow
// positions the checks rebuilt.
std::string mission_file_bytes(const MissionForm& form, const MissionChecks& checks);

// The spawn-point file's bytes ("[SPAWNPOINTS]" and one "col:row" line per flagged cell, CR LF);
// "" when no cell has the flag.
std::string spawn_file_bytes();

// The map Save of slot `slot` (expanded-map option as the build options hold it): checks, then the
// files of `mode`, misc\upgrades.asm when `upgrades` is given (in every mode) and the spawn-point
// file, written as one set: a file that cannot be written gets a message naming it and why, and
// none of them is written (nor is any when the upgrades file was never loaded or refuses the row).
// An old spawn-point file that cannot be removed after the set is written gets a message. Refused
// while no map is loaded or the loaded mission is damaged.
MapSaveResult save_map_and_mission(const MissionForm& form, int slot, MapSaveMode mode,
                                   MissionRules rules, std::string_view expanded_map_option,
                                   const UpgradeRowEdit* upgrades = nullptr);

} // namespace maps
