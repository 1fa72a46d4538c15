// The mission settings' controls: the pictures, map number, scale, timer and condition lists at the
// top of the map canvas's place, and under them the panel with its five tabs. Created hidden.
#include "shell/map_editor/mission_panel.h"

#include "maps/map_grid.h"
#include "maps/map_save.h"
#include "maps/mission_pictures.h"
#include "maps/state.h"
#include "platform/ui/model.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/main_window.h"
#include "shell/map_editor/map_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace shell {

namespace {

// The settings fill the map canvas's place (x 5, y 10, 672 x 576).
constexpr int LEFT = 12;
constexpr int TOP = 16;
constexpr int FIELD_X = 92;
constexpr int ROW_STEP = 30;
constexpr int PANEL_Y = 280;
constexpr int PANEL_W = 672;
constexpr int PANEL_H = 306;
constexpr int SPIN_W = 90;
// The toolkit's least width of a spin box for 0..10; the upgrade columns stand 11.5 characters
// apart so that the boxes leave a gap between them.
constexpr int UPGRADE_SPIN_W = 70;
constexpr int EDITOR_X = 404;
constexpr int LIST_H = 262;

// The two column headers line their words up with spaces; in a fixed-pitch font the controls
// can stand centred under the words (0.6 em a character at 8 points, 96 dots per inch).
constexpr int HEADER_FONT = 1287;
constexpr double HEADER_CHAR_W = 6.4;
constexpr const char* HOUSES_HEADER =
    "control              credits          max units          spice limit";
constexpr const char* UPGRADES_HEADER =
    "lf          hf        h-tch        ix         wor         cy         wind        bar";

constexpr std::array<const char*, maps::WIN_CONDITION_COUNT> WIN_CONDITIONS = {
    "унич враж здания",
    "унич враж здания и юниты",
    "добыть спайс",
    "закончилось время",
    "унич враж здания и добыть спайс",
    "унич враж юниты",
    "унич враж юниты и добыть спайс",
    "унич враж здания харконенов",
    "унич враж здания атрейдисов",
    "унич враж здания ордосов",
    "унич враж здания фрименов",
    "унич враж здания сардукаров"};
constexpr std::array<const char*, maps::LOSE_CONDITION_COUNT> LOSE_CONDITIONS = {
    "потеря юнитов и зданий",
    "потеря зданий союзника",
    "потеря зданий",
    "закончилось время",
    "потеря здан, юниты и союзн здания",
    "добыча врагом спайса",
    "потеря союзн юнитов и зданий"};
constexpr std::array<const char*, 5> TAB_TITLES = {"настройки домов", "starport", "группы",
                                                   "подкрепления", "апгрейды"};
constexpr std::array<const char*, maps::HOUSE_COUNT> HOUSE_CAPTIONS = {
    "harkonnen", "atreides", "ordos", "fremen", "sardukar"};
constexpr std::array<const char*, maps::HOUSE_COUNT> HOUSE_SHORT_NAMES = {"hark", "atr", "ord",
                                                                          "frm", "srd"};
constexpr std::array<const char*, 2> HOUSE_CONTROLS = {"AI", "Human"};
constexpr std::array<const char*, 2> GROUP_AI = {"normal", "kamikadze"};
constexpr std::array<const char*, 3> GROUP_TYPES = {"foot", "wheel", "track"};
constexpr std::array<const char*, 3> UPGRADE_ROWS = {"игрок:", "лимит:", "ai:"};

void create(int number, ui::ControlKind kind, int x, int y, int w, int h,
            const std::string& text = "", unsigned options = 0)
{
    ui::model().create_control(number, kind, x, y, w, h, text, options);
}

void spin(int number, int x, int y, int minimum, int maximum, int value, int w = SPIN_W)
{
    ui::Model& m = ui::model();
    create(number, ui::ControlKind::SPIN, x, y, w, 22);
    m.set_range(number, minimum, maximum);
    m.set_state(number, value);
}

void combo(int number, int x, int y, int w)
{
    create(number, ui::ControlKind::COMBO, x, y, w, 24);
}

// A combo of the 32 unit names of the game tables.
void unit_combo(int number, int x, int y, int w)
{
    combo(number, x, y, w);
    const maps::State& ms = maps::state();
    for (int record = 1; record <= maps::UNIT_COUNT; ++record)
        ui::model().add_item(number, -1, ms.tables.units[static_cast<std::size_t>(record)].name);
}

void list_view(int number, int w, std::initializer_list<std::pair<const char*, int>> columns)
{
    ui::Model& m = ui::model();
    create(number, ui::ControlKind::LIST_VIEW, 8, 8, w, LIST_H, "",
           ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    int index = 0;
    for (const auto& [title, width] : columns)
        m.add_column(number, index++, title, width);
}

void buttons(int write, int add, int del, int y)
{
    create(write, ui::ControlKind::BUTTON, EDITOR_X, y, 40, 24, "^");
    create(add, ui::ControlKind::BUTTON, EDITOR_X + 46, y, 60, 24, "add");
    create(del, ui::ControlKind::BUTTON, EDITOR_X + 112, y, 60, 24, "del");
}

void create_header_settings()
{
    ui::Model& m = ui::model();
    struct PictureRow {
        int label;
        const char* caption;
        maps::PictureUse use;
    };
    const std::array<PictureRow, 3> pictures = {
        {{TEXT_LOSE_PICTURE, "loose pic", maps::PictureUse::LOSE},
         {TEXT_WIN_PICTURE, "win pic", maps::PictureUse::WIN},
         {TEXT_BRIEFING_PICTURE, "brif pic", maps::PictureUse::BRIEFING}}};
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const int y = TOP + ROW_STEP * static_cast<int>(k);
        label(pictures[k].label, LEFT, y + 3, 78, pictures[k].caption);
        combo(pictures[k].label + 1, FIELD_X, y, 120);
        for (const std::string& name : maps::wsa_picture_names(pictures[k].use))
            m.add_item(pictures[k].label + 1, -1, name);
    }
    label(TEXT_MAP_NUMBER, LEFT, TOP + 3 * ROW_STEP + 3, 78, "номер карты");
    create(FIELD_MAP_NUMBER, ui::ControlKind::TEXT_FIELD, FIELD_X, TOP + 3 * ROW_STEP, 70, 22, "",
           ui::OPTION_READ_ONLY);
    label(TEXT_MAP_SCALE, LEFT, TOP + 4 * ROW_STEP + 3, 78, "map scale");
    create(OPTION_SCALE_64, ui::ControlKind::OPTION, FIELD_X, TOP + 4 * ROW_STEP, 48, 22, "64");
    create(OPTION_SCALE_32, ui::ControlKind::OPTION, FIELD_X + 52, TOP + 4 * ROW_STEP, 48, 22,
           "32");
    m.set_state(OPTION_SCALE_32, 1);
    m.enable_control(OPTION_SCALE_64, false);
    m.enable_control(OPTION_SCALE_32, false);
    label(TEXT_TIMER, LEFT, TOP + 5 * ROW_STEP + 3, 78, "таймер");
    create(FIELD_TIMER, ui::ControlKind::TEXT_FIELD, FIELD_X, TOP + 5 * ROW_STEP, 70, 22, "0",
           ui::OPTION_DIGITS_ONLY);
    label(TEXT_WIN_CONDITIONS, 218, TOP - 4, 200, "условия победы");
    create(LIST_WIN_CONDITIONS, ui::ControlKind::LIST, 218, TOP + 14, 230, 244, "",
           ui::OPTION_CHECK_BOXES);
    add_items(LIST_WIN_CONDITIONS, WIN_CONDITIONS);
    label(TEXT_LOSE_CONDITIONS, 454, TOP - 4, 200, "условия поражения");
    create(LIST_LOSE_CONDITIONS, ui::ControlKind::LIST, 454, TOP + 14, 222, 150, "",
           ui::OPTION_CHECK_BOXES);
    add_items(LIST_LOSE_CONDITIONS, LOSE_CONDITIONS);
}

// The header's words from the left, each as the x of a control `w` wide centred under it when
// the header stands at `header_x`.
std::vector<int> under_words(const char* header, int header_x, int w)
{
    std::vector<int> xs;
    const std::string text = header;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;) {
        const std::size_t end = std::min(text.find("  ", at), text.size());
        const double centre = (static_cast<double>(at + end) / 2.0) * HEADER_CHAR_W;
        xs.push_back(header_x + static_cast<int>(centre) - w / 2);
        at = text.find_first_not_of(' ', end);
    }
    return xs;
}

