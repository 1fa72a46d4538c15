// The Map Editor page in the whole program on a copy of the sample tree, headless: the campaign
// maps in the browser, a selection loading map and mission into the page, the scroll bars and the
// wheel up to the edges of a 128 map, the strip, the minimap and the view switches, and the map
// side of the Options page's "Build x128 rom".
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "maps/map_lists.h"
#include "maps/map_view.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "shell/options/options_page.h"
#include "shell/page_of.h"
#include "shell/units/units_page.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using namespace shell;
namespace fs = std::filesystem;

// The Options page's "Build x128 rom" box (its header clashes with the event loop's).
constexpr int CHECK_X128 = 821;
// Its "Reload" button.
constexpr int BUTTON_RELOAD = 832;

class MapPage : public shelltest::MapTools {
protected:
    // The mouse moves to (x, y) of the main window and the wheel turns there once.
    static void wheel_at(int x, int y, int wheel)
    {
        ui::Model& m = ui::model();
        m.user_window_mouse(MAIN_WINDOW, ui::EVENT_MOUSE_MOVE, x, y);
        idle();
        m.user_window_mouse(MAIN_WINDOW, ui::EVENT_MOUSE_WHEEL, x, y, wheel);
        idle();
    }

    static void mouse(int control, int type, int x = 0, int y = 0)
    {
        ui::model().user_mouse(control, type, x, y);
        idle();
    }

    // The Options page's "Build x128 rom" box is clicked, and the Map Editor page shown again.
    static void toggle_x128()
    {
        click(BUTTON_OPTIONS);
        click(CHECK_X128);
        click(BUTTON_MAP_EDITOR);
    }

    // The number of colours in a picture (0 for none).
    static int colours_of(const ui::Picture& picture)
    {
        std::set<ui::Colour> colours;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        return static_cast<int>(colours.size());
    }

    static bool visible(int control) { return ui::model().control_visible(control); }
    static int position(int bar) { return ui::model().state(bar); }
};

