// The plugins window: its controls, its own event loop and the OK that writes the changes.
#include "shell/options/plugins_window.h"

#include "buildtree/asm_text.h"
#include "buildtree/plugin_files.h"
#include "buildtree/plugins_save.h"
#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/main_window.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <optional>
#include <string>

namespace shell {

namespace {

struct PluginSwitch {
    int control;
    std::uint8_t buildtree::BuildOptions::*option;
    const char* text;
};

const PluginSwitch SWITCHES[] = {
    {CHECK_NEW_MOVE_TYPE, &State::new_move_type_option,
     "Alternative unit's move type | Альтернативное передвижение юнитов"},
    {CHECK_MIXED_TEAMS, &State::mixed_teams_option,
     "Disable AI teams type | Отключение проверки типов юнитов для команд AI"},
    {CHECK_ADD_ELECTRO, &State::add_electro_option,
     "Additional electro generator building | Дополнительное здание электростанции"},
    {CHECK_CUST_PALACE, &State::cust_palace_option, "Palace's forces | Дворцовые воиска"},
    {CHECK_CUST_SPLURGEOLA, &State::cust_splurgeola_option,
     "Custom Splurgeola | Свое значение чит-кода"},
    {CHECK_FIX_TIMER, &State::fix_timer_option,
     "Fix: timer | Перенос таймера в другую часть видеопамяти"},
    {CHECK_FIX_HOLES, &State::fix_holes_option,
     "Fix: holes types select | Выбор вида воронок для новых типов поверхностей"},
    {CHECK_FIX_HARVESTER, &State::fix_harvester_option,
     "Fix: harvester spawn | Выбор поведения юнитов для новых типов поверхностей"},
};

const PluginSwitch& switch_of(int control)
{
    for (const PluginSwitch& entry : SWITCHES) {
        if (entry.control == control)
            return entry;
    }
    return SWITCHES[0];
}

// The palace entry (1..4, 6..9) shown by combo `k` (0..7).
int palace_entry(int k)
{
    return k < 4 ? 1 + k : 2 + k;
}

int palace_combo(int k)
{
    return COMBO_ATREIDES_FIRST + k;
}

void check_box(int control, int x, int y)
{
    ui::Model& m = ui::model();
    const PluginSwitch& entry = switch_of(control);
    m.create_control(control, ui::ControlKind::CHECK_BOX, x, y, 480, 20, entry.text);
    m.set_state(control, state().*entry.option ? 1 : 0);
}

void names_combo(int control, int x, int y, int width, bool buildings, int selected)
{
    ui::Model& m = ui::model();
    const buildtree::State& tree = buildtree::state();
    const auto& names = buildings ? tree.building_name_entries : tree.unit_name_entries;
    const int count = buildings ? PLUGIN_BUILDING_COUNT : PLUGIN_UNIT_COUNT;
    // The height is the closed list's: its drop-down opens over the window, not under it.
    m.create_control(control, ui::ControlKind::COMBO, x, y, width, 24);
    for (int record = 1; record <= count; ++record)
        m.add_item(control, -1,
                   static_cast<std::size_t>(record) < names.size() ? names[record].text : "");
    m.set_state(control, selected);
}

void create_plugins_controls()
{
    ui::Model& m = ui::model();
    const buildtree::State& plugin = buildtree::state();
    check_box(CHECK_NEW_MOVE_TYPE, 20, 15);
    check_box(CHECK_MIXED_TEAMS, 20, 45);
    check_box(CHECK_ADD_ELECTRO, 20, 75);
    m.set_tooltip(CHECK_ADD_ELECTRO,
                  "You should turn off Can Produce switcher and set negative electro value for "
                  "this building | Вы должны убрать галку Может Производить и выставить "
                  "отрицательное значение потребление электричества для этого здания");
    names_combo(COMBO_ELECTRO_BUILDING, 20, 100, 200, true, plugin.electro_building_id);
    check_box(CHECK_CUST_PALACE, 20, 135);
    m.create_control(TEXT_ATREIDES, ui::ControlKind::TEXT, 20, 162, 60, 20, "Atreides");
    m.create_control(TEXT_FREMEN, ui::ControlKind::TEXT, 20, 192, 60, 20, "Fremen");
    for (int k = 0; k < 8; ++k)
        names_combo(palace_combo(k), 85 + 105 * (k % 4), k < 4 ? 160 : 190, 100, false,
                    plugin.palace_units[palace_entry(k)]);
    check_box(CHECK_CUST_SPLURGEOLA, 20, 225);
    m.create_control(FIELD_SPLURGEOLA, ui::ControlKind::TEXT_FIELD, 20, 250, 110, 20,
                     std::to_string(plugin.splurgeola_value), ui::OPTION_DIGITS_ONLY);
    m.set_max_length(FIELD_SPLURGEOLA, 6);
    m.enable_control(FIELD_SPLURGEOLA, state().cust_splurgeola_option != 0);
    check_box(CHECK_FIX_TIMER, 20, 290);
    check_box(CHECK_FIX_HOLES, 20, 320);
    check_box(CHECK_FIX_HARVESTER, 20, 350);
    m.create_control(BUTTON_PLUGINS_OK, ui::ControlKind::BUTTON, 210, 470, 100, 26, "OK");
}

// The switches as the window has them into `options`; true when one differs.
bool chosen_switches(buildtree::BuildOptions& options)
{
    bool changed = false;
    for (const PluginSwitch& entry : SWITCHES) {
        const std::uint8_t ticked = ui::model().state(entry.control) == 1 ? 1 : 0;
        if (options.*entry.option != ticked) {
            options.*entry.option = ticked;
            changed = true;
        }
    }
    return changed;
}

// The splurgeola value the window asks for: the old one while the switch is off, nullopt (with
// the refusal box) when the field holds no number.
std::optional<std::int32_t> held_splurgeola()
{
    if (ui::model().state(CHECK_CUST_SPLURGEOLA) != 1)
        return buildtree::state().splurgeola_value;
    const std::optional<std::int64_t> value =
        hold_number_field({FIELD_SPLURGEOLA, "splurgeola", INT32_MIN, buildtree::SPLURGEOLA_MAX});
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The plugin values as the window has them; a list with no row chosen keeps its value.
buildtree::PluginValues chosen_plugin_values(std::int32_t splurgeola)
{
    const ui::Model& m = ui::model();
    buildtree::PluginValues values = buildtree::plugin_values();
    const int electro = m.state(COMBO_ELECTRO_BUILDING);
    if (electro >= 0)
        values.electro_building_id = static_cast<std::uint8_t>(electro);
    for (int k = 0; k < 8; ++k) {
        const int row = m.state(palace_combo(k));
        if (row >= 0)
            values.palace_units[palace_entry(k)] = static_cast<std::int16_t>(row);
    }
    values.splurgeola_value = splurgeola;
    return values;
}

} // namespace

bool apply_plugins_window()
{
    // Every field is read before anything is written: a refused field saves nothing at all.
    const std::optional<std::int32_t> splurgeola = held_splurgeola();
    if (!splurgeola)
        return false;
    // The switches and the values are taken only once every file of the set was written.
    buildtree::BuildOptions switches = state();
    const bool switched = chosen_switches(switches);
    const buildtree::Problems problems = buildtree::save_plugin_files(
        chosen_plugin_values(*splurgeola), switched ? &switches : nullptr);
    show_problems(problems);
    if (problems.empty() && switched)
        static_cast<buildtree::BuildOptions&>(state()) = switches;
    return problems.empty();
}

bool open_plugins_window()
{
    if (!open_tool_window(WINDOW_PLUGINS, 520, 520, "Plugins"))
        return false;
    create_plugins_controls();
    return true;
}

void run_plugins_window_loop()
{
    bool quit = false;
    run_tool_window_loop(quit, [&quit](const ui::Event& event) {
        if (event.window != WINDOW_PLUGINS)
            return;
        if (event.kind == ui::EVENT_CLOSE_WINDOW) {
            quit = true;
        } else if (event.kind != ui::EVENT_CONTROL) {
            return;
        } else if (event.control == CHECK_CUST_SPLURGEOLA) {
            ui::Model& m = ui::model();
            m.enable_control(FIELD_SPLURGEOLA, m.state(CHECK_CUST_SPLURGEOLA) == 1);
        } else if (event.control == BUTTON_PLUGINS_OK && event.type == ui::TYPE_LEFT_CLICK) {
            // A refused OK keeps the window with what the user chose, to mend and try again.
            quit = apply_plugins_window();
        }
    });
    close_tool_window(WINDOW_PLUGINS);
}

void run_plugins_window()
{
    if (open_plugins_window())
        run_plugins_window_loop();
}

} // namespace shell
