// The Screens tab of the whole program on a copy of the sample tree: every screen opened from
// its button shows its picture, the layer switches, the element drag and layer save, the
// question before edits are dropped, the intro ships, the house-select sounds in
// misc\house_info.asm and the final-screen palettes in gfx\palettes\ending.asm.
#include "buildtree/asm_line_list.h"
#include "buildtree/state.h"
#include "drivers/opn_driver.h"
#include "objgfx/startup_config.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "screens/state.h"
#include "shell/app/close_questions.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"
#include "shell/screens/screens_tab_fixture.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/track_thread.h"
#include "support/eventually.h"
#include "support/problem_lines.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class ScreensTab : public shelltest::ScreensTabProgram {
protected:
    static ui::Colour game_pixel(int x, int y)
    {
        return m().canvas_picture(shell::CANVAS_GAME_VIEW).pixel(x, y) & 0xFFFFFFu;
    }

    // Colour `index` of a 32-byte palette file of the tree, worked out from its words: $0BGR,
    // each level digit even, digit / 2 picking one of the eight screen levels.
    ui::Colour palette_colour(const std::string& file, int index) const
    {
        static const int LEVELS[] = {0, 36, 72, 109, 145, 181, 219, 255};
        const std::string bytes = testenv::read_bytes(tree() / file);
        const int word =
            std::uint8_t(bytes.at(2 * index)) << 8 | std::uint8_t(bytes.at(2 * index + 1));
        return ui::rgb(LEVELS[(word >> 1) & 7], LEVELS[(word >> 5) & 7], LEVELS[(word >> 9) & 7]);
    }

    std::string tree_text(const std::string& file) const
    {
        return testenv::read_bytes(tree() / file);
    }

    // The close with its question answered: whether it ends, that it asked, and that a Yes whose
    // Save was refused showed the refusal too.
    static void expect_close(ui::MessageAnswer answer, bool ends)
    {
        ui::headless().clear_shown();
        ui::headless().answer_message(answer);
        const bool refused = answer == ui::MessageAnswer::YES && !ends;
        if (refused)
            testenv::expect_boxes(1);
        EXPECT_EQ(shell::close_may_end(), ends);
        ASSERT_FALSE(ui::headless().shown().empty());
        EXPECT_EQ(ui::headless().shown()[0].title, "attention | внимание");
        EXPECT_EQ(testenv::take_boxes().size(), refused ? 2u : 1u); // the question, its refusal
    }
};

// One pixel of each screen's first game view, inside a shape the sample picture draws in a known
// colour index of the palette line its map uses.
struct ScreenPixel {
    int button;
    int x;
    int y;
    const char* palette_file;
    int index;
};
const ScreenPixel SCREEN_PIXELS[] = {
    {1759, 2, 100, "gfx/herbs/pal1.bin", 9},                         // the frame
    {1760, 160, 100, "gfx/title/titlescr_pal1.bin", 12},             // the disc, left picture
    {1761, 270, 170, "gfx/title/intrmain_pal2.bin", 7},              // the planet
    {1762, 160, 112, "gfx/final/finalscr_pal1.bin", 13},             // the inner disc
    {1763, 100, 200, "gfx/menu/building/builmenu_pal3.bin", 3},      // the floor
    {1764, 100, 200, "gfx/menu/starport/starport_pal3.bin", 4},      // the floor
    {1765, 100, 200, "gfx/menu/options/optsmenu_pal1.bin", 2},       // the floor
    {1766, 100, 200, "gfx/menu/password/passmenu_pal1.bin", 1},      // the floor
    {1767, 4, 220, "gfx/win_lose/winpic/winpic_pal1.bin", 6},        // the dunes
    {1768, 50, 190, "gfx/win_lose/scorescr1/scorescr1_pal1.bin", 9}, // the first bar
    {1769, 4, 220, "gfx/win_lose/losepic/losepic_pal1.bin", 8},      // the dunes
    {1770, 50, 190, "gfx/win_lose/scorescr2/scorescr2_pal1.bin", 9}, // the first bar
    {1771, 50, 190, "gfx/win_lose/scorescr3/scorescr3_pal1.bin", 9}, // the first bar
};

TEST_F(ScreensTab, EveryScreenOpensFromItsButtonAndShowsItsPicture)
{
    // The walk goes backwards, so each screen follows another than at start.
    for (auto it = std::rbegin(SCREEN_PIXELS); it != std::rend(SCREEN_PIXELS); ++it) {
        SCOPED_TRACE(it->button);
        open_screen(it->button);
        EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen,
                  it->button - shell::BUTTON_FIRST_SCREEN);
        EXPECT_EQ(game_pixel(it->x, it->y), palette_colour(it->palette_file, it->index));
        EXPECT_TRUE(testenv::take_boxes().empty());
        const ui::Control* frame = m().find_control(shell::FRAME_SCREEN_SELECTION);
        const ui::Control* button = m().find_control(it->button);
        ASSERT_TRUE(frame != nullptr && button != nullptr);
        EXPECT_EQ(frame->rect.x, button->rect.x - 2);
    }
}

// What the load of a screen cannot read is shown, in the order it was read.
TEST_F(ScreensTab, WhatAScreenLoadCannotReadIsShownInOrder)
{
    open_screen(1762);
    std::filesystem::remove(tree() / "misc/camps.asm");
    testenv::write_bytes(tree() / "ZOQ/herbs/zz_empty.smd", "");
    testenv::expect_boxes(2);
    open_screen(1759);
    EXPECT_EQ(testenv::take_boxes(),
              (std::vector<std::string>{
                  "! / camps.asm",
                  "Error | Ошибка / file zz_empty.smd is empty. you need to delete it from "
                  "editor's folder.\n\nфайл zz_empty.smd пуст. следует вручную его удалить из "
                  "папки редактора."}));
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_HERBS);
}

TEST_F(ScreensTab, SingleClicksOnScreenButtonsDoNothing)
{
    click(1762);
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_HERBS);
    EXPECT_FALSE(m().control_visible(shell::FRAME_ENDING));
    EXPECT_TRUE(m().control_visible(shell::FRAME_HOUSE_SOUNDS));
}

