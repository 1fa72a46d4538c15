// The Icon Editor in the whole program on a copy of the sample tree: opened from the Units and
// Buildings pages, drawn on with the pen and the fill, pasted into, saved, and the saved pictures
// shown again after a restart.
#include "buildtree/tree_file.h"
#include "objgfx/state.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/event_loop.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/buildings/buildings_page.h"
#include "shell/drawing_editor_fixture.h"
#include "shell/icon_editor/icon_editor.h"
#include "shell/units/units_page.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shelltest {
namespace {

using namespace shell;

constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);

class IconEditorTest
    : public DrawingEditorTest<IconEditor, handle_icon_editor_event, CANVAS_ICON_ZOOM> {
protected:
    void restart()
    {
        reset_program();
        start();
    }

    void open(IconRecordKind record_kind, IconKind kind, int record)
    {
        const objgfx::IconRecord& icons = record_kind == IconRecordKind::UNIT
                                              ? objgfx::state().unit_icons[record]
                                              : objgfx::state().building_icons[record];
        int row = int(icons.icon_palette_type);
        if (kind == IconKind::LARGE) {
            objgfx::state().game_palettes[LARGE_PICTURE_ROW].colours = icons.large_icon_colors;
            objgfx::state().game_palettes[LARGE_PICTURE_ROW].file_words = icons.large_icon_words;
            row = LARGE_PICTURE_ROW;
        }
        ASSERT_TRUE(open_icon_editor(editor, record_kind, kind, record, row));
    }
    // A left press and release on the cell's top-left corner of the zoom canvas.
    void press(Cell cell)
    {
        const int zoom = icon_geometry(editor.kind).zoom;
        mouse(ui::TYPE_MOUSE_MOVE, cell.x * zoom, cell.y * zoom);
        mouse(ui::TYPE_LEFT_DOWN, cell.x * zoom, cell.y * zoom);
        mouse(ui::TYPE_LEFT_UP, cell.x * zoom, cell.y * zoom);
    }
    void right_press(Cell cell)
    {
        const int zoom = icon_geometry(editor.kind).zoom;
        mouse(ui::TYPE_RIGHT_DOWN, cell.x * zoom, cell.y * zoom);
    }
    void close()
    {
        ui::model().user_close_window(WINDOW_ICON_EDITOR);
        pump();
        EXPECT_TRUE(editor.quit);
        close_icon_editor(editor);
    }

    static std::string status()
    {
        const ui::Window* window = ui::model().find_window(WINDOW_ICON_EDITOR);
        return window && !window->status_fields.empty() ? window->status_fields[0] : "";
    }
    static ui::Colour picture_pixel(int picture, int x, int y)
    {
        return ui::model().pictures().get(picture).pixel(x, y) & 0xFFFFFFu;
    }
    static std::filesystem::path real(const std::string& tree_path)
    {
        return buildtree::resolve_tree_path(tree_path);
    }
    static std::array<ui::Colour, 16>& row(int r)
    {
        return objgfx::state().game_palettes[r].colours;
    }
};

TEST_F(IconEditorTest, EachKindOpensItsWindowCanvasesAndZoom)
{
    const struct {
        IconKind kind;
        int width;
        int height;
        ui::Rect zoom;
    } cases[] = {{IconKind::SMALL, 410, 365, {70, 10, 256, 192}},
                 {IconKind::LARGE, 695, 595, {120, 10, 480, 280}}};
    ui::Model& m = ui::model();
    for (const auto& c : cases) {
        open(IconRecordKind::UNIT, c.kind, 1);
        const ui::Window* window = m.find_window(WINDOW_ICON_EDITOR);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->rect.width, c.width);
        EXPECT_EQ(window->rect.height, c.height);
        EXPECT_EQ(m.find_control(CANVAS_ICON_ZOOM)->rect, c.zoom);
        EXPECT_EQ(m.canvas_picture(CANVAS_ICON_ZOOM).width(), c.zoom.width);
        EXPECT_EQ(m.control_enabled(BUTTON_ICON_PASTE_PALETTE), c.kind == IconKind::LARGE);
        EXPECT_EQ(m.control_exists(1125), c.kind == IconKind::LARGE);
        EXPECT_EQ(editor.pixels.width(), icon_geometry(c.kind).width);
        close();
        EXPECT_FALSE(m.window_exists(WINDOW_ICON_EDITOR));
    }
}

