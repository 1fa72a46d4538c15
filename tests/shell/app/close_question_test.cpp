// The main window's close box over a page's unsaved edit, as a user meets it: the edit made
// through the page's controls and not saved, then the close box. Its question names the page;
// Cancel keeps the program with the edit, Yes saves it and ends, No ends without it.
#include "shell/app/colour_menus.h"
#include "shell/app/kit/rename_window.h"
#include "shell/buildings/buildings_page.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_program_fixture.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/regions/regions_page.h"
#include "shell/screens/screens_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/units/units_page.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using shelltest::MapProgram;

constexpr int LIGHT_FACTORY_ROW = 3;

struct Edit {
    const char* name;
    // The page's name as the question gives it.
    const char* page;
    // The user's steps to the edit, on the started program.
    void (*make)();
    // The tree file the page's Save writes, and a piece of what it holds once the edit is saved.
    const char* file;
    std::string saved;
};

class CloseQuestion : public MapProgram {
protected:
    static void close_answering(ui::MessageAnswer answer)
    {
        ui::headless().clear_shown();
        ui::headless().answer_message(answer);
        ui::model().user_close_window(shell::MAIN_WINDOW);
        idle();
    }
    static bool ended() { return shell::state().quit_requested.load() != 0; }
    std::string file(const char* tree_path) const
    {
        return testenv::read_bytes(tree() / tree_path);
    }

    // The edit of edits() so named.
    static Edit edit_named(const std::string& name)
    {
        const std::vector<Edit> all = edits();
        const auto edit =
            std::find_if(all.begin(), all.end(), [&name](const Edit& e) { return e.name == name; });
        EXPECT_NE(edit, all.end()) << name;
        return edit == all.end() ? Edit{} : *edit;
    }

    // Each edit as the user makes it on the started program.
    static std::vector<Edit> edits()
    {
        return {
            {"an animation time stored", "Metatile Editor",
             [] {
                 click(shell::BUTTON_METATILE_EDITOR);
                 select(0); // blkanim_00, its only frame $1, $3C
                 type(shell::FIELD_ANIM_TIME, "70");
                 click(shell::BUTTON_STORE_ANIM_ROW);
             },
             "gfx/blk_anims.asm", "blkanim_00:\r\n\t\tdc.w\t$1,\t$46\r\n"},
            {"a unit's hit points typed", "Units",
             [] {
                 click(shell::BUTTON_UNITS);
                 select(0); // the Carryall, 100 hit points
                 type(shell::FIELD_HIT_POINTS, "250");
             },
             "units/carryall.bin", std::string("\x00\xFA", 2)},
            {"a unit renamed", "Units",
             [] {
                 click(shell::BUTTON_UNITS);
                 select(9); // the Tank
                 ui::model().user_menu(shell::ITEM_RENAME);
                 idle();
                 type(shell::FIELD_NEW_NAME, "Panzer");
                 click(shell::BUTTON_RENAME_OK);
             },
             "units/unit_names_eng.asm", "nm_tank_eng:\tdc.b\t'Panzer',0\r\n"},
            {"a mission's timer typed", "Map Editor",
             [] {
                 select(1);
                 click(shell::CHECK_MISSION_VIEW);
                 click(shell::BUTTON_MISSION_OPTIONS);
                 type(shell::FIELD_TIMER, "4660"); // $1234
             },
             "missions/atr/scena002.bin", std::string("\x12\x34", 2)},
            {"a victory text typed", "Dialogs",
             [] {
                 click(shell::BUTTON_DIALOGS);
                 click(shell::BUTTON_HARKONNEN);
                 pick(shell::COMBO_MISSION, 1);
                 type(shell::EDITOR_VICTORY, "THE SPICE IS OURS.");
             },
             "texts/dialogs_hack.asm", "THE SPICE IS OURS."},
            {"a building's cost typed, kept over a page switch", "Buildings",
             [] {
                 click(shell::BUTTON_BUILDINGS);
                 select(LIGHT_FACTORY_ROW); // cost 400, $0190 after the hit points $015E
                 type(shell::FIELD_BUILDING_COST, "111");
                 click(shell::BUTTON_UNITS);
                 click(shell::BUTTON_BUILDINGS);
             },
             "buildings/light_factory.bin", std::string("\x01\x5E\x00\x03\x00\x03\x00\x6F", 8)},
            {"a region's owner changed", "Mentats Herbs Screens Regions",
             [] {
                 click(shell::BUTTON_MENTATS);
                 // Harkonnen's first mission: region 0 from slot 1 to slot 0.
                 click(shell::FIRST_REGION_SLOT_OPTION + 0);
             },
             "misc/region_colors.asm",
             ";SRegion_color:H\r\n\t\tdc.w 0, 2, 3, 2, 3, 2, 3, 2, 3, 2\r\n"},
            {"an arrow's type changed", "Mentats Herbs Screens Regions",
             [] {
                 click(shell::BUTTON_MENTATS);
                 click(shell::FIRST_ARROW_OPTION + 2); // from right ($120) to down ($240)
             },
             "misc/region_colors.asm", ";SRegion_map:H\r\n\t\tdc.w $19, $75, $240, 3\r\n"},
            {"a house-select sound chosen", "Mentats Herbs Screens Regions",
             [] {
                 click(shell::BUTTON_MENTATS);
                 // Harkonnen's combo (the third) from shot01 (song 1) to shot02.
                 pick(shell::COMBO_FIRST_HOUSE_SOUND + 2, 2);
             },
             "misc/house_info.asm", "house_select_sound:\r\n\t\tdc.b\t2\t;"},
            {"a mentat's colour sent", "Mentats Herbs Screens Regions",
             [] {
                 click(shell::BUTTON_MENTATS);
                 // The Harkonnen mentat's colour 7 ($0EEE) copied into slot 3 ($068C).
                 click(shell::MENTAT_FIRST_CELL + 7, ui::TYPE_RIGHT_CLICK);
                 ui::model().user_menu(shell::ITEM_MENTAT_COPY_COLOUR);
                 idle();
                 click(shell::MENTAT_FIRST_CELL + 3);
                 ui::model().user_menu(shell::ITEM_MENTAT_PASTE_COLOUR);
                 idle();
                 click(shell::MENTAT_SEND);
             },
             "gfx/mentat/harkonnen/harkonnen_pal.bin",
             std::string("\x00\x00\x02\x00\x08\xAE\x0E\xEE", 8)},
        };
    }
};

