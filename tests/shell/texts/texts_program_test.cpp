// The whole program on a copy of the sample tree, as a user works: switch the mentat texts and
// passwords to Russian, edit a mission's texts and its password, Save, start again and see them.
#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/main_window.h"
#include "shell/app/splash.h"
#include "shell/app/startup.h"
#include "shell/buildings/buildings_page.h"
#include "shell/program_fixture.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"
#include "shell/units/units_page.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

using shelltest::ProgramTest;

class TextsProgram : public ProgramTest {
protected:
    void start()
    {
        splash_off();
        ProgramTest::start();
    }
    // The Dialogs page with the Atreides mission 3 shown.
    static void show_atreides_mission_3()
    {
        click(shell::BUTTON_DIALOGS);
        click(shell::BUTTON_ATREIDES);
        ui::model().user_set_state(shell::COMBO_MISSION, 2);
        idle();
    }
    // Renames the Units page's row `from` to `to` while `names` is read-only, so the Save is
    // refused and the rename waits; the row.
    static int rename_unit_refused(const std::filesystem::path& names, const std::string& from,
                                   const std::string& to)
    {
        EXPECT_EQ(::chmod(names.c_str(), 0444), 0);
        ui::Model& m = ui::model();
        click(shell::BUTTON_UNITS);
        int row = -1;
        for (int r = 0; r < m.item_count(shell::LIST_ITEMS); ++r) {
            if (m.item_text(shell::LIST_ITEMS, r, 0) == from)
                row = r;
        }
        EXPECT_GE(row, 0) << from;
        m.user_select_row(shell::LIST_ITEMS, row);
        m.user_menu(shell::ITEM_RENAME);
        idle();
        EXPECT_TRUE(m.window_exists(shell::WINDOW_RENAME));
        m.user_set_text(159, to);
        m.user_click(160);
        idle();
        testenv::expect_boxes(1);
        click(shell::BUTTON_SAVE);
        EXPECT_EQ(testenv::take_boxes().size(), 1u);
        return row;
    }
};

TEST_F(TextsProgram, RussianTextsAndPasswordEditedSurviveARestart)
{
    start();
    ui::Model& m = ui::model();
    click(shell::BUTTON_LANGUAGE);
    EXPECT_TRUE(m.control_visible(shell::BUTTON_LANGUAGE_APPLY));
    EXPECT_EQ(m.state(shell::OPTION_DIALOGS_ENGLISH), 1);
    m.user_click(shell::OPTION_DIALOGS_RUSSIAN);
    m.user_click(shell::OPTION_PASSWORDS_RUSSIAN);
    click(shell::BUTTON_LANGUAGE_APPLY);

    show_atreides_mission_3();
    EXPECT_TRUE(m.control_visible(shell::EDITOR_BRIEFING));
    EXPECT_FALSE(m.control_visible(shell::LIST_ITEMS));
    EXPECT_EQ(m.text(shell::EDITOR_BRIEFING), "ИНСТРУКТАЖ МИССИИ 3 ДОМА ATR. ПРЯНОСТЬ ДОЛЖНА "
                                              "ТЕЧЬ ПО ОТКРЫТОМУ ПЕСКУ, БЕРЕГИ ХАРВЕСТЕРЫ!");
    EXPECT_EQ(m.text(shell::FIELD_PASSWORD), "RUAPASS01X");
    m.user_focus(shell::EDITOR_BRIEFING);
    m.user_set_text(shell::EDITOR_BRIEFING, "Захвати северный хребет , и держи его");
    m.user_focus(shell::FIELD_PASSWORD);
    m.user_set_text(shell::FIELD_PASSWORD, "ruatreid03");
    click(shell::BUTTON_DIALOGS_SAVE);

    EXPECT_EQ(testenv::read_bytes(tree() / "texts/dialogs_hack_RUS(backup).asm"),
              testenv::read_bytes(testenv::sample_tree() / "texts/dialogs_hack_RUS.asm"));
    EXPECT_NE(testenv::read_bytes(tree() / "texts/dialogs_hack_RUS.asm")
                  .find(os::utf8_to_ansi("AtrM2:\r\n\tdc.b 'ЗАХВАТИ СЕВЕРНЫЙ ХРЕБЕТ, И ДЕРЖИ "
                                         "ЕГО.',0\r\n")),
              std::string::npos);
    EXPECT_NE(testenv::read_bytes(tree() / "texts/password_rus.asm")
                  .find("PassA_01:\r\n\t\tdc.b \"RUATREID03\"\r\n\t\tdc.b 0\r\n"),
              std::string::npos);

    shell::common_end();
    shelltest::reset_program();
    start();
    show_atreides_mission_3();
    EXPECT_EQ(ui::model().text(shell::EDITOR_BRIEFING), "ЗАХВАТИ СЕВЕРНЫЙ ХРЕБЕТ, И ДЕРЖИ ЕГО.");
    EXPECT_EQ(ui::model().text(shell::FIELD_PASSWORD), "RUATREID03");
    click(shell::BUTTON_LANGUAGE);
    EXPECT_EQ(ui::model().state(shell::OPTION_DIALOGS_RUSSIAN), 1);
    EXPECT_EQ(ui::model().state(shell::OPTION_NAMES_ENGLISH), 1);
}