void header(int number, int x, const char* text)
{
    ui::Model& m = ui::model();
    create(number, ui::ControlKind::TEXT, x, 10,
           static_cast<int>(std::string(text).size() * HEADER_CHAR_W) + 16, 18, text);
    m.set_control_font(number, HEADER_FONT);
}

void create_houses_tab()
{
    constexpr int HEADER_X = 150;
    constexpr int FIELD_W = 86;
    ui::Model& m = ui::model();
    header(TEXT_HOUSES_HEADER, HEADER_X, HOUSES_HEADER);
    const std::vector<int> x = under_words(HOUSES_HEADER, HEADER_X, FIELD_W);
    const int spin_x = under_words(HOUSES_HEADER, HEADER_X, SPIN_W)[2];
    for (int h = 0; h < maps::HOUSE_COUNT; ++h) {
        const int y = 34 + 35 * h;
        create(FIRST_HOUSE_CHECK + h, ui::ControlKind::CHECK_BOX, 10, y, 100, 22,
               HOUSE_CAPTIONS[static_cast<std::size_t>(h)]);
        combo(FIRST_HOUSE_CONTROL + h, x[0], y, FIELD_W);
        add_items(FIRST_HOUSE_CONTROL + h, HOUSE_CONTROLS);
        m.set_state(FIRST_HOUSE_CONTROL + h, 0);
        create(FIRST_CREDITS_FIELD + h, ui::ControlKind::TEXT_FIELD, x[1], y, FIELD_W, 22, "0",
               ui::OPTION_DIGITS_ONLY);
        spin(FIRST_MAX_UNITS_FIELD + h, spin_x, y, 1, 100, 1);
        create(FIRST_SPICE_LIMIT_FIELD + h, ui::ControlKind::TEXT_FIELD, x[3], y, FIELD_W, 22, "0",
               ui::OPTION_DIGITS_ONLY);
    }
}