TEST_F(MapPage, BrowserListsTheCampaignMapsAndASelectionFillsThePage)
{
    start();
    ui::Model& m = ui::model();
    EXPECT_EQ(m.text(FRAME_ITEM_BROWSER), MAPS_KIND.caption);
    ASSERT_EQ(m.item_count(LIST_ITEMS), 45);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 0, 0), "atr\\map_01.bin");
    EXPECT_EQ(m.item_text(LIST_ITEMS, 0, 1), "atr\\scena001.bin");
    EXPECT_EQ(m.item_text(LIST_ITEMS, 44, 1), "frm\\scenf009.bin");
    // Nothing is loaded yet: the bars stand still.
    EXPECT_FALSE(m.control_enabled(SCROLL_MAP_COLUMNS));
    EXPECT_FALSE(m.control_enabled(SCROLL_MAP_ROWS));

    shelltest::page_of<MapEditorPage>().state().upgrades_changed = 1;
    select(0); // 32 cells, the atreides' base, the harkonnen enabled
    const maps::State& ms = maps::state();
    EXPECT_EQ(ms.map_size, 33);
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().list_row, 0);
    EXPECT_TRUE(m.control_enabled(SCROLL_MAP_COLUMNS));
    EXPECT_EQ(m.find_control(SCROLL_MAP_COLUMNS)->maximum, 32);
    EXPECT_EQ(m.find_control(SCROLL_MAP_ROWS)->maximum, 32);
    // The emblems of the houses that are off are crossed out.
    EXPECT_EQ(m.find_control(FIRST_HOUSE_EMBLEM + 0)->picture, PICTURE_FIRST_EMBLEM + 0);
    EXPECT_EQ(m.find_control(FIRST_HOUSE_EMBLEM + 1)->picture, PICTURE_FIRST_EMBLEM + 1);
    EXPECT_EQ(m.find_control(FIRST_HOUSE_EMBLEM + 2)->picture, PICTURE_FIRST_CROSSED_EMBLEM + 2);
    // The human house gets the frame, hidden while the terrain view is on.
    EXPECT_EQ(view().placing_house, 1);
    const ui::Control* frame = m.find_control(FRAME_PLACING_HOUSE);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect.x, m.find_control(FIRST_HOUSE_EMBLEM + 1)->rect.x - 2);
    EXPECT_EQ(frame->rect.width, 18);
    EXPECT_FALSE(frame->visible);
    // The mission settings show the mission.
    EXPECT_EQ(m.text(FIELD_MAP_NUMBER), "1");
    EXPECT_EQ(m.text(FIRST_CREDITS_FIELD + 1), "1200");
    EXPECT_EQ(m.state(FIRST_HOUSE_CHECK + 1), 1);
    EXPECT_EQ(m.state(FIRST_HOUSE_CHECK + 2), 0);
    // The lists show the mission's rows, their values named.
    const struct {
        int list;
        std::vector<std::vector<std::string>> rows;
    } lists[] = {
        {LIST_STARPORT, {{"Trike", "3"}, {"Quad", "2"}}},
        {LIST_GROUPS, {{"hark", "normal", "wheel", "2", "4"}}},
        {LIST_REINFORCEMENTS, {{"hark", "Trike", "6", "30", "2"}, {"atr", "Quad", "7", "45", "1"}}},
    };
    for (const auto& list : lists) {
        ASSERT_EQ(m.item_count(list.list), int(list.rows.size())) << list.list;
        for (std::size_t row = 0; row < list.rows.size(); ++row)
            for (std::size_t column = 0; column < list.rows[row].size(); ++column)
                EXPECT_EQ(m.item_text(list.list, int(row), int(column)), list.rows[row][column])
                    << list.list << " " << row << " " << column;
    }
    // Slot 0 is the atreides' first mission: upgrade row 2.
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().upgrade_row, 2);
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().upgrades_changed, 0);
    EXPECT_EQ(m.text(FIRST_UPGRADE_SPIN + 8), "1");  // maximum, light factory
    EXPECT_EQ(m.text(FIRST_UPGRADE_SPIN + 16), "0"); // computer, light factory
    EXPECT_EQ(m.text(FIRST_UPGRADE_SPIN + 23), "1"); // computer, barracks
    // The view and the minimap are drawn, each canvas showing its picture as drawn.
    EXPECT_GT(colours_of(m.canvas_picture(CANVAS_MAP_VIEW)), 6);
    EXPECT_GT(colours_of(m.canvas_picture(CANVAS_MINIMAP)), 3);
    EXPECT_EQ(m.canvas_picture(CANVAS_MAP_VIEW), m.pictures().get(maps::PICTURE_MAP_VIEW));
    EXPECT_EQ(m.canvas_picture(CANVAS_MINIMAP), m.pictures().get(maps::PICTURE_MINIMAP));
    EXPECT_EQ(m.canvas_picture(CANVAS_OBJECT_STRIP), m.pictures().get(maps::PICTURE_OBJECT_STRIP));

    select(44); // the fremen's ninth mission: 64 cells
    EXPECT_EQ(ms.map_size, 65);
    EXPECT_EQ(m.find_control(SCROLL_MAP_COLUMNS)->maximum, 64);
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().upgrade_row, 44);
    EXPECT_EQ(m.text(FIRST_UPGRADE_SPIN + 0), "2");
    EXPECT_EQ(m.text(FIRST_UPGRADE_SPIN + 7), "0");
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().list_row, 44);
}

TEST_F(MapPage, WhatTheMissionLoadTellsIsShownAndTheMapStillLoads)
{
    start();
    const fs::path mission = buildtree::resolve_tree_path(maps::slot_mission_path(0, "0"));
    const std::string path = maps::slot_mission_path(0, "0");
    fs::remove(mission);
    testenv::expect_boxes(1);
    select(0);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{"error | ошибка / mission's file " + path +
                                       " is missed | файл миссии " + path + " отсутствует"});
    EXPECT_EQ(maps::state().map_size, 33);

    testenv::write_bytes(mission, std::string(14, '\0')); // a header cut short
    testenv::expect_boxes(1);
    select(0);
    EXPECT_EQ(testenv::take_boxes(), std::vector<std::string>{"error /  mission is damaged"});
}