TEST_F(ScreensTab, LayerOptionsSwitchTheGameView)
{
    // Herbs: layer 2 is the front map in palette line 1 (the first house disc).
    click(shell::OPTION_GAME_FIRST + 1);
    EXPECT_EQ(game_pixel(248, 64), palette_colour("gfx/herbs/pal2.bin", 10));
    click(shell::OPTION_GAME_FIRST);
    EXPECT_EQ(game_pixel(2, 100), palette_colour("gfx/herbs/pal1.bin", 9));
    // "select" draws the game's house cursor over both layers at the positions of camps.asm.
    click(shell::OPTION_GAME_FIRST + 2);
    const ui::Colour both = game_pixel(25, 40);
    click(shell::OPTION_GAME_FIRST + 3);
    EXPECT_NE(game_pixel(25, 40), both);

    // The title's maps hold two pictures side by side: the left one's disc reaches x = 200, the
    // right one's (centred 40 pixels further left) does not, which shows the sky's band 12.
    open_screen(1760);
    EXPECT_EQ(game_pixel(200, 100), palette_colour("gfx/title/titlescr_pal1.bin", 12));
    click(shell::OPTION_GAME_FIRST + 1);
    EXPECT_EQ(game_pixel(200, 100), palette_colour("gfx/title/titlescr_pal1.bin", 4));
    EXPECT_EQ(game_pixel(120, 100), palette_colour("gfx/title/titlescr_pal1.bin", 12));

    // Other view types draw no picture colours.
    click(shell::OPTION_VIEW_IMAGE + 1);
    EXPECT_NE(game_pixel(120, 100), palette_colour("gfx/title/titlescr_pal1.bin", 12));
}

TEST_F(ScreensTab, DraggingMovesTheChosenElementByWholeCellsAndSaveWritesTheList)
{
    const std::string list_file = "ZOQ/herbs/1_ElementsConfigs.txt";
    const std::string before = tree_text(list_file);
    const screens::ScreenElement first = screens::state().screen_layers[1].elements.at(1);
    m().user_select_row(shell::ELEMENT_LIST_1, 0);
    idle();
    auto drag = [](int dx, int dy) {
        m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_LEFT_DOWN, 96, 96);
        m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_MOUSE_MOVE, 96 + dx, 96 + dy);
        m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_LEFT_UP, 96 + dx, 96 + dy);
        idle();
    };
    drag(5, 5); // inside the same 8-pixel cell
    const screens::ScreenElement& moved = screens::state().screen_layers[1].elements.at(1);
    EXPECT_EQ(moved.x, first.x);
    EXPECT_EQ(moved.y, first.y);
    drag(-8, 16);
    EXPECT_EQ(moved.x, first.x - 8);
    EXPECT_EQ(moved.y, first.y + 16);
    EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, 0, 3), std::to_string(first.x - 8));
    EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, 0, 4), std::to_string(first.y + 16));
    EXPECT_EQ(tree_text(list_file), before); // nothing written before save

    click(shell::ELEMENT_LIST_1 + 5);
    const std::string line = first.gfx + "<>" + first.matrix + "<>" +
                             std::to_string(first.palette) + "<>" + std::to_string(first.x - 8) +
                             "<>" + std::to_string(first.y + 16) + "\r\n";
    EXPECT_EQ(tree_text(list_file).substr(0, line.size()), line);
    EXPECT_EQ(tree_text(list_file).size(), before.size() - before.find("\r\n") - 2 + line.size());
}

// The factory menu's first animation: a tile count past its byte is held to 255 (256 would be
// stored as 0 and switch the animation off), times past the signed word to its ends; the fields
// show what was written. A text that is no number is refused with a box, nothing written.
TEST_F(ScreensTab, AnimationNumbersAreHeldToWhatTheLayerKeepsOrRefused)
{
    open_screen(1763);
    click(shell::OPTION_CONSTRUCTOR_FIRST + 1);
    m().user_set_text(shell::ANIM_FIELD_TLSCNT, "256");
    m().user_set_text(shell::ANIM_FIELD_TMIN, "-40000");
    m().user_set_text(shell::ANIM_FIELD_TMAX, "$10");
    idle();
    click(shell::ELEMENT_LIST_2 + 5);
    const std::string ini = tree_text("ZOQ/menu/m_anim_1.ini");
    for (const char* line : {"tlscnt=255\r\n", "tmin=-32768\r\n", "tmax=16"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    EXPECT_EQ(m().text(shell::ANIM_FIELD_TLSCNT), "255");
    EXPECT_EQ(m().text(shell::ANIM_FIELD_TMIN), "-32768");
    EXPECT_EQ(m().text(shell::ANIM_FIELD_TMAX), "$10");
    EXPECT_EQ(screens::state().screen_layers[31].tlscnt, 255);

    m().user_set_text(shell::ANIM_FIELD_TLSCNT, "1e9");
    idle();
    testenv::expect_boxes(1);
    click(shell::ELEMENT_LIST_2 + 5);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{"error | ошибка / \"tiles cnt\": \"1e9\" is not a number, "
                                       "nothing is saved | \"tiles cnt\": \"1e9\" не число, "
                                       "ничего не сохранено"});
    EXPECT_EQ(tree_text("ZOQ/menu/m_anim_1.ini"), ini);
}

TEST_F(ScreensTab, DelAndCopyChangeTheLayerAndNeedAChosenRow)
{
    const std::size_t count = screens::state().screen_layers[1].elements.size();
    const int rows = m().item_count(shell::ELEMENT_LIST_1);
    click(shell::ELEMENT_LIST_1 + 2); // del without a row
    click(shell::ELEMENT_LIST_1 + 3); // copy without a row
    EXPECT_EQ(screens::state().screen_layers[1].elements.size(), count);

    m().user_select_row(shell::ELEMENT_LIST_1, 0);
    idle();
    click(shell::ELEMENT_LIST_1 + 3);
    const auto& elements = screens::state().screen_layers[1].elements;
    ASSERT_EQ(elements.size(), count + 1);
    EXPECT_EQ(elements.back().gfx, elements[1].gfx);
    EXPECT_EQ(elements.back().x, elements[1].x);
    EXPECT_EQ(m().item_count(shell::ELEMENT_LIST_1), rows + 1);
    EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, rows, 0), elements[1].gfx);

    m().user_select_row(shell::ELEMENT_LIST_1, 0);
    idle();
    const std::string second = elements[2].gfx;
    click(shell::ELEMENT_LIST_1 + 2);
    EXPECT_EQ(elements.size(), count);
    EXPECT_EQ(elements[1].gfx, second);
    EXPECT_EQ(m().item_count(shell::ELEMENT_LIST_1), rows);
}

TEST_F(ScreensTab, AnotherScreenAsksBeforeUnsavedElementsAreDropped)
{
    m().user_select_row(shell::ELEMENT_LIST_1, 0);
    idle();
    click(shell::ELEMENT_LIST_1 + 3); // copy: the layer is changed
    ui::headless().answer_message(ui::MessageAnswer::NO);
    open_screen(1762);
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_HERBS);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "Attention | Внимание");

    ui::headless().answer_message(ui::MessageAnswer::YES);
    open_screen(1762);
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_FINAL);
    // Nothing is changed on the new screen, so the way back asks nothing.
    open_screen(1759);
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_HERBS);
    EXPECT_EQ(ui::headless().shown().size(), 2u);
}

