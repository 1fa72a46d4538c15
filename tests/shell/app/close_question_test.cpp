// The main window's close box over a page's unsaved edit, as a user meets it: the edit made
// through the page's controls and not saved, then the close box. Its question names the page;
// Cancel keeps the program with the edit, Yes saves it and ends, No ends without it.
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_program_fixture.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/units/units_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shelltest::MapProgram;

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
        // The browser's Save, or the Dialogs page's own.
        click(shell::BUTTON_SAVE);
        click(shell::BUTTON_DIALOGS_SAVE);
    }
    ui::headless().clear_shown();
    ui::model().user_close_window(shell::MAIN_WINDOW);
    idle();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_TRUE(ended());
}

} // namespace
