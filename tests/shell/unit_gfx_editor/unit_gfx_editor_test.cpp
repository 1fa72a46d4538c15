// The Unit GFX Editor in the whole program on a copy of the sample tree: the part list and the
// views, the pen, the fill and the paste with their undo, the move and the mirrors, the position
// buttons, and a Save from the Units page that survives a restart.
#include "buildtree/tree_file.h"
#include "objgfx/sprite_config.h"
#include "objgfx/state.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/drawing_editor_fixture.h"
#include "shell/unit_gfx_editor/unit_gfx_editor.h"
#include "shell/units/units_page.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shelltest {
namespace {

using namespace shell;

constexpr int CARRYALL = 1; // its file lists spr2x4, spr4x4 and spr4x2 parts

class UnitGfxEditorTest
    : public DrawingEditorTest<UnitGfxEditor, handle_unit_gfx_event, CANVAS_UNIT_GFX_ZOOM> {
protected:
    void open(int unit = CARRYALL, int row = 2)
    {
        ASSERT_TRUE(open_unit_gfx_editor(editor, unit, row));
    }
    // The mouse onto the cell, then a press and a release there.
    void press(int x, int y)
    {
        mouse(ui::TYPE_MOUSE_MOVE, 5 * x + 2, 5 * y + 2);
        mouse(ui::TYPE_LEFT_DOWN, 5 * x + 2, 5 * y + 2);
        mouse(ui::TYPE_LEFT_UP, 5 * x + 2, 5 * y + 2);
    }
    void right_press(int x, int y)
    {
        mouse(ui::TYPE_MOUSE_MOVE, 5 * x + 2, 5 * y + 2);
        mouse(ui::TYPE_RIGHT_DOWN, 5 * x + 2, 5 * y + 2);
    }
    // The first list row whose size code is `size`.
    int row_of_size(const std::string& size)
    {
        ui::Model& m = ui::model();
        for (int r = 0; r < m.item_count(LIST_UNIT_GFX_PARTS); ++r)
            if (m.item_text(LIST_UNIT_GFX_PARTS, r, 7) == size)
                return r;
        ADD_FAILURE() << "no " << size << " part listed";
        return 0;
    }
    void select(int row)
    {
        ui::model().user_select_row(LIST_UNIT_GFX_PARTS, row);
        pump();
    }
    void colour(int index) { click(FIRST_UNIT_GFX_SWATCH + index); }
    void close()
    {
        ui::model().user_close_window(WINDOW_UNIT_GFX);
        pump();
        EXPECT_TRUE(editor.quit);
        close_unit_gfx_editor(editor);
    }
    static std::array<ui::Colour, 16>& row(int r)
    {
        return objgfx::state().game_palettes[r].colours;
    }
    int at(int x, int y) const { return editor.pixels[x][y]; }
    // Every pixel set to `index`.
    void paint_all(int index)
    {
        for (auto& column : editor.pixels)
            std::fill(column.begin(), column.end(), std::uint16_t(index));
        editor.backup = editor.pixels;
    }
};

TEST_F(UnitGfxEditorTest, OpensWithThePartListAndSizesTheZoomViewByThePart)
{
    ui::Model& m = ui::model();
    open();
    const ui::Window* window = m.find_window(WINDOW_UNIT_GFX);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rect.width, 450);
    EXPECT_EQ(window->rect.height, 680);
    ASSERT_GT(m.item_count(LIST_UNIT_GFX_PARTS), 3);
    EXPECT_EQ(m.item_text(LIST_UNIT_GFX_PARTS, 0, 2), "carryall_spr_0");
    EXPECT_EQ(m.column_count(LIST_UNIT_GFX_PARTS), 11);
    EXPECT_FALSE(m.control_exists(CANVAS_UNIT_GFX_ZOOM));
    EXPECT_FALSE(m.control_enabled(CHECK_UNIT_GFX_GRID));
    // Tools do nothing without a part.
    click(BUTTON_UNIT_GFX_PEN);
    EXPECT_EQ(editor.tool, UnitGfxTool::NONE);