TEST_F(ScreensTab, HousePositionsFollowTheirCheckBoxesAndAreSaved)
{
    click(shell::OPTION_CONSTRUCTOR_FIRST + 3);
    EXPECT_TRUE(m().control_visible(shell::LIST_HOUSE_POSITIONS));
    m().user_check_row(shell::LIST_HOUSE_POSITIONS, 1, false);
    idle();
    m().user_select_row(shell::LIST_HOUSE_POSITIONS, 3);
    idle();
    m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_LEFT_DOWN, 10, 10);
    m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_MOUSE_MOVE, 26, 2);
    m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_LEFT_UP, 26, 2);
    idle();
    click(shell::BUTTON_SAVE_HOUSE_POSITIONS);
    // The sample's lines with atreides hidden and fremen moved 16 right and 8 up.
    EXPECT_EQ(tree_text("ZOQ/herbs/2_HousesSelects.txt"),
              "harkonnen<>1<>208<>104\r\natreides<>0<>32<>104\r\nordos<>1<>120<>104\r\n"
              "fremen<>1<>88<>192\r\ncorrino<>1<>168<>200\r\n");
}

TEST_F(ScreensTab, IntroShipsAreShownFromTheFileAndSavedBackUnchanged)
{
    const std::string sample = tree_text("misc/intro.asm");
    ASSERT_EQ(sample, "intro_ships_flag:\tdc.b\t%00000101\r\n");
    open_screen(1761);
    ASSERT_TRUE(m().control_exists(shell::FRAME_INTRO_SHIPS));
    // Bit 0 Atreides, bit 1 Harkonnen, bit 2 Ordos, bit 3 Corrino.
    EXPECT_EQ(m().state(shell::CHECK_FIRST_SHIP), 1);
    EXPECT_EQ(m().state(shell::CHECK_FIRST_SHIP + 1), 0);
    EXPECT_EQ(m().state(shell::CHECK_FIRST_SHIP + 2), 1);
    EXPECT_EQ(m().state(shell::CHECK_FIRST_SHIP + 3), 0);
    click(shell::BUTTON_SAVE_SHIPS);
    EXPECT_EQ(tree_text("misc/intro.asm"), sample);

    click(shell::CHECK_FIRST_SHIP);
    click(shell::CHECK_FIRST_SHIP + 2);
    click(shell::BUTTON_SAVE_SHIPS);
    EXPECT_EQ(tree_text("misc/intro.asm"), "intro_ships_flag:\tdc.b\t%00000000\r\n");

    // Every other screen is left without the frame, its check boxes and its save button.
    for (int button : {1759, 1762, 1763}) {
        open_screen(1761);
        open_screen(button);
        for (int c = shell::FRAME_INTRO_SHIPS; c <= shell::BUTTON_SAVE_SHIPS; ++c)
            EXPECT_FALSE(m().control_exists(c)) << button << " " << c;
    }
}

// A file of another form (no colon, blanks, a comment, LF, lines of the user's own, no last line
// end) keeps every byte on a Save with no edit, and an edit changes only the flag's operand.
TEST_F(ScreensTab, IntroShipsOfAnotherFormAreChangedInPlace)
{
    const std::string form = "intro_ships_flag  dc.b 5 ; A and O\n* the intro's ships";
    testenv::write_bytes(tree() / "misc/intro.asm", form);
    ASSERT_TRUE(testenv::no_problems(objgfx::load_intro_flags()));
    open_screen(1761);
    EXPECT_EQ(m().state(shell::CHECK_FIRST_SHIP + 2), 1);
    click(shell::BUTTON_SAVE_SHIPS);
    EXPECT_EQ(tree_text("misc/intro.asm"), form);

    click(shell::CHECK_FIRST_SHIP);
    click(shell::BUTTON_SAVE_SHIPS);
    EXPECT_EQ(tree_text("misc/intro.asm"),
              "intro_ships_flag  dc.b %00000100 ; A and O\n* the intro's ships");
}

// Ships ticked and not saved are an edit the close asks about (ticked back, none): Yes writes
// them (a read-only file keeps the program and its ticks), No and Cancel write nothing.
TEST_F(ScreensTab, IntroShipsTickedAndNotSavedAreAnEditTheCloseAsksAbout)
{
    const std::string sample = tree_text("misc/intro.asm");
    const auto& page = shelltest::page_of<shell::ScreensPage>();
    open_screen(1761);
    click(shell::CHECK_FIRST_SHIP + 1);
    EXPECT_TRUE(page.unsaved_at_end());
    click(shell::CHECK_FIRST_SHIP + 1);
    EXPECT_FALSE(page.unsaved_at_end());
    EXPECT_FALSE(shell::close_asks());

    const struct {
        const char* what;
        ui::MessageAnswer answer;
        bool read_only;
        bool ends;
        const char* written;
    } cases[] = {
        {"yes", ui::MessageAnswer::YES, false, true, "intro_ships_flag:\tdc.b\t%00000111\r\n"},
        {"yes, read-only", ui::MessageAnswer::YES, true, false, nullptr},
        {"no", ui::MessageAnswer::NO, false, true, nullptr},
        {"cancel", ui::MessageAnswer::CANCEL, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::write_bytes(tree() / "misc/intro.asm", sample);
        ASSERT_TRUE(testenv::no_problems(objgfx::load_intro_flags()));
        ASSERT_EQ(::chmod((tree() / "misc/intro.asm").c_str(), c.read_only ? 0444 : 0644), 0);
        open_screen(1761);
        click(shell::CHECK_FIRST_SHIP + 1);
        expect_close(c.answer, c.ends);
        EXPECT_EQ(tree_text("misc/intro.asm"), c.written ? c.written : sample);
        EXPECT_EQ(page.unsaved_at_end(), c.answer != ui::MessageAnswer::YES || !c.ends);
        ASSERT_EQ(::chmod((tree() / "misc/intro.asm").c_str(), 0644), 0);
    }
}

// ---- Tile optimiser ----

// A 3 x 1 element: a tile, the same tile mirrored left to right, a blank tile.
std::string one_row_tile(std::initializer_list<int> row)
{
    std::string tile(32, '\0');
    int k = 0;
    for (int b : row)
        tile[std::size_t(k++)] = char(b);
    return tile;
}

TEST_F(ScreensTab, EachElementListOptimisesItsChosenElementIntoANewPair)
{
    const std::string tiles = one_row_tile({0x12, 0x34, 0x56, 0x78}) +
                              one_row_tile({0x87, 0x65, 0x43, 0x21}) + std::string(32, '\0');
    const std::string matrix("\x03\x01\x01\x02\x03\x00\x00\x00", 8);
    testenv::write_bytes(tree() / "ZOQ/herbs/tiny.smd", tiles);
    testenv::write_bytes(tree() / "ZOQ/herbs/tiny.mtrx", matrix);
    const struct {
        int list;
        int option;
        const char* list_file;
    } lists[] = {
        {shell::ELEMENT_LIST_1, shell::OPTION_CONSTRUCTOR_FIRST, "1_ElementsConfigs.txt"},
        {shell::ELEMENT_LIST_2, shell::OPTION_CONSTRUCTOR_FIRST + 1, "1_ElementsConfigsL2.txt"}};
    for (int k = 0; k < 2; ++k) {
        const auto& l = lists[k];
        SCOPED_TRACE(l.list_file);
        const std::string list_file = std::string("ZOQ/herbs/") + l.list_file;
        const std::string before = tree_text(list_file);
        testenv::write_bytes(tree() / list_file, before + "tiny.smd<>tiny.mtrx<>2<>-8<>16\r\n");
        open_screen(1759);
        click(l.option);
        EXPECT_TRUE(m().control_visible(shell::BUTTON_FIRST_OPTIMISE + k));
        EXPECT_FALSE(m().control_visible(shell::BUTTON_FIRST_OPTIMISE + 1 - k));
        // The second run finds the first run's names taken.
        const std::string name = k == 0 ? "tinyopt00" : "tinyopt01";
        const int last = m().item_count(l.list) - 1;
        click(shell::BUTTON_FIRST_OPTIMISE + k); // no element chosen: nothing
        EXPECT_FALSE(std::filesystem::exists(tree() / "ZOQ/herbs" / (name + ".smd")));
        m().user_select_row(l.list, last);
        idle();
        click(shell::BUTTON_FIRST_OPTIMISE + k);

        EXPECT_EQ(tree_text("ZOQ/herbs/" + name + ".smd"), tiles.substr(0, 32));
        EXPECT_EQ(tree_text("ZOQ/herbs/" + name + ".mtrx"),
                  std::string("\x03\x01\x01\x01\x00\x00\x10\x00", 8));
        EXPECT_EQ(tree_text("ZOQ/herbs/tiny.smd"), tiles);
        EXPECT_EQ(tree_text("ZOQ/herbs/tiny.mtrx"), matrix);
        EXPECT_EQ(tree_text(list_file), before + name + ".smd<>" + name + ".mtrx<>2<>-8<>16\r\n");
        // The screen was loaded again from the saved list.
        EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, 0, 0),
                  screens::state().screen_layers[1].elements.at(1).gfx);
        EXPECT_EQ(screens::state().screen_layers[std::size_t(k + 1)].elements.back().gfx,
                  name + ".smd");
        EXPECT_TRUE(testenv::take_boxes().empty());
    }
}