TEST_F(IconEditorTest, WrongSizeOrMissingFileOpensBlankSizedForTheKind)
{
    objgfx::IconRecord& icons = objgfx::state().unit_icons[1];
    // A small icon's 384 bytes behind the large picture's path.
    testenv::write_bytes(real(icons.large_icon_path), std::string(384, '\x11'));
    open(IconRecordKind::UNIT, IconKind::LARGE, 1);
    EXPECT_EQ(editor.pixels, IconPixels(IconKind::LARGE));
    EXPECT_NE(status(), "");
    EXPECT_EQ(picture_pixel(PICTURE_ICON, 95, 55), BLACK);
    click(BUTTON_ICON_SAVE);
    EXPECT_EQ(std::filesystem::file_size(real(icons.large_icon_path)), 2688u);
    close();

    icons.small_icon_path = "gfx\\small_icons\\no_such_icon.smd";
    open(IconRecordKind::UNIT, IconKind::SMALL, 1);
    EXPECT_EQ(editor.pixels, IconPixels(IconKind::SMALL));
    close();
}

TEST_F(IconEditorTest, PenPaintsAndRightClickPaintsTheIndexUnderTheFirstPress)
{
    open(IconRecordKind::UNIT, IconKind::SMALL, 1);
    // Right click before any left press paints index 0.
    click(BUTTON_ICON_PEN);
    EXPECT_EQ(ui::model().find_control(CANVAS_ICON_ZOOM)->cursor, 1);
    // The highlight lies around the pen button (359, 20) of a small icon's window.
    EXPECT_EQ(ui::model().find_control(FRAME_ICON_TOOL)->rect, (ui::Rect{356, 17, 22, 21}));
    EXPECT_EQ(ui::model().find_control(FRAME_ICON_SWATCH)->rect, (ui::Rect{12, 228, 24, 24}));
    right_press({2, 2});
    EXPECT_EQ(editor.pixels.at(2, 2), 0);
    const int under = editor.pixels.at(10, 10);
    int pick = 1;
    while (row(editor.row)[pick] == row(editor.row)[under])
        ++pick;
    click(FIRST_ICON_SWATCH + pick);
    EXPECT_EQ(editor.selected, pick);
    press({10, 10});
    EXPECT_EQ(editor.pixels.at(10, 10), pick);
    EXPECT_EQ(picture_pixel(PICTURE_ICON, 10, 10), row(editor.row)[pick]);
    EXPECT_EQ(picture_pixel(PICTURE_ICON_COMMITTED, 10, 10), row(editor.row)[pick]);
    // The zoom view shows the cell at factor 8.
    EXPECT_EQ(ui::model().canvas_picture(CANVAS_ICON_ZOOM).pixel(87, 87) & 0xFFFFFFu,
              row(editor.row)[pick]);
    // The first press took the first index of the colour it painted over.
    right_press({11, 10});
    EXPECT_EQ(editor.pixels.at(11, 10), *first_index_of(row(editor.row), row(editor.row)[under]));
    close();
}

TEST_F(IconEditorTest, FillPaintsTheRegionAndRightClickUndoesItAgainAndAgain)
{
    open(IconRecordKind::UNIT, IconKind::SMALL, 1);
    const IconPixels loaded = editor.pixels;
    click(BUTTON_ICON_FILL);
    const int index = editor.pixels.at(0, 0) == 15 ? 14 : 15;
    click(FIRST_ICON_SWATCH + index);
    press({0, 0});
    EXPECT_EQ(editor.pixels.at(0, 0), index);
    const IconPixels filled = editor.pixels;
    EXPECT_NE(filled, loaded);
    // Filling on the colour already there changes nothing and keeps the undo state.
    press({0, 0});
    EXPECT_EQ(editor.pixels, filled);
    right_press({5, 5});
    EXPECT_EQ(editor.pixels, loaded);
    right_press({5, 5});
    EXPECT_EQ(editor.pixels, loaded);
    EXPECT_EQ(ui::model().pictures().get(PICTURE_ICON), ui::model().pictures().get(856));
    close();
}

