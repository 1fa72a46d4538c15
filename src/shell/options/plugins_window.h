// The plugins window (window 2270): the game patches switched by build options and the values
// three of them take from their own files; OK writes whatever changed.
#pragma once

namespace shell {

constexpr int WINDOW_PLUGINS = 2270;
constexpr int CHECK_NEW_MOVE_TYPE = 2272;
constexpr int CHECK_MIXED_TEAMS = 2274;
constexpr int CHECK_ADD_ELECTRO = 2276;
constexpr int COMBO_ELECTRO_BUILDING = 2277;
constexpr int TEXT_ATREIDES = 2279;
constexpr int TEXT_FREMEN = 2280;
constexpr int COMBO_ATREIDES_FIRST = 2281; // 2281..2284: palace_units 1..4
constexpr int COMBO_FREMEN_FIRST = 2285;   // 2285..2288: palace_units 6..9
constexpr int CHECK_CUST_PALACE = 2289;
constexpr int CHECK_CUST_SPLURGEOLA = 2291;
constexpr int FIELD_SPLURGEOLA = 2292;
constexpr int CHECK_FIX_TIMER = 2294;
constexpr int CHECK_FIX_HOLES = 2296;
constexpr int CHECK_FIX_HARVESTER = 2298;
constexpr int BUTTON_PLUGINS_OK = 2299;

constexpr int PLUGIN_BUILDING_COUNT = 19;
constexpr int PLUGIN_UNIT_COUNT = 32;

// Opens the window and runs its own loop until it is closed or OK applied the changes. The
// caller disables the main window around the call.
void run_plugins_window();

// Opens the window with its controls showing the current values; false when it cannot open.
bool open_plugins_window();
// The window's own loop: runs until the window is closed (nothing written) or OK applied the
// changes, then closes it. A refused OK leaves the window open with the user's choices.
void run_plugins_window_loop();

// Writes what the window's controls changed: build options and the plugin files, all or none. A
// field that holds no number or a file that cannot be written refuses the lot (its box shown):
// false, nothing written.
bool apply_plugins_window();

} // namespace shell