    const struct {
        const char* size;
        ui::Rect zoom;
    } cases[] = {{"spr2x4", {50, 395, 80, 160}},
                 {"spr4x4", {10, 395, 160, 160}},
                 {"spr4x2", {10, 435, 160, 80}}};
    for (const auto& c : cases) {
        select(row_of_size(c.size));
        ASSERT_TRUE(m.control_exists(CANVAS_UNIT_GFX_ZOOM)) << c.size;
        EXPECT_EQ(m.find_control(CANVAS_UNIT_GFX_ZOOM)->rect, c.zoom) << c.size;
        EXPECT_EQ(m.text(COMBO_UNIT_GFX_SIZE), c.size);
        EXPECT_TRUE(m.control_enabled(CHECK_UNIT_GFX_GRID));
        EXPECT_FALSE(m.control_enabled(COMBO_UNIT_GFX_SIZE));
    }
    // The second part of the first frame is mirrored left-right: option "x".
    select(1);
    EXPECT_EQ(m.state(OPTION_UNIT_GFX_MIRROR_X), 1);
    EXPECT_EQ(m.text(FIELD_UNIT_GFX_X), "0");
    EXPECT_EQ(m.text(FIELD_UNIT_GFX_Y), "-16");

    // Another palette row drops the selection.
    m.user_set_state(COMBO_UNIT_GFX_PALETTE, 2);
    pump();
    EXPECT_EQ(editor.row, 3);
    EXPECT_FALSE(m.control_exists(CANVAS_UNIT_GFX_ZOOM));
    EXPECT_EQ(m.pictures().get(858 + 5).pixel(0, 0) & 0xFFFFFFu, row(3)[5] & 0xFFFFFFu);
    close();
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
}

TEST_F(UnitGfxEditorTest, PenSecondColourFillAndTheirUndo)
{
    open();
    select(row_of_size("spr2x4"));
    paint_all(7);
    click(BUTTON_UNIT_GFX_PEN);
    // A right click before any pen stroke changes nothing.
    right_press(3, 3);
    EXPECT_EQ(at(3, 3), 7);
    colour(3);
    press(1, 1);
    EXPECT_EQ(at(1, 1), 3);
    EXPECT_EQ(editor.second_colour, 7);
    // The same colour again keeps the second colour.
    press(1, 1);
    EXPECT_EQ(editor.second_colour, 7);
    // Holding the button while moving paints nothing more.
    mouse(ui::TYPE_LEFT_DOWN, 5 * 4, 5 * 4);
    mouse(ui::TYPE_MOUSE_MOVE, 5 * 5, 5 * 4);
    mouse(ui::TYPE_MOUSE_MOVE, 5 * 6, 5 * 4);
    mouse(ui::TYPE_LEFT_UP, 5 * 6, 5 * 4);
    EXPECT_EQ(at(4, 4), 3);
    EXPECT_EQ(at(5, 4), 7);
    EXPECT_EQ(at(6, 4), 7);
    // The right button paints the colour the stroke replaced.
    press(2, 2);
    right_press(2, 2);
    EXPECT_EQ(at(2, 2), 7);

    // A fill reaches only pixels connected inside the part, up to the right and bottom edges.
    paint_all(0);
    for (int y = 0; y < 32; ++y)
        editor.pixels[8][y] = 9; // a wall splitting the part
    editor.backup = editor.pixels;
    click(BUTTON_UNIT_GFX_FILL);
    colour(4);
    press(15, 31);
    EXPECT_EQ(at(9, 0), 4);
    EXPECT_EQ(at(15, 31), 4);
    EXPECT_EQ(at(7, 0), 0);
    EXPECT_EQ(at(8, 5), 9);
    // A pen stroke elsewhere, then a right click with the fill: the fill goes, the stroke stays.
    click(BUTTON_UNIT_GFX_PEN);
    colour(2);
    press(0, 0);
    click(BUTTON_UNIT_GFX_FILL);
    right_press(12, 12);
    EXPECT_EQ(at(9, 0), 0);
    EXPECT_EQ(at(0, 0), 2);
    // Undone again: nothing more changes.
    right_press(12, 12);
    EXPECT_EQ(at(9, 0), 0);
    EXPECT_EQ(at(0, 0), 2);
    close();
}

