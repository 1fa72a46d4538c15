// The Palette Editor in the whole program on a copy of the sample tree: swatches chosen, levels
// stepped, colours sent, copied and pasted, gamepal.asm saved, and a close without Save that puts
// the palettes back.
#include "maps/map_view.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/colour_menus.h"
#include "shell/app/event_loop.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/program_fixture.h"
#include "shell/units/units_page.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {
namespace {

using namespace shell;

// Swatches of the sample palettes and the levels they hold.
constexpr int ROW1_COLOUR5 = 934;      // $EEE, white
constexpr int ATREIDES_COLOUR14 = 959; // row 2, colour 14: $E40
constexpr int ROW2_COLOUR0 = 945;
constexpr int FREMEN_COLOUR14 = 1068; // row 8, colour 14: $CC2
constexpr int FE_COLOUR13 = 1084;
constexpr int BLUE_DOWN = 1121;
constexpr int RED_DOWN = 1115;

constexpr int ROW1_COLOUR9 = 938; // $8CE, a sand colour of the sample map

constexpr int MCV_RECORD = 18;

// $C40: blue C, green 4, red 0.
const ui::Colour ATREIDES_STEPPED = ui::rgb(0, 72, 219);
// $8CE and $6CE.
const ui::Colour ROW1_COLOUR9_STORED = ui::rgb(255, 219, 145);
const ui::Colour ROW1_COLOUR9_STEPPED = ui::rgb(255, 219, 109);

// Replaces every `from` in `text`; the number replaced.
int replace_all(std::string& text, const std::string& from, const std::string& to)
{
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()), ++count)
        text.replace(at, from.size(), to);
    return count;
}

class PaletteEditorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
    }

    // The editor's window as the page button opens it, events handed to its own loop.
    void open() { ASSERT_TRUE(open_palette_editor(editor)); }
    void pump()
    {
        while (auto event = ui::model().poll_event())
            handle_palette_editor_event(editor, *event);
    }
    void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        pump();
    }
    void menu(int item)
    {
        ui::model().user_menu(item, WINDOW_PALETTE_EDITOR);
        pump();
    }
    void close()
    {
        ui::model().user_close_window(WINDOW_PALETTE_EDITOR);
        pump();
        EXPECT_TRUE(editor.quit);
        close_palette_editor(editor);
    }

    std::string gamepal() const { return testenv::read_bytes(gamepal_path()); }
    // The program started again on the tree with `file` as its gamepal.asm.
    void restart_with_gamepal(const std::string& file)
    {
        testenv::write_bytes(gamepal_path(), file);
        reset_program();
        ASSERT_EQ(start_up(options), StartupResult::READY);
        idle();
    }
    // Atreides' colour 14 one blue level down ($E40 to $C40), sent and saved.
    void save_atreides_stepped()
    {
        editor = PaletteEditor{};
        open();
        click(ATREIDES_COLOUR14);
        click(BLUE_DOWN);
        click(BUTTON_SEND_COLOUR);
        click(BUTTON_PALETTE_SAVE);
        close_palette_editor(editor);
    }
    std::filesystem::path gamepal_path() const { return tree() / "gfx/palettes/gamepal.asm"; }

    static const objgfx::GamePaletteRow& row(int r) { return objgfx::state().game_palettes[r]; }
    // Every colour of rows 0..18; rows 19 and up are the editors' work rows.
    static std::vector<std::array<ui::Colour, 16>> palettes()
    {
        std::vector<std::array<ui::Colour, 16>> rows;
        for (int r = 0; r <= 18; ++r)
            rows.push_back(row(r).colours);
        return rows;
    }
    static ui::Colour pixel_of(int picture)
    {
        return ui::model().pictures().get(picture).pixel(5, 5) & 0xFFFFFFu;
    }
    static bool shows(const ui::Picture& picture, ui::Colour colour)
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFFu) == colour)
                    return true;
        return false;
    }

    PaletteEditor editor;
};