TEST_F(IconEditorTest, PasteRefusesPicturesLargerThanTheIconAndMapsColoursToTheRow)
{
    open(IconRecordKind::UNIT, IconKind::SMALL, 1);
    ui::Model& m = ui::model();
    click(BUTTON_ICON_PASTE);
    EXPECT_EQ(status(), "Clipboard is no have image | В буфере обмена нет изображения");
    m.clipboard().set_picture(ui::Picture(33, 24, 32, ui::rgba(255, 255, 255, 255)));
    click(BUTTON_ICON_PASTE);
    EXPECT_EQ(status(), "Is too big image | Слишком большое изображение");
    EXPECT_EQ(editor.tool, IconTool::NONE);

    // A 2 x 1 picture: magenta (the row's colour 0, transparent) and the row's colour 5.
    const ui::Colour colour5 = row(editor.row)[5];
    ui::Picture small(2, 1, 32);
    small.set_pixel(0, 0, objgfx::MAGENTA | 0xFF000000u);
    small.set_pixel(1, 0, colour5 | 0xFF000000u);
    m.clipboard().set_picture(small);
    click(BUTTON_ICON_PASTE);
    EXPECT_EQ(editor.tool, IconTool::PASTE);
    EXPECT_EQ(status(), "");
    const IconPixels before = editor.pixels;
    press({4, 4});
    EXPECT_EQ(editor.pixels.at(4, 4), before.at(4, 4)) << "colour 0 does not cover the icon";
    EXPECT_EQ(editor.pixels.at(5, 4), *first_index_of(row(editor.row), colour5));
    // At the bottom-right cell only the picture's first pixel falls inside.
    press({31, 23});
    EXPECT_EQ(editor.pixels.at(31, 23), before.at(31, 23));
    EXPECT_EQ(editor.tool, IconTool::PASTE) << "the same picture can be stamped again";

    m.clipboard().set_picture(ui::Picture(32, 25, 32));
    click(BUTTON_ICON_PASTE);
    EXPECT_EQ(editor.tool, IconTool::NONE) << "a refused paste ends the paste tool";
    EXPECT_EQ(m.find_control(CANVAS_ICON_ZOOM)->cursor, ui::NONE);
    close();
}

TEST_F(IconEditorTest, CopyPutsThePictureAndItsColoursIntoTheTemplate)
{
    open(IconRecordKind::UNIT, IconKind::SMALL, 1);
    click(BUTTON_ICON_COPY);
    EXPECT_EQ(status(), "Image is ready to paste for another editor | Изображение скопировано");
    const ui::Picture copied = ui::model().clipboard().content().picture;
    ASSERT_EQ(copied.width(), 187);
    ASSERT_EQ(copied.height(), 359);
    EXPECT_EQ(copied.pixel(44, 6) & 0xFFFFFFu, row(editor.row)[editor.pixels.at(0, 0)]);
    EXPECT_EQ(copied.pixel(107, 59) & 0xFFFFFFu, row(editor.row)[15]);
    EXPECT_EQ(copied.pixel(2, 43) & 0xFFFFFFu, row(editor.row)[0]);
    close();
}