void create_starport_tab()
{
    list_view(LIST_STARPORT, 380, {{"unit", 250}, {"count", 100}});
    unit_combo(COMBO_STARPORT_UNIT, EDITOR_X, 8, 172);
    create(FIELD_STARPORT_COUNT, ui::ControlKind::TEXT_FIELD, EDITOR_X + 180, 9, 70, 22, "",
           ui::OPTION_DIGITS_ONLY);
    buttons(BUTTON_STARPORT_WRITE, BUTTON_STARPORT_ADD, BUTTON_STARPORT_DELETE, 44);
}

void create_groups_tab()
{
    list_view(LIST_GROUPS, 380,
              {{"house", 70}, {"ai", 90}, {"type", 70}, {"min", 60}, {"max", 60}});
    combo(COMBO_GROUP_HOUSE, EDITOR_X, 8, 70);
    add_items(COMBO_GROUP_HOUSE, HOUSE_SHORT_NAMES);
    combo(COMBO_GROUP_AI, EDITOR_X + 76, 8, 100);
    add_items(COMBO_GROUP_AI, GROUP_AI);
    combo(COMBO_GROUP_TYPE, EDITOR_X + 182, 8, 74);
    add_items(COMBO_GROUP_TYPE, GROUP_TYPES);
    spin(SPIN_GROUP_MIN, EDITOR_X, 40, 1, 100, 1);
    spin(SPIN_GROUP_MAX, EDITOR_X + SPIN_W + 6, 40, 1, 100, 1);
    buttons(BUTTON_GROUP_WRITE, BUTTON_GROUP_ADD, BUTTON_GROUP_DELETE, 76);
}

