// The Map Editor page's mission settings panel: pictures, timer, win and lose conditions, and the
// tabs of houses, starport, groups, reinforcements and upgrades that take the map canvas's place.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

namespace shell {

constexpr int TEXT_LOSE_PICTURE = 1248;
constexpr int TEXT_WIN_PICTURE = 1250;
constexpr int TEXT_BRIEFING_PICTURE = 1252;
constexpr int TEXT_MAP_NUMBER = 1254;
constexpr int TEXT_MAP_SCALE = 1256;
constexpr int TEXT_TIMER = 1259;
constexpr int TEXT_WIN_CONDITIONS = 1261;
constexpr int TEXT_LOSE_CONDITIONS = 1263;
constexpr int PANEL_MISSION_TABS = 1265;

// Tab "настройки домов".
constexpr int TEXT_HOUSES_HEADER = 1287;

// Tab "starport".
constexpr int COMBO_STARPORT_UNIT = 1309;
constexpr int FIELD_STARPORT_COUNT = 1310;
constexpr int BUTTON_STARPORT_WRITE = 1311;
constexpr int BUTTON_STARPORT_ADD = 1312;
constexpr int BUTTON_STARPORT_DELETE = 1313;

// Tab "группы".
constexpr int COMBO_GROUP_HOUSE = 1315;
constexpr int COMBO_GROUP_TYPE = 1316;
constexpr int BUTTON_GROUP_WRITE = 1317;
constexpr int BUTTON_GROUP_ADD = 1318;
constexpr int BUTTON_GROUP_DELETE = 1319;
constexpr int COMBO_GROUP_AI = 1320;
constexpr int SPIN_GROUP_MIN = 1321;
constexpr int SPIN_GROUP_MAX = 1322;

// Tab "подкрепления".
constexpr int COMBO_REINFORCEMENT_HOUSE = 1324;
constexpr int FIELD_REINFORCEMENT_POSITION = 1325;
constexpr int BUTTON_REINFORCEMENT_WRITE = 1326;
constexpr int BUTTON_REINFORCEMENT_ADD = 1327;
constexpr int BUTTON_REINFORCEMENT_DELETE = 1328;
constexpr int COMBO_REINFORCEMENT_UNIT = 1329;
constexpr int SPIN_REINFORCEMENT_TIME = 1330;
constexpr int SPIN_REINFORCEMENT_REPEAT = 1331;

// Tab "апгрейды".
constexpr int TEXT_UPGRADES_HEADER = 1332;
constexpr int FIRST_UPGRADE_ROW_CAPTION = 1333; // "игрок:", "лимит:", "ai:"
constexpr int UPGRADE_SPIN_COUNT = 24;
constexpr int BUTTON_BUILD_MENU_DETAILS = 1360;

// Creates the settings controls in the map canvas's place, hidden, with their start values.
void create_mission_panel();

// The timer and the houses' credits and spice limits held to the word the mission file keeps
// each in (the fields then show what will be written); false, with a box naming the field, when
// one holds no number: the Save writes nothing.
bool hold_mission_numbers();

// "options": opens the settings in place of the map canvas, or closes them again.
void on_mission_options(const ui::Event& event);

// Registers the "options" button and the handlers of the settings' controls.
void register_mission_panel(Registry& registry, MapPageState& page);

} // namespace shell