TEST_F(IconEditorTest, PasteWithPaletteChecksTheSizeThenMakesMagentaIndexZero)
{
    objgfx::IconRecord& icons = objgfx::state().unit_icons[1];
    open(IconRecordKind::UNIT, IconKind::LARGE, 1);
    ui::Model& m = ui::model();
    m.clipboard().set_picture(ui::Picture(96, 55, 32));
    click(BUTTON_ICON_PASTE_PALETTE);
    EXPECT_EQ(status(), "Size missmatch 96:56 | Не соответствие размеру 96:56");

    // White on the left, magenta in the middle, red on the right.
    ui::Picture picture(96, 56, 32, WHITE | 0xFF000000u);
    for (int y = 0; y < 56; ++y)
        for (int x = 32; x < 96; ++x)
            picture.set_pixel(x, y, (x < 64 ? objgfx::MAGENTA : RED) | 0xFF000000u);
    m.clipboard().set_picture(picture);
    click(BUTTON_ICON_PASTE_PALETTE);
    EXPECT_EQ(editor.tool, IconTool::PASTED_WITH_PALETTE);
    EXPECT_EQ(status(), "") << "the refusal of the first try is over";
    EXPECT_EQ(row(LARGE_PICTURE_ROW)[0], objgfx::MAGENTA);
    EXPECT_EQ(editor.pixels.at(40, 10), 0);
    const int white = editor.pixels.at(0, 0);
    const int red = editor.pixels.at(95, 55);
    EXPECT_NE(white, 0);
    EXPECT_NE(red, 0);
    EXPECT_EQ(row(LARGE_PICTURE_ROW)[white], WHITE);
    EXPECT_EQ(row(LARGE_PICTURE_ROW)[red], RED);
    EXPECT_EQ(picture_pixel(PICTURE_ICON, 95, 55), RED);

    click(BUTTON_ICON_SAVE);
    EXPECT_EQ(status(), "Save done | Сохранение произведено");
    const std::string sheet = testenv::read_bytes(real(icons.large_icon_path));
    const std::string palette = testenv::read_bytes(real(icons.large_icon_palette_path));
    ASSERT_EQ(sheet.size(), 2688u);
    ASSERT_EQ(palette.size(), 32u);
    EXPECT_EQ(palette.substr(0, 2), std::string("\x0E\x0E", 2));
    EXPECT_EQ(palette.substr(2 * white, 2), std::string("\x0E\xEE", 2));
    EXPECT_EQ(palette.substr(2 * red, 2), std::string("\x00\x0E", 2));
    // Tile 1 holds x 8..15 of the white part; tile 5 (x 40..47) the magenta part.
    EXPECT_EQ(std::uint8_t(sheet[32]), white * 17);
    EXPECT_EQ(std::uint8_t(sheet[32 * 5]), 0);
    EXPECT_EQ(std::uint8_t(sheet[2687]), red * 17);
    EXPECT_EQ(icons.large_icon_colors, row(LARGE_PICTURE_ROW));
    EXPECT_EQ(icons.large_icon_image.pixel(95, 55) & 0xFFFFFFu, RED);
    close();
}

TEST_F(IconEditorTest, OnlyASentColourIsSaved)
{
    objgfx::IconRecord& icons = objgfx::state().unit_icons[1];
    open(IconRecordKind::UNIT, IconKind::LARGE, 1);
    const std::array<ui::Colour, 16> stored = row(LARGE_PICTURE_ROW);
    const int index = editor.pixels.at(50, 30);
    click(FIRST_ICON_SWATCH + index);
    // Stepping blue down one level changes the preview, not the palette.
    const std::string blue = ui::model().text(1122);
    click(blue == "0" ? 1123 : 1121);
    EXPECT_TRUE(editor.preview);
    EXPECT_EQ(row(LARGE_PICTURE_ROW), stored);
    const ui::Colour edited = shell::palette_selection().colour;
    EXPECT_NE(edited, stored[index]);
    EXPECT_EQ(picture_pixel(PICTURE_ICON, 50, 30), edited);
    click(BUTTON_ICON_SAVE);
    EXPECT_EQ(testenv::read_bytes(real(icons.large_icon_palette_path)),
              palette_file_bytes(stored, icons.large_icon_words));
    EXPECT_EQ(picture_pixel(PICTURE_ICON, 50, 30), stored[index]);

    click(FIRST_ICON_SWATCH + index);
    click(blue == "0" ? 1123 : 1121);
    click(1114); // send
    EXPECT_EQ(row(LARGE_PICTURE_ROW)[index], edited);
    click(BUTTON_ICON_SAVE);
    std::array<ui::Colour, 16> sent = stored;
    sent[index] = edited;
    EXPECT_EQ(testenv::read_bytes(real(icons.large_icon_palette_path)),
              palette_file_bytes(sent, icons.large_icon_words));
    close();
}

