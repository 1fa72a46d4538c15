// The Buildings page, headless on the sample tree: a building shown in every fixed control, the
// controls of the rules it owns made and freed per selection, the barracks choosers, and the Save
// writing exactly the bytes and lines the edit names.
#include "shell/buildings/buildings_fixture.h"

#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/state.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {
namespace {

using namespace shell;

constexpr int HEAVY_FACTORY_ROW = 4;
constexpr int STARPORT_ROW = 11;

TEST_F(BuildingsPage, SelectingABuildingShowsItsRecord)
{
    open();
    ui::Model& m = ui::model();
    select(HEAVY_FACTORY_ROW);
    const std::pair<int, const char*> fields[] = {
        {FIELD_BUILDING_COST, "600"},   {FIELD_BUILDING_BUILD_TIME, "144"},
        {FIELD_BUILDING_UPGRADES, "2"}, {FIELD_BUILDING_HIT_POINTS, "200"},
        {FIELD_BUILDING_SIGHT, "3"},    {FIELD_ENERGY, "35"},
        {FIELD_SPICE_STORAGE, "0"},     {FIELD_ANIM_REF, "4"},
        {FIELD_BUILDING_ICON, "4"},     {FIELD_BUILDING_MENU, "5"}};
    for (const auto& [control, text] : fields) {
        EXPECT_EQ(m.text(control), text) << control;
    }
    EXPECT_EQ(m.state(COMBO_BUILDING_ACCESS_LEVEL), 3);
    EXPECT_EQ(m.state(COMBO_BUILDING_SIZE), 2); // 3x2
    EXPECT_EQ(m.state(CHECK_CAN_BE_CAPTURED), 1);
    EXPECT_EQ(m.state(CHECK_FLY_DECK), 0);
    EXPECT_EQ(m.state(CHECK_CAN_PRODUCE), 1);
    // Prerequisites: the light factory, the construction yard, the windtrap and the refinery.
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(m.item_checked(LIST_BUILDING_PREREQUISITES, i),
                  i == 3 || i == 8 || i == 9 || i == 12)
            << i;
    }
    for (int h = 0; h < 6; ++h) {
        EXPECT_EQ(m.state(CHECK_BUILDING_HARKONNEN + h), 1);
    }
    // A 3x2 footprint preview.
    ASSERT_TRUE(m.control_exists(CANVAS_FOOTPRINT));
    EXPECT_EQ(m.canvas_picture(CANVAS_FOOTPRINT).width(), 96);
    EXPECT_EQ(m.canvas_picture(CANVAS_FOOTPRINT).height(), 64);

    select(9); // the windtrap produces energy
    EXPECT_EQ(m.text(FIELD_ENERGY), "-100");
    select(8); // the construction yard's level 99 has no item
    EXPECT_EQ(m.state(COMBO_BUILDING_ACCESS_LEVEL), -1);
    EXPECT_EQ(m.canvas_picture(CANVAS_FOOTPRINT).width(), 64);
    select(0);
    EXPECT_EQ(m.canvas_picture(CANVAS_FOOTPRINT).width(), 32);
}

// The footprint shows metatile pictures: a Save of the tile set keeps them as shown, while
// dropped tile edits take the footprint with them until a building is selected again.
TEST_F(BuildingsPage, TheFootprintGoesWithDroppedTileEdits)
{
    open();
    ui::Model& m = ui::model();
    select(HEAVY_FACTORY_ROW);
    const Registry& registry = state().registry;
    registry.announce({Document::TILESET});
    EXPECT_TRUE(m.control_exists(CANVAS_FOOTPRINT));
    registry.announce({Document::TILESET, 0, 0, EDITS_DROPPED});
    EXPECT_FALSE(m.control_exists(CANVAS_FOOTPRINT));
    registry.announce({Document::TILESET, 0, 0, EDITS_DROPPED});
    select(0);
    ASSERT_TRUE(m.control_exists(CANVAS_FOOTPRINT));
    EXPECT_EQ(m.canvas_picture(CANVAS_FOOTPRINT).width(), 32);
}