TEST_F(PaletteEditorTest, OpensOnColourZeroOfTheFirstLine)
{
    open();
    ui::Model& m = ui::model();
    const shell::PaletteSelection& selection = shell::palette_selection();
    EXPECT_EQ(selection.palette_row, 1);
    EXPECT_EQ(selection.colour_index, 0);
    EXPECT_EQ(selection.swatch_gadget, 929);
    EXPECT_EQ(selection.swatch_image, 993);
    const ui::Control* frame = m.find_control(FRAME_SELECTION);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect.x, 18);
    EXPECT_EQ(frame->rect.y, 38);
    EXPECT_EQ(frame->rect.width, 24);
    const ui::Picture framed = m.pictures().get(frame->picture);
    EXPECT_EQ(framed.pixel(0, 0) & 0xFFFFFFu, 0u);
    EXPECT_EQ(framed.pixel(2, 2) & 0xFFFFFFu, objgfx::MAGENTA); // swatch 929 inside it
    EXPECT_EQ(m.find_control(ATREIDES_COLOUR14)->picture, 1023);
    EXPECT_EQ(pixel_of(1023), ui::rgb(0, 72, 255)); // $E40
    EXPECT_EQ(m.active_window(), WINDOW_PALETTE_EDITOR);
    close();
    EXPECT_FALSE(m.window_exists(WINDOW_PALETTE_EDITOR));
}

TEST_F(PaletteEditorTest, SendsThenCloseWithoutSavePutsEveryPaletteBack)
{
    const auto before = palettes();
    const std::string file = gamepal();
    const ui::Picture icon = objgfx::state().unit_icons[MCV_RECORD].small_icon_image;
    open();
    click(ATREIDES_COLOUR14);
    click(BLUE_DOWN);
    EXPECT_EQ(ui::model().text(1122), "C");
    EXPECT_EQ(row(2).colours[14], before[2][14]) << "stepping alone stores nothing";
    click(BUTTON_SEND_COLOUR);
    for (int r : {2, 6, 14})
        EXPECT_EQ(row(r).colours[14], ATREIDES_STEPPED) << "row " << r;
    for (int r : {10, 17, 18})
        EXPECT_EQ(row(r).colours[14], before[r][14]) << "row " << r;
    EXPECT_EQ(pixel_of(1023), ATREIDES_STEPPED);
    EXPECT_EQ(ui::model().pictures().get(FRAME_SELECTION).pixel(5, 5) & 0xFFFFFFu,
              ATREIDES_STEPPED);
    EXPECT_NE(objgfx::state().unit_icons[MCV_RECORD].small_icon_image, icon);

    click(FREMEN_COLOUR14);
    EXPECT_EQ(ui::model().text(1116), "2");
    click(RED_DOWN);
    click(BUTTON_SEND_COLOUR);
    EXPECT_EQ(row(8).colours[14], ui::rgb(0, 219, 219)); // $CC0
    EXPECT_EQ(ui::model().find_control(FREMEN_COLOUR14)->picture, 1080);
    EXPECT_EQ(ui::model().find_control(1067)->picture, 1079);
    for (int r : {10, 15})
        EXPECT_EQ(row(r).colours[14], ui::rgb(0, 219, 219)) << "row " << r;

    close();
    EXPECT_EQ(palettes(), before);
    EXPECT_EQ(gamepal(), file);
    EXPECT_EQ(objgfx::state().unit_icons[MCV_RECORD].small_icon_image, icon);
}