// Levels with bit 0 set show as the console shows them, and a Save gives the palette file back
// its own words.
TEST_F(IconEditorTest, PaletteWordsTheUserLeftAloneAreSavedAsTheFileHasThem)
{
    const std::filesystem::path path = real(objgfx::state().unit_icons[1].large_icon_palette_path);
    std::string palette = testenv::read_bytes(path);
    ASSERT_EQ(palette.size(), 32u);
    palette.replace(2, 4, std::string("\x0F\xFF\x06\xAD", 4)); // colours 1 and 2
    testenv::write_bytes(path, palette);
    restart();
    open(IconRecordKind::UNIT, IconKind::LARGE, 1);
    EXPECT_EQ(row(LARGE_PICTURE_ROW)[1], WHITE);
    EXPECT_EQ(row(LARGE_PICTURE_ROW)[2], ui::rgb(219, 181, 109));
    click(BUTTON_ICON_SAVE);
    EXPECT_EQ(testenv::read_bytes(path), palette);
    close();
}

TEST_F(IconEditorTest, CopiedSwatchColourBecomesTheEditedColourWithoutTouchingThePalette)
{
    open(IconRecordKind::UNIT, IconKind::LARGE, 1);
    const std::array<ui::Colour, 16> stored = row(LARGE_PICTURE_ROW);
    click(FIRST_ICON_SWATCH + 3, ui::TYPE_RIGHT_CLICK);
    ui::model().user_menu(ITEM_ICON_COPY_COLOUR, WINDOW_ICON_EDITOR);
    pump();
    EXPECT_EQ(state().clipboard_colour, stored[3]);
    click(FIRST_ICON_SWATCH + 1);
    click(1112, ui::TYPE_RIGHT_CLICK);
    ui::model().user_menu(ITEM_ICON_PASTE_COLOUR, WINDOW_ICON_EDITOR);
    pump();
    EXPECT_EQ(shell::palette_selection().colour, stored[3]);
    EXPECT_EQ(row(LARGE_PICTURE_ROW), stored);
    close();
}

// As a user: the unit's icon and a building's large picture opened from their pages, a picture
// pasted, saved, and shown again after a restart.
TEST_F(IconEditorTest, PagesOpenTheEditorAndTheSavedPicturesSurviveARestart)
{
    ui::Model& m = ui::model();
    m.user_select_row(LIST_ITEMS, 0);
    idle();
    // A 32 x 24 picture of the row's colour 3 stamped on the whole icon.
    const objgfx::IconRecord& unit = objgfx::state().unit_icons[1];
    const ui::Colour colour3 = row(int(unit.icon_palette_type))[3];
    m.clipboard().set_picture(ui::Picture(32, 24, 32, colour3 | 0xFF000000u));
    // The click opens the editor, whose own loop then takes the events queued after it.
    m.user_click(PICTURE_SMALL_ICON);
    ui::post_control_event(WINDOW_ICON_EDITOR, BUTTON_ICON_PASTE);
    ui::Event down;
    down.kind = ui::EVENT_CONTROL;
    down.window = WINDOW_ICON_EDITOR;
    down.control = CANVAS_ICON_ZOOM;
    down.type = ui::TYPE_LEFT_DOWN;
    ui::post_event(down);
    ui::post_control_event(WINDOW_ICON_EDITOR, BUTTON_ICON_SAVE);
    ui::Event close_box;
    close_box.kind = ui::EVENT_CLOSE_WINDOW;
    close_box.window = WINDOW_ICON_EDITOR;
    ui::post_event(close_box);
    idle();
    EXPECT_FALSE(m.window_exists(WINDOW_ICON_EDITOR));
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
    const std::string icon_path = unit.small_icon_path;
    const std::string icon = testenv::read_bytes(real(icon_path));
    EXPECT_EQ(icon, std::string(384, '\x33'));
    EXPECT_EQ(m.pictures().get(m.find_control(PICTURE_SMALL_ICON)->picture).pixel(63, 47) &
                  0xFFFFFFu,
              colour3);

    restart();
    ui::Model& after = ui::model(); // a fresh model
    after.user_select_row(LIST_ITEMS, 0);
    idle();
    EXPECT_EQ(after.pictures().get(after.find_control(PICTURE_SMALL_ICON)->picture).pixel(0, 0) &
                  0xFFFFFFu,
              colour3);
}