TEST_F(BuildingsPage, AnimationReferencesOutsideTheTablesShowAnEmptyPreview)
{
    open();
    buildtree::State& s = buildtree::state();
    ui::Model& m = ui::model();
    // Metatiles 0..7 have pictures; the animation tables are not loaded, so every reference
    // inside them names animation 0 and metatile 0.
    const ui::Colour red = ui::rgba(255, 0, 0, 255);
    objgfx::state().metatile_images.assign(8, ui::Picture(32, 32, 24, red));
    s.buildings[6].anim_ref = 61;
    s.buildings[7].anim_ref = -1;
    s.building_animations[40].index = 32000;
    s.buildings[8].anim_ref = 40;
    const std::pair<int, ui::Colour> rows[] = {{HEAVY_FACTORY_ROW, red},
                                               {5, ui::rgba(255, 255, 255, 255)},
                                               {6, ui::rgba(255, 255, 255, 255)},
                                               {7, ui::rgba(255, 255, 255, 255)}};
    for (const auto& [row, colour] : rows) {
        select(row);
        const ui::Picture preview = m.canvas_picture(CANVAS_FOOTPRINT);
        ASSERT_FALSE(preview.empty()) << row;
        EXPECT_EQ(preview.pixel(5, 5), colour) << row;
        EXPECT_EQ(preview.pixel(preview.width() - 5, preview.height() - 5), colour) << row;
    }
}

TEST_F(BuildingsPage, EachBuildingGetsTheControlsOfItsRules)
{
    open();
    ui::Model& m = ui::model();
    // Row, and the controls its rules make (first and last of each kind).
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {0, {340, 374, 378, 401, 405}},
        {1, {374, 378}},
        {2, {338, 339, 341, 345, 346, 355, 356, 357, 364, 365, 366, 373}},
        {3, {417, 418, 384, 340, 379, 383}},
        {4, {417, 418, 384, 379, 383}},
        {5, {417, 418}},
        {6, {417, 418}},
        {7, {417, 418, 385, 386, 395}},
        {10, {417, 418, 385, 386, 395}},
        {11, {396, 397, 398, 399, 400, 401, 405, 406, 410, 411, 415}},
        {13, {417, 418}},
        {15, {300, 301, 311, 334, 335}},
        {16, {300, 312, 313, 333, 336, 337}},
    };
    for (const auto& [row, controls] : table) {
        select(row);
        for (int control : controls) {
            EXPECT_TRUE(m.control_exists(control)) << row << " " << control;
        }
    }
    for (int row : {8, 9, 12, 14, 17, 18}) {
        select(row);
        for (int n = FIRST_BUILDING_EXTRA; n <= LAST_BUILDING_EXTRA; ++n) {
            EXPECT_EQ(m.control_exists(n), n == CANVAS_FOOTPRINT) << row << " " << n;
        }
    }
}