// The new pair and the list that names it are one set: with the list read-only, the optimiser
// writes none of them, its box names the list and why, and the element keeps its files; once the
// list may be written, the same click writes all three.
TEST_F(ScreensTab, AnOptimisationWritesThePairAndItsListOrNone)
{
    const std::string list_file = "ZOQ/herbs/1_ElementsConfigs.txt";
    const std::string before = tree_text(list_file);
    const std::string list = before + "tiny.smd<>tiny.mtrx<>0<>0<>0\r\n";
    testenv::write_bytes(tree() / list_file, list);
    // As above: a tile, the same tile mirrored, a blank tile.
    const std::string tiles = one_row_tile({0x12, 0x34, 0x56, 0x78}) +
                              one_row_tile({0x87, 0x65, 0x43, 0x21}) + std::string(32, '\0');
    testenv::write_bytes(tree() / "ZOQ/herbs/tiny.smd", tiles);
    testenv::write_bytes(tree() / "ZOQ/herbs/tiny.mtrx",
                         std::string("\x03\x01\x01\x02\x03\x00\x00\x00", 8));
    open_screen(1759);
    const int last = m().item_count(shell::ELEMENT_LIST_1) - 1;
    m().user_select_row(shell::ELEMENT_LIST_1, last);
    idle();
    ASSERT_EQ(::chmod((tree() / list_file).c_str(), 0444), 0);
    testenv::expect_boxes(1);
    click(shell::BUTTON_FIRST_OPTIMISE);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / cant write 1_ElementsConfigs.txt | не могу записать "
                  "1_ElementsConfigs.txt, nothing is saved | ничего не сохранено\n\nfile "
                  "ZOQ\\herbs\\1_ElementsConfigs.txt is not written: it is read-only | файл "
                  "ZOQ\\herbs\\1_ElementsConfigs.txt не записан: он только для чтения"});
    EXPECT_EQ(tree_text(list_file), list);
    EXPECT_FALSE(std::filesystem::exists(tree() / "ZOQ/herbs/tinyopt00.smd"));
    EXPECT_FALSE(std::filesystem::exists(tree() / "ZOQ/herbs/tinyopt00.mtrx"));
    EXPECT_EQ(screens::state().screen_layers[1].elements.back().gfx, "tiny.smd");
    EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, last, 0), "tiny.smd");

    ASSERT_EQ(::chmod((tree() / list_file).c_str(), 0644), 0);
    click(shell::BUTTON_FIRST_OPTIMISE);
    EXPECT_TRUE(testenv::take_boxes().empty());
    EXPECT_EQ(tree_text("ZOQ/herbs/tinyopt00.smd"), tiles.substr(0, 32));
    EXPECT_EQ(tree_text("ZOQ/herbs/tinyopt00.mtrx"),
              std::string("\x03\x01\x01\x01\x00\x00\x10\x00", 8));
    EXPECT_EQ(tree_text(list_file), before + "tinyopt00.smd<>tinyopt00.mtrx<>0<>0<>0\r\n");
}

