// The Units page, headless on the sample tree: a unit shown in every control, its own controls
// made and freed per selection, the field checks, the graphics flags and the rename window.
#include "shell/units/units_fixture.h"

#include "shell/app/kit/rename_window.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {
namespace {

using namespace shell;

TEST_F(UnitsPage, SelectingAUnitShowsItsRecord)
{
    ui::Model& m = ui::model();
    select(9); // the tank
    EXPECT_EQ(m.text(FIELD_HIT_POINTS), "200");
    EXPECT_EQ(m.text(FIELD_ATTACK), "25");
    EXPECT_EQ(m.text(FIELD_COST), "300");
    EXPECT_EQ(m.text(FIELD_SPRITE_NUMBER), "110");
    EXPECT_EQ(m.state(CHECK_TURRET_ROTATES), 1);
    EXPECT_EQ(m.state(CHECK_FOOTED_SMASH), 1);
    EXPECT_EQ(m.state(CHECK_STAY_ON_MAP), 0);
    EXPECT_EQ(m.state(COMBO_PLAYER_COMMAND), 4); // Guard
    EXPECT_EQ(m.text(COMBO_PLAYER_COMMAND), "Guard | Охранять");
    EXPECT_EQ(m.state(COMBO_PROJECTILE), 24);  // type 23, the bullet
    EXPECT_EQ(m.state(COMBO_EARTH_DAMAGE), 2); // crater kind 1
    EXPECT_EQ(m.state(COMBO_ACCESS_LEVEL), 4);
    EXPECT_EQ(m.state(COMBO_MOVEMENT_TYPE), 1);
    EXPECT_EQ(m.state(COMBO_SIGHT_MOVING), 2);          // 16
    EXPECT_TRUE(m.item_checked(LIST_PREREQUISITES, 4)); // heavy factory
    EXPECT_FALSE(m.item_checked(LIST_PREREQUISITES, 3));
    for (int house : {CHECK_HARKONNEN, CHECK_ATREIDES, CHECK_MERCENARY}) {
        EXPECT_EQ(m.state(house), 1) << house;
    }

    select(0); // the carryall: no commands, no shoot sound
    EXPECT_EQ(m.state(COMBO_PLAYER_COMMAND), 0);
    EXPECT_EQ(m.state(COMBO_AI_COMMAND), 0);
    EXPECT_EQ(m.state(COMBO_EARTH_DAMAGE), 0);
    EXPECT_EQ(m.state(COMBO_SHOOT_SOUND), 0);
    EXPECT_EQ(m.state(CHECK_FULL_CPU), 1);
    EXPECT_EQ(m.text(LABEL_CAPTURE_PERCENT), "0 % hp");

    select(24); // the sonic blast stores its crater as 0x00FF: none
    EXPECT_EQ(m.state(COMBO_EARTH_DAMAGE), 0);
    select(2); // infantry capture 128
    EXPECT_EQ(m.text(LABEL_CAPTURE_PERCENT), "50 % hp");
}

TEST_F(UnitsPage, ValuesNoItemStandsForShowNoItem)
{
    ui::Model& m = ui::model();
    buildtree::UnitRecord& unit = buildtree::state().units[2];
    unit.access_level = 9;
    unit.earth_damage = 5;
    unit.shoot_sound = 14; // the sound list is empty
    select(9);
    select(1);
    EXPECT_EQ(m.state(COMBO_ACCESS_LEVEL), -1);
    EXPECT_EQ(m.state(COMBO_EARTH_DAMAGE), -1);
    EXPECT_EQ(m.state(COMBO_SHOOT_SOUND), -1);
}

TEST_F(UnitsPage, EachUnitGetsItsOwnControlsAndLosesThemOnTheNextSelection)
{
    ui::Model& m = ui::model();
    select(3); // troopers
    EXPECT_TRUE(m.control_exists(193));
    EXPECT_EQ(m.state(193), 0);
    const int fields[] = {209, 210, 211, 212, 213, 214, 215, 216, 217, 218};
    const char* values[] = {"6", "14", "40", "300", "3", "5", "10", "45", "250", "3"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m.text(fields[i]), values[i]) << fields[i];
    }
    EXPECT_EQ(m.find_control(216)->tooltip, "Fremen Troopers reload | Перезарядка юнита Фрименов");
    select(4); // soldier: none
    for (int n = FIRST_EXTRA_CONTROL; n <= LAST_EXTRA_CONTROL; ++n) {
        EXPECT_FALSE(m.control_exists(n)) << n;
    }
    EXPECT_TRUE(m.control_exists(FRAME_EXTRAS)); // the fixed frame just below them stays
    select(8); // deviator: the five house values of house_weakness
    EXPECT_EQ(m.text(170), "40");
    EXPECT_EQ(m.text(174), "10");
    select(26); // frigate
    EXPECT_EQ(m.text(165), "900");
    EXPECT_FALSE(m.control_exists(170));
    select(0);
    EXPECT_EQ(m.state(163), 1);
}