TEST_F(PaletteEditorTest, AStepThenAnotherSwatchStoresNothingAndRedrawsTheStoredPreviews)
{
    open();
    const auto before = palettes();
    const ui::Picture sprite = ui::model().canvas_picture(FIRST_SPRITE_CANVAS);
    click(ATREIDES_COLOUR14);
    const ui::Picture stored = ui::model().canvas_picture(FIRST_SPRITE_CANVAS);
    EXPECT_NE(stored, sprite) << "the sprites follow the selected row";
    click(BLUE_DOWN);
    EXPECT_EQ(editor.pending_row, 2);
    EXPECT_TRUE(shows(ui::model().canvas_picture(FIRST_SPRITE_CANVAS), ATREIDES_STEPPED));
    EXPECT_EQ(row(19).colours[14], ATREIDES_STEPPED);
    click(ROW2_COLOUR0);
    EXPECT_EQ(editor.pending_row, 0);
    EXPECT_EQ(palettes(), before);
    EXPECT_EQ(ui::model().canvas_picture(FIRST_SPRITE_CANVAS), stored);
    close();
}

TEST_F(PaletteEditorTest, StepButtonsKeepTheirEndsAndStillShowThePendingColour)
{
    open();
    click(ROW2_COLOUR0 + 1); // row 2, colour 1: $000
    EXPECT_EQ(ui::model().text(1122), "0");
    click(BLUE_DOWN);
    EXPECT_EQ(ui::model().text(1122), "0");
    EXPECT_EQ(editor.pending_row, 2);
    click(ROW1_COLOUR5);
    click(1123); // blue ">" on "E"
    EXPECT_EQ(ui::model().text(1122), "E");
    EXPECT_EQ(editor.pending_row, 1);
    close();
}