TEST_F(UnitGfxEditorTest, MoveMirrorsAndPositionButtons)
{
    ui::Model& m = ui::model();
    open();
    select(row_of_size("spr2x4"));
    paint_all(0);
    for (int y = 0; y < 32; ++y)
        editor.pixels[0][y] = 5;
    editor.pixels[15][31] = 6;
    editor.backup = editor.pixels;
    draw_unit_gfx_zoom(editor, true);
    const objgfx::SpritePixels before = editor.pixels;

    // A drag of 12 screen pixels moves the picture by two pixels; what leaves the part is lost.
    click(BUTTON_UNIT_GFX_MOVE);
    mouse(ui::TYPE_MOUSE_MOVE, 20, 20);
    mouse(ui::TYPE_LEFT_DOWN, 20, 20);
    mouse(ui::TYPE_MOUSE_MOVE, 32, 21);
    mouse(ui::TYPE_LEFT_UP, 32, 21);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(1, 0), 0);
    EXPECT_EQ(at(2, 0), 5);
    EXPECT_EQ(at(2, 31), 5);
    EXPECT_EQ(at(15, 31), 0);
    // A move takes no undo copy: the fill's undo brings the picture from before it.
    click(BUTTON_UNIT_GFX_FILL);
    right_press(3, 3);
    EXPECT_EQ(editor.pixels, before);

    // Mirror left-right twice gives the pixels back and makes them the undo copy.
    click(BUTTON_UNIT_GFX_MIRROR_X);
    EXPECT_EQ(at(15, 0), 5);
    EXPECT_EQ(at(0, 31), 6);
    EXPECT_EQ(editor.tool, UnitGfxTool::NONE);
    click(BUTTON_UNIT_GFX_MIRROR_X);
    EXPECT_EQ(editor.pixels, before);
    click(BUTTON_UNIT_GFX_FILL);
    right_press(3, 3);
    EXPECT_EQ(editor.pixels, before);
    click(BUTTON_UNIT_GFX_MIRROR_Y);
    EXPECT_EQ(at(0, 0), 5);
    EXPECT_EQ(at(15, 0), 6);

    // The mirror options leave the pixels alone.
    click(OPTION_UNIT_GFX_MIRROR_XY);
    EXPECT_EQ(at(15, 0), 6);

    for (int k = 0; k < 200; ++k)
        click(BUTTON_UNIT_GFX_LEFT);
    EXPECT_EQ(m.text(FIELD_UNIT_GFX_X), "-127");
    click(BUTTON_UNIT_GFX_DOWN);
    EXPECT_EQ(m.text(FIELD_UNIT_GFX_Y), "-15");
    close();
}

