// The "ally setting" window: a column of alliance options per house, mission or pvp, and the
// export on "ok".
#include "shell/map_editor/yaml_export_window.h"

#include "maps/map_yaml.h"
#include "maps/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/tool_window.h"

#include <array>

namespace shell {

namespace {

constexpr int WINDOW_WIDTH = 275;
constexpr int WINDOW_HEIGHT = 240;
constexpr int COLUMN_STEP = 70;
constexpr int FOUR_COLUMNS = 4;

constexpr std::array<const char*, maps::HOUSE_COUNT> HOUSE_KEYS{"HRK", "ATR", "ORD", "FRM", "COR"};

int house_label(int column)
{
    return column < FOUR_COLUMNS ? FIRST_YAML_HOUSE_LABEL + column : FIFTH_YAML_HOUSE_LABEL;
}

// The column and alliance of an option of the dialog; false for other controls.
bool option_column(int control, int columns, int& column, int& alliance)
{
    for (column = 0; column < columns; ++column) {
        for (alliance = 0; alliance < YAML_ALLIANCE_CHOICES; ++alliance) {
            if (yaml_ally_option(column, alliance) == control) {
                return true;
            }
        }
    }
    return false;
}

// Four options, the one of alliance `column` checked (none for the fifth column, whose house
// keeps alliance 4), then the house's label, which ends the options' group.
void create_house_column(int column, int house)
{
    ui::Model& m = ui::model();
    const int x = 10 + COLUMN_STEP * column;
    for (int k = 0; k < YAML_ALLIANCE_CHOICES; ++k) {
        const int option = yaml_ally_option(column, k);
        m.create_control(option, ui::ControlKind::OPTION, x, 30 + 30 * k, 60, 20,
                         "ally " + std::to_string(k));
        m.set_state(option, k == column ? 1 : 0);
    }
    m.create_control(house_label(column), ui::ControlKind::TEXT, x, 10, 50, 20,
                     HOUSE_KEYS[static_cast<std::size_t>(house)], ui::OPTION_CENTRED);
}

void create_mode_controls(const MapPageState& page)
{
    ui::Model& m = ui::model();
    const bool mission = page.yaml_mission_mode != 0;
    m.create_control(OPTION_YAML_MISSION, ui::ControlKind::OPTION, 60, 160, 60, 20, "mission");
    m.create_control(OPTION_YAML_PVP, ui::ControlKind::OPTION, 165, 160, 60, 20, "pvp");
    m.set_state(OPTION_YAML_MISSION, mission ? 1 : 0);
    m.set_state(OPTION_YAML_PVP, mission ? 0 : 1);
    m.create_control(BUTTON_YAML_OK, ui::ControlKind::BUTTON, 60, 200, 50, 20, "ok");
    m.create_control(BUTTON_YAML_CANCEL, ui::ControlKind::BUTTON, 165, 200, 50, 20, "Cancel");
}

// "ok": false when the check refuses the choice (the dialog stays open).
bool confirm_yaml_export(const MapPageState& page, const YamlAllyDialog& dialog)
{
    const bool mission = page.yaml_mission_mode != 0;
    const std::string refusal = maps::check_yaml_alliances(mission);
    if (!refusal.empty()) {
        audio::play_sound(audio::REFUSAL_SOUND);
        ui::message_box("error", refusal);
        return false;
    }
    const std::string failure = maps::export_map_yaml(dialog.path, mission);
    if (!failure.empty()) {
        ui::message_box("error", failure);
    }
    return true;
}

// Handles one event; false when the dialog is to close.
bool handle_yaml_event(MapPageState& page, YamlAllyDialog& dialog, const ui::Event& event)
{
    if (event.window != WINDOW_YAML_ALLY) {
        return true;
    }
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        return false;
    }
    if (event.kind != ui::EVENT_CONTROL || event.type != ui::TYPE_LEFT_CLICK) {
        return true;
    }
    int column = 0;
    int alliance = 0;
    const int columns = static_cast<int>(dialog.columns.size());
    if (option_column(event.control, columns, column, alliance)) {
        const int house = dialog.columns[static_cast<std::size_t>(column)];
        maps::state().mission_houses[static_cast<std::size_t>(house)].alliance =
            static_cast<std::uint8_t>(alliance);
    } else if (event.control == OPTION_YAML_MISSION || event.control == OPTION_YAML_PVP) {
        page.yaml_mission_mode = event.control == OPTION_YAML_MISSION ? 1 : 0;
    } else if (event.control == BUTTON_YAML_CANCEL) {
        return false;
    } else if (event.control == BUTTON_YAML_OK) {
        return !confirm_yaml_export(page, dialog);
    }
    return true;
}

} // namespace

int yaml_ally_option(int column, int alliance)
{
    if (alliance < 0 || alliance >= YAML_ALLIANCE_CHOICES || column < 0 || column > FOUR_COLUMNS) {
        return 0;
    }
    return column < FOUR_COLUMNS ? FIRST_YAML_ALLY_OPTION + 4 * column + alliance
                                 : FIFTH_YAML_FIRST_ALLY_OPTION + alliance;
}

bool open_yaml_ally_dialog(const MapPageState& page, YamlAllyDialog& dialog)
{
    dialog.columns = maps::yaml_house_order();
    // A fifth house gets a fifth column, the window widened for it.
    const int extra = dialog.columns.size() > FOUR_COLUMNS ? COLUMN_STEP : 0;
    if (!open_tool_window(WINDOW_YAML_ALLY, WINDOW_WIDTH + extra, WINDOW_HEIGHT, "ally setting",
                          ui::WINDOW_MINIMISE_ONLY)) {
        return false;
    }
    maps::set_default_yaml_alliances();
    for (std::size_t b = 0; b < dialog.columns.size(); ++b) {
        create_house_column(static_cast<int>(b), dialog.columns[b]);
    }
    create_mode_controls(page);
    return true;
}

void run_yaml_ally_loop(MapPageState& page, YamlAllyDialog& dialog)
{
    bool quit = false;
    run_tool_window_loop(quit, [&page, &dialog, &quit](const ui::Event& event) {
        quit = !handle_yaml_event(page, dialog, event);
    });
    close_tool_window(WINDOW_YAML_ALLY);
}

int run_yaml_ally_dialog(MapPageState& page, const std::string& path)
{
    YamlAllyDialog dialog{path, {}};
    if (open_yaml_ally_dialog(page, dialog)) {
        run_yaml_ally_loop(page, dialog);
    }
    return 0;
}

} // namespace shell
