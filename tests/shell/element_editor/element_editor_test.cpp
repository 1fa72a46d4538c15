// The element editor in the whole program on a copy of the sample tree (the herbs screen is
// open): opening on an element and on a new one, the matrix view and cell editing, the prompts
// when another tile file or matrix is chosen, the saves and "add to list", and opening it from
// the Screens tab.
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "screens/screen_palettes.h"
#include "screens/state.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/element_editor/element_editor.h"
#include "shell/element_editor/element_editor_fixture.h"
#include "shell/page_of.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {
namespace {

using namespace shell;

constexpr ui::Colour GREY = ui::rgb(100, 100, 100);

class ElementEditorTest : public ElementEditorFixture {
protected:
    void choose_cell(int x, int y)
    {
        m().user_mouse(CANVAS_MATRIX_VIEW, ui::TYPE_LEFT_UP, 16 * x + 5, 16 * y + 5);
        pump();
    }
    void type_tile(const std::string& text)
    {
        m().user_set_text(FIELD_ELEMENT_TILE, text);
        pump();
    }
    std::pair<int, int> cell() const { return {editor.cell_x, editor.cell_y}; }
    ui::Colour view_pixel(int x, int y) const
    {
        return m().canvas_picture(CANVAS_MATRIX_VIEW).pixel(x, y) & 0xFFFFFFu;
    }
};

// "save pal" gives the working palette file back the words the user did not edit, levels with
// bit 0 set included.
TEST_F(ElementEditorTest, PaletteWordsTheUserLeftAloneAreSavedAsTheFileHasThem)
{
    std::string palette = testenv::read_bytes(herbs("pal2.bin"));
    ASSERT_EQ(palette.size(), 32u);
    palette.replace(2, 4, std::string("\x0F\xFF\x06\xAD", 4));
    testenv::write_bytes(herbs("pal2.bin"), palette);
    screens::copy_screen_palettes(screens::SCREEN_HERBS);
    open_house_button();
    const objgfx::ScreenPaletteRow& row =
        objgfx::state().screen_palettes[std::size_t(element_working_row(editor))];
    ASSERT_EQ(row.path, "ZOQ\\herbs\\pal2.bin");
    EXPECT_EQ(row.colours[1], ui::rgb(255, 255, 255));
    click(BUTTON_ELEMENT_SAVE_PAL);
    EXPECT_EQ(testenv::read_bytes(herbs("pal2.bin")).substr(2), palette.substr(2));
}

TEST_F(ElementEditorTest, OpensOnAnElementWithItsMatrixAndCanvas)
{
    open_house_button();
    const ui::Window* window = m().find_window(WINDOW_ELEMENT_EDITOR);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title, "Palette&Element&Matrix");
    EXPECT_FALSE(m().find_window(MAIN_WINDOW)->enabled);
    EXPECT_EQ(m().text(COMBO_ELEMENT_GFX), "house_1.smd");
    EXPECT_EQ(m().text(COMBO_ELEMENT_MATRIX), "buttons.mtrx");
    EXPECT_EQ(m().text(FIELD_ELEMENT_WIDTH), "10");
    EXPECT_EQ(m().text(FIELD_ELEMENT_HEIGHT), "2");
    EXPECT_EQ(m().text(BUTTON_ELEMENT_PALETTE), "pal 1");

    // Both 160 x 32: the matrix view at (590 - 80, 230 - 16), the canvas at (175 - 80, ..).
    const ui::Control* view = m().find_control(CANVAS_MATRIX_VIEW);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rect.x, 510);
    EXPECT_EQ(view->rect.y, 214);
    EXPECT_EQ(view->rect.width, 160);
    EXPECT_EQ(view->rect.height, 32);
    const ui::Control* canvas = m().find_control(CANVAS_ELEMENT);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->rect.x, 95);
    EXPECT_EQ(canvas->rect.width, 160);
    EXPECT_EQ(canvas->rect.height, 32);
    EXPECT_EQ(view->parent, ui::NONE);
    EXPECT_EQ(canvas->parent, ui::NONE);
    EXPECT_FALSE(m().control_exists(SCROLL_ELEMENT));
    EXPECT_FALSE(m().control_exists(SCROLL_MATRIX_VIEW));

    // Cell (4, 0) of buttons.mtrx is tile 1 again: its pixels double those of tile 1 of the
    // file, in palette 1's colours. Tile 1's first byte gives its two left pixels.
    const std::string tiles = testenv::read_bytes(herbs("house_1.smd"));
    const auto& row = objgfx::state().screen_palettes[9].colours;
    const ui::Picture shown = m().canvas_picture(CANVAS_ELEMENT);
    const int left = static_cast<std::uint8_t>(tiles[0]) >> 4;
    const int right = static_cast<std::uint8_t>(tiles[0]) & 15;
    for (int cell_x : {0, 4}) {
        EXPECT_EQ(shown.pixel(16 * cell_x + 1, 1) & 0xFFFFFF, row[std::size_t(left)] & 0xFFFFFF);
        EXPECT_EQ(shown.pixel(16 * cell_x + 2, 0) & 0xFFFFFF, row[std::size_t(right)] & 0xFFFFFF);
    }
    EXPECT_EQ(editor.gfx.size(), 512u);
    EXPECT_FALSE(editor.matrix_changed);
}