TEST_F(CloseQuestion, CancelKeepsTheEditYesSavesItAndEnds)
{
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        start();
        const std::string before = file(edit.file);
        ASSERT_EQ(before.find(edit.saved), std::string::npos);
        edit.make();

        close_answering(ui::MessageAnswer::CANCEL);
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        const ui::DialogRequest& question = ui::headless().shown()[0];
        EXPECT_EQ(question.buttons, ui::MessageButtons::YES_NO_CANCEL);
        EXPECT_NE(question.text.find(edit.page), std::string::npos) << question.text;
        EXPECT_FALSE(ended());
        EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->visible);
        EXPECT_EQ(file(edit.file), before);

        // The edit is still there: asked again, Yes saves it and the program ends.
        close_answering(ui::MessageAnswer::YES);
        EXPECT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_NE(file(edit.file).find(edit.saved), std::string::npos);
        EXPECT_TRUE(ended());
        shelltest::reset_program();
    }
}

TEST_F(CloseQuestion, NoEndsWithoutTheEdit)
{
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        start();
        const std::string before = file(edit.file);
        edit.make();
        close_answering(ui::MessageAnswer::NO);
        EXPECT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_TRUE(ended());
        EXPECT_EQ(file(edit.file), before);
        shelltest::reset_program();
    }
}

// What a page shows as it was loaded, or as it was just saved, is no edit: the close asks
// nothing.
TEST_F(CloseQuestion, NothingIsAskedOverWhatTheFilesHold)
{
    start();
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        edit.make();
        // The browser's Save, or the page's own.
        click(shell::BUTTON_SAVE);
        click(shell::BUTTON_DIALOGS_SAVE);
        click(shell::BUTTON_REGION_SAVE_MISSIONS);
        click(shell::BUTTON_SAVE_HOUSE_SOUNDS);
        click(shell::MENTAT_SAVE);
    }
    ui::headless().clear_shown();
    ui::model().user_close_window(shell::MAIN_WINDOW);
    idle();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_TRUE(ended());
}

} // namespace