// Both text files read-only: the typed password and Victory text live only in memory after the
// refused Save, so the close box asks first and names both files; Cancel keeps the program.
TEST_F(TextsProgram, TheCloseAfterARefusedDialogsSaveNamesBothFiles)
{
    start();
    for (const char* name : {"texts/dialogs_hack.asm", "texts/password.asm"}) {
        ASSERT_EQ(::chmod((tree() / name).c_str(), 0444), 0);
    }
    ui::Model& m = ui::model();
    show_atreides_mission_3();
    m.user_focus(shell::FIELD_PASSWORD);
    m.user_set_text(shell::FIELD_PASSWORD, "ATRNEWPASS");
    m.user_focus(shell::EDITOR_VICTORY);
    m.user_set_text(shell::EDITOR_VICTORY, "The ridge is ours");
    m.user_focus(shell::FIELD_PASSWORD);
    testenv::expect_boxes(1);
    click(shell::BUTTON_DIALOGS_SAVE);
    ASSERT_EQ(testenv::take_boxes().size(), 1u);

    ui::headless().answer_message(ui::MessageAnswer::CANCEL);
    m.user_close_window(shell::MAIN_WINDOW);
    idle();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    const std::string question = ui::headless().shown()[0].text;
    EXPECT_EQ(ui::headless().shown()[0].buttons, ui::MessageButtons::YES_NO_CANCEL);
    EXPECT_NE(question.find("texts\\dialogs_hack.asm"), std::string::npos) << question;
    EXPECT_NE(question.find("texts\\password.asm"), std::string::npos) << question;
    EXPECT_EQ(shell::state().quit_requested.load(), 0);
    ui::headless().clear_shown();

    // Written once the files may be: nothing is left to ask about.
    for (const char* name : {"texts/dialogs_hack.asm", "texts/password.asm"}) {
        ASSERT_EQ(::chmod((tree() / name).c_str(), 0644), 0);
    }
    click(shell::BUTTON_DIALOGS_SAVE);
    EXPECT_NE(testenv::read_bytes(tree() / "texts/dialogs_hack.asm").find("THE RIDGE IS OURS."),
              std::string::npos);
    EXPECT_NE(testenv::read_bytes(tree() / "texts/password.asm").find("\"ATRNEWPASS\""),
              std::string::npos);
    m.user_close_window(shell::MAIN_WINDOW);
    idle();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(shell::state().quit_requested.load(), 1);
}

