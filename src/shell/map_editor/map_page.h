// The Map Editor page (page 8 of the main window): the map view with its scroll bars, the strip
// of placeable things, the minimap, the bottom bar of tools, the campaign maps in the item
// browser, and the mouse wheel and right click routed by the area under the mouse.
#pragma once

#include "maps/map_view.h"
#include "maps/metatile_strip.h"
#include "maps/mission_rules.h"
#include "maps/template_strip.h"
#include "platform/ui/events.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace shell {

// The Map Editor page in the main window: page 8, its button and the browser's maps kind.
constexpr int PAGE_MAP_EDITOR = 8;
constexpr int BUTTON_MAP_EDITOR = 1132;
inline const BrowserKind MAPS_KIND{"maps found | найденные карты", {{"Name", 90}, {"Mission", 97}}};

// The browser's Maps menu and its items; the list's height beside the page.
constexpr int MENU_MAPS = 157;
constexpr int ITEM_OPEN_MAP_FOLDER = 30;
constexpr int ITEM_OPEN_MISSION_FOLDER = 31;
constexpr int ITEM_SET_STARTING_MISSION = 32;
constexpr int ITEM_EXPORT_YAML = 33;
constexpr int LIST_ITEMS_MAP_HEIGHT = 455;

constexpr int CANVAS_MAP_VIEW = 1168;
constexpr int BUTTON_COORDINATES = 1169;
constexpr int CHECK_MISSION_VIEW = 1170;
constexpr int SCROLL_MAP_COLUMNS = 1171;
constexpr int SCROLL_MAP_ROWS = 1172;
constexpr int CANVAS_MINIMAP = 1239;
constexpr int SCROLL_TEMPLATE_STRIP = 1240;
constexpr int CANVAS_TEMPLATE_STRIP = 1241; // 321 x 20
constexpr int BUTTON_EDIT_TEMPLATES = 1242;
constexpr int BUTTON_FILL_MENU = 1243;
constexpr int BUTTON_TERRAIN_FORMATTING = 1244;
constexpr int CHECK_BLOCK_NUMBERS = 1245;
constexpr int CHECK_ALL_BLOCKS = 1246;
constexpr int BUTTON_MISSION_OPTIONS = 1247;
constexpr int FIRST_MISSION_SETTING = 1248;
constexpr int LAST_MISSION_SETTING = 1265;
constexpr int TRACK_PLACING_HEALTH = 1266;
constexpr int TRACK_PLACING_DIRECTION = 1267;
constexpr int COMBO_PLACING_BEHAVIOUR = 1268;
constexpr int FIRST_HOUSE_EMBLEM = 1269; // harkonnen, atreides, ordos, fremen, sardaukar
constexpr int OPTION_KIND_UNITS = 1274;
constexpr int OPTION_KIND_BUILDINGS = 1275;
constexpr int OPTION_KIND_SPECIALS = 1276;
constexpr int TEXT_CURSOR_POSITION = 1277;
constexpr int CANVAS_OBJECT_STRIP = 1278;
constexpr int SCROLL_OBJECT_STRIP = 1279;
constexpr int FRAME_PLACING_HOUSE = 1280;

// Mission settings filled by loading (the panel itself comes with the mission tools).
constexpr int COMBO_LOSE_PICTURE = 1249;
constexpr int COMBO_WIN_PICTURE = 1251;
constexpr int COMBO_BRIEFING_PICTURE = 1253;
constexpr int FIELD_MAP_NUMBER = 1255;
constexpr int OPTION_SCALE_64 = 1257;
constexpr int OPTION_SCALE_32 = 1258;
constexpr int FIELD_TIMER = 1260;
constexpr int LIST_WIN_CONDITIONS = 1262;
constexpr int LIST_LOSE_CONDITIONS = 1264;
constexpr int FIRST_HOUSE_CHECK = 1282;
constexpr int FIRST_HOUSE_CONTROL = 1288;
constexpr int FIRST_CREDITS_FIELD = 1293;
constexpr int FIRST_MAX_UNITS_FIELD = 1298;
constexpr int FIRST_SPICE_LIMIT_FIELD = 1303;
constexpr int LIST_STARPORT = 1308;
constexpr int LIST_GROUPS = 1314;
constexpr int LIST_REINFORCEMENTS = 1323;
constexpr int FIRST_UPGRADE_SPIN = 1336; // 1336..1343, 1344..1351, 1352..1359

// The save-mode menu of the browser's Save button on this page.
constexpr int MENU_SAVE_MODE = 2300;

// Pictures the page makes: the house emblems and their crossed copies, the picture buttons' icons.
constexpr int PICTURE_FIRST_EMBLEM = 101269;
constexpr int PICTURE_FIRST_CROSSED_EMBLEM = 101274;
constexpr int PICTURE_FIRST_TOOL_ICON = 101242;