namespace {

// A Save the close offers and the file refuses: its box says why and the program stays with the
// edit. A refused page Save leaves the page's edit, which the next close offers to save again, or
// the next Save of the page writes.
TEST_F(CloseQuestion, ARefusedSaveKeepsTheProgramAndTheEdit)
{
    struct Refusal {
        const char* edit;
        // The answers after the Yes: the refusal's box, then the question over the files that
        // missed their write, if it comes.
        std::vector<ui::MessageAnswer> answers;
        // Once the file may be written: the user's way to the saved edit.
        void (*save)();
    };
    const Refusal refusals[] = {
        {"a building's cost typed, kept over a page switch",
         {ui::MessageAnswer::OK},
         [] {
             // The browser's Save writes the waiting record; the close then asks nothing.
             click(shell::BUTTON_SAVE);
             ui::model().user_close_window(shell::MAIN_WINDOW);
             idle();
         }},
        {"a region's owner changed",
         {ui::MessageAnswer::OK},
         [] { close_answering(ui::MessageAnswer::YES); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.edit);
        const Edit edit = edit_named(refusal.edit);
        start();
        const std::filesystem::path target = tree() / edit.file;
        const std::string before = file(edit.file);
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        edit.make();

        ui::headless().clear_shown();
        ui::headless().answer_message(ui::MessageAnswer::YES);
        for (const ui::MessageAnswer answer : refusal.answers)
            ui::headless().answer_message(answer);
        ui::model().user_close_window(shell::MAIN_WINDOW);
        idle();
        ASSERT_EQ(ui::headless().shown().size(), 1 + refusal.answers.size());
        EXPECT_NE(ui::headless().shown()[1].text.find("read-only"), std::string::npos)
            << ui::headless().shown()[1].text;
        EXPECT_FALSE(ended());
        EXPECT_EQ(file(edit.file), before);

        ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
        refusal.save();
        EXPECT_NE(file(edit.file).find(edit.saved), std::string::npos);
        EXPECT_TRUE(ended());
        shelltest::reset_program();
    }
}

// A page Save the file refused, then another row: the page shows nothing unsaved while the file
// still waits for the edit. The close asks once, naming the file: No ends without the edit, Cancel
// keeps the program, Yes writes it (the file may be written again) and ends.
TEST_F(CloseQuestion, AFileARefusedSaveLeftWaitingIsOneQuestion)
{
    for (const char* name : {"a unit's hit points typed", "a unit renamed",
                             "a building's cost typed, kept over a page switch"}) {
        const Edit edit = edit_named(name);
        std::string named = edit.file;
        std::replace(named.begin(), named.end(), '/', '\\');
        for (const ui::MessageAnswer answer :
             {ui::MessageAnswer::NO, ui::MessageAnswer::CANCEL, ui::MessageAnswer::YES}) {
            SCOPED_TRACE(std::string(name) + ", answer " +
                         std::to_string(static_cast<int>(answer)));
            start();
            const std::filesystem::path target = tree() / edit.file;
            ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
            edit.make();
            ui::headless().answer_message(ui::MessageAnswer::OK);
            save();
            ASSERT_EQ(ui::headless().shown().size(), 1u);
            select(5);
            ASSERT_EQ(::chmod(target.c_str(), 0644), 0);

            close_answering(answer);
            ASSERT_EQ(ui::headless().shown().size(), 1u);
            const ui::DialogRequest& question = ui::headless().shown()[0];
            EXPECT_EQ(question.buttons, ui::MessageButtons::YES_NO_CANCEL);
            EXPECT_NE(question.text.find(named), std::string::npos) << question.text;
            EXPECT_EQ(ended(), answer != ui::MessageAnswer::CANCEL);
            EXPECT_EQ(file(edit.file).find(edit.saved) != std::string::npos,
                      answer == ui::MessageAnswer::YES);
            shelltest::reset_program();
        }
    }
}

} // namespace