TEST_F(PaletteEditorTest, CopiesAndPastesAColourBetweenSwatches)
{
    open();
    click(ROW1_COLOUR5, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(ui::model().menus().last_popup(), MENU_PALETTE_COPY_COLOUR);
    menu(ITEM_PALETTE_COPY_COLOUR);
    EXPECT_EQ(state().clipboard_colour, ui::rgb(255, 255, 255));

    click(ATREIDES_COLOUR14);
    // The frame lies over the selected swatch and takes its clicks.
    click(FRAME_SELECTION, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(ui::model().menus().last_popup(), MENU_PALETTE_COPY_COLOUR);
    EXPECT_EQ(editor.rightclicked_colour, ui::rgb(0, 72, 255));
    click(IMAGE_PENDING_COLOUR, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(ui::model().menus().last_popup(), MENU_PALETTE_PASTE_COLOUR);
    menu(ITEM_PALETTE_PASTE_COLOUR);
    EXPECT_EQ(shell::palette_selection().colour, ui::rgb(255, 255, 255));
    for (int field : {1116, 1119, 1122})
        EXPECT_EQ(ui::model().text(field), "E");
    EXPECT_EQ(pixel_of(PICTURE_PENDING_COLOUR), ui::rgb(255, 255, 255));
    EXPECT_EQ(editor.pending_row, 2);
    click(BUTTON_SEND_COLOUR);
    for (int r : {2, 6, 14})
        EXPECT_EQ(row(r).colours[14], ui::rgb(255, 255, 255)) << "row " << r;

    // The "$FE" colours go to row 17 only.
    click(FE_COLOUR13, ui::TYPE_RIGHT_CLICK);
    menu(ITEM_PALETTE_COPY_COLOUR);
    EXPECT_EQ(state().clipboard_colour, row(17).colours[13]);
    click(FE_COLOUR13 + 2);
    EXPECT_EQ(shell::palette_selection().colour_index, 15);
    menu(ITEM_PALETTE_PASTE_COLOUR);
    const auto before = palettes();
    click(BUTTON_SEND_COLOUR);
    EXPECT_EQ(row(17).colours[15], before[17][13]);
    for (int r = 1; r < 17; ++r)
        EXPECT_EQ(row(r).colours, before[r]) << "row " << r;
    close();
}

TEST_F(PaletteEditorTest, SaveWithNoChangeWritesTheSameBytes)
{
    const std::string file = gamepal();
    ASSERT_NE(file.find("\r\n"), std::string::npos);
    open();
    click(BUTTON_PALETTE_SAVE);
    EXPECT_TRUE(editor.saved);
    EXPECT_TRUE(editor.quit);
    close_palette_editor(editor);
    EXPECT_EQ(gamepal(), file);
}

// gamepal.asm as a user may keep it: LF line ends, upper-case directives, labels without colons
// and each row split 8 + 8 over two lines with a comment between, hex in lower case. The
// palettes read as the sample's, a Save without an edit keeps every byte, and an edit writes only
// the values it changed.
TEST_F(PaletteEditorTest, AFileInOtherFormsIsReadAndSavedInPlace)
{
    const auto sample_palettes = palettes();
    std::string file = gamepal();
    for (char& c : file)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    replace_all(file, " dc.w\t 0,", "\tDC.W\t0,");
    replace_all(file, ", $48a, ", ", $48a\r\n; \xE4\xE0\xEB\xE5\xE5\r\n\tDC.W\t"); // "; далее"
    replace_all(file, ", $888, ", ", $888\r\n; \xE4\xE0\xEB\xE5\xE5\r\n\tDC.W\t");
    replace_all(file, ":\r\n", "\r\n");
    replace_all(file, "\r\n", "\n");
    restart_with_gamepal(file);
    EXPECT_EQ(palettes(), sample_palettes);

    open();
    click(BUTTON_PALETTE_SAVE);
    close_palette_editor(editor);
    EXPECT_EQ(gamepal(), file);

    save_atreides_stepped();
    EXPECT_EQ(replace_all(file, "$a00, $e40, $e88", "$a00, $c40, $e88"), 3);
    EXPECT_EQ(gamepal(), file);
}

// Levels with bit 0 set ($FFF, $6AD) show as the console shows them ($EEE, $6AC), and a Save of
// another colour writes them back as the file has them.
TEST_F(PaletteEditorTest, ColoursWithTheIgnoredLevelBitAreSavedAsTheFileHasThem)
{
    std::string file = gamepal();
    const std::string first = "$EEE, $6AC, $48A, $268";
    const std::size_t at = file.find(first);
    ASSERT_NE(at, std::string::npos);
    file.replace(at, first.size(), "$FFF, $6AD, $48A, $268");
    restart_with_gamepal(file);
    EXPECT_EQ(row(1).colours[5], ui::rgb(255, 255, 255));
    EXPECT_EQ(row(1).colours[6], ui::rgb(219, 181, 109));
    save_atreides_stepped();
    EXPECT_EQ(replace_all(file, "$A00, $E40, $E88", "$A00, $C40, $E88"), 3);
    EXPECT_EQ(gamepal(), file);
}

TEST_F(PaletteEditorTest, ASentColourZeroIsSavedAsZeroAndStaysTransparent)
{
    const std::string file = gamepal();
    open();
    click(ROW1_COLOUR5, ui::TYPE_RIGHT_CLICK);
    menu(ITEM_PALETTE_COPY_COLOUR);
    click(929);
    menu(ITEM_PALETTE_PASTE_COLOUR);
    click(BUTTON_SEND_COLOUR);
    for (int r : {1, 5, 9, 13})
        EXPECT_EQ(row(r).colours[0], ui::rgb(255, 255, 255)) << "row " << r;
    click(BUTTON_PALETTE_SAVE);
    close_palette_editor(editor);
    EXPECT_EQ(gamepal(), file);
    for (int r = 1; r <= 18; ++r)
        EXPECT_EQ(row(r).colours[0], objgfx::MAGENTA) << "row " << r;
}

TEST_F(PaletteEditorTest, ASaveThatCannotWriteIsReportedAndTheEditorStaysChanged)
{
    const std::string file = gamepal();
    std::filesystem::permissions(gamepal_path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
    open();
    click(ATREIDES_COLOUR14);
    click(BLUE_DOWN);
    click(BUTTON_SEND_COLOUR);
    testenv::expect_boxes(1);
    click(BUTTON_PALETTE_SAVE);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{"Error! | Ошибка! / Cant create new gamepal.asm! | Не могу "
                                       "создать новый gamepal.asm!\n\nfile "
                                       "gfx\\palettes\\gamepal.asm is not written: it is "
                                       "read-only | файл gfx\\palettes\\gamepal.asm не записан: "
                                       "он только для чтения"});
    EXPECT_FALSE(editor.quit);
    EXPECT_TRUE(ui::model().window_exists(WINDOW_PALETTE_EDITOR));
    EXPECT_EQ(row(2).colours[14], ATREIDES_STEPPED);
    EXPECT_EQ(gamepal(), file);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    close();
}

// After a refused Save the sent colour lives only in the editor: the close box asks, "no" keeps
// the window and the colour, so a Save once the file may be written stores it; "yes" drops it and
// the next opening starts from the stored palettes.
TEST_F(PaletteEditorTest, AfterARefusedSaveTheCloseAsksBeforeItDropsTheSentColours)
{
    namespace fs = std::filesystem;
    const std::string file = gamepal();
    fs::permissions(gamepal_path(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    open();
    click(ATREIDES_COLOUR14);
    click(BLUE_DOWN);
    click(BUTTON_SEND_COLOUR);
    testenv::expect_boxes(1);
    click(BUTTON_PALETTE_SAVE);
    testenv::take_boxes();

    ui::headless().answer_message(ui::MessageAnswer::NO);
    ui::model().user_close_window(WINDOW_PALETTE_EDITOR);
    pump();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].buttons, ui::MessageButtons::YES_NO);
    EXPECT_FALSE(editor.quit);
    EXPECT_EQ(row(2).colours[14], ATREIDES_STEPPED);
    ui::headless().clear_shown();

    fs::permissions(gamepal_path(), fs::perms::owner_write, fs::perm_options::add);
    click(BUTTON_PALETTE_SAVE);
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_TRUE(editor.quit);
    close_palette_editor(editor);
    std::string expected = file;
    EXPECT_EQ(replace_all(expected, "$A00, $E40, $E88", "$A00, $C40, $E88"), 3);
    EXPECT_EQ(gamepal(), expected);

    // Refused again, and this time dropped: the palettes are as stored.
    fs::permissions(gamepal_path(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    editor = PaletteEditor{};
    open();
    click(ROW1_COLOUR9);
    click(RED_DOWN);
    click(BUTTON_SEND_COLOUR);
    testenv::expect_boxes(1);
    click(BUTTON_PALETTE_SAVE);
    testenv::take_boxes();
    const auto sent = palettes();
    ui::headless().answer_message(ui::MessageAnswer::YES);
    close();
    EXPECT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_NE(palettes(), sent);
    EXPECT_EQ(row(2).colours[14], ATREIDES_STEPPED);
}

// A palette file a link leads out of the tree to, through its folder or itself, is not written,
// and the box says so.
TEST_F(PaletteEditorTest, ASaveThroughALinkOutOfTheTreeSaysWhy)
{
    const std::filesystem::path away = outside() / "palettes";
    std::filesystem::rename(tree() / "gfx/palettes", away);
    const std::string file = testenv::read_bytes(away / "gamepal.asm");
    const std::string box =
        "Error! | Ошибка! / Cant create new gamepal.asm! | Не могу создать новый "
        "gamepal.asm!\n\nfile gfx\\palettes\\gamepal.asm is not written: its "
        "real place lies outside the build tree (a link leads out) | файл "
        "gfx\\palettes\\gamepal.asm не записан: его настоящее место вне "
        "дерева сборки (ссылка ведёт наружу)";
    for (const bool folder_link : {true, false}) {
        SCOPED_TRACE(folder_link ? "folder link" : "file link");
        std::filesystem::remove_all(tree() / "gfx/palettes");
        if (folder_link) {
            std::filesystem::create_directory_symlink(away, tree() / "gfx/palettes");
        } else {
            std::filesystem::create_directory(tree() / "gfx/palettes");
            std::filesystem::create_symlink(away / "gamepal.asm", gamepal_path());
        }
        open();
        testenv::expect_boxes(1);
        click(BUTTON_PALETTE_SAVE);
        EXPECT_EQ(testenv::take_boxes(), std::vector<std::string>{box});
        EXPECT_EQ(testenv::read_bytes(away / "gamepal.asm"), file);
        close_palette_editor(editor);
    }
}

// The user's whole road: a house colour changed and saved through the main window's button; the
// Units page and the loaded map show it at once, and a new start shows the same.
TEST_F(PaletteEditorTest, SavedHouseColourReachesTheFileThePagesAndTheNextStart)
{
    ui::Model& m = ui::model();
    m.user_click(BUTTON_MAP_EDITOR);
    idle();
    m.user_select_row(LIST_ITEMS, 0);
    idle();
    ASSERT_NE(maps::state().map_size, 0);
    const ui::Picture map_before = m.canvas_picture(shell::CANVAS_MAP_VIEW);
    m.user_click(BUTTON_UNITS);
    idle();
    m.user_select_row(LIST_ITEMS, MCV_RECORD - 1);
    idle();
    const ui::Picture icon_before = m.pictures().get(PICTURE_SMALL_ICON_VIEW);

    m.user_click(BUTTON_PALETTE_EDITOR);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, ATREIDES_COLOUR14);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, BLUE_DOWN);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, BUTTON_SEND_COLOUR);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, ROW1_COLOUR9);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, BLUE_DOWN);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, BUTTON_SEND_COLOUR);
    ui::post_control_event(WINDOW_PALETTE_EDITOR, BUTTON_PALETTE_SAVE);
    idle();
    EXPECT_FALSE(m.window_exists(WINDOW_PALETTE_EDITOR));
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);

    // Rows 2, 6 and 14 are the lines ending "$A00, $E40, $E88"; rows 1, 5, 9 and 13 the lines
    // holding "$268, $8CE". No other line changes.
    std::string expected = testenv::sample_file("gfx/palettes/gamepal.asm");
    EXPECT_EQ(replace_all(expected, "$A00, $E40, $E88", "$A00, $C40, $E88"), 3);
    EXPECT_EQ(replace_all(expected, "$268, $8CE", "$268, $6CE"), 4);
    EXPECT_EQ(gamepal(), expected);

    const ui::Picture icon = m.pictures().get(PICTURE_SMALL_ICON_VIEW);
    EXPECT_NE(icon, icon_before);
    EXPECT_TRUE(shows(icon, ATREIDES_STEPPED));
    EXPECT_TRUE(shows(m.canvas_picture(CANVAS_SPRITE), ATREIDES_STEPPED));
    EXPECT_EQ(maps::state().map_size != 0, true) << "the map stays loaded";
    const ui::Picture map_view = m.canvas_picture(shell::CANVAS_MAP_VIEW);
    EXPECT_NE(map_view, map_before);
    EXPECT_TRUE(shows(map_view, ROW1_COLOUR9_STEPPED));
    EXPECT_FALSE(shows(map_view, ROW1_COLOUR9_STORED));
    const ui::Picture minimap = m.canvas_picture(shell::CANVAS_MINIMAP);

    reset_program();
    ASSERT_EQ(start_up(options), StartupResult::READY);
    idle();
    ui::Model& again = ui::model();
    again.user_click(BUTTON_MAP_EDITOR);
    idle();
    again.user_select_row(LIST_ITEMS, 0);
    idle();
    EXPECT_EQ(again.canvas_picture(shell::CANVAS_MAP_VIEW), map_view);
    EXPECT_EQ(again.canvas_picture(shell::CANVAS_MINIMAP), minimap);
    again.user_click(BUTTON_UNITS);
    idle();
    again.user_select_row(LIST_ITEMS, MCV_RECORD - 1);
    idle();
    EXPECT_EQ(again.pictures().get(PICTURE_SMALL_ICON_VIEW), icon);
}

} // namespace
} // namespace shelltest
