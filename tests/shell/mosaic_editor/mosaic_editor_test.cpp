// The mosaic editor on a tree of three tiles and two metatiles written by hand: placing tiles with
// palette lines, priorities and mirrors, the keyboard, the sheet's frame, applying and reopening,
// and the close box.
#include "shell/mosaic_editor/mosaic_editor.h"

#include "maps/state.h"
#include "maps/surfaces.h"
#include "objgfx/blocks.h"
#include "objgfx/metatiles.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "platform/ui/presenter.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/page_fixture.h"
#include "shell/page_of.h"
#include "shell/recording_page.h"
#include "support/problem_lines.h"
#include "support/ui_fixture.h"

namespace shelltest {
namespace {

using Bytes = std::array<std::uint8_t, 32>;

// Tile 0 blank, tile 1 with one pixel pair in its top left byte, tile 2 all colour 3.
Bytes tile_one()
{
    Bytes t{};
    t[0] = 0x12;
    return t;
}

std::string tile_set()
{
    std::string bytes(32, '\0');
    bytes += '\x12';
    bytes += std::string(31, '\0');
    bytes += std::string(32, '\x33');
    return bytes;
}

// Metatile 0: cell 0 tile 1; cell 1 tile 1 in palette line 1, mirrored left to right ($2801);
// cell 2 tile 2 in front, upside down ($9002); the rest tile 0. Metatile 1: tile 2 everywhere.
std::string metatile_words()
{
    std::string bytes = {'\x00', '\x01', '\x28', '\x01', '\x90', '\x02'};
    bytes += std::string(26, '\0');
    for (int i = 0; i < 16; ++i)
        bytes += std::string{'\x00', '\x02'};
    return bytes;
}

class MosaicEditorTest : public PageTree {
protected:
    void SetUp() override
    {
        write("gfx/game.smd", tile_set());
        write("gfx/metatiles.bin", metatile_words());
        register_pages();
        open_browser(nullptr);
        ASSERT_TRUE(objgfx::load_tileset_and_metatiles().empty());
        objgfx::load_game_palettes();
        objgfx::load_block_types();
        objgfx::load_radar_colors();
        objgfx::rebuild_metatile_images();
        EXPECT_TRUE(testenv::no_problems(maps::load_surfaces()));
        shelltest::page_shown_as(shell::PAGE_METATILE_EDITOR)->create_controls();
        shell::select_main_page(shell::PAGE_METATILE_EDITOR);
        testenv::take_boxes();
    }
    // As the page opens it: metatiles read as last applied while its tile set waits for a Save.
    void open(int metatile)
    {
        ASSERT_TRUE(shell::open_mosaic_editor(editor, metatile, page().tileset_dirty != 0));
    }
    void pump()
    {
        // As the window's loop: what comes after "save metatile" is the main window's.
        while (!editor.quit) {
            const auto event = ui::model().poll_event();
            if (!event)
                break;
            shell::handle_mosaic_editor_event(editor, *event);
        }
    }
    void press(int control)
    {
        ui::model().user_click(control);
        pump();
    }
    // A left or right click into cell `cell` of one of the small canvases.
    void cell_click(int canvas, int cell, int type = ui::TYPE_LEFT_DOWN)
    {
        ui::model().user_mouse(canvas, type, 24 * (cell % 4) + 5, 24 * (cell / 4) + 5);
        pump();
    }
    void sheet(int type, int x, int y)
    {
        ui::model().user_mouse(shell::CANVAS_TILE_SHEET, type, x, y);
        pump();
    }
    void key(ui::Key k)
    {
        ui::model().user_key(shell::CANVAS_TILE_SHEET, ui::TYPE_KEY_DOWN, k);
        pump();
    }
    void close()
    {
        if (!editor.quit) {
            ui::model().user_close_window(shell::WINDOW_MOSAIC_EDITOR);
            pump();
        }
        EXPECT_TRUE(editor.quit);
        shell::close_mosaic_editor();
    }
    static const objgfx::Metatile& record(int m)
    {
        return objgfx::state().metatiles[static_cast<std::size_t>(m)];
    }
    static shell::MetatilePageState& page()
    {
        return shelltest::page_of<shell::MetatileEditorPage>().own_state();
    }