TEST_F(BuildingsPage, RuleControlsShowTheRuleFilesAndHouseValues)
{
    open();
    ui::Model& m = ui::model();
    select(HEAVY_FACTORY_ROW);
    // Launcher, tank, heavy tank, harvester, MCV, hover tank.
    for (int u = 0; u < 32; ++u) {
        EXPECT_EQ(m.item_checked(LIST_CAN_PRODUCE, u),
                  u == 7 || u == 9 || u == 10 || u == 16 || u == 17 || u == 30)
            << u;
    }
    EXPECT_EQ(m.item_text(LIST_CAN_PRODUCE, 9), buildtree::state().units[10].name);
    EXPECT_EQ(m.state(CHECK_ONE_FACTORY), 0);
    const char* defects[5] = {"10", "5", "15", "0", "5"};
    for (int h = 0; h < 5; ++h) {
        EXPECT_EQ(m.text(FIELD_DEFECT + h), defects[h]);
    }

    select(STARPORT_ROW);
    EXPECT_EQ(m.text(FIELD_MAX_STOCK), "12");
    EXPECT_EQ(m.text(FIELD_REFILL_TIMER), "600");
    EXPECT_EQ(m.text(FIELD_MIN_PRICE + 2), "80");
    EXPECT_EQ(m.text(FIELD_MAX_PRICE + 4), "160");

    select(2); // the palace
    EXPECT_EQ(m.state(CHECK_PALACE_FREE_REPAIR), 1);
    EXPECT_EQ(m.state(CHECK_PALACE_NO_LIMIT), 0);
    const int specials[5] = {1, 2, 3, 2, 1};
    for (int h = 0; h < 5; ++h) {
        EXPECT_EQ(m.state(COMBO_PALACE_WEAPON + h), specials[h]);
    }
    EXPECT_EQ(m.text(FIELD_PALACE_RECHARGE + 1), "2000");
    EXPECT_EQ(m.text(FIELD_PALACE_LOCK + 4), "60");
    EXPECT_EQ(m.text(FIELD_FREMEN_COUNT), "4");
    EXPECT_EQ(m.text(FIELD_FREMEN_COUNT + 1), "");
    EXPECT_EQ(m.text(FIELD_WORMS_COUNT), "2");

    select(13); // repair: units 7..17 and 27..30 of the record file's mask
    for (int u = 0; u < 32; ++u) {
        EXPECT_EQ(m.item_checked(LIST_CAN_PRODUCE, u), (u >= 7 && u <= 17) || (u >= 27 && u <= 30))
            << u;
    }

    select(15); // turret
    EXPECT_EQ(m.text(FIELD_TURRET_DAMAGE), "40");
    EXPECT_EQ(m.text(FIELD_TURRET_RANGE), "640");
    EXPECT_EQ(m.state(COMBO_TURRET_WEAPON), 23);
    EXPECT_EQ(m.text(COMBO_TURRET_WEAPON), "Bullet | Пуля");
    EXPECT_EQ(m.state(CHECK_TURRET_CENTERED), 1);
    EXPECT_EQ(m.state(CHECK_TURRET_DAMAGE_BUILDINGS), 0);
    EXPECT_FALSE(m.item_checked(LIST_TURRET_TARGETS, 0)); // the carryall flies
    EXPECT_TRUE(m.item_checked(LIST_TURRET_TARGETS, 2));

    select(16); // rocket turret: the gun's range is the turret's, shown only
    EXPECT_EQ(m.text(FIELD_R_TURRET_GUN_RANGE), "640");
    EXPECT_FALSE(m.control_enabled(FIELD_R_TURRET_GUN_RANGE));
    EXPECT_EQ(m.text(FIELD_R_TURRET_MISSILE_RANGE), "1152");
    EXPECT_EQ(m.text(FIELD_R_TURRET_SWITCH_RANGE), "768");
    EXPECT_EQ(m.state(COMBO_R_TURRET_MISSILE_WEAPON), 20);
    EXPECT_EQ(m.state(COMBO_R_TURRET_GUN_WEAPON), 23);
    EXPECT_TRUE(m.item_checked(LIST_R_TURRET_TARGETS, 0));

    select(0); // concrete
    const char* decay[5] = {"2", "3", "3", "1", "2"};
    for (int h = 0; h < 5; ++h) {
        EXPECT_EQ(m.text(FIELD_DECAY + h), decay[h]);
    }
}

TEST_F(BuildingsPage, MissingHouseLabelsAndUnknownSymbolsShowNothing)
{
    std::string info = sample("misc/house_info.asm");
    info = replaced(info, "house_decay:", "house_decay_old:");
    info = replaced(info, "house_special:", "house_special_old:");
    testenv::write_bytes(tree() / "misc/house_info.asm", info);
    const std::string rules =
        replaced(sample("buildings/can_build.asm"), "\t\tdc.b\t_TANK\r\n", "\t\tdc.b\t_tank\r\n");
    testenv::write_bytes(tree() / "buildings/can_build.asm", rules);
    open();
    ui::Model& m = ui::model();
    select(0);
    for (int h = 0; h < 5; ++h) {
        EXPECT_EQ(m.text(FIELD_DECAY + h), "");
    }
    select(2);
    EXPECT_EQ(m.state(COMBO_PALACE_WEAPON), -1);
    select(HEAVY_FACTORY_ROW);
    EXPECT_FALSE(m.item_checked(LIST_CAN_PRODUCE, 9)); // "_tank" names no unit
    EXPECT_TRUE(m.item_checked(LIST_CAN_PRODUCE, 7));
}