void create_reinforcements_tab()
{
    ui::Model& m = ui::model();
    list_view(LIST_REINFORCEMENTS, 380,
              {{"house", 60}, {"unit", 130}, {"pos", 55}, {"time", 55}, {"repeat", 60}});
    combo(COMBO_REINFORCEMENT_HOUSE, EDITOR_X, 8, 70);
    add_items(COMBO_REINFORCEMENT_HOUSE, HOUSE_SHORT_NAMES);
    unit_combo(COMBO_REINFORCEMENT_UNIT, EDITOR_X + 76, 8, 180);
    create(FIELD_REINFORCEMENT_POSITION, ui::ControlKind::TEXT_FIELD, EDITOR_X, 41, 60, 22);
    m.set_tooltip(FIELD_REINFORCEMENT_POSITION,
                  "0-свр, 1-встк, 2-юг, 3-зпд. 4-рндм, 5-рндм вне тумана войны, 6-чужая база, "
                  "7-своя база, начиная с 8 точные координаты.");
    spin(SPIN_REINFORCEMENT_TIME, EDITOR_X + 66, 40, 0, 100, 1);
    spin(SPIN_REINFORCEMENT_REPEAT, EDITOR_X + 72 + SPIN_W, 40, 1, 100, 1);
    buttons(BUTTON_REINFORCEMENT_WRITE, BUTTON_REINFORCEMENT_ADD, BUTTON_REINFORCEMENT_DELETE, 76);
}

void create_upgrades_tab()
{
    constexpr int HEADER_X = 90;
    header(TEXT_UPGRADES_HEADER, HEADER_X, UPGRADES_HEADER);
    const std::vector<int> x = under_words(UPGRADES_HEADER, HEADER_X, UPGRADE_SPIN_W);
    for (int r = 0; r < 3; ++r) {
        const int y = 36 + 34 * r;
        label(FIRST_UPGRADE_ROW_CAPTION + r, 10, y + 3, 50,
              UPGRADE_ROWS[static_cast<std::size_t>(r)]);
        for (int c = 0; c < 8; ++c)
            spin(FIRST_UPGRADE_SPIN + 8 * r + c, x[static_cast<std::size_t>(c)], y, 0, 10, 0,
                 UPGRADE_SPIN_W);
    }
    create(BUTTON_BUILD_MENU_DETAILS, ui::ControlKind::BUTTON, x[0], 150, 100, 26, "подробно");
}

void create_tabs()
{
    ui::Model& m = ui::model();
    create(PANEL_MISSION_TABS, ui::ControlKind::PANEL, 5, PANEL_Y, PANEL_W, PANEL_H);
    for (const char* title : TAB_TITLES)
        m.add_item(PANEL_MISSION_TABS, -1, title);
    m.set_state(PANEL_MISSION_TABS, 0);
    void (*const tabs[])() = {create_houses_tab, create_starport_tab, create_groups_tab,
                              create_reinforcements_tab, create_upgrades_tab};
    int tab = 0;
    for (auto make : tabs) {
        m.open_container(PANEL_MISSION_TABS, tab++);
        make();
        m.close_container();
    }
}

} // namespace

bool hold_mission_numbers()
{
    static const auto names = [] {
        std::array<std::array<std::string, 2>, maps::HOUSE_COUNT> texts;
        for (std::size_t h = 0; h < texts.size(); ++h) {
            texts[h] = {std::string("credits ") + HOUSE_CAPTIONS[h],
                        std::string("spice limit ") + HOUSE_CAPTIONS[h]};
        }
        return texts;
    }();
    std::vector<NumberField> fields = {{FIELD_TIMER, "таймер | timer", 0, UINT16_MAX}};
    for (int h = 0; h < maps::HOUSE_COUNT; ++h) {
        const auto& name = names[static_cast<std::size_t>(h)];
        fields.push_back({FIRST_CREDITS_FIELD + h, name[0].c_str(), 0, UINT16_MAX});
        fields.push_back({FIRST_SPICE_LIMIT_FIELD + h, name[1].c_str(), 0, UINT16_MAX});
    }
    return hold_number_fields(fields);
}

void create_mission_panel()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    m.fonts().load(HEADER_FONT, "Monospace", 8);
    create_header_settings();
    create_tabs();
    for (int n = FIRST_MISSION_SETTING; n <= LAST_MISSION_SETTING; ++n)
        m.show_control(n, false);
}

} // namespace shell