// A record whose write was refused keeps its edit through the Language page's Save, which reads
// every record file again: the page still shows it, and the next Save writes it.
TEST_F(TextsProgram, ALanguageSaveKeepsARecordWaitingForItsWrite)
{
    struct Case {
        int page_button;
        std::string row_name;
        const char* record_file;
        int cost_field;
        int next_field;
    };
    const Case cases[] = {
        {shell::BUTTON_BUILDINGS, "Light Factory", "buildings/light_factory.bin",
         shell::FIELD_BUILDING_COST, shell::FIELD_BUILDING_BUILD_TIME},
        {shell::BUTTON_UNITS, "Tank", "units/tank.bin", shell::FIELD_COST, shell::FIELD_BUILD_TIME},
    };
    start();
    ui::Model& m = ui::model();
    const auto show_record = [&m](const Case& c) {
        click(c.page_button);
        for (int row = 0; row < m.item_count(shell::LIST_ITEMS); ++row) {
            if (m.item_text(shell::LIST_ITEMS, row, 0) == c.row_name) {
                m.user_select_row(shell::LIST_ITEMS, row);
                idle();
                return;
            }
        }
        FAIL() << c.row_name;
    };
    for (const Case& c : cases) {
        const std::filesystem::path record = tree() / c.record_file;
        const std::string before = testenv::read_bytes(record);
        ASSERT_EQ(::chmod(record.c_str(), 0444), 0);
        show_record(c);
        m.user_focus(c.cost_field);
        m.user_set_text(c.cost_field, "1111");
        m.user_focus(c.next_field);
        idle();
        testenv::expect_boxes(1);
        click(shell::BUTTON_SAVE);
        ASSERT_EQ(testenv::take_boxes().size(), 1u) << c.record_file;

        click(shell::BUTTON_LANGUAGE);
        click(shell::BUTTON_LANGUAGE_APPLY);
        show_record(c);
        EXPECT_EQ(m.text(c.cost_field), "1111") << c.record_file;

        ASSERT_EQ(::chmod(record.c_str(), 0644), 0);
        click(shell::BUTTON_SAVE);
        std::string expected = before;
        expected[22] = '\x04'; // 1111
        expected[23] = '\x57';
        EXPECT_EQ(testenv::read_bytes(record), expected) << c.record_file;
    }
}

// A rename whose write was refused stays through the Language page's Save, which reads the names
// files again: the browser still shows it and the next Save writes it. A switch to the other
// language's names asks first, naming the file that lacks the rename.
TEST_F(TextsProgram, ALanguageSaveKeepsARenameWaitingForItsWrite)
{
    const std::filesystem::path names = tree() / "units/unit_names_eng.asm";
    start();
    ui::Model& m = ui::model();
    const int quad = rename_unit_refused(names, "Quad", "Jeep");
    ASSERT_FALSE(HasFailure());

    click(shell::BUTTON_LANGUAGE);
    click(shell::BUTTON_LANGUAGE_APPLY);
    EXPECT_TRUE(ui::headless().shown().empty());
    click(shell::BUTTON_UNITS);
    EXPECT_EQ(m.item_text(shell::LIST_ITEMS, quad, 0), "Jeep");

    click(shell::BUTTON_LANGUAGE);
    m.user_click(shell::OPTION_NAMES_RUSSIAN);
    ui::headless().answer_message(ui::MessageAnswer::NO);
    click(shell::BUTTON_LANGUAGE_APPLY);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    const std::string question = ui::headless().shown()[0].text;
    EXPECT_NE(question.find("units\\unit_names_eng.asm"), std::string::npos) << question;
    ui::headless().clear_shown();
    EXPECT_EQ(buildtree::state().lang_ru_names, 0);
    click(shell::BUTTON_UNITS);
    EXPECT_EQ(m.item_text(shell::LIST_ITEMS, quad, 0), "Jeep");

    ASSERT_EQ(::chmod(names.c_str(), 0644), 0);
    click(shell::BUTTON_SAVE);
    EXPECT_NE(testenv::read_bytes(names).find("nm_quad_eng:\tdc.b\t'Jeep',0\r\n"),
              std::string::npos);
}