TEST_F(MapPage, ScrollBarsAndWheelReachTheEdgesOfA128Map)
{
    start();
    toggle_x128();
    ASSERT_EQ(state().expanded_map_option, "1");
    select(0);
    maps::State& ms = maps::state();
    ASSERT_EQ(ms.map_size, 129);
    ui::Model& m = ui::model();

    // Dragging past the end stops at the last first column and row.
    m.user_scroll(SCROLL_MAP_COLUMNS, 500, true);
    m.user_scroll(SCROLL_MAP_ROWS, 500, true);
    idle();
    EXPECT_EQ(view().map_scroll_col, 108);
    EXPECT_EQ(view().map_scroll_row, 111);
    // At the edges the wheel steps no further; backwards it moves one position a turn.
    wheel_at(300, 595, -1); // horizontal bar
    EXPECT_EQ(view().map_scroll_col, 108);
    wheel_at(300, 300, -1); // map canvas
    EXPECT_EQ(view().map_scroll_row, 111);
    wheel_at(300, 595, +1);
    EXPECT_EQ(view().map_scroll_col, 107);
    EXPECT_EQ(position(SCROLL_MAP_COLUMNS), 107);
    EXPECT_EQ(view().map_scroll_row, 111);
    wheel_at(686, 300, +1); // the vertical bar scrolls rows
    EXPECT_EQ(view().map_scroll_row, 110);
    EXPECT_EQ(position(SCROLL_MAP_ROWS), 110);

    // With a tool chosen the cursor row follows the view; the cursor column never does.
    view().placing_object = 3;
    view().map_cursor_col = 40;
    view().map_cursor_row = 120;
    wheel_at(300, 300, +1);
    EXPECT_EQ(view().map_scroll_row, 109);
    EXPECT_EQ(view().map_cursor_row, 119);
    wheel_at(300, 595, +1);
    EXPECT_EQ(view().map_cursor_col, 40);
    view().placing_object = 0;

    m.user_window_mouse(MAIN_WINDOW, ui::EVENT_MOUSE_MOVE, 300, 300);
    idle();
    for (int k = 0; k < 240; ++k)
        m.user_window_mouse(MAIN_WINDOW, ui::EVENT_MOUSE_WHEEL, 300, 300, +1);
    idle();
    EXPECT_EQ(view().map_scroll_row, 1);
    m.user_scroll(SCROLL_MAP_COLUMNS, 1, true);
    idle();
    EXPECT_EQ(view().map_scroll_col, 1);
    wheel_at(300, 595, +1);
    EXPECT_EQ(view().map_scroll_col, 1);

    // Outside the three zones the wheel does nothing.
    wheel_at(800, 300, -1);
    EXPECT_EQ(view().map_scroll_row, 1);
    EXPECT_EQ(view().map_scroll_col, 1);
}

TEST_F(MapPage, WheelStepsThroughTheStripWithinItsLength)
{
    start();
    const int limit = view().object_strip_limit;
    ASSERT_EQ(limit, static_cast<int>(objgfx::state().plain_metatiles.size()) - 1);
    ASSERT_GT(limit, 21);
    for (int k = 0; k < limit; ++k)
        wheel_at(300, 650, -1);
    EXPECT_EQ(view().metatile_strip_scroll, limit - 20);
    EXPECT_EQ(position(SCROLL_OBJECT_STRIP), limit - 20);
    wheel_at(300, 650, +1);
    EXPECT_EQ(view().metatile_strip_scroll, limit - 21);

    // Buildings fill exactly one strip, specials one slot: the wheel has nowhere to go.
    click(CHECK_MISSION_VIEW);
    click(OPTION_KIND_BUILDINGS);
    EXPECT_EQ(view().object_strip_limit, 19);
    wheel_at(300, 650, -1);
    EXPECT_EQ(view().metatile_strip_scroll, 1);
    click(OPTION_KIND_SPECIALS);
    EXPECT_EQ(view().object_strip_limit, 1);
    wheel_at(300, 650, -1);
    EXPECT_EQ(view().metatile_strip_scroll, 1);
}

TEST_F(MapPage, WithoutAMapTheViewStaysStill)
{
    start();
    maps::State& ms = maps::state();
    wheel_at(300, 300, -1);
    wheel_at(300, 595, -1);
    EXPECT_EQ(view().map_scroll_row, 1);
    EXPECT_EQ(view().map_scroll_col, 1);
    ui::model().user_scroll(SCROLL_MAP_ROWS, 5, true);
    mouse(CANVAS_MINIMAP, ui::TYPE_LEFT_DOWN, 100, 100);
    EXPECT_EQ(view().map_scroll_row, 1);
    EXPECT_EQ(view().map_scroll_col, 1);

    // A map file of a size no map has: nothing is loaded and the bars stay off.
    testenv::write_bytes(tree() / "maps" / "atr" / "map_01.bin", std::string(2000, '\0'));
    select(0);
    EXPECT_EQ(ms.map_size, 0);
    EXPECT_FALSE(ui::model().control_enabled(SCROLL_MAP_COLUMNS));
    wheel_at(300, 300, -1);
    EXPECT_EQ(view().map_scroll_row, 1);
}