constexpr int MAP_VIEW_COLUMNS = maps::VIEW_COLUMNS;
constexpr int MAP_VIEW_ROWS = maps::VIEW_ROWS;
using maps::STRIP_SLOTS;
constexpr int MAP_SLOT_COUNT = 45;

// Creates the page's controls in the main window (hidden tools as at start-up), the emblem
// pictures, and sets the strip length to the plain metatile list.
void create_map_page(MapPageState& page);

// Selecting browser row 0..44: loads that slot's map and mission and fills the page. Other rows
// do nothing.
void select_map(MapPageState& page, int row);

// The loaded mission into the page: the mission settings' controls, the emblems, the house frame,
// the scroll bars, the minimap and the view.
void show_loaded_mission(MapPageState& page);

// Shows the terrain tools (mission 0) or the mission tools (mission 1); hides the mission settings
// and clears the view's `mission_panel_mode`. Returns 0.
int show_map_editor_gadgets(MapPageState& page, int mission);

// Creates the frame around the view's `placing_house` emblem (shown only in mission view, not for
// the specials); frees it when `show` is false.
void show_house_frame(const MapPageState& page, bool show);

// Drops the chosen tool and clears every selection on the map.
void clear_map_selections(MapPageState& page);

// Scroll-bar callbacks of the map view: a new position is stored and the view redrawn while a
// map is loaded and its mission not damaged. Return 0.
int on_map_hscroll(MapPageState& page);
int on_map_vscroll(MapPageState& page);

// One wheel step (+1 away from the user, towards the start) in mouse zone 3, 4 or 5.
void wheel_map_page(MapPageState& page, int zone, int wheel);

// Handlers of the page's controls.
void on_object_strip(MapPageState& page, const ui::Event& event);
void on_minimap(const MapPageState& page, const ui::Event& event);
void on_mission_view_check(MapPageState& page, const ui::Event& event);
void on_kind_option(MapPageState& page, const ui::Event& event);
void on_all_blocks_check(MapPageState& page, const ui::Event& event);
void on_block_numbers_check(MapPageState& page, const ui::Event& event);
void on_coordinates_button(MapPageState& page, const ui::Event& event);
// Clicks on the map canvas, for the canvas editing.
void on_map_canvas(MapPageState& page, const ui::Event& event);

// The number of entries of the terrain strip: every metatile with "all blocks", else the plain
// list.
int terrain_strip_limit(const MapPageState& page);

// Sets the view's `object_strip_limit` with the strip's scroll bar (1..limit, `page_size`) and goes
// back to the strip's first entry.
void set_object_strip_limit(MapPageState& page, int limit, int page_size);

// No map loaded any more: the map and minimap canvases white, the remembered map row forgotten.
void unload_map(MapPageState& page);

// Shows the map canvas with its scroll bars in place of the template editor.
void show_map_canvas();

// The browser rows of the maps kind: map and mission path of slots 0..44.
std::vector<BrowserRow> map_rows();

// The map editor's start-up data: the game tables copied into the map code, the surfaces, the map
// lists and the templates.
void prepare_map_editor(MapPageState& page);

// The mission rules as the program setting has them at this moment, so a change on the Options
// page holds from the next edit, load or save on.
maps::MissionRules mission_rules();

// The first column (row) the view shows for a click at x (y) of the minimap, by map size S.
int minimap_first_column(int size, int x);
int minimap_first_row(int size, int y);

// Registers the page's controls, the maps kind of the browser with its Save, the mission panel,
// the documents whose changes the page draws again, and provides iface::LoadedMap.
void register_map_page(Registry& registry, MapPageState& page);
// The page: its button, handlers (the map view, the mission panel, the terrain formatting, the
// browser's Maps menu, the build menu chart), start-up data, controls, window callbacks and
// save-mode menu, its controls shown with the pages, the mouse over it, Right Ctrl's power
// balance, the loaded map. Its handlers work on the state it owns.
class MapEditorPage : public Page {
public:
    MapEditorPage();
    MapPageState& state() { return m_state; }

    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override;
    std::span<const CarriedPicture> carried_pictures() const override;
    int remembered_row() const override { return m_state.list_row; }
    void remember_row(int row) override { m_state.list_row = static_cast<std::int8_t>(row); }
    void make_menus() override;
    void graphics_loaded() override;
    void create_controls() override;
    void build_menus_and_post_first_clicks() override;
    void main_window_shown() override;
    void show_controls(bool visible) override;
    void mouse_moved(int x, int y) override;
    void mouse_wheel(int wheel) override;
    void loop_turn() override;
    bool unsaved_at_end() const override;
    void save_for_end() override;

private:
    MainPage m_main;
    MapPageState m_state;
};

std::unique_ptr<Page> make_map_editor_page();

} // namespace shell
