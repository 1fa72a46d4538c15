// The whole program on a copy of the sample tree, as a user works: pick the first unit, change
// its health points and a flag, Save, start again and see the new values.
#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/kit/rename_window.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/buildings/buildings_page.h"
#include "shell/program_fixture.h"
#include "shell/units/units_page.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using shelltest::ProgramTest;

class UnitsProgram : public ProgramTest {
protected:
    void start()
    {
        splash_off();
        ProgramTest::start();
    }
};

TEST_F(UnitsProgram, SavedValuesSurviveARestartAndOnlyTheirBytesChange)
{
    start();
    ui::Model& m = ui::model();
    ASSERT_EQ(m.item_text(shell::LIST_ITEMS, 0, 0), "Carryall");
    EXPECT_EQ(m.item_text(shell::LIST_ITEMS, 0, 1), "units\\carryall.bin");
    EXPECT_EQ(m.find_control(shell::LIST_ITEMS)->items[29].background, shell::ROW_GFX_OFF);
    m.user_select_row(shell::LIST_ITEMS, 0);
    idle();
    EXPECT_EQ(m.text(shell::FIELD_HIT_POINTS), "100");
    EXPECT_TRUE(m.control_exists(163));
    // The unit's icons and sprite are shown.
    const int small = m.find_control(shell::PICTURE_SMALL_ICON)->picture;
    const int large = m.find_control(shell::PICTURE_LARGE_ICON)->picture;
    EXPECT_EQ(m.pictures().width(small), 64);
    EXPECT_EQ(m.pictures().height(small), 48);
    EXPECT_EQ(m.pictures().width(large), 96);
    EXPECT_EQ(m.pictures().height(large), 56);
    const ui::Picture sprite = m.canvas_picture(shell::CANVAS_SPRITE);
    ASSERT_EQ(sprite.width(), 32);
    int colours_other_than_the_first = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            colours_other_than_the_first += sprite.pixel(x, y) != sprite.pixel(0, 0);
        }
    }
    EXPECT_GT(colours_other_than_the_first, 20);
    m.user_set_text(shell::FIELD_HIT_POINTS, "250");
    m.user_click(shell::CHECK_SONIC_RESIST);
    m.user_click(shell::BUTTON_SAVE);
    idle();

    std::string expected = testenv::read_bytes(testenv::sample_tree() / "units/carryall.bin");
    expected[16] = '\x00';
    expected[17] = '\xFA';
    expected[57] = static_cast<char>(expected[57] | 0x08);
    EXPECT_EQ(testenv::read_bytes(tree() / "units/carryall.bin"), expected);

    shell::common_end();
    shelltest::reset_program();
    start();
    ui::model().user_select_row(shell::LIST_ITEMS, 0);
    idle();
    EXPECT_EQ(ui::model().text(shell::FIELD_HIT_POINTS), "250");
    EXPECT_EQ(ui::model().state(shell::CHECK_SONIC_RESIST), 1);
}

// tank.bin made read-only: the refused record keeps the edit pending. The next Save, of another
// unit, writes it once the file may be written; until then closing the program asks first.
TEST_F(UnitsProgram, ARecordWhoseWriteFailedIsWrittenByTheNextSaveAndTheCloseAsksBeforeLosingIt)
{
    namespace fs = std::filesystem;
    start();
    ui::Model& m = ui::model();
    const auto row_of = [&m](const std::string& name) {
        for (int row = 0; row < m.item_count(shell::LIST_ITEMS); ++row) {
            if (m.item_text(shell::LIST_ITEMS, row, 0) == name) {
                return row;
            }
        }
        return -1;
    };
    const fs::path tank = tree() / "units/tank.bin";
    const std::string before = testenv::read_bytes(tank);
    fs::permissions(tank, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    m.user_select_row(shell::LIST_ITEMS, row_of("Tank"));
    idle();
    m.user_set_text(shell::FIELD_COST, "777");
    testenv::expect_boxes(1);
    m.user_click(shell::BUTTON_SAVE);
    idle();
    ASSERT_EQ(testenv::take_boxes().size(), 1u);
    EXPECT_EQ(testenv::read_bytes(tank), before);

    // The close box asks once, naming the page and the file; Cancel keeps the program and the
    // edit.
    ui::headless().answer_message(ui::MessageAnswer::CANCEL);
    m.user_close_window(shell::MAIN_WINDOW);
    idle();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].buttons, ui::MessageButtons::YES_NO_CANCEL);
    EXPECT_NE(ui::headless().shown()[0].text.find("\"Units\""), std::string::npos);
    EXPECT_NE(ui::headless().shown()[0].text.find("units\\tank.bin"), std::string::npos);
    EXPECT_EQ(shell::state().quit_requested.load(), 0);
    ui::headless().clear_shown();

    m.user_select_row(shell::LIST_ITEMS, row_of("Trike"));
    idle();
    fs::permissions(tank, fs::perms::owner_write, fs::perm_options::add);
    m.user_click(shell::BUTTON_SAVE);
    idle();
    EXPECT_TRUE(ui::headless().shown().empty());
    std::string expected = before;
    expected[22] = '\x03'; // 777
    expected[23] = '\x09';
    EXPECT_EQ(testenv::read_bytes(tank), expected);

    // Nothing is left to lose: the close box ends the program without a question.
    m.user_close_window(shell::MAIN_WINDOW);
    idle();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(shell::state().quit_requested.load(), 1);
}