    shell::MosaicEditor editor;
};

TEST_F(MosaicEditorTest, OpensOnTheMetatilesWords)
{
    open(0);
    ui::Model& m = ui::model();
    EXPECT_FALSE(m.find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_EQ(m.find_window(shell::WINDOW_MOSAIC_EDITOR)->title, "metatile 0");
    const objgfx::Metatile& c = editor.copy;
    EXPECT_EQ(c.tile_number[0], 1);
    EXPECT_EQ(c.tile_number[1], 1);
    EXPECT_EQ(c.tile_number[2], 2);
    EXPECT_EQ(c.palette_line[1], 1);
    EXPECT_EQ(c.h_flip[1], 1);
    EXPECT_EQ(c.v_flip[2], 1);
    EXPECT_EQ(c.priority[2], 1);
    EXPECT_EQ(c.priority[1], 0);
    // Tile 1 mirrored left to right: the pixel pair lands in the row's last byte, swapped.
    Bytes mirrored{};
    mirrored[3] = 0x21;
    EXPECT_EQ(c.pixels[1], mirrored);
    EXPECT_EQ(c.pixels[0], tile_one());
    // The sample tree's metatile 0 is sand: block type 0, the first surface.
    EXPECT_EQ(m.state(shell::COMBO_SURFACE_TYPE), 0);
    EXPECT_EQ(m.item_count(shell::COMBO_SURFACE_TYPE),
              static_cast<int>(maps::state().surfaces.size()));
    EXPECT_EQ(
        m.item_text(shell::COMBO_SURFACE_TYPE, m.item_count(shell::COMBO_SURFACE_TYPE) - 1, 0),
        "$FF");
    close();
    EXPECT_TRUE(m.find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_FALSE(m.window_exists(shell::WINDOW_MOSAIC_EDITOR));
}

TEST_F(MosaicEditorTest, PlacesTilesWithPaletteLinesPrioritiesAndMirrors)
{
    open(1);
    // Without a selected cell the sheet places nothing.
    sheet(ui::TYPE_LEFT_DOWN, 18 + 5, 5);
    EXPECT_EQ(editor.copy.tile_number[5], 2);

    cell_click(shell::CANVAS_MOSAIC_TILE_NUMBERS, 5);
    EXPECT_EQ(editor.selected_cell, 5);
    press(shell::FIRST_SHEET_PALETTE_OPTION + 2); // "pal 2": no cell changes
    EXPECT_EQ(editor.copy.palette_line[5], 0);
    cell_click(shell::CANVAS_MOSAIC_PRIORITIES, 5);
    sheet(ui::TYPE_LEFT_DOWN, 18 + 5, 5); // tile 1
    EXPECT_EQ(editor.copy.tile_number[5], 1);
    EXPECT_EQ(editor.copy.palette_line[5], 2);
    EXPECT_EQ(editor.copy.priority[5], 1); // kept

    struct Case {
        int canvas;
        int type;
        int palette, priority, h, v;
    };
    const Case cases[] = {
        {shell::CANVAS_MOSAIC_PALETTES, ui::TYPE_LEFT_DOWN, 3, 1, 0, 0},
        {shell::CANVAS_MOSAIC_PALETTES, ui::TYPE_LEFT_DOWN, 3, 1, 0, 0}, // at the top
        {shell::CANVAS_MOSAIC_PALETTES, ui::TYPE_RIGHT_DOWN, 2, 1, 0, 0},
        {shell::CANVAS_MOSAIC_PRIORITIES, ui::TYPE_LEFT_DOWN, 2, 1, 0, 0},
        {shell::CANVAS_MOSAIC_PRIORITIES, ui::TYPE_RIGHT_DOWN, 2, 0, 0, 0},
        {shell::CANVAS_MOSAIC_X_MIRRORS, ui::TYPE_LEFT_DOWN, 2, 0, 1, 0},
        {shell::CANVAS_MOSAIC_Y_MIRRORS, ui::TYPE_LEFT_DOWN, 2, 0, 1, 1},
        {shell::CANVAS_MOSAIC_Y_MIRRORS, ui::TYPE_RIGHT_DOWN, 2, 0, 1, 0},
        {shell::CANVAS_MOSAIC_TILES, ui::TYPE_LEFT_DOWN, 2, 0, 1, 0},
    };
    for (const Case& c : cases) {
        cell_click(c.canvas, 5, c.type);
        EXPECT_EQ(editor.copy.palette_line[5], c.palette) << c.canvas;
        EXPECT_EQ(editor.copy.priority[5], c.priority) << c.canvas;
        EXPECT_EQ(editor.copy.h_flip[5], c.h) << c.canvas;
        EXPECT_EQ(editor.copy.v_flip[5], c.v) << c.canvas;
    }
    Bytes mirrored{};
    mirrored[3] = 0x21;
    EXPECT_EQ(editor.copy.pixels[5], mirrored);
    // The tiles canvas shows the cell in palette line 2 (game palette row 3), mirrored and
    // tripled: colour 1 is the top row's last pixel, colour 2 the one before it.
    const ui::Picture& tiles = ui::model().canvas_picture(shell::CANVAS_MOSAIC_TILES);
    const auto& row3 = objgfx::state().game_palettes[3].colours;
    EXPECT_EQ(tiles.pixel(24 + 3 * 7, 24) & 0xFFFFFFu, row3[1] & 0xFFFFFFu);
    EXPECT_EQ(tiles.pixel(24 + 3 * 6 + 2, 26) & 0xFFFFFFu, row3[2] & 0xFFFFFFu);

    press(shell::BUTTON_SAVE_MOSAIC);
    EXPECT_TRUE(editor.quit);
    shell::close_mosaic_editor();
    EXPECT_EQ(record(1).palette_line[5], 2);
    EXPECT_EQ(record(1).pixels[5], mirrored);
    Bytes solid;
    solid.fill(0x33);
    EXPECT_EQ(record(1).pixels[4], solid);
    EXPECT_EQ(page().tileset_dirty, 1);
    EXPECT_EQ(page().block_types_dirty, 0);
    // The page shows the metatile: its list selects it and gets a click.
    EXPECT_EQ(ui::model().state(shell::LIST_METATILES), 1);
    dispatch();
    EXPECT_EQ(page().selected_metatile, 1);
}

TEST_F(MosaicEditorTest, ArrowKeysMoveTheSelectionRowByRow)
{
    open(0);
    struct Case {
        int from;
        ui::Key key;
        int to;
    };
    const Case cases[] = {
        {-1, ui::Key::LEFT, -1}, {-1, ui::Key::UP, -1},    {-1, ui::Key::RIGHT, 0},
        {-1, ui::Key::DOWN, 3},  {0, ui::Key::LEFT, 0},    {4, ui::Key::LEFT, 3},
        {3, ui::Key::RIGHT, 4},  {15, ui::Key::RIGHT, 15}, {3, ui::Key::UP, 3},
        {7, ui::Key::UP, 3},     {11, ui::Key::DOWN, 15},  {12, ui::Key::DOWN, 12},
        {5, ui::Key::ENTER, 5},
    };
    for (const Case& c : cases) {
        editor.selected_cell = c.from;
        key(c.key);
        EXPECT_EQ(editor.selected_cell, c.to) << c.from << " " << static_cast<int>(c.key);
    }
    // The tile-number grid frames the selection in green.
    editor.selected_cell = 4;
    key(ui::Key::RIGHT);
    const ui::Picture& grid = ui::model().canvas_picture(shell::CANVAS_MOSAIC_TILE_NUMBERS);
    EXPECT_EQ(grid.pixel(24, 24 + 5) & 0xFFFFFFu, ui::rgb(0, 200, 0) & 0xFFFFFFu);
    EXPECT_EQ(grid.pixel(0, 24 + 5) & 0xFFFFFFu, ui::rgb(255, 255, 255) & 0xFFFFFFu);
    close();
}

TEST_F(MosaicEditorTest, HoveringFramesAndPreviewsOnlyTiles)
{
    open(0);
    ui::Model& m = ui::model();
    const ui::Colour green = ui::rgb(0, 200, 0) & 0xFFFFFFu;
    sheet(ui::TYPE_MOUSE_MOVE, 3, 3); // tile 0, the first cell entered
    EXPECT_EQ(m.text(shell::TEXT_HOVERED_TILE), "0");
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_TILE_SHEET).pixel(1, 1) & 0xFFFFFFu, green);
    sheet(ui::TYPE_MOUSE_MOVE, 18 + 9, 9); // tile 1
    EXPECT_EQ(m.text(shell::TEXT_HOVERED_TILE), "1");
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_TILE_SHEET).pixel(19, 1) & 0xFFFFFFu, green);
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_TILE_SHEET).pixel(1, 1) & 0xFFFFFFu, 0u);
    // The preview is tile 1 at four times its size: its second pixel (colour 2) from x 4.
    const ui::Picture& preview = m.pictures().get(shell::IMAGE_HOVERED_TILE);
    ASSERT_EQ(preview.width(), 32);
    EXPECT_EQ(preview.pixel(5, 1) & 0xFFFFFFu,
              objgfx::state().game_palettes[1].colours[2] & 0xFFFFFFu);
    sheet(ui::TYPE_MOUSE_MOVE, 18 * 10 + 9, 9); // past the last tile
    EXPECT_EQ(m.text(shell::TEXT_HOVERED_TILE), "1");
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_TILE_SHEET).pixel(19, 1) & 0xFFFFFFu, 0u);
    close();
}