// On an animation layer the list's Save and the optimiser both write the list with the animation
// settings typed into their fields, as one set: with the settings file read-only neither writes
// anything, the box names that file, and the typed values and other edits stay shown and unsaved;
// once it is writable the same click writes them all.
TEST_F(ScreensTab, AnAnimationLayersListAndSettingsAreWrittenTogether)
{
    const std::string list_file = "ZOQ/menu/1_AnimConfigs.txt";
    const std::string ini_file = "ZOQ/menu/m_anim_1.ini";
    const std::string tiny = "tiny.smd<>tiny.mtrx<>0<>0<>0\r\n";
    // A tile, the same tile mirrored, a blank tile, in a one-row matrix.
    const std::string tiles = one_row_tile({0x12, 0x34, 0x56, 0x78}) +
                              one_row_tile({0x87, 0x65, 0x43, 0x21}) + std::string(32, '\0');
    testenv::write_bytes(tree() / "ZOQ/menu/tiny.smd", tiles);
    testenv::write_bytes(tree() / "ZOQ/menu/tiny.mtrx",
                         std::string("\x03\x01\x01\x02\x03\x00\x00\x00", 8));
    const std::string list = tree_text(list_file) + tiny;
    testenv::write_bytes(tree() / list_file, list);
    const std::string ini = tree_text(ini_file);
    ASSERT_NE(ini.find("tmin=7\r\n"), std::string::npos);
    std::string typed_ini = ini;
    typed_ini.replace(ini.find("tmin=7"), 6, "tmin=-5");

    const struct {
        const char* what;
        int button;
        std::string written_list;
    } cases[] = {
        {"list save", shell::ELEMENT_LIST_2 + 5, list + tiny},
        {"optimise", shell::BUTTON_FIRST_OPTIMISE + 1,
         list.substr(0, list.size() - tiny.size()) + "tinyopt00.smd<>tinyopt00.mtrx<>0<>0<>0\r\n" +
             tiny},
    };
    const auto& page = shelltest::page_of<shell::ScreensPage>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::write_bytes(tree() / list_file, list);
        testenv::write_bytes(tree() / ini_file, ini);
        open_screen(1763);
        click(shell::OPTION_CONSTRUCTOR_FIRST + 1);
        const int last = m().item_count(shell::ELEMENT_LIST_2) - 1;
        m().user_select_row(shell::ELEMENT_LIST_2, last);
        idle();
        click(shell::ELEMENT_LIST_2 + 3); // copy the chosen element
        m().user_set_text(shell::ANIM_FIELD_TMIN, "-5");
        idle();

        ASSERT_EQ(::chmod((tree() / ini_file).c_str(), 0444), 0);
        testenv::expect_boxes(1);
        click(c.button);
        EXPECT_EQ(testenv::take_boxes(),
                  std::vector<std::string>{
                      "error | ошибка / cant write m_anim_1.ini | не могу записать m_anim_1.ini, "
                      "nothing is saved | ничего не сохранено\n\nfile ZOQ\\menu\\m_anim_1.ini is "
                      "not written: it is read-only | файл ZOQ\\menu\\m_anim_1.ini не записан: он "
                      "только для чтения"});
        EXPECT_EQ(tree_text(list_file), list);
        EXPECT_EQ(tree_text(ini_file), ini);
        EXPECT_FALSE(std::filesystem::exists(tree() / "ZOQ/menu/tinyopt00.smd"));
        EXPECT_EQ(m().text(shell::ANIM_FIELD_TMIN), "-5");
        EXPECT_EQ(m().item_count(shell::ELEMENT_LIST_2), last + 2);
        EXPECT_TRUE(page.unsaved_at_end());

        ASSERT_EQ(::chmod((tree() / ini_file).c_str(), 0644), 0);
        click(c.button);
        EXPECT_TRUE(testenv::take_boxes().empty());
        EXPECT_EQ(tree_text(list_file), c.written_list);
        EXPECT_EQ(tree_text(ini_file), typed_ini);
        EXPECT_EQ(m().text(shell::ANIM_FIELD_TMIN), "-5");
        EXPECT_FALSE(page.unsaved_at_end());
        std::filesystem::remove(tree() / "ZOQ/menu/tinyopt00.smd");
        std::filesystem::remove(tree() / "ZOQ/menu/tinyopt00.mtrx");
    }
}

// Typed animation settings are an edit of their layer: kept over a layer switch, a screen switch
// asks before they go, a value typed back to what the file holds is no edit, and the close asks
// over them: Yes writes them with the list (a read-only file keeps the program and writes
// neither), No and Cancel write nothing.
TEST_F(ScreensTab, TypedAnimationSettingsAreAnEditTheCloseAsksAbout)
{
    const std::string list_file = "ZOQ/menu/1_AnimConfigs.txt";
    const std::string ini_file = "ZOQ/menu/m_anim_1.ini";
    const std::string list = tree_text(list_file);
    const std::string ini = tree_text(ini_file);
    ASSERT_NE(ini.find("tmin=7\r\n"), std::string::npos);
    std::string typed_ini = ini;
    typed_ini.replace(ini.find("tmin=7"), 6, "tmin=-5");
    const auto& page = shelltest::page_of<shell::ScreensPage>();

    open_screen(1763);
    click(shell::OPTION_CONSTRUCTOR_FIRST + 1);
    m().user_set_text(shell::ANIM_FIELD_TMIN, "-5");
    idle();
    EXPECT_TRUE(page.unsaved_at_end());
    click(shell::OPTION_CONSTRUCTOR_FIRST + 2);
    EXPECT_EQ(m().text(shell::ANIM_FIELD_TMIN), "4"); // the second animation's own
    click(shell::OPTION_CONSTRUCTOR_FIRST + 1);
    EXPECT_EQ(m().text(shell::ANIM_FIELD_TMIN), "-5");
    ui::headless().answer_message(ui::MessageAnswer::NO);
    open_screen(1764);
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_MENU);
    EXPECT_EQ(m().text(shell::ANIM_FIELD_TMIN), "-5");
    ui::headless().clear_shown();
    m().user_set_text(shell::ANIM_FIELD_TMIN, "7");
    idle();
    EXPECT_FALSE(page.unsaved_at_end());
    EXPECT_FALSE(shell::close_asks());
    // The frame count is chosen from its combo: 2, 4, 8, 16.
    m().user_set_state(shell::ANIM_FIELD_FRMCNT, 2);
    idle();
    EXPECT_TRUE(page.unsaved_at_end());
    m().user_set_state(shell::ANIM_FIELD_FRMCNT, 1);
    idle();
    EXPECT_FALSE(page.unsaved_at_end());

    const struct {
        const char* what;
        const char* typed;
        ui::MessageAnswer answer;
        bool read_only;
        bool ends;
        const std::string& written_ini;
    } cases[] = {
        {"yes", "-5", ui::MessageAnswer::YES, false, true, typed_ini},
        {"yes, read-only", "-5", ui::MessageAnswer::YES, true, false, ini},
        {"yes, no number", "-5x", ui::MessageAnswer::YES, false, false, ini},
        {"no", "-5", ui::MessageAnswer::NO, false, true, ini},
        {"cancel", "-5", ui::MessageAnswer::CANCEL, false, false, ini},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::write_bytes(tree() / ini_file, ini);
        ASSERT_EQ(::chmod((tree() / ini_file).c_str(), c.read_only ? 0444 : 0644), 0);
        if (page.unsaved_at_end())
            ui::headless().answer_message(ui::MessageAnswer::YES); // drop the last case's edit
        open_screen(1763);
        click(shell::OPTION_CONSTRUCTOR_FIRST + 1);
        m().user_set_text(shell::ANIM_FIELD_TMIN, c.typed);
        idle();
        expect_close(c.answer, c.ends);
        EXPECT_EQ(tree_text(ini_file), c.written_ini);
        EXPECT_EQ(tree_text(list_file), list);
        EXPECT_EQ(page.unsaved_at_end(), !c.ends || c.answer != ui::MessageAnswer::YES);
        ASSERT_EQ(::chmod((tree() / ini_file).c_str(), 0644), 0);
    }
}