TEST_F(MapPage, MinimapClicksChooseTheFirstCellOfTheView)
{
    // (size, x, y, first column, first row)
    const int cases[][5] = {
        {33, 0, 0, 1, 1},          {33, 43, 37, 1, 1},     {33, 44, 38, 2, 1},
        {33, 84, 90, 12, 13},      {33, 85, 91, 12, 15},   {33, 127, 127, 12, 15},
        {65, 21, 18, 1, 1},        {65, 22, 19, 1, 1},     {65, 60, 60, 20, 21},
        {65, 106, 109, 43, 45},    {65, 107, 110, 44, 47}, {129, 10, 10, 1, 1},
        {129, 11, 11, 1, 1},       {129, 60, 70, 50, 60},  {129, 117, 118, 107, 108},
        {129, 118, 119, 108, 111},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(minimap_first_column(c[0], c[1]), c[3]) << c[0] << " x " << c[1];
        EXPECT_EQ(minimap_first_row(c[0], c[2]), c[4]) << c[0] << " y " << c[2];
    }

    start();
    select(1); // 64 cells
    mouse(CANVAS_MINIMAP, ui::TYPE_LEFT_DOWN, 60, 60);
    EXPECT_EQ(view().map_scroll_col, 20);
    EXPECT_EQ(view().map_scroll_row, 21);
    EXPECT_EQ(position(SCROLL_MAP_COLUMNS), 20);
    EXPECT_EQ(position(SCROLL_MAP_ROWS), 21);
}

TEST_F(MapPage, EachMapOpensAtItsTopLeftCorner)
{
    start();
    select(1); // 64 cells
    mouse(CANVAS_MINIMAP, ui::TYPE_LEFT_DOWN, 60, 60);
    ASSERT_EQ(view().map_scroll_col, 20);
    select(0);
    EXPECT_EQ(view().map_scroll_col, 1);
    EXPECT_EQ(view().map_scroll_row, 1);
    EXPECT_EQ(position(SCROLL_MAP_COLUMNS), 1);
    EXPECT_EQ(position(SCROLL_MAP_ROWS), 1);
}