TEST_F(UnitsPage, FieldChecksClampAsTyped)
{
    ui::Model& m = ui::model();
    select(25); // the worm
    type(FIELD_DEGENERATION_CHANCE, "300");
    EXPECT_EQ(m.text(FIELD_DEGENERATION_CHANCE), "255");
    type(FIELD_CAPTURE, "999");
    EXPECT_EQ(m.text(FIELD_CAPTURE), "256");
    EXPECT_EQ(m.text(LABEL_CAPTURE_PERCENT), "100 % hp");
    type(FIELD_CAPTURE, "1");
    EXPECT_EQ(m.text(LABEL_CAPTURE_PERCENT), "0 % hp");
    // The field takes three characters: typing "0300" passes "030" and then "300".
    type(FIELD_WORM_EAT_COUNT, "030");
    EXPECT_EQ(m.text(FIELD_WORM_EAT_COUNT), "30");
    type(FIELD_WORM_EAT_COUNT, "300");
    EXPECT_EQ(m.text(FIELD_WORM_EAT_COUNT), "255");
    type(FIELD_WORM_EAT_COUNT, "012");
    EXPECT_EQ(m.text(FIELD_WORM_EAT_COUNT), "12");
    // An emptied field stays empty on leaving it: the Save puts back the value the file has.
    m.user_focus(FIELD_WORM_EAT_COUNT);
    type(FIELD_WORM_EAT_COUNT, "");
    m.user_focus(FIELD_SPEED);
    dispatch();
    EXPECT_EQ(m.text(FIELD_WORM_EAT_COUNT), "");
    save();
    EXPECT_EQ(m.text(FIELD_WORM_EAT_COUNT), "3");
    EXPECT_EQ(file("units/units_extras.asm"), sample("units/units_extras.asm"));

    select(23); // the bullet
    type(252, "007");
    EXPECT_EQ(m.text(252), "7");
    type(252, "99999");
    EXPECT_EQ(m.text(252), "65535");
}

TEST_F(UnitsPage, GraphicsFlagsColourTheRows)
{
    ui::Model& m = ui::model();
    EXPECT_EQ(m.find_control(LIST_ITEMS)->items[28].background, ROW_GFX_OFF); // unit 29
    select(2); // infantry, one of the sample tree's units with graphics
    EXPECT_NE(m.find_control(LIST_ITEMS)->items[2].background, ROW_GFX_OFF);
    m.user_menu(55);
    dispatch();
    EXPECT_EQ(buildtree::state().units[3].gfx_enable, 0);
    EXPECT_EQ(m.find_control(LIST_ITEMS)->items[2].background, ROW_GFX_OFF);
    EXPECT_EQ(buildtree::state().gfx_flags_dirty, 1);

    m.user_menu(56); // all on first
    m.user_menu(56); // then all off
    dispatch();
    for (int k = 1; k <= 32; ++k) {
        EXPECT_EQ(buildtree::state().units[k].gfx_enable, 0) << k;
        EXPECT_EQ(m.find_control(LIST_ITEMS)->items[k - 1].background, ROW_GFX_OFF) << k;
    }
}