TEST_F(ElementEditorTest, AWholeScreenElementScrollsInsideTheRoomsOfItsViews)
{
    // The herbs screen's frame "ramka", as the Screens tab opens it: 40 x 28 cells, both views
    // 640 x 448. Each lies in a scroll area over the room of a 20 x 20 matrix, where it covers
    // no other control; every control stays inside the window.
    ASSERT_TRUE(open_element_editor(editor, HERBS_LAYER, 1, "ramka.smd", "ramka.mtrx", 0));
    pump();
    ASSERT_EQ(m().text(FIELD_ELEMENT_WIDTH), "40");
    ASSERT_EQ(m().text(FIELD_ELEMENT_HEIGHT), "28");
    const struct {
        int canvas;
        int area;
        ui::Rect room;
    } views[] = {
        {CANVAS_ELEMENT, SCROLL_ELEMENT, {15, 70, 320, 320}},
        {CANVAS_MATRIX_VIEW, SCROLL_MATRIX_VIEW, {430, 70, 320, 320}},
    };
    const auto overlap = [](const ui::Rect& a, const ui::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    const auto inside = [](const ui::Rect& outer, const ui::Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y &&
               inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    std::vector<const ui::Control*> controls;
    for (int n = 0; n < 10000; ++n)
        if (const ui::Control* c = m().find_control(n);
            c && c->window == WINDOW_ELEMENT_EDITOR && c->parent == ui::NONE)
            controls.push_back(c);
    const ui::Rect window = {0, 0, ELEMENT_EDITOR_WIDTH, ELEMENT_EDITOR_HEIGHT};
    for (const ui::Control* c : controls)
        EXPECT_TRUE(inside(window, c->rect)) << "control " << c->number << " leaves the window";
    for (const auto& v : views) {
        const ui::Control* canvas = m().find_control(v.canvas);
        ASSERT_NE(canvas, nullptr);
        const ui::Control* area = m().find_control(v.area);
        const ui::Control* shown = area ? area : canvas;
        for (const ui::Control* c : controls)
            if (c != shown && overlap(c->rect, shown->rect))
                EXPECT_TRUE(c->kind == ui::ControlKind::FRAME && inside(c->rect, shown->rect))
                    << "control " << c->number << " lies under the view " << v.canvas;
        ASSERT_NE(area, nullptr) << "no scroll area for control " << v.canvas;
        EXPECT_EQ(area->kind, ui::ControlKind::SCROLL_AREA);
        EXPECT_EQ(area->rect, v.room);
        EXPECT_EQ(area->inner_width, 640);
        EXPECT_EQ(area->inner_height, 448);
        EXPECT_EQ(canvas->parent, v.area);
        EXPECT_EQ(canvas->rect, (ui::Rect{0, 0, 640, 448}));
    }

    // Another matrix that fits: both views back at their places, the areas gone.
    m().user_set_state(COMBO_ELEMENT_MATRIX, m().find_item(COMBO_ELEMENT_MATRIX, "buttons.mtrx"));
    pump();
    EXPECT_FALSE(m().control_exists(SCROLL_ELEMENT));
    EXPECT_FALSE(m().control_exists(SCROLL_MATRIX_VIEW));
    ASSERT_TRUE(m().control_exists(CANVAS_ELEMENT));
    EXPECT_EQ(m().find_control(CANVAS_ELEMENT)->rect, (ui::Rect{95, 214, 160, 32}));
    EXPECT_EQ(m().find_control(CANVAS_MATRIX_VIEW)->rect, (ui::Rect{510, 214, 160, 32}));
    EXPECT_EQ(m().find_control(CANVAS_MATRIX_VIEW)->parent, ui::NONE);
}

TEST_F(ElementEditorTest, TitleAndMenuLayersFixThePalette)
{
    const struct {
        int code;
        int passed;
        const char* button;
        std::array<bool, 4> offered;
    } cases[] = {
        {10, 0, "pal 2", {false, false, true, false}},
        {4, 0, "pal 1", {false, true, true, true}},
        {6, 3, "pal 0", {true, false, false, false}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(open_element_editor(editor, c.code, -1, "nothing.smd", "none.mtrx", c.passed));
        pump();
        EXPECT_EQ(m().text(BUTTON_ELEMENT_PALETTE), c.button) << c.code;
        for (int k = 0; k < 4; ++k) {
            const ui::MenuItem* item = m().menus().find_item(MENU_ELEMENT_PALETTES, k);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->enabled, c.offered[std::size_t(k)]) << c.code << " pal " << k;
        }
        // Names that are not in the folder: both lists "new", no canvases.
        EXPECT_EQ(m().state(COMBO_ELEMENT_GFX), 0);
        EXPECT_EQ(m().state(COMBO_ELEMENT_MATRIX), 0);
        EXPECT_EQ(m().text(FIELD_ELEMENT_WIDTH), "0");
        EXPECT_FALSE(m().control_exists(CANVAS_MATRIX_VIEW));
        EXPECT_FALSE(m().control_exists(CANVAS_ELEMENT));
        close_element_editor(editor);
    }
}

TEST_F(ElementEditorTest, TypedTilesStepTheCursorAndRefuseTilesTheElementLacks)
{
    open_new(3, 2);
    ASSERT_EQ(editor.matrix.w, 3);
    EXPECT_EQ(editor.matrix.cell(2, 1).tile, 6);
    EXPECT_TRUE(editor.matrix_changed);

    choose_cell(0, 0);
    EXPECT_EQ(m().text(FIELD_ELEMENT_TILE), "01");
    type_tile("05");
    EXPECT_EQ(editor.matrix.cell(0, 0).tile, 5);
    EXPECT_EQ(cell(), std::make_pair(1, 0));
    EXPECT_EQ(m().text(FIELD_ELEMENT_TILE), "02");

    choose_cell(2, 0);
    type_tile("03");
    EXPECT_EQ(cell(), std::make_pair(0, 1));
    choose_cell(2, 1);
    type_tile("04");
    EXPECT_EQ(cell(), std::make_pair(2, 1)); // the last cell stays
    EXPECT_EQ(editor.matrix.cell(2, 1).tile, 4);

    // Letters that are no digits store an empty cell.
    choose_cell(1, 1);
    type_tile("ZZ");
    EXPECT_EQ(editor.matrix.cell(1, 1).tile, 0);

    // Tile 0x1F lies beyond the six tiles of a 3 x 2 element: refused, the cell keeps its tile.
    choose_cell(0, 1);
    type_tile("1F");
    EXPECT_EQ(editor.matrix.cell(0, 1).tile, 4);
    EXPECT_EQ(m().text(FIELD_ELEMENT_TILE), "04");
    EXPECT_EQ(cell(), std::make_pair(0, 1));

    // "down": ">" from (0, 1) goes to the top of the next column, "<" back.
    click(OPTION_ELEMENT_DOWN);
    click(BUTTON_ELEMENT_NEXT);
    EXPECT_EQ(cell(), std::make_pair(1, 0));
    click(BUTTON_ELEMENT_PREVIOUS);
    EXPECT_EQ(cell(), std::make_pair(0, 1));
}

TEST_F(ElementEditorTest, FlipsAndPrioritiesShowInTheViewAndTheCanvas)
{
    open_house_button();
    // No cell chosen: the boxes change nothing.
    click(CHECK_ELEMENT_HORIZ);
    click(OPTION_ELEMENT_PRIOR_1);
    EXPECT_EQ(editor.matrix.cell(0, 0).hflip, 0);
    EXPECT_EQ(editor.matrix.cell(0, 0).priority, 0);
    EXPECT_FALSE(editor.matrix_changed);

    choose_cell(0, 0);
    const ui::Picture plain = m().canvas_picture(CANVAS_ELEMENT);
    click(CHECK_ELEMENT_HORIZ);
    EXPECT_EQ(editor.matrix.cell(0, 0).hflip, 1);
    EXPECT_TRUE(editor.matrix_changed);
    // The first digit of cell (0, 0) turns green, the second stays white (the digits are
    // smoothed, so any clearly green pixel counts).
    const auto greenish = [&](int x, int y) {
        const ui::Colour c = view_pixel(x, y);
        return (c >> 8 & 0xFF) > 100 && (c & 0xFF) < 60 && (c >> 16 & 0xFF) < 60;
    };
    bool green = false;
    bool green_second = false;
    for (int y = 1; y < 15; ++y) {
        for (int x = 2; x < 8; ++x)
            green = green || greenish(x, y);
        for (int x = 9; x < 15; ++x)
            green_second = green_second || greenish(x, y);
    }
    EXPECT_TRUE(green);
    EXPECT_FALSE(green_second);
    // The canvas shows tile 1 mirrored in cell (0, 0): its left pixel is the tile's right one.
    EXPECT_EQ(m().canvas_picture(CANVAS_ELEMENT).pixel(0, 0), plain.pixel(14, 0));
    EXPECT_EQ(m().canvas_picture(CANVAS_ELEMENT).pixel(14, 1), plain.pixel(0, 1));

    click(OPTION_ELEMENT_PRIOR_1);
    EXPECT_EQ(editor.matrix.cell(0, 0).priority, 1);
    EXPECT_EQ(view_pixel(1, 14), GREY);
    EXPECT_EQ(view_pixel(16 + 1, 14), ui::rgb(0, 0, 0));

    // "set to all" with "prior 1": every cell, the selection cleared, the tiles kept.
    click(BUTTON_ELEMENT_SET_ALL);
    EXPECT_EQ(cell(), std::make_pair(-1, -1));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(editor.matrix.cell(x, y).priority, 1) << x << "," << y;
    EXPECT_EQ(editor.matrix.cell(4, 1).tile, 5);
}

TEST_F(ElementEditorTest, ChoosingAnotherMatrixAsksAboutTheChanges)
{
    open_house_button();
    choose_cell(1, 0);
    type_tile("0A");
    ASSERT_TRUE(editor.matrix_changed);
    const int shield = m().find_item(COMBO_ELEMENT_MATRIX, "shield.mtrx");
    const int buttons = m().state(COMBO_ELEMENT_MATRIX);
    ASSERT_GT(shield, 0);

    // Cancel: the list shows the edited matrix again and the edit stays.
    dialogs().answer_message(ui::MessageAnswer::CANCEL);
    m().user_set_state(COMBO_ELEMENT_MATRIX, shield);
    pump();
    ASSERT_FALSE(dialogs().shown().empty());
    EXPECT_EQ(dialogs().shown().back().title, "attention | внимание");
    EXPECT_EQ(dialogs().shown().back().text,
              "file matrix buttons.mtrx was changed. save changes?\n\nбыли изменения в файле "
              "матрицы buttons.mtrx. сохранить эти изменения?");
    EXPECT_EQ(m().state(COMBO_ELEMENT_MATRIX), buttons);
    EXPECT_EQ(editor.matrix.cell(1, 0).tile, 10);

    // Yes: buttons.mtrx is written with all three planes, then shield.mtrx is taken.
    dialogs().answer_message(ui::MessageAnswer::YES);
    m().user_set_state(COMBO_ELEMENT_MATRIX, shield);
    pump();
    const std::string written = testenv::read_bytes(herbs("buttons.mtrx"));
    ASSERT_EQ(written.size(), 2u + 3 * 20);
    EXPECT_EQ(written.substr(0, 6), std::string("\x0a\x02\x01\x0a\x03\x04", 6));
    EXPECT_EQ(written[12], 5);
    EXPECT_EQ(written[22], 0);
    EXPECT_FALSE(editor.matrix_changed);
    EXPECT_EQ(editor.matrix.name, "shield.mtrx");
    EXPECT_EQ(m().text(FIELD_ELEMENT_WIDTH), "2");
    EXPECT_EQ(screens::state().screen_matrices[std::size_t(buttons)].cell(1, 0).tile, 10);

    // No: the edit is dropped and the chosen matrix taken; the file stays as it was.
    choose_cell(0, 0);
    type_tile("03");
    dialogs().answer_message(ui::MessageAnswer::NO);
    m().user_set_state(COMBO_ELEMENT_MATRIX, buttons);
    pump();
    EXPECT_EQ(editor.matrix.name, "buttons.mtrx");
    EXPECT_EQ(testenv::read_bytes(herbs("shield.mtrx")),
              std::string("\x02\x02\x01\x02\x05\x06\0\0\0\0\0\0\0\0", 14));
    EXPECT_EQ(screens::state().screen_matrices[std::size_t(shield)].cell(0, 0).tile, 1);
    EXPECT_EQ(cell(), std::make_pair(-1, -1));
}

TEST_F(ElementEditorTest, ChoosingAnotherTileFileAsksOnlyAfterDrawing)
{
    open_house_button();
    const int house_2 = m().find_item(COMBO_ELEMENT_GFX, "house_2.smd");
    const int house_1 = m().state(COMBO_ELEMENT_GFX);
    // Unchanged: taken without a question.
    m().user_set_state(COMBO_ELEMENT_GFX, house_2);
    pump();
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_EQ(editor.gfx_name, "house_2.smd");

    editor.gfx_changed = true;
    editor.gfx[0] = 0x00;
    dialogs().answer_message(ui::MessageAnswer::CANCEL);
    m().user_set_state(COMBO_ELEMENT_GFX, house_1);
    pump();
    EXPECT_EQ(dialogs().shown().back().text,
              "gfx file house_2.smd was changed. save changes?\n\nбыли изменения в файле "
              "графики house_2.smd. сохранить эти изменения?");
    EXPECT_EQ(m().state(COMBO_ELEMENT_GFX), house_2);
    EXPECT_EQ(editor.gfx[0], 0x00);

    // Yes writes the changed tiles before the other file is taken.
    dialogs().answer_message(ui::MessageAnswer::YES);
    m().user_set_state(COMBO_ELEMENT_GFX, house_1);
    pump();
    EXPECT_EQ(testenv::read_bytes(herbs("house_2.smd"))[0], '\0');
    EXPECT_EQ(editor.gfx_name, "house_1.smd");
    EXPECT_FALSE(editor.gfx_changed);
}

TEST_F(ElementEditorTest, AFailedSaveKeepsTheChangeAndSaysSo)
{
    open_house_button();
    choose_cell(0, 0);
    type_tile("02");
    // A folder in the file's place: nothing can be renamed over it.
    std::filesystem::remove(herbs("buttons.mtrx"));
    std::filesystem::create_directory(herbs("buttons.mtrx"));
    dialogs().answer_message(ui::MessageAnswer::YES);
    testenv::expect_boxes(1);
    m().user_set_state(COMBO_ELEMENT_MATRIX, m().find_item(COMBO_ELEMENT_MATRIX, "shield.mtrx"));
    pump();
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Error / problem with saving file");
    EXPECT_TRUE(editor.matrix_changed);
    EXPECT_EQ(editor.matrix.name, "buttons.mtrx");
    EXPECT_EQ(m().text(COMBO_ELEMENT_MATRIX), "buttons.mtrx");
}

TEST_F(ElementEditorTest, SaveMatrixWritesANewMatrixIntoTheScreenFolder)
{
    open_new(3, 2);
    choose_cell(1, 0);
    m().set_state(CHECK_ELEMENT_VERT, 0);
    click(CHECK_ELEMENT_VERT);
    click(OPTION_ELEMENT_PRIOR_1);
    dialogs().answer_text((outside() / "elsewhere" / "abc").string());
    click(BUTTON_ELEMENT_SAVE_MATRIX);
    // 3 x 2, tiles 1..6 row by row, then flips (h x 16 + v), then priorities.
    EXPECT_EQ(testenv::read_bytes(herbs("abc.mtrx")), std::string("\x03\x02\x01\x02\x03\x04\x05\x06"
                                                                  "\x00\x01\x00\x00\x00\x00"
                                                                  "\x00\x01\x00\x00\x00\x00",
                                                                  20));
    EXPECT_FALSE(std::filesystem::exists(outside() / "elsewhere" / "abc.mtrx"));
    EXPECT_EQ(m().text(COMBO_ELEMENT_MATRIX), "abc.mtrx");
    EXPECT_EQ(editor.matrix.name, "abc.mtrx");
    EXPECT_FALSE(editor.matrix_changed);
}

TEST_F(ElementEditorTest, RequestersStartInTheScreensFolderAndAnEmptyElementIsRefusedFirst)
{
    open_new(2, 1);
    // No tiles: refused before any name is asked for.
    dialogs().answer_message(ui::MessageAnswer::YES);
    testenv::expect_boxes(1);
    click(BUTTON_ELEMENT_SAVE_GFX);
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Error / the element has no tiles to save | в элементе нет тайлов");
    for (const ui::DialogRequest& shown : dialogs().shown())
        EXPECT_NE(shown.kind, ui::DialogKind::SAVE_FILE) << shown.title;

    dialogs().clear_shown();
    dialogs().answer_text("abc");
    click(BUTTON_ELEMENT_SAVE_MATRIX);
    ASSERT_EQ(dialogs().shown().size(), 1u);
    const ui::DialogRequest& request = dialogs().shown()[0];
    EXPECT_EQ(request.title, "Save matrix file as");
    std::error_code error;
    EXPECT_TRUE(std::filesystem::equivalent(request.start, tree() / "ZOQ" / "herbs", error))
        << request.start;
    EXPECT_TRUE(std::filesystem::exists(herbs("abc.mtrx")));
}

TEST_F(ElementEditorTest, AnEmptyNewMatrixIsRefusedBeforeTheRequester)
{
    ASSERT_TRUE(shell::open_element_editor(editor, HERBS_LAYER, -1, "", "", 0));
    pump();
    click(BUTTON_ELEMENT_SAVE_MATRIX);
    EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(ElementEditorTest, AddToListNeedsBothFilesAndEndsTheEditor)
{
    open_new(2, 2);
    click(BUTTON_ELEMENT_ADD_TO_LIST);
    EXPECT_FALSE(editor.quit); // "new" in both lists

    m().user_set_state(COMBO_ELEMENT_GFX, m().find_item(COMBO_ELEMENT_GFX, "a_shield.smd"));
    pump();
    dialogs().answer_message(ui::MessageAnswer::NO);
    m().user_set_state(COMBO_ELEMENT_MATRIX, m().find_item(COMBO_ELEMENT_MATRIX, "shield.mtrx"));
    pump();
    const auto& elements = screens::state().screen_layers[HERBS_LAYER].elements;
    const std::size_t before = elements.size();
    const int rows = m().item_count(shell::ELEMENT_LIST_1);
    click(BUTTON_ELEMENT_ADD_TO_LIST);
    EXPECT_TRUE(editor.quit);
    EXPECT_TRUE(editor.layer_changed);
    ASSERT_EQ(elements.size(), before + 1);
    EXPECT_EQ(elements.back().gfx, "a_shield.smd");
    EXPECT_EQ(elements.back().matrix, "shield.mtrx");
    ASSERT_EQ(m().item_count(shell::ELEMENT_LIST_1), rows + 1);
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, rows, column),
                  (std::array<const char*, 5>{"a_shield.smd", "shield.mtrx", "0", "0",
                                              "0"})[std::size_t(column)]);
}

TEST_F(ElementEditorTest, ScreensTabOpensTheEditorOnADoubleClickedElement)
{
    // Element 3 (row 2) of the herbs list; in the editor palette 2 is chosen and the element put
    // back into the list.
    m().user_select_row(shell::ELEMENT_LIST_1, 2, false);
    m().user_click(shell::ELEMENT_LIST_1, ui::TYPE_DOUBLE_CLICK);
    ui::Event pal;
    pal.kind = ui::EVENT_MENU;
    pal.menu_item = ITEM_ELEMENT_FIRST_PALETTE + 2;
    ui::post_event(pal);
    ui::post_control_event(WINDOW_ELEMENT_EDITOR, BUTTON_ELEMENT_ADD_TO_LIST);
    run_event_loop(LoopMode::UNTIL_IDLE);
    EXPECT_FALSE(m().window_exists(WINDOW_ELEMENT_EDITOR));
    EXPECT_TRUE(m().find_window(MAIN_WINDOW)->enabled);
    const screens::ScreenElement& e = screens::state().screen_layers[HERBS_LAYER].elements[3];
    EXPECT_EQ(e.gfx, "house_1.smd");
    EXPECT_EQ(e.palette, 2);
    EXPECT_EQ(m().item_text(shell::ELEMENT_LIST_1, 2, 2), "2");
    EXPECT_EQ(page_of<ScreensPage>().tab().changed_layers.count(HERBS_LAYER), 1u);

    // The add button opens it on a new element; the close box ends it without a change.
    const std::size_t count = screens::state().screen_layers[HERBS_LAYER].elements.size();
    m().user_click(shell::ELEMENT_LIST_1 + 1);
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = WINDOW_ELEMENT_EDITOR;
    ui::post_event(close);
    run_event_loop(LoopMode::UNTIL_IDLE);
    EXPECT_FALSE(m().window_exists(WINDOW_ELEMENT_EDITOR));
    EXPECT_EQ(screens::state().screen_layers[HERBS_LAYER].elements.size(), count);
}

} // namespace
} // namespace shelltest