TEST_F(MapPage, ViewSwitchesChangeTheToolsAndTheStrip)
{
    start();
    select(0);
    ui::Model& m = ui::model();
    EXPECT_TRUE(visible(CHECK_ALL_BLOCKS));
    EXPECT_FALSE(visible(OPTION_KIND_UNITS));
    EXPECT_FALSE(visible(BUTTON_MISSION_OPTIONS));

    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 70, 5);
    EXPECT_EQ(view().placing_object, 3);
    click(CHECK_MISSION_VIEW);
    EXPECT_EQ(view().mission_view, 1);
    EXPECT_EQ(view().placing_object, 0);
    EXPECT_FALSE(visible(CHECK_ALL_BLOCKS));
    EXPECT_FALSE(visible(CANVAS_TEMPLATE_STRIP));
    for (int n : {BUTTON_MISSION_OPTIONS, TRACK_PLACING_HEALTH, OPTION_KIND_UNITS,
                  FIRST_HOUSE_EMBLEM + 4, FRAME_PLACING_HOUSE})
        EXPECT_TRUE(visible(n)) << n;
    EXPECT_EQ(view().object_strip_limit, 32);
    EXPECT_EQ(m.find_control(SCROLL_OBJECT_STRIP)->maximum, 32);

    // Units: the strip's slots are 32 pixels; the frame goes for the sandworm.
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 8 * 32 + 5, 5);
    EXPECT_EQ(view().placing_object, 9);
    view().metatile_strip_scroll = 7;
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 19 * 32, 5);
    EXPECT_EQ(view().placing_object, 26);
    EXPECT_FALSE(m.control_exists(FRAME_PLACING_HOUSE));
    click(CANVAS_OBJECT_STRIP, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(view().placing_object, 0);
    EXPECT_TRUE(m.control_exists(FRAME_PLACING_HOUSE));

    // The kind already chosen changes nothing: the tool stays.
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 40, 5);
    const int tool = view().placing_object;
    click(OPTION_KIND_UNITS);
    EXPECT_EQ(view().placing_object, tool);

    // Buildings: 35-pixel slots, nothing past the 19th.
    click(OPTION_KIND_BUILDINGS);
    EXPECT_EQ(view().map_object_kind, 2);
    EXPECT_EQ(view().placing_object, 0);
    EXPECT_EQ(view().object_strip_limit, 19);
    EXPECT_TRUE(m.control_enabled(TRACK_PLACING_HEALTH));
    EXPECT_FALSE(m.control_enabled(TRACK_PLACING_DIRECTION));
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 2 * 35 + 1, 5);
    EXPECT_EQ(view().placing_object, 3);
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 671, 5);
    EXPECT_EQ(view().placing_object, 0);

    // Specials: five of them, no frame, none of the placing controls.
    click(OPTION_KIND_SPECIALS);
    EXPECT_FALSE(m.control_exists(FRAME_PLACING_HOUSE));
    EXPECT_FALSE(m.control_enabled(TRACK_PLACING_HEALTH));
    EXPECT_FALSE(m.control_enabled(COMBO_PLACING_BEHAVIOUR));
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 4 * 32 + 3, 5);
    EXPECT_EQ(view().placing_object, 5);
    mouse(CANVAS_OBJECT_STRIP, ui::TYPE_LEFT_DOWN, 5 * 32 + 3, 5);
    EXPECT_EQ(view().placing_object, 0);

    // Back to the terrain: the metatiles, with or without every block.
    click(CHECK_MISSION_VIEW);
    EXPECT_EQ(view().mission_view, 0);
    EXPECT_TRUE(visible(CHECK_ALL_BLOCKS));
    EXPECT_FALSE(visible(OPTION_KIND_SPECIALS));
    EXPECT_EQ(view().object_strip_limit,
              static_cast<int>(objgfx::state().plain_metatiles.size()) - 1);
    click(CHECK_ALL_BLOCKS);
    EXPECT_EQ(view().show_all_blocks, 1);
    EXPECT_EQ(view().object_strip_limit, objgfx::state().metatile_count - 1);
    click(CHECK_BLOCK_NUMBERS);
    EXPECT_EQ(view().show_block_numbers, 1);
    EXPECT_NE(m.find_control(CANVAS_OBJECT_STRIP)->tooltip, "");
    click(CHECK_BLOCK_NUMBERS);
    EXPECT_EQ(m.find_control(CANVAS_OBJECT_STRIP)->tooltip, "");

    m.set_text(TEXT_CURSOR_POSITION, "3 : 4");
    click(BUTTON_COORDINATES);
    EXPECT_EQ(view().coordinates_display_mode, 1);
    EXPECT_EQ(m.text(TEXT_CURSOR_POSITION), "");
    click(BUTTON_COORDINATES);
    EXPECT_EQ(view().coordinates_display_mode, 0);
}

TEST_F(MapPage, RightClickOverSaveOpensThePagesMenu)
{
    start();
    ui::Model& m = ui::model();
    m.menus().create_popup_menu(MENU_SAVE_MODE);
    m.user_window_mouse(MAIN_WINDOW, ui::EVENT_MOUSE_MOVE, 800, 40);
    idle();
    m.user_window_mouse(MAIN_WINDOW, ui::EVENT_CONTEXT_MENU, 800, 40);
    EXPECT_EQ(m.menus().last_popup(), MENU_SAVE_MODE);
    EXPECT_EQ(state().over_save_button[PAGE_MAP_EDITOR], 0);
    click(BUTTON_UNITS);
    m.user_window_mouse(MAIN_WINDOW, ui::EVENT_MOUSE_MOVE, 800, 40);
    idle();
    m.user_window_mouse(MAIN_WINDOW, ui::EVENT_CONTEXT_MENU, 800, 40);
    EXPECT_EQ(m.menus().last_popup(), MENU_COPY_UNITS);
}