// A switch to the other language's names that the user lets lose the changes loses a rename
// waiting for its write, also where both files name the record under one label: the browser
// shows the new file's name, no names file waits, and a later Save writes neither.
TEST_F(TextsProgram, ASwitchOfNamesThatLosesTheChangesDropsAWaitingRename)
{
    const std::filesystem::path names = tree() / "units/unit_names_eng.asm";
    const std::filesystem::path russian = tree() / "units/unit_names_rus.asm";
    const std::filesystem::path include = tree() / "include.asm";
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    testenv::write_bytes(include, replaced(testenv::read_bytes(include), "\tdc.l nm_quad_rus\r\n",
                                           "\tdc.l nm_quad_eng\r\n"));
    testenv::write_bytes(russian,
                         replaced(testenv::read_bytes(russian), "nm_quad_rus:", "nm_quad_eng:"));
    const std::string english_before = testenv::read_bytes(names);
    const std::string russian_before = testenv::read_bytes(russian);
    start();
    ui::Model& m = ui::model();
    const int quad = rename_unit_refused(names, "Quad", "Jeep");
    ASSERT_FALSE(HasFailure());

    click(shell::BUTTON_LANGUAGE);
    m.user_click(shell::OPTION_NAMES_RUSSIAN);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    click(shell::BUTTON_LANGUAGE_APPLY);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    ui::headless().clear_shown();
    EXPECT_EQ(buildtree::state().lang_ru_names, 1);
    // The record the refused Save held back still waits: the question named only the names file.
    EXPECT_EQ(buildtree::files_awaiting_write(), std::vector<std::string>{"units\\quad.bin"});
    click(shell::BUTTON_UNITS);
    EXPECT_EQ(m.item_text(shell::LIST_ITEMS, quad, 0), "Квадроцикл");

    ASSERT_EQ(::chmod(names.c_str(), 0644), 0);
    click(shell::BUTTON_SAVE);
    EXPECT_EQ(testenv::read_bytes(names), english_before);
    EXPECT_EQ(testenv::read_bytes(russian), russian_before);
}

TEST_F(TextsProgram, ADamagedDialogsFileDisablesTheDialogsButtonAtStartUp)
{
    // The file's last text without its 0: the file ends before the text does.
    std::string damaged = testenv::read_bytes(tree() / "texts/dialogs_hack.asm");
    const std::size_t at = damaged.rfind("',0\r\n");
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, 3, "'");
    testenv::write_bytes(tree() / "texts/dialogs_hack.asm", damaged);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    start();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "Attention | Внимание");
    EXPECT_FALSE(ui::model().control_enabled(shell::BUTTON_DIALOGS));
}

// Each language on the Language page has a picture of its own: the flags of the two pictures
// shown, sampled at the same places of their flag areas, mostly differ.
TEST_F(TextsProgram, EachLanguageShowsAFlagOfItsOwn)
{
    start();
    click(shell::BUTTON_LANGUAGE);
    ui::Model& m = ui::model();
    const ui::Picture english =
        m.pictures().get(m.find_control(shell::PICTURE_CONTROL_LANGUAGE_1)->picture);
    const ui::Picture russian =
        m.pictures().get(m.find_control(shell::PICTURE_CONTROL_LANGUAGE_2)->picture);
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(russian.empty());
    // The flag fills each picture but its 10-pixel edges and the name strip along the bottom.
    const auto at = [](const ui::Picture& p, int i, int j) {
        return p.pixel(10 + (p.width() - 20) * (2 * i + 1) / 16,
                       10 + (p.height() - 90) * (2 * j + 1) / 16);
    };
    int differing = 0;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const ui::Colour a = at(english, i, j), b = at(russian, i, j);
            int distance = 0;
            for (int shift : {0, 8, 16})
                distance += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
            differing += distance > 60 ? 1 : 0;
        }
    EXPECT_GE(differing, 16) << "of 64 places";
}

} // namespace