TEST_F(MosaicEditorTest, ReopeningBeforeTheSaveStartsFromTheAppliedEdit)
{
    open(0);
    cell_click(shell::CANVAS_MOSAIC_TILE_NUMBERS, 0);
    sheet(ui::TYPE_LEFT_DOWN, 2 * 18 + 5, 5);                           // tile 2 in cell 0
    cell_click(shell::CANVAS_MOSAIC_X_MIRRORS, 1, ui::TYPE_RIGHT_DOWN); // cell 1 unmirrored
    press(shell::BUTTON_SAVE_MOSAIC);
    shell::close_mosaic_editor();

    open(0);
    EXPECT_EQ(editor.copy.tile_number[0], 2);
    EXPECT_EQ(editor.copy.h_flip[1], 0);
    EXPECT_EQ(editor.copy.pixels[1], tile_one());
    // A second apply keeps the first one's cells.
    cell_click(shell::CANVAS_MOSAIC_PALETTES, 3);
    press(shell::BUTTON_SAVE_MOSAIC);
    shell::close_mosaic_editor();
    Bytes solid;
    solid.fill(0x33);
    EXPECT_EQ(record(0).pixels[0], solid);
    EXPECT_EQ(record(0).pixels[1], tile_one());
    EXPECT_EQ(record(0).palette_line[3], 1);

    // "reset metatile" goes back to the applied state too.
    open(0);
    cell_click(shell::CANVAS_MOSAIC_PALETTES, 3);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    press(shell::BUTTON_RESET_MOSAIC);
    testenv::take_boxes();
    EXPECT_EQ(editor.copy.palette_line[3], 1);
    EXPECT_EQ(editor.copy.tile_number[0], 2);
    close();
}