TEST_F(MapPage, Build128ToggleReloadsTheListsAndAsksBeforeDroppingAMap)
{
    start();
    select(0);
    ASSERT_EQ(maps::state().map_size, 33);

    // Kept: the map and the option stay as they were.
    ui::headless().answer_message(ui::MessageAnswer::NO);
    toggle_x128();
    EXPECT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(state().expanded_map_option, "0");
    EXPECT_EQ(ui::model().state(CHECK_X128), 0);
    EXPECT_EQ(maps::state().map_size, 33);
    EXPECT_EQ(ui::model().state(LIST_ITEMS), 0);

    ui::headless().answer_message(ui::MessageAnswer::YES);
    toggle_x128();
    EXPECT_EQ(state().expanded_map_option, "1");
    EXPECT_EQ(maps::state().map_size, 0);
    EXPECT_EQ(shelltest::page_of<MapEditorPage>().state().list_row, -1);
    EXPECT_FALSE(ui::model().control_enabled(SCROLL_MAP_ROWS));
    // The dropped map leaves nothing drawn behind.
    EXPECT_EQ(colours_of(ui::model().canvas_picture(CANVAS_MAP_VIEW)), 1);
    EXPECT_EQ(colours_of(ui::model().canvas_picture(CANVAS_MINIMAP)), 1);
    EXPECT_EQ(ui::model().state(LIST_ITEMS), -1);
    EXPECT_EQ(maps::state().map_list[0].map, "atr\\map_01.bin");
    select(2);
    EXPECT_EQ(maps::state().map_size, 129);
}

// Options page "Reload": the metatiles file is changed behind the program's back (records 1
// and 2, 32 bytes each, swapped; radar colour of metatile 0 from $06 to $0B).
TEST_F(MapPage, ReloadReadsTheTilesAgainAndKeepsThemWhenTheFilesCannotBeRead)
{
    start();
    select(0);
    const objgfx::State& g = objgfx::state();
    const std::vector<ui::Picture> before = g.metatile_images;
    ASSERT_GT(before.size(), 3u);
    ASSERT_NE(before[1], before[2]);
    ASSERT_EQ(g.radar_colour_index[0], 0x06);

    std::string metatiles = testenv::read_bytes(tree() / "gfx" / "metatiles.bin");
    std::swap_ranges(metatiles.begin() + 32, metatiles.begin() + 64, metatiles.begin() + 64);
    testenv::write_bytes(tree() / "gfx" / "metatiles.bin", metatiles);
    std::string radar = testenv::read_bytes(tree() / "misc" / "radar_map_colors.asm");
    const std::size_t first = radar.find("dc.b\t$6, \t$7");
    ASSERT_NE(first, std::string::npos);
    radar.replace(first, 7, "dc.b\t$B");
    testenv::write_bytes(tree() / "misc" / "radar_map_colors.asm", radar);

    ui::headless().answer_message(ui::MessageAnswer::YES);
    click(BUTTON_OPTIONS);
    click(BUTTON_RELOAD);
    ASSERT_EQ(ui::headless().shown().size(), 1u); // the question only
    EXPECT_EQ(maps::state().map_size, 0);
    EXPECT_EQ(g.metatile_images[1], before[2]);
    EXPECT_EQ(g.metatile_images[2], before[1]);
    EXPECT_EQ(g.metatile_images[3], before[3]);
    EXPECT_EQ(g.radar_colour_index[0], 0x0B);
    EXPECT_EQ(maps::state().tables.metatile_images[1], before[2]);
    EXPECT_EQ(maps::state().tables.radar_colour_rgb[0], g.radar_colour_rgb[0]);
    EXPECT_TRUE(ui::model().find_window(MAIN_WINDOW)->enabled);

    // Unreadable: reported, and the program goes on with the tiles it has.
    const std::vector<ui::Picture> reloaded = g.metatile_images;
    const std::vector<std::uint8_t> tiles = g.tileset_data;
    fs::remove(tree() / "gfx" / "game.smd");
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    click(BUTTON_RELOAD);
    ASSERT_EQ(ui::headless().shown().size(), 3u);
    EXPECT_EQ(ui::headless().shown()[2].text, "cant read metatiles and tileset files | не могу "
                                              "прочитать файлы метатайлов и тайл сэта");
    EXPECT_EQ(g.tileset_data, tiles);
    EXPECT_EQ(g.metatile_images, reloaded);
    EXPECT_TRUE(ui::model().find_window(MAIN_WINDOW)->enabled);
    click(BUTTON_MAP_EDITOR);
    select(0);
    EXPECT_EQ(maps::state().map_size, 33);
}

} // namespace
