// The "ally setting" window of the YAML map export: mission or pvp, and an alliance per house,
// checked on "ok" before the file is written.
#pragma once

#include "shell/map_editor/map_page_state.h"

#include <string>
#include <vector>

namespace shell {

constexpr int WINDOW_YAML_ALLY = 2303;
constexpr int FIRST_YAML_HOUSE_LABEL = 2304; // column b: 2304 + b
constexpr int FIRST_YAML_ALLY_OPTION = 2308; // column b, alliance k: 2308 + 4 b + k
constexpr int OPTION_YAML_MISSION = 2324;
constexpr int OPTION_YAML_PVP = 2325;
constexpr int BUTTON_YAML_OK = 2326;
constexpr int BUTTON_YAML_CANCEL = 2327;
// The fifth column, when all five houses take part: its label and four options.
constexpr int FIFTH_YAML_HOUSE_LABEL = 2329;
constexpr int FIFTH_YAML_FIRST_ALLY_OPTION = 2330;

constexpr int YAML_ALLIANCE_CHOICES = 4;

// The open window: the file to write and the house shown in each column.
struct YamlAllyDialog {
    std::string path;
    std::vector<int> columns;
};

// The option of column b, alliance k (0 when there is no such option).
int yaml_ally_option(int column, int alliance);

// Disables the main window, opens the window and gives each house its own alliance (its column
// number). False (the main window enabled again) when it cannot be opened.
bool open_yaml_ally_dialog(const MapPageState& page, YamlAllyDialog& dialog);

// The window's loop until "Cancel", the close box, or an "ok" whose check passes (which writes
// the file, a failure shown in a box); then closes it and gives the main window back.
void run_yaml_ally_loop(MapPageState& page, YamlAllyDialog& dialog);

// The whole dialog for the file `path`. Returns 0 when it has closed.
int run_yaml_ally_dialog(MapPageState& page, const std::string& path);

} // namespace shell