// Closing with an edit still unwritten and answering "no" to saving it ends the program without
// writing it, after one question.
TEST_F(UnitsProgram, TheCloseEndsTheProgramWhenTheUserDropsAnUnwrittenRecord)
{
    namespace fs = std::filesystem;
    start();
    ui::Model& m = ui::model();
    const fs::path carryall = tree() / "units/carryall.bin";
    const std::string before = testenv::read_bytes(carryall);
    fs::permissions(carryall,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    m.user_select_row(shell::LIST_ITEMS, 0);
    idle();
    m.user_set_text(shell::FIELD_HIT_POINTS, "250");
    testenv::expect_boxes(1);
    m.user_click(shell::BUTTON_SAVE);
    idle();
    testenv::take_boxes();
    ui::headless().answer_message(ui::MessageAnswer::NO);
    m.user_close_window(shell::MAIN_WINDOW);
    idle();
    EXPECT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(shell::state().quit_requested.load(), 1);
    EXPECT_EQ(testenv::read_bytes(carryall), before);
}

// A record file cut shorter than a record: start-up says so, naming it, and its Save is refused
// in the same words, the file left as it is.
TEST_F(UnitsProgram, ARecordFileShorterThanARecordIsNamedAtStartAndAtSave)
{
    struct Case {
        const char* record_file;
        const char* tree_path;
        int page_button;
        const char* row_name;
    };
    const Case cases[] = {
        {"units/tank.bin", "units\\tank.bin", shell::BUTTON_UNITS, "Tank"},
        {"buildings/light_factory.bin", "buildings\\light_factory.bin", shell::BUTTON_BUILDINGS,
         "Light Factory"},
    };
    const auto names_the_short_file = [](const std::string& box, const Case& c) {
        return box.find(c.tree_path) != std::string::npos &&
               box.find("shorter than a record") != std::string::npos;
    };
    for (const Case& c : cases) {
        const std::filesystem::path record = tree() / c.record_file;
        const std::string whole = testenv::read_bytes(record);
        testenv::write_bytes(record, whole.substr(0, 10));
        testenv::expect_boxes(1);
        start();
        std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.record_file;
        EXPECT_TRUE(names_the_short_file(boxes[0], c)) << boxes[0];

        ui::Model& m = ui::model();
        m.user_click(c.page_button);
        idle();
        for (int row = 0; row < m.item_count(shell::LIST_ITEMS); ++row) {
            if (m.item_text(shell::LIST_ITEMS, row, 0) == c.row_name) {
                m.user_select_row(shell::LIST_ITEMS, row);
            }
        }
        idle();
        testenv::expect_boxes(1);
        m.user_click(shell::BUTTON_SAVE);
        idle();
        boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.record_file;
        EXPECT_TRUE(names_the_short_file(boxes[0], c)) << boxes[0];
        EXPECT_EQ(testenv::read_bytes(record), whole.substr(0, 10));

        testenv::write_bytes(record, whole);
        shell::common_end();
        shelltest::reset_program();
    }
}

TEST_F(UnitsProgram, RenameThroughThePopupMenuAndSave)
{
    start();
    ui::Model& m = ui::model();
    m.user_select_row(shell::LIST_ITEMS, 31);
    m.user_menu(shell::ITEM_RENAME);
    idle();
    ASSERT_TRUE(m.window_exists(shell::WINDOW_RENAME));
    m.user_set_text(159, "Killer Whale");
    m.user_click(160);
    idle(); // the main window takes clicks again once the rename window is gone
    m.user_click(shell::BUTTON_SAVE);
    idle();
    EXPECT_FALSE(m.window_exists(shell::WINDOW_RENAME));
    const std::string names = testenv::read_bytes(tree() / "units/unit_names_eng.asm");
    EXPECT_NE(names.find("nm_orka_eng:\tdc.b\t'Killer Whale',0\r\n"), std::string::npos);
}

TEST_F(UnitsProgram, AUnitWhoseSpriteCannotBeDrawnShowsBlackNotThePreviousSprite)
{
    start();
    ui::Model& m = ui::model();
    buildtree::state().units[2].sprite_number = 65535; // no such sprite
    m.user_select_row(shell::LIST_ITEMS, 0);
    idle();
    const ui::Picture carryall = m.canvas_picture(shell::CANVAS_SPRITE);
    ASSERT_NE(carryall, ui::Picture(32, 32, carryall.depth(), ui::rgb(0, 0, 0)));
    m.user_select_row(shell::LIST_ITEMS, 1);
    idle();
    const ui::Picture shown = m.canvas_picture(shell::CANVAS_SPRITE);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, 0u) << x << ", " << y;
}

} // namespace