TEST_F(UnitGfxEditorTest, PasteChecksTheSizeMapsColoursAndLandsAtTheHoveredCell)
{
    ui::Model& m = ui::model();
    open();
    select(row_of_size("spr4x4"));
    paint_all(1);
    draw_unit_gfx_zoom(editor, true);
    // Larger than the part: refused before anything else.
    m.clipboard().set_picture(ui::Picture(40, 10, 32, 0xFF000000u));
    click(BUTTON_UNIT_GFX_PASTE);
    EXPECT_EQ(editor.tool, UnitGfxTool::NONE);
    EXPECT_FALSE(m.control_exists(FRAME_UNIT_GFX_TOOL));

    // 16 x 16 at cell (24, 24): only its top-left 8 x 8 lands. Its colour is near colour 5 of
    // the row, which it becomes; its left column is colour 0.
    const ui::Colour near5 = (row(2)[5] & 0xFFFFFFu) ^ 0x010101u;
    ui::Picture picture(16, 16, 32, near5 | 0xFF000000u);
    for (int y = 0; y < 16; ++y)
        picture.set_pixel(0, y, row(2)[0] | 0xFF000000u);
    m.clipboard().set_picture(picture);
    click(BUTTON_UNIT_GFX_PASTE);
    EXPECT_EQ(editor.tool, UnitGfxTool::PASTE);
    press(24, 24);
    EXPECT_EQ(at(24, 24), 0);
    EXPECT_EQ(at(25, 24), 5);
    EXPECT_EQ(at(31, 31), 5);
    EXPECT_EQ(at(23, 23), 1);
    // Undo, then the same with "transp": the colour-0 column keeps what lay beneath.
    right_press(0, 0);
    EXPECT_EQ(at(25, 24), 1);
    click(CHECK_UNIT_GFX_TRANSPARENT);
    click(BUTTON_UNIT_GFX_PASTE);
    press(24, 24);
    EXPECT_EQ(at(24, 24), 1);
    EXPECT_EQ(at(25, 24), 5);

    // The copy: the part inside a black frame at (44, 6) of a 187 x 359 picture.
    click(BUTTON_UNIT_GFX_COPY);
    const ui::Picture copied = m.clipboard().picture();
    EXPECT_EQ(copied.width(), 187);
    EXPECT_EQ(copied.height(), 359);
    EXPECT_EQ(copied.pixel(42, 4) & 0xFFFFFFu, 0u);
    EXPECT_EQ(copied.pixel(44 + 25, 6 + 24) & 0xFFFFFFu, row(2)[5] & 0xFFFFFFu);
    EXPECT_EQ(copied.pixel(2 + 15 * 3, 59) & 0xFFFFFFu, row(2)[11] & 0xFFFFFFu);
    close();
}

TEST_F(UnitGfxEditorTest, PasteAndMoveKeepTheIndexOfAColourTheRowHoldsTwice)
{
    ui::Model& m = ui::model();
    open();
    select(row_of_size("spr4x4"));
    row(2)[9] = row(2)[3];
    paint_all(9);
    draw_unit_gfx_zoom(editor, true);
    // One pixel of colour 5 pasted at (24, 24): every other pixel stays 9, not 3.
    m.clipboard().set_picture(ui::Picture(1, 1, 32, row(2)[5] | 0xFF000000u));
    click(BUTTON_UNIT_GFX_PASTE);
    press(24, 24);
    EXPECT_EQ(at(24, 24), 5);
    EXPECT_EQ(at(0, 0), 9);
    EXPECT_EQ(at(31, 31), 9);
    // A move by two pixels: what it brings along is still 9.
    click(BUTTON_UNIT_GFX_MOVE);
    mouse(ui::TYPE_MOUSE_MOVE, 20, 20);
    mouse(ui::TYPE_LEFT_DOWN, 20, 20);
    mouse(ui::TYPE_MOUSE_MOVE, 32, 21);
    mouse(ui::TYPE_LEFT_UP, 32, 21);
    EXPECT_EQ(at(26, 24), 5);
    EXPECT_EQ(at(5, 5), 9);
    close();
}

TEST_F(UnitGfxEditorTest, TheUnitsPageSpriteOpensTheEditorOnlyForASelectedUnit)
{
    ui::Model& m = ui::model();
    objgfx::State& gfx = objgfx::state();
    // The opening makes the working list a fresh copy of the program's: an unsaved edit goes.
    gfx.sprite_list[1].parts.clear();
    ui::Event close_box;
    close_box.kind = ui::EVENT_CLOSE_WINDOW;
    close_box.window = WINDOW_UNIT_GFX;
    m.set_state(LIST_ITEMS, -1);
    m.user_click(CANVAS_SPRITE);
    idle();
    EXPECT_TRUE(gfx.sprite_list[1].parts.empty());

    m.user_select_row(LIST_ITEMS, CARRYALL - 1);
    idle();
    m.user_click(CANVAS_SPRITE);
    ui::post_event(close_box);
    idle();
    EXPECT_EQ(gfx.sprite_list[1].parts.size(), gfx.sprite_configs[1].parts.size());
    EXPECT_FALSE(m.window_exists(WINDOW_UNIT_GFX));
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
}