TEST_F(MosaicEditorTest, CloseBoxDiscardsEveryEdit)
{
    const objgfx::Metatile before = record(0);
    const auto types = objgfx::state().block_types;
    open(0);
    cell_click(shell::CANVAS_MOSAIC_TILE_NUMBERS, 0);
    sheet(ui::TYPE_LEFT_DOWN, 2 * 18 + 5, 5);
    cell_click(shell::CANVAS_MOSAIC_PALETTES, 0);
    ui::model().user_set_state(shell::COMBO_SURFACE_TYPE, 3);
    pump();
    close();
    EXPECT_EQ(record(0).pixels, before.pixels);
    EXPECT_EQ(record(0).palette_line, before.palette_line);
    EXPECT_EQ(objgfx::state().block_types, types);
    EXPECT_EQ(page().tileset_dirty, 0);
    EXPECT_EQ(page().block_types_dirty, 0);
}

TEST_F(MosaicEditorTest, SurfaceTypeIsStoredOnlyWhenChangedAndFFIsNotEditable)
{
    ui::Model& m = ui::model();
    open(0);
    const int ff = m.item_count(shell::COMBO_SURFACE_TYPE) - 1;
    m.user_set_state(shell::COMBO_SURFACE_TYPE, ff);
    pump();
    testenv::expect_boxes(1);
    press(shell::BUTTON_EDIT_SURFACE);
    const auto boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("error | ошибка / this $FF type used for another layer", 0), 0u);
    EXPECT_EQ(m.state(shell::COMBO_SURFACE_TYPE), ff);
    press(shell::BUTTON_SAVE_MOSAIC);
    shell::close_mosaic_editor();
    EXPECT_EQ(objgfx::state().block_types[0], 0xFF);
    EXPECT_EQ(page().block_types_dirty, 1);

    // Left on the metatile's own surface: only the tile set is flagged.
    page().block_types_dirty = 0;
    open(1);
    const int own = m.state(shell::COMBO_SURFACE_TYPE);
    press(shell::BUTTON_SAVE_MOSAIC);
    shell::close_mosaic_editor();
    EXPECT_EQ(objgfx::state().block_types[1], own);
    EXPECT_EQ(page().block_types_dirty, 0);
    EXPECT_EQ(page().tileset_dirty, 1);
}

TEST_F(MosaicEditorTest, MetatileListDoubleClickHasTheEditor)
{
    EXPECT_TRUE(shell::state().registry.provides<shell::iface::MosaicEditor>());
}

} // namespace
} // namespace shelltest