// The icon file is a link to a shared folder outside the tree: the save leaves the shared file
// as it was and says so; the palette of a large picture behind such a link the same.
TEST_F(IconEditorTest, SaveThroughALinkLeadingOutOfTheTreeIsRefused)
{
    const objgfx::IconRecord& icons = objgfx::state().unit_icons[1];
    const std::filesystem::path shared = outside() / "shared.smd";
    const std::filesystem::path icon = real(icons.small_icon_path);
    std::filesystem::copy_file(icon, shared);
    const std::string before = testenv::read_bytes(shared);
    std::filesystem::remove(icon);
    std::filesystem::create_symlink(shared, icon);
    open(IconRecordKind::UNIT, IconKind::SMALL, 1);
    press({3, 4});
    click(BUTTON_ICON_SAVE);
    EXPECT_EQ(status(), "Cant rewrite file | Не могу перезаписать файл");
    EXPECT_EQ(testenv::read_bytes(shared), before);
    EXPECT_TRUE(std::filesystem::is_symlink(icon));
    close();
}

} // namespace
} // namespace shelltest

namespace shelltest {
namespace {

TEST_F(IconEditorTest, BuildingsLargePictureTakesAPastedPaletteAndKeepsItAfterARestart)
{
    ui::Model& m = ui::model();
    m.user_click(BUTTON_BUILDINGS);
    idle();
    m.user_select_row(LIST_ITEMS, 0);
    idle();
    const objgfx::IconRecord& building = objgfx::state().building_icons[1];
    ASSERT_FALSE(building.large_icon_path.empty());
    // Red on the left half, magenta on the right.
    ui::Picture picture(96, 56, 32, RED | 0xFF000000u);
    for (int y = 0; y < 56; ++y)
        for (int x = 48; x < 96; ++x)
            picture.set_pixel(x, y, objgfx::MAGENTA | 0xFF000000u);
    m.clipboard().set_picture(picture);
    m.user_click(PICTURE_BUILDING_LARGE);
    ui::post_control_event(WINDOW_ICON_EDITOR, BUTTON_ICON_PASTE_PALETTE);
    ui::post_control_event(WINDOW_ICON_EDITOR, BUTTON_ICON_SAVE);
    ui::Event close_box;
    close_box.kind = ui::EVENT_CLOSE_WINDOW;
    close_box.window = WINDOW_ICON_EDITOR;
    ui::post_event(close_box);
    idle();
    EXPECT_FALSE(m.window_exists(WINDOW_ICON_EDITOR));
    const std::string sheet = testenv::read_bytes(real(building.large_icon_path));
    const std::string palette = testenv::read_bytes(real(building.large_icon_palette_path));
    ASSERT_EQ(sheet.size(), 2688u);
    ASSERT_EQ(palette.size(), 32u);
    EXPECT_EQ(palette.substr(0, 2), std::string("\x0E\x0E", 2));
    // Red is the first of indices 1..15 to hold it: the left tiles hold that index twice a byte.
    const int red = int(std::uint8_t(sheet[0]) >> 4);
    EXPECT_NE(red, 0);
    EXPECT_EQ(std::uint8_t(sheet[0]), red * 17);
    EXPECT_EQ(palette.substr(2 * red, 2), std::string("\x00\x0E", 2));
    EXPECT_EQ(std::uint8_t(sheet[32 * 6]), 0) << "tile 6 starts the magenta half";
    const auto shown = [] {
        ui::Model& model = ui::model();
        return model.pictures().get(model.find_control(PICTURE_BUILDING_LARGE)->picture);
    };
    EXPECT_EQ(shown().pixel(0, 0) & 0xFFFFFFu, RED);

    restart();
    ui::model().user_click(BUTTON_BUILDINGS);
    idle();
    ui::model().user_select_row(LIST_ITEMS, 0);
    idle();
    EXPECT_EQ(shown().pixel(0, 0) & 0xFFFFFFu, RED);
    EXPECT_EQ(shown().pixel(95, 55) & 0xFFFFFFu, objgfx::MAGENTA);
}

} // namespace
} // namespace shelltest