TEST_F(UnitGfxEditorTest, SaveChangesOnlyThePartsLineAndSurvivesARestart)
{
    ui::Model& m = ui::model();
    const std::string cfg_path = "gfx\\sprites_gfx\\cfg\\carryall_spr_cfg.asm";
    const auto real = [](const std::string& path) { return buildtree::resolve_tree_path(path); };
    const std::string cfg_before = testenv::read_bytes(real(cfg_path));
    // Save with no part selected is refused and writes nothing.
    open();
    click(BUTTON_UNIT_GFX_SAVE);
    EXPECT_EQ(testenv::read_bytes(real(cfg_path)), cfg_before);

    // The first part ("carryall_n", spr2x4): colour 9 everywhere by a fill from a blank part,
    // colour 3 at its top-left pixel, mirror option "y", one step up, "save all tiles".
    select(0);
    paint_all(0);
    click(BUTTON_UNIT_GFX_FILL);
    colour(9);
    press(15, 31);
    click(BUTTON_UNIT_GFX_PEN);
    colour(3);
    press(0, 0);
    click(OPTION_UNIT_GFX_MIRROR_Y);
    click(BUTTON_UNIT_GFX_UP);
    click(OPTION_UNIT_GFX_SAVE_ALL);
    click(BUTTON_UNIT_GFX_SAVE);
    EXPECT_TRUE(testenv::take_boxes().empty());
    // Only the part's own line changed: y offset -17, the "|VMirr" suffix.
    std::string expected = cfg_before;
    const std::string old_line = "\t\tdc.w\t$10,\t$20,\t$FFF0,\tspr2x4,\tcarryall_n,\t$FFF0\r\n";
    ASSERT_NE(expected.find(old_line), std::string::npos);
    expected.replace(expected.find(old_line), old_line.size(),
                     "\t\tdc.w\t$10,\t$20,\t$FFEF,\tspr2x4,\tcarryall_n|VMirr,\t$FFF0\r\n");
    EXPECT_EQ(testenv::read_bytes(real(cfg_path)), expected);
    // Eight tiles in columns: the first tile's first byte holds colours 3 and 9.
    const std::string gfx_path = objgfx::state().sprite_configs[1].parts[0].gfx_path;
    const std::string tiles = testenv::read_bytes(real(gfx_path));
    ASSERT_EQ(tiles.size(), 256u);
    EXPECT_EQ(tiles[0], '\x39');
    EXPECT_EQ(tiles.substr(1), std::string(255, '\x99'));
    // The list row stays selected; the Units page and the unit's pictures show the new sprite.
    EXPECT_EQ(m.state(LIST_UNIT_GFX_PARTS), 0);
    EXPECT_EQ(state().save_all_tiles, 1);
    EXPECT_NE(testenv::read_bytes(state().ini_path).find("SaveAllTyles=1"), std::string::npos);
    close();
    const auto colour9 = [](int house_row) {
        return objgfx::state().game_palettes[house_row].colours[9] & 0xFFFFFFu;
    };
    const auto& picture = objgfx::state().unit_sprite_images[CARRYALL][0];
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.pixel(16, 16) & 0xFFFFFFu, colour9(1));

    reset_program();
    start();
    ui::Model& after = ui::model();
    after.user_select_row(LIST_ITEMS, CARRYALL - 1);
    idle();
    const ui::Picture page = after.canvas_picture(CANVAS_SPRITE);
    EXPECT_EQ(page.pixel(16, 16) & 0xFFFFFFu, colour9(2));
    EXPECT_EQ(objgfx::state().unit_sprite_images[CARRYALL][0].pixel(16, 16) & 0xFFFFFFu,
              colour9(1));
}

} // namespace
} // namespace shelltest