TEST_F(ScreensTab, AnOptimisationThatCannotReadItsFilesShowsItsErrorCode)
{
    const std::string list_file = "ZOQ/herbs/1_ElementsConfigs.txt";
    const std::string list = tree_text(list_file) + "tiny.smd<>tiny.mtrx<>0<>0<>0\r\n";
    const std::string tiles(32, '\x11');
    const std::string matrix("\x01\x01\x01", 3);
    testenv::write_bytes(tree() / list_file, list);
    // Files gone after the screen was loaded, and a name that is no bare file name (as a list
    // edited by hand may hold): nothing is opened or written.
    const struct {
        const char* gone;
        const char* name;
        const char* box;
    } cases[] = {{"tiny.smd", nullptr, "error code 3"},
                 {"tiny.mtrx", nullptr, "error code 4"},
                 {nullptr, "..\\..\\include.asm", "error code 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        testenv::write_bytes(tree() / "ZOQ/herbs/tiny.smd", tiles);
        testenv::write_bytes(tree() / "ZOQ/herbs/tiny.mtrx", matrix);
        open_screen(1759);
        const int last = m().item_count(shell::ELEMENT_LIST_1) - 1;
        m().user_select_row(shell::ELEMENT_LIST_1, last);
        idle();
        if (c.gone != nullptr)
            std::filesystem::remove(tree() / "ZOQ/herbs" / c.gone);
        if (c.name != nullptr)
            screens::state().screen_layers[1].elements.back().gfx = c.name;
        testenv::expect_boxes(1);
        click(shell::BUTTON_FIRST_OPTIMISE);
        const auto boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], std::string("! / ") + c.box);
        EXPECT_EQ(tree_text(list_file), list);
        EXPECT_FALSE(std::filesystem::exists(tree() / "ZOQ/herbs/tinyopt00.smd"));
        EXPECT_FALSE(std::filesystem::exists(tree() / "includeopt00.asm"));
    }
}

// ---- House-select sounds ----

// The value rows after the label house_select_sound, as the file holds them.
std::vector<std::string> lines_after(const std::string& text, const std::string& label, int n)
{
    std::vector<std::string> lines;
    std::size_t at = text.find(label + ":\r\n");
    if (at == std::string::npos)
        return lines;
    at += label.size() + 3;
    for (int i = 0; i < n; ++i) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST_F(ScreensTab, HouseSoundsShowTheValuesOfHouseInfoAndSaveTheChoices)
{
    // Combos in page order Atreides, Ordos, Harkonnen, Fremen, Sardaukar; value rows Harkonnen
    // 1, Atreides 2, Ordos 3, Fremen 4, Sardaukar 255 (none).
    const int songs = 17; // title and sixteen sfx projects of gems\game\game.cfg
    const int expected[] = {2, 3, 1, 4, songs};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(m().item_count(shell::COMBO_FIRST_HOUSE_SOUND + k), songs + 1);
        EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND + k), expected[k]) << k;
    }
    EXPECT_EQ(m().item_text(shell::COMBO_FIRST_HOUSE_SOUND, 0), "title\\title.cfg");
    EXPECT_EQ(m().text(shell::COMBO_FIRST_HOUSE_SOUND + 4), "пусто");

    const std::string before = tree_text("misc/house_info.asm");
    m().user_set_state(shell::COMBO_FIRST_HOUSE_SOUND + 2, 2);     // Harkonnen: the third name
    m().user_set_state(shell::COMBO_FIRST_HOUSE_SOUND + 3, songs); // Fremen: none
    idle();
    click(shell::BUTTON_SAVE_HOUSE_SOUNDS);
    const std::string after = tree_text("misc/house_info.asm");
    const auto rows = lines_after(after, "house_select_sound", 5);
    const auto old_rows = lines_after(before, "house_select_sound", 5);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NE(rows[0].find("dc.b\t2\t"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1], old_rows[1]); // unchanged values keep their lines
    EXPECT_EQ(rows[2], old_rows[2]);
    EXPECT_NE(rows[3].find("dc.b\t$FF\t"), std::string::npos) << rows[3];
    EXPECT_EQ(rows[4], old_rows[4]); // "255", none, left as it was
    // Everything before the label is as it was.
    const std::size_t label = before.find("house_select_sound:");
    EXPECT_EQ(after.substr(0, label), before.substr(0, label));

    // Read back as start-up reads it.
    buildtree::load_house_info();
    shell::fill_house_select_sounds();
    EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND + 2), 2);
    EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND + 3), songs);
    EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND), 2);
}

TEST_F(ScreensTab, AShortSoundLabelKeepsItsOwnLine)
{
    // Two value rows at the end of the file: the three later houses have no row to write.
    testenv::write_bytes(tree() / "misc" / "house_info.asm",
                         "; sounds\r\nhouse_select_sound:\r\n\t\tdc.b\t1\t; хрк\r\n"
                         "\t\tdc.b\t2\t; атр\r\n");
    buildtree::load_house_info();
    shell::fill_house_select_sounds();
    EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND + 2), 1);
    EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND + 1), -1); // Ordos: no row
    m().user_set_state(shell::COMBO_FIRST_HOUSE_SOUND + 2, 5);
    idle();
    click(shell::BUTTON_SAVE_HOUSE_SOUNDS);
    const std::string after = tree_text("misc/house_info.asm");
    EXPECT_EQ(after.substr(0, after.find("\r\n\t")), "; sounds\r\nhouse_select_sound:");
    const auto rows = lines_after(after, "house_select_sound", 2);
    EXPECT_NE(rows.at(0).find("dc.b\t5\t"), std::string::npos) << rows[0];
    EXPECT_EQ(rows.at(1), "\t\tdc.b\t2\t; атр");
}