TEST_F(BuildingsPage, OneBarrackSwitchesTheBarracksChoosers)
{
    open();
    ui::Model& m = ui::model();
    select(10);
    EXPECT_EQ(m.state(CHECK_ONE_BARRACK), 1);
    EXPECT_EQ(m.state(COMBO_BARRACKS_HARKONNEN), 1); // WOR
    EXPECT_EQ(m.state(COMBO_BARRACKS_HARKONNEN + 2), 0);
    for (int n = 386; n <= 395; ++n) {
        EXPECT_TRUE(m.control_enabled(n)) << n;
    }
    click(CHECK_ONE_BARRACK);
    for (int n = 386; n <= 395; ++n) {
        EXPECT_FALSE(m.control_enabled(n)) << n;
    }
    click(CHECK_ONE_BARRACK);
    EXPECT_TRUE(m.control_enabled(395));

    buildtree::state().build_rules.player_one_barrack = 0;
    select(7);
    EXPECT_FALSE(m.control_enabled(386));
    EXPECT_FALSE(m.control_enabled(395));
}

TEST_F(BuildingsPage, AnUnsavedRenameIsDroppedByTheNextSelection)
{
    open();
    ui::Model& m = ui::model();
    select(3);
    const std::string old_name = m.item_text(LIST_ITEMS, 3);
    m.user_menu(1);
    dispatch();
    m.user_set_text(FIELD_NEW_NAME, "Toy Factory");
    click(BUTTON_RENAME_OK);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 3), "Toy Factory");
    select(4);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 3), old_name);
    EXPECT_EQ(buildtree::state().buildings[4].name, old_name);
}

// A rename put to a Save that the names file refused waits, as the box said: another row keeps it
// in the browser, the record and the close's list, a rename typed over it and never saved gives way
// to it, and the next Save, of any building, writes it once the file may be written.
TEST_F(BuildingsPage, ARenameWhoseSaveWasRefusedWaitsOverAnotherRowForTheNextSave)
{
    open();
    ui::Model& m = ui::model();
    const std::filesystem::path names = tree() / "buildings/builds_names_eng.asm";
    const auto rename = [&m](const char* name) {
        m.user_menu(ITEM_RENAME);
        dispatch();
        m.user_set_text(FIELD_NEW_NAME, name);
        click(BUTTON_RENAME_OK);
    };
    const auto waiting = [] {
        const std::vector<std::string> files = buildtree::files_awaiting_write();
        return std::find(files.begin(), files.end(), "buildings\\builds_names_eng.asm") !=
               files.end();
    };
    ASSERT_EQ(::chmod(names.c_str(), 0444), 0);
    select(3); // the light factory
    rename("Toy Factory");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    ui::headless().clear_shown();

    select(HEAVY_FACTORY_ROW);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 3), "Toy Factory");
    EXPECT_EQ(buildtree::state().buildings[4].name, "Toy Factory");
    EXPECT_TRUE(waiting());
    select(3);
    rename("Doll Factory");
    select(HEAVY_FACTORY_ROW);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 3), "Toy Factory");

    ASSERT_EQ(::chmod(names.c_str(), 0644), 0);
    save(); // the heavy factory, unchanged
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(
        file("buildings/builds_names_eng.asm"),
        replaced(sample("buildings/builds_names_eng.asm"), "'Light Factory'", "'Toy Factory'"));
    EXPECT_FALSE(waiting());
}

} // namespace
} // namespace shelltest