TEST_F(UnitsPage, RenameWindowRefusesEmptyAndLongNamesAndAnUnsavedRenameIsDropped)
{
    ui::Model& m = ui::model();
    select(9);
    m.user_menu(1);
    dispatch();
    ASSERT_TRUE(m.window_exists(WINDOW_RENAME));
    EXPECT_EQ(m.text(FIELD_NEW_NAME), "Tank");
    EXPECT_FALSE(m.find_window(0)->enabled);

    for (const std::string& name : {std::string(), std::string(21, 'x')}) {
        ui::headless().answer_message(ui::MessageAnswer::OK);
        m.set_text(FIELD_NEW_NAME, name);
        click(BUTTON_RENAME_OK);
        EXPECT_TRUE(m.window_exists(WINDOW_RENAME)) << name;
    }
    ASSERT_EQ(ui::headless().shown().size(), 2u);
    EXPECT_EQ(ui::headless().shown()[0].title, "attention | внимание");
    EXPECT_EQ(ui::headless().shown()[0].text, "name cant be empty or more 20 symbols | имя не "
                                              "может быть пустым или иметь больше 20 символов");
    // The unit's line holds its name between single quotes; a ";" between them is a letter.
    const std::pair<const char*, const char*> unfit[] = {
        {"Tank's", "'"}, {"T'a;n'k", "'"}, {"Танк ☢", "☢"}};
    for (const auto& [name, symbols] : unfit) {
        ui::headless().clear_shown();
        ui::headless().answer_message(ui::MessageAnswer::OK);
        m.set_text(FIELD_NEW_NAME, name);
        click(BUTTON_RENAME_OK);
        EXPECT_TRUE(m.window_exists(WINDOW_RENAME)) << name;
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].text,
                  std::string("name cant hold these symbols: ") + symbols +
                      " | имя не может содержать символы: " + symbols);
        EXPECT_EQ(buildtree::state().units[10].name, "Tank");
    }

    m.set_text(FIELD_NEW_NAME, "Тяжёлый боевой танк!"); // 20 characters
    click(BUTTON_RENAME_OK);
    EXPECT_FALSE(m.window_exists(WINDOW_RENAME));
    EXPECT_TRUE(m.find_window(0)->enabled);
    EXPECT_EQ(buildtree::state().units[10].name, "Тяжёлый боевой танк!");
    EXPECT_EQ(m.item_text(LIST_ITEMS, 9, 0), "Тяжёлый боевой танк!");

    select(3); // another row without saving: the old name comes back
    EXPECT_EQ(buildtree::state().units[10].name, "Tank");
    EXPECT_EQ(m.item_text(LIST_ITEMS, 9, 0), "Tank");
}

// A rename put to a Save that the names file refused waits, as the box said: another row keeps it
// in the browser, the record and the close's list, a rename typed over it and never saved gives way
// to it, and the next Save, of any unit, writes it once the file may be written.
TEST_F(UnitsPage, ARenameWhoseSaveWasRefusedWaitsOverAnotherRowForTheNextSave)
{
    ui::Model& m = ui::model();
    const std::filesystem::path names = tree() / "units/unit_names_eng.asm";
    const auto rename = [&m](const char* name) {
        m.user_menu(ITEM_RENAME);
        dispatch();
        m.set_text(FIELD_NEW_NAME, name);
        click(BUTTON_RENAME_OK);
    };
    const auto waiting = [] {
        const std::vector<std::string> files = buildtree::files_awaiting_write();
        return std::find(files.begin(), files.end(), "units\\unit_names_eng.asm") != files.end();
    };
    ASSERT_EQ(::chmod(names.c_str(), 0444), 0);
    select(9); // the tank
    rename("Panzer");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    ui::headless().clear_shown();

    select(3);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 9, 0), "Panzer");
    EXPECT_EQ(buildtree::state().units[10].name, "Panzer");
    EXPECT_TRUE(waiting());
    select(9);
    rename("Tiger");
    select(3);
    EXPECT_EQ(m.item_text(LIST_ITEMS, 9, 0), "Panzer");

    ASSERT_EQ(::chmod(names.c_str(), 0644), 0);
    save(); // the troopers, unchanged
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("units/unit_names_eng.asm"),
              replaced(sample("units/unit_names_eng.asm"), "'Tank'", "'Panzer'"));
    EXPECT_FALSE(waiting());
}

} // namespace
} // namespace shelltest