// Songs the game's list lacks (no game.cfg, or a shorter one) show no chosen item, and a Save
// keeps the numbers the file holds for them instead of writing "none".
TEST_F(ScreensTab, SongsTheGamesListLacksKeepTheirNumbersOnSave)
{
    const std::string before = tree_text("misc/house_info.asm");
    const auto old_rows = lines_after(before, "house_select_sound", 5);
    const struct {
        const char* name;
        const char* game_cfg; // nullptr: no file
    } cases[] = {
        {"no game.cfg", nullptr},
        {"two songs", "sequence 'title\\title.cfg'\r\nsequence 'sfx\\shot01.cfg'\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::write_bytes(tree() / "misc" / "house_info.asm", before);
        std::filesystem::remove(tree() / "gems" / "game" / "game.cfg");
        if (c.game_cfg != nullptr)
            testenv::write_bytes(tree() / "gems" / "game" / "game.cfg", c.game_cfg);
        buildtree::load_house_info();
        shell::fill_house_select_sounds();
        EXPECT_EQ(m().state(shell::COMBO_FIRST_HOUSE_SOUND + 3), -1); // Fremen: song 4

        click(shell::BUTTON_SAVE_HOUSE_SOUNDS);
        EXPECT_EQ(tree_text("misc/house_info.asm"), before);

        // A song chosen now is written; the rows the list lacks stay.
        m().user_set_state(shell::COMBO_FIRST_HOUSE_SOUND + 2, 0); // Harkonnen: the first item
        idle();
        click(shell::BUTTON_SAVE_HOUSE_SOUNDS);
        const auto rows = lines_after(tree_text("misc/house_info.asm"), "house_select_sound", 5);
        ASSERT_EQ(rows.size(), 5u);
        const std::string first = c.game_cfg != nullptr ? "dc.b\t0\t" : "dc.b\t$FF\t";
        EXPECT_NE(rows[0].find(first), std::string::npos) << rows[0];
        for (int row = 1; row < 5; ++row) // songs 2, 3, 4 and none
            EXPECT_EQ(rows[std::size_t(row)], old_rows[std::size_t(row)]) << row;
    }
}

// Whether an FM key-on reaches chip 0 before the track thread ends (the monitor's mirror keeps
// the last key-on/off write).
bool key_on_heard()
{
    for (int k = 0; k < 2000; ++k) {
        if ((drivers::opn_mirror_load(0, 0x28) & 0xF0) != 0)
            return true;
        if (!shell::track_thread_running())
            return (drivers::opn_mirror_load(0, 0x28) & 0xF0) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Rows of the track the text player read into the loaded project, once it has read them.
bool loaded_track_read()
{
    return testenv::eventually([] {
        const auto loaded = shelltest::page_of<shell::SoundsPage>().sounds_state().loaded_track;
        if (!loaded)
            return false;
        std::lock_guard lock(loaded->mutex);
        return loaded->tables.track.size() > 1;
    });
}

TEST_F(ScreensTab, AHouseSoundPlaysItsSongOnTheTrackPlayer)
{
    // What the GEMS player has made so far; its project is compiled anew only when it plays.
    const shell::State& s = shell::state();
    const std::string gems_config = s.players.gems_project();
    const std::vector<std::uint8_t> sequence_bank = s.players.gems_banks().sequence;
    click(shell::BUTTON_FIRST_HOUSE_PLAY + 4); // Sardaukar: "пусто" plays nothing
    EXPECT_EQ(m().text(shell::COMBO_FIRST_HOUSE_SOUND + 4), "пусто");
    EXPECT_FALSE(shell::track_thread_running());
    EXPECT_EQ(shelltest::page_of<shell::SoundsPage>().sounds_state().track_project, "");

    drivers::opn_mirror_store(0, 0x28, 0);
    click(shell::BUTTON_FIRST_HOUSE_PLAY); // Atreides: the third project
    EXPECT_EQ(shelltest::page_of<shell::SoundsPage>().sounds_state().track_project,
              "gems\\game\\sfx\\shot02.cfg");
    EXPECT_TRUE(shell::track_thread_running());
    EXPECT_TRUE(key_on_heard());
    ASSERT_TRUE(loaded_track_read());

    // The same song again plays the loaded track: its code file is not needed any more.
    std::filesystem::remove(tree() / "gems/game/sfx/shot02.code");
    drivers::opn_mirror_store(0, 0x28, 0);
    click(shell::BUTTON_FIRST_HOUSE_PLAY);
    EXPECT_TRUE(shell::track_thread_running());
    EXPECT_TRUE(key_on_heard());

    click(shell::BUTTON_FIRST_HOUSE_PLAY + 2); // Harkonnen: another song
    EXPECT_EQ(shelltest::page_of<shell::SoundsPage>().sounds_state().track_project,
              "gems\\game\\sfx\\shot01.cfg");
    // The GEMS player's banks are not made.
    EXPECT_EQ(s.players.gems_project(), gems_config);
    EXPECT_EQ(s.players.gems_banks().sequence, sequence_bank);
}

// A song whose project cannot be read says so and leaves nothing loaded.
TEST_F(ScreensTab, AHouseSoundWithoutItsProjectShowsTheMessage)
{
    std::filesystem::remove(tree() / "gems/game/sfx/zap.ins");
    testenv::expect_boxes(1);
    click(shell::BUTTON_FIRST_HOUSE_PLAY);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "error / cant read file zap.ins | не удалось прочитать файл zap.ins"});
    EXPECT_FALSE(shell::track_thread_running());
    EXPECT_EQ(shelltest::page_of<shell::SoundsPage>().sounds_state().track_project, "");
}

// ---- Final-screen palettes ----

TEST_F(ScreensTab, EndingSetsPreviewEditAndSaveBack)
{
    const std::string sample = tree_text("gfx/palettes/ending.asm");
    open_screen(1762);
    EXPECT_TRUE(m().control_visible(shell::FRAME_ENDING));
    EXPECT_FALSE(m().control_enabled(shell::BUTTON_ENDING_SAVE));
    // "atr": colours 0..9 of the second line ($000, $000, $222, $666, $AAA, $EEE, $48A, $A00,
    // $E40, $E88) replace the screen's own colours.
    m().user_set_state(shell::COMBO_ENDING_SET, 2);
    idle();
    EXPECT_TRUE(m().control_enabled(shell::BUTTON_ENDING_SAVE));
    const auto& row13 = objgfx::state().screen_palettes[13].colours;
    EXPECT_EQ(row13[8], ui::rgb(0, 72, 255));
    EXPECT_EQ(m().canvas_picture(shell::CANVAS_ENDING_FIRST_SWATCH + 8).pixel(5, 5) & 0xFFFFFFu,
              ui::rgb(0, 72, 255));

    // Saving unchanged sets gives the file back byte for byte.
    click(shell::BUTTON_ENDING_SAVE);
    EXPECT_EQ(tree_text("gfx/palettes/ending.asm"), sample);

    // Colour 8: red up twice ($E40 to $E44), previewed, then sent and saved.
    click(shell::CANVAS_ENDING_FIRST_SWATCH + 8);
    EXPECT_EQ(m().text(1838), "0");
    click(1839);
    click(1839);
    EXPECT_EQ(m().text(1838), "4");
    EXPECT_EQ(row13[8], ui::rgb(72, 72, 255));
    EXPECT_EQ(objgfx::state().ending_palettes[2].colours[8], ui::rgb(0, 72, 255)); // not sent
    click(shell::BUTTON_ENDING_SEND);
    EXPECT_EQ(objgfx::state().ending_palettes[2].colours[8], ui::rgb(72, 72, 255));
    click(shell::BUTTON_ENDING_SAVE);
    std::string expected = sample;
    const std::size_t atr = expected.find("$E40");
    ASSERT_NE(atr, std::string::npos);
    expected.replace(atr, 4, "$E44");
    EXPECT_EQ(tree_text("gfx/palettes/ending.asm"), expected);
}

// A colour sent into a set and not saved is an edit the close asks about (one only previewed is
// none): Yes writes it (a read-only file keeps the program and the colour), No and Cancel write
// nothing.
TEST_F(ScreensTab, EndingColoursSentAndNotSavedAreAnEditTheCloseAsksAbout)
{
    const std::string file = "gfx/palettes/ending.asm";
    const std::string sample = tree_text(file);
    std::string sent = sample;
    ASSERT_NE(sent.find("$E40"), std::string::npos);
    sent.replace(sent.find("$E40"), 4, "$E44");
    const auto& page = shelltest::page_of<shell::ScreensPage>();
    // "atr", colour 8 ($E40) with red up twice.
    const auto pick_colour = [&] {
        open_screen(1762);
        m().user_set_state(shell::COMBO_ENDING_SET, 2);
        idle();
        click(shell::CANVAS_ENDING_FIRST_SWATCH + 8);
        click(1839);
        click(1839);
    };
    pick_colour();
    EXPECT_FALSE(page.unsaved_at_end());
    EXPECT_FALSE(shell::close_asks());
    click(shell::BUTTON_ENDING_SEND);
    EXPECT_TRUE(page.unsaved_at_end());

    const struct {
        const char* what;
        ui::MessageAnswer answer;
        bool read_only;
        bool ends;
        const std::string& written;
    } cases[] = {
        {"yes", ui::MessageAnswer::YES, false, true, sent},
        {"yes, read-only", ui::MessageAnswer::YES, true, false, sample},
        {"no", ui::MessageAnswer::NO, false, true, sample},
        {"cancel", ui::MessageAnswer::CANCEL, false, false, sample},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::write_bytes(tree() / file, sample);
        ASSERT_EQ(::chmod((tree() / file).c_str(), c.read_only ? 0444 : 0644), 0);
        pick_colour();
        click(shell::BUTTON_ENDING_SEND);
        expect_close(c.answer, c.ends);
        EXPECT_EQ(tree_text(file), c.written);
        EXPECT_EQ(page.unsaved_at_end(), c.answer != ui::MessageAnswer::YES || !c.ends);
        ASSERT_EQ(::chmod((tree() / file).c_str(), 0644), 0);
    }
}

TEST_F(ScreensTab, EndingColourZeroIsSavedAsTheFileHadIt)
{
    // A hand-written file whose colour 0 differs per line; the display's transparent colour
    // (here the near-white choice) must not reach the file.
    const std::string text = "end_planet_pal:\tdc.w\t$00E, $002, $004, $006, $008, $00A, $00C, "
                             "$00E, $020, $040 ; hark\r\n";
    std::string file = text;
    for (const char* line :
         {"\t\tdc.w\t$0E0, $200, $400, $600, $800, $A00, $C00, $E00, $020, $040 ; atr\r\n",
          "\t\tdc.w\t$E00, $222, $444, $666, $888, $AAA, $CCC, $EEE, $020, $040 ; ordos\r\n",
          "\t\tdc.w\t$000, $002, $004, $006, $008, $00A, $00C, $00E, $020, $040 ; frem\r\n",
          "\t\tdc.w\t$EEE, $002, $004, $006, $008, $00A, $00C, $00E, $020, $040 ; sard\r\n"})
        file += line;
    testenv::write_bytes(tree() / "gfx" / "palettes" / "ending.asm", file);
    click(shell::BUTTON_FIRST_TRANSPARENT);
    open_screen(1762);
    m().user_set_state(shell::COMBO_ENDING_SET, 1);
    idle();
    EXPECT_EQ(objgfx::state().screen_palettes[13].colours[0], ui::rgb(254, 254, 254));
    click(shell::BUTTON_ENDING_SAVE);
    EXPECT_EQ(tree_text("gfx/palettes/ending.asm"), file);
}

// ending.asm as a user keeps it: a header comment, the label alone without its colon, each set
// split 5 + 5 in upper case, LF line ends and an "even" at the end. A Save writes only the
// colour the user sent.
TEST_F(ScreensTab, EndingFileInAnotherFormIsSavedInPlace)
{
    const std::string file =
        "; \xF4\xE8\xED\xE0\xEB\xFC\xED\xFB\xE5 \xEF\xE0\xEB\xE8\xF2\xF0\xFB\n" // "; финальные
                                                                                // палитры"
        "end_planet_pal\n"
        "\tDC.W\t$000, $000, $222, $666, $AAA\t; hark\n"
        "\tDC.W\t$EEE, $48A, $00A, $00E, $66E\n"
        "\tDC.W\t$000, $000, $222, $666, $aaa\t; atr\n"
        "\tDC.W\t$eee, $48A, $A00, $e40, $E88\n"
        "\n"
        "\tDC.W\t$000, $000, $222, $666, $AAA, $EEE, $48A, $060, $0C2, $8E8 ; ordos\n"
        "\tDC.W\t$000, $000, $222, $666, $AAA, $EEE, $48A, $880, $CC2, $EE8 ; frem\n"
        "\tDC.W\t$000, $000, $222, $666, $AAA\t; sard\n"
        "\tDC.W\t$EEE, $48A, $826, $C4A, $E8C\n"
        "\teven\n";
    testenv::write_bytes(tree() / "gfx" / "palettes" / "ending.asm", file);
    open_screen(1762);
    m().user_set_state(shell::COMBO_ENDING_SET, 2);
    idle();
    EXPECT_EQ(objgfx::state().screen_palettes[13].colours[8], ui::rgb(0, 72, 255));
    click(shell::BUTTON_ENDING_SAVE);
    EXPECT_EQ(tree_text("gfx/palettes/ending.asm"), file);

    click(shell::CANVAS_ENDING_FIRST_SWATCH + 8);
    click(1839);
    click(1839);
    click(shell::BUTTON_ENDING_SEND);
    click(shell::BUTTON_ENDING_SAVE);
    std::string expected = file;
    expected.replace(expected.find("$e40"), 4, "$e44");
    EXPECT_EQ(tree_text("gfx/palettes/ending.asm"), expected);
}

TEST_F(ScreensTab, EndingColoursCopyAndPasteThroughTheSharedClipboard)
{
    open_screen(1762);
    m().user_set_state(shell::COMBO_ENDING_SET, 3); // ordos: colour 9 $8E8
    idle();
    m().user_click(shell::CANVAS_ENDING_FIRST_SWATCH + 9, ui::TYPE_RIGHT_CLICK);
    idle();
    m().user_menu(22);
    idle();
    EXPECT_EQ(shell::state().clipboard_colour, ui::rgb(145, 255, 145));
    click(shell::CANVAS_ENDING_FIRST_SWATCH + 2);
    m().user_menu(23);
    idle();
    EXPECT_EQ(objgfx::state().screen_palettes[13].colours[2], ui::rgb(145, 255, 145));
    EXPECT_EQ(m().text(1838), "8");
    EXPECT_EQ(m().text(1835), "E");
    EXPECT_EQ(m().text(1832), "8");
    // Pasted is previewed only; another swatch drops it.
    click(shell::CANVAS_ENDING_FIRST_SWATCH + 3);
    EXPECT_EQ(objgfx::state().screen_palettes[13].colours[2], ui::rgb(36, 36, 36)); // $222
}

} // namespace
