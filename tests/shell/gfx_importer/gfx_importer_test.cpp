// The "GFX Importer" in the running program on a copy of the sample tree: a pasted picture
// imported into a game screen, a region part and a mentat face, each there again after a
// restart; the previews, the fixed blocks and the size dialog; refusals and damaged files.
#include "shell/gfx_importer/gfx_importer.h"

#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "screens/state.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/element_editor/element_editor.h"
#include "shell/mentats/mentat_page.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"
#include "shell/regions/region_block_dialog.h"
#include "shell/regions/regions_page.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 255);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr int FINAL_SCREEN_BUTTON = 1762; // layer 8, element list 1
constexpr int LIST_1 = shell::ELEMENT_LIST_1;

// 512 x 224: the top band red, the lower left blue, the lower right white, an 8 x 8 black
// square in the corner. Console colours all, so the reduction keeps them exactly.
ui::Picture screen_picture()
{
    ui::Picture p(512, 224, 24, RED);
    for (int y = 112; y < 224; ++y)
        for (int x = 0; x < 512; ++x)
            p.set_pixel(x, y, (x < 256 ? BLUE : WHITE) | 0xFF000000u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            p.set_pixel(x, y, BLACK | 0xFF000000u);
    return p;
}

void post_click(int control)
{
    ui::post_control_event(WINDOW_IMPORTER, control);
}

void post_mouse(int type, int x, int y)
{
    ui::Event e;
    e.kind = ui::EVENT_CONTROL;
    e.window = WINDOW_IMPORTER;
    e.control = CANVAS_IMPORTER_PICTURE;
    e.type = type;
    e.x = x;
    e.y = y;
    ui::post_event(e);
}

// After a paste the picture lies at the canvas corner; dragged by (45, 49) its corner meets the
// target area's.
void post_paste_into_area()
{
    post_click(BUTTON_IMPORTER_PASTE);
    post_mouse(ui::TYPE_LEFT_DOWN, 10, 10);
    post_mouse(ui::TYPE_MOUSE_MOVE, 30, 40);
    post_mouse(ui::TYPE_MOUSE_MOVE, 55, 59);
    post_mouse(ui::TYPE_LEFT_UP, 55, 59);
}

void post_close(int window)
{
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = window;
    ui::post_event(close);
}

class GfxImporter : public shelltest::ProgramTest {
protected:
    static ImporterState& kept() { return shelltest::page_of<GfxImporterPage>().importer(); }

    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
    }

    void start()
    {
        ProgramTest::start();
        testenv::take_boxes();
    }

    void restart()
    {
        shelltest::reset_program();
        start();
    }

    static ui::Model& m() { return ui::model(); }
    std::string file(const std::string& name) const { return testenv::read_bytes(tree() / name); }
};

TEST_F(GfxImporter, APictureBecomesTheFinalScreenAndStaysAfterARestart)
{
    click(FINAL_SCREEN_BUTTON, ui::TYPE_DOUBLE_CLICK);
    ASSERT_EQ(shelltest::page_of<ScreensPage>().tab().current_layer_code, 8);
    m().clipboard().set_picture(screen_picture());
    m().user_click(LIST_1 + 4); // "import" beside the first list
    post_paste_into_area();
    post_click(BUTTON_IMPORTER_IMG_PAL);
    post_click(BUTTON_IMPORTER_IMPORT);
    // The layer's six tile files are replaced and its edited matrices rewritten: both asked.
    ui::headless().answer_message(ui::MessageAnswer::YES);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    idle();
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("L08P1.smd, L08P2.smd"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("15x14.mtrx, 10x14.mtrx"), std::string::npos) << boxes[1];
    EXPECT_FALSE(m().window_exists(WINDOW_IMPORTER));
    EXPECT_TRUE(m().find_window(MAIN_WINDOW)->enabled);

    // Ten elements replace the six; their files hold the picture's tiles.
    ASSERT_EQ(m().item_count(LIST_1), 10);
    EXPECT_EQ(m().item_text(LIST_1, 9, 0), "L08P10.smd");
    EXPECT_EQ(m().item_text(LIST_1, 9, 1), "12x14.mtrx");
    EXPECT_EQ(m().item_text(LIST_1, 9, 3), "416");
    EXPECT_EQ(screens::state().screen_layers[8].elements.size(), 11u);
    const std::string tiles = file("ZOQ/final/L08P1.smd");
    ASSERT_EQ(tiles.size(), 6720u);
    // The palette file: slot 0 the background, then the picture's colours; tile 1 is black, tile
    // 2 red, the first tile of L08P4.smd blue.
    const std::string palette = file("ZOQ/final/finalscr_pal1.bin");
    ASSERT_EQ(palette.size(), 32u);
    const auto slot_of = [&](std::uint16_t word) {
        for (int k = 1; k < 16; ++k)
            if ((std::uint8_t(palette[std::size_t(2 * k)]) << 8 |
                 std::uint8_t(palette[std::size_t(2 * k + 1)])) == word)
                return k;
        return -1;
    };
    const int black = slot_of(0x0000);
    const int red = slot_of(0x000E);
    const int blue = slot_of(0x0E00);
    ASSERT_GT(black, 0);
    ASSERT_GT(red, 0);
    ASSERT_GT(blue, 0);
    EXPECT_EQ(std::uint8_t(tiles[0]), black * 0x11);
    EXPECT_EQ(std::uint8_t(tiles[32]), red * 0x11);
    EXPECT_EQ(std::uint8_t(file("ZOQ/final/L08P4.smd")[0]), blue * 0x11);
    EXPECT_EQ(file("ZOQ/final/15x14.mtrx").size(), 212u);
    // The screen shows the picture.
    const ui::Picture shown = m().canvas_picture(shell::CANVAS_CONSTRUCTOR);
    EXPECT_EQ(shown.pixel(100, 50) & 0xFFFFFFu, RED);
    EXPECT_EQ(shown.pixel(100, 150) & 0xFFFFFFu, BLUE);
    EXPECT_EQ(shown.pixel(300, 150) & 0xFFFFFFu, WHITE);

    click(LIST_1 + 5); // save the list
    restart();
    click(FINAL_SCREEN_BUTTON, ui::TYPE_DOUBLE_CLICK);
    ASSERT_EQ(m().item_count(LIST_1), 10);
    const ui::Picture again = m().canvas_picture(shell::CANVAS_CONSTRUCTOR);
    EXPECT_EQ(again.pixel(100, 50) & 0xFFFFFFu, RED);
    EXPECT_EQ(again.pixel(300, 150) & 0xFFFFFFu, WHITE);
    EXPECT_EQ(again.pixel(3, 3) & 0xFFFFFFu, BLACK);
}

TEST_F(GfxImporter, DecliningTheReplacementWritesNothing)
{
    click(FINAL_SCREEN_BUTTON, ui::TYPE_DOUBLE_CLICK);
    const std::string before = file("ZOQ/final/L08P1.smd");
    m().clipboard().set_picture(screen_picture());
    m().user_click(LIST_1 + 4);
    post_paste_into_area();
    post_click(BUTTON_IMPORTER_TO_PAL);
    post_click(BUTTON_IMPORTER_IMPORT);
    post_close(WINDOW_IMPORTER);
    ui::headless().answer_message(ui::MessageAnswer::NO);
    idle();
    EXPECT_EQ(testenv::take_boxes().size(), 1u);
    EXPECT_EQ(file("ZOQ/final/L08P1.smd"), before);
    EXPECT_EQ(m().item_count(LIST_1), 6);
    EXPECT_FALSE(m().window_exists(WINDOW_IMPORTER));
}

TEST_F(GfxImporter, PreviewFrameGridOutlinesAndFixedBlocks)
{
    click(FINAL_SCREEN_BUTTON, ui::TYPE_DOUBLE_CLICK);
    ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_SCREEN, objgfx::MAGENTA, 8, 0));
    const auto pixel = [](int x, int y) {
        return m().canvas_picture(CANVAS_IMPORTER_PICTURE).pixel(x, y) & 0xFFFFFFu;
    };
    // The green frame lies three pixels wide just outside the 512 x 224 area.
    const ui::Colour frame = ui::rgb(0, 200, 0);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{42, 46},
                                                               {44, 48},
                                                               {45, 46},
                                                               {45 + 511, 48},
                                                               {45 + 512, 100},
                                                               {47 + 512, 49},
                                                               {42, 49 + 224},
                                                               {100, 51 + 224}})
        EXPECT_EQ(pixel(x, y), frame) << x << "," << y;
    EXPECT_NE(pixel(41, 45), frame);
    EXPECT_NE(pixel(45, 49), frame);
    // Ten fixed blocks; the outline of block 8 (x 416) is drawn while the area is 512 wide.
    EXPECT_EQ(m().item_count(LIST_IMPORTER_ELEMENTS), 10);
    EXPECT_FALSE(m().control_enabled(BUTTON_IMPORTER_ADD));
    const ui::Colour outline = pixel(45 + 416, 49 + 50);
    EXPECT_NE(outline, objgfx::MAGENTA);
    EXPECT_EQ(pixel(45 + 420, 49 + 50), objgfx::MAGENTA);

    // The grid on: the last column and row of every tile blend towards blue.
    m().set_state(CHECK_IMPORTER_GRID, 1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, CHECK_IMPORTER_GRID});
    EXPECT_EQ(pixel(52, 100), pixel(60, 100));
    EXPECT_NE(pixel(52, 100), objgfx::MAGENTA);
    EXPECT_GT(ui::blue(pixel(52, 100)), ui::green(pixel(52, 100)));
    EXPECT_EQ(pixel(51, 100), objgfx::MAGENTA);
    EXPECT_NE(pixel(100, 56), objgfx::MAGENTA);

    // 40x28: the blocks stay, the four beyond 320 lose their outlines; "custom" empties the
    // list, and "default" then fills the six blocks of the narrow area.
    m().set_state(OPTION_IMPORTER_NARROW, 1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, OPTION_IMPORTER_NARROW});
    EXPECT_EQ(m().item_count(LIST_IMPORTER_ELEMENTS), 10);
    EXPECT_EQ(m().canvas_picture(CANVAS_IMPORTER_RESULT).width(), 320);
    EXPECT_EQ(pixel(45 + 416, 49 + 51), objgfx::MAGENTA);
    m().set_state(OPTION_IMPORTER_CUSTOM, 1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, OPTION_IMPORTER_CUSTOM});
    EXPECT_EQ(m().item_count(LIST_IMPORTER_ELEMENTS), 0);
    EXPECT_TRUE(m().control_enabled(BUTTON_IMPORTER_ADD));
    m().set_state(OPTION_IMPORTER_DEFAULT, 1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, OPTION_IMPORTER_DEFAULT});
    EXPECT_EQ(m().item_count(LIST_IMPORTER_ELEMENTS), 6);
    EXPECT_EQ(close_gfx_importer(kept()), 0u);
    EXPECT_FALSE(m().window_exists(WINDOW_IMPORTER));
}

TEST_F(GfxImporter, ColourRangeNeverTurnsOverAndStaysForTheNextOpening)
{
    click(FINAL_SCREEN_BUTTON, ui::TYPE_DOUBLE_CLICK);
    ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_SCREEN, objgfx::MAGENTA, 8, 0));
    const auto press = [](int type, int slot) {
        ui::Event event{ui::EVENT_CONTROL, WINDOW_IMPORTER, CANVAS_IMPORTER_RANGE};
        event.type = type;
        event.x = 2 + 8 * slot + 3;
        event.y = 5;
        handle_importer_event(kept(), event);
    };
    // The left button moves the low end, the right one the high end; neither passes the other.
    const struct {
        int type;
        int slot;
        int low;
        int high;
    } presses[] = {
        {ui::TYPE_RIGHT_DOWN, 10, 0, 10}, {ui::TYPE_LEFT_DOWN, 12, 0, 10},
        {ui::TYPE_LEFT_DOWN, 10, 0, 10},  {ui::TYPE_LEFT_DOWN, 3, 3, 10},
        {ui::TYPE_RIGHT_DOWN, 2, 3, 10},  {ui::TYPE_RIGHT_DOWN, 3, 3, 10},
    };
    for (const auto& p : presses) {
        press(p.type, p.slot);
        EXPECT_EQ(kept().colour_min, p.low) << p.slot;
        EXPECT_EQ(kept().colour_max, p.high) << p.slot;
    }
    EXPECT_EQ(close_gfx_importer(kept()), 0u);
    // Opened again, the mark under the strip runs from slot 3 to slot 10.
    ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_SCREEN, objgfx::MAGENTA, 8, 0));
    const ui::Picture range = m().canvas_picture(CANVAS_IMPORTER_RANGE);
    const ui::Colour green = ui::rgb(50, 200, 50);
    EXPECT_EQ(range.pixel(8 * 3 + 2, 10) & 0xFFFFFFu, green);
    EXPECT_EQ(range.pixel(8 * 10 + 7, 10) & 0xFFFFFFu, green);
    EXPECT_NE(range.pixel(8 * 3 + 1, 11) & 0xFFFFFFu, green);
    EXPECT_NE(range.pixel(8 * 10 + 8, 11) & 0xFFFFFFu, green);
    EXPECT_EQ(close_gfx_importer(kept()), 0u);
}

// The importer and the element editor put a layer's new rows into the list the Screens tab
// shows that layer in, and offer the same palettes, for every layer code there is.
TEST_F(GfxImporter, EveryLayerGoesToTheListTheScreensTabShowsItIn)
{
    for (int code = 0; code < screens::LAYER_CODES; ++code) {
        ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_SCREEN, objgfx::MAGENTA, code, 0));
        const Importer importer = kept().opening;
        close_gfx_importer(kept());
        ElementEditor editor;
        ASSERT_TRUE(open_element_editor(editor, code, -1, "", "", 0));
        close_element_editor(editor);
        EXPECT_EQ(importer.list, element_list_of_layer(code)) << code;
        EXPECT_EQ(editor.list_control, element_list_of_layer(code)) << code;
        EXPECT_EQ(importer.palette, editor.palette_number) << code;
        // A layer without a list offers every palette to the importer, no palette to the editor.
        if (importer.list != 0)
            EXPECT_EQ(importer.offered, editor.palettes) << code;
    }
}

TEST_F(GfxImporter, SizeDialogAddsAndChangesRowsOrChangesNothing)
{
    click(FINAL_SCREEN_BUTTON, ui::TYPE_DOUBLE_CLICK);
    ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_SCREEN, objgfx::MAGENTA, 8, 0));
    m().set_state(OPTION_IMPORTER_CUSTOM, 1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, OPTION_IMPORTER_CUSTOM});
    // "ok" without a change adds 0, 0, 1, 1 and selects it.
    ui::post_control_event(WINDOW_IMPORT_SIZE, BUTTON_IMPORT_SIZE_OK);
    EXPECT_EQ(run_import_size_dialog(kept(), objgfx::MAGENTA, -1), 1);
    ASSERT_EQ(m().item_count(LIST_IMPORTER_ELEMENTS), 1);
    EXPECT_EQ(m().item_text(LIST_IMPORTER_ELEMENTS, 0, 2), "1");
    EXPECT_EQ(m().item_text(LIST_IMPORTER_ELEMENTS, 0, 3), "1");
    EXPECT_EQ(m().state(LIST_IMPORTER_ELEMENTS), 0);
    EXPECT_TRUE(m().find_window(WINDOW_IMPORTER)->enabled);
    // Closing the dialog changes nothing.
    post_close(WINDOW_IMPORT_SIZE);
    EXPECT_EQ(run_import_size_dialog(kept(), objgfx::MAGENTA, 0), 0);
    EXPECT_EQ(m().item_text(LIST_IMPORTER_ELEMENTS, 0, 2), "1");
    EXPECT_EQ(close_gfx_importer(kept()), 0u);

    // In a region part the dialog offers the sprite sizes.
    ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_REGION, ui::rgb(254, 254, 254), 0, 0));
    EXPECT_EQ(m().column_title(LIST_IMPORTER_ELEMENTS, 2), "sprsize");
    ui::post_control_event(WINDOW_IMPORT_SIZE, BUTTON_IMPORT_SIZE_OK);
    EXPECT_EQ(run_import_size_dialog(kept(), 0, -1), 1);
    EXPECT_EQ(m().item_text(LIST_IMPORTER_ELEMENTS, 0, 2), "0");
    EXPECT_EQ(close_gfx_importer(kept()), 0u);
}

TEST_F(GfxImporter, RefusalsAndAPictureFileThatIsDamaged)
{
    ASSERT_TRUE(open_gfx_importer(kept(), screens::IMPORT_MENTAT, objgfx::MAGENTA, 0, 1));
    // Import before a conversion, restore and paste with nothing to take: nothing happens.
    m().clipboard().clear();
    for (int control : {BUTTON_IMPORTER_IMPORT, BUTTON_IMPORTER_PASTE})
        handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, control});
    EXPECT_TRUE(kept().opening.placed.empty());
    EXPECT_FALSE(kept().opening.quit);
    // A copied picture file is read; a damaged one gives its message.
    const std::filesystem::path good = outside() / "face.png";
    ASSERT_TRUE(ui::save_png(ui::Picture(150, 150, 24, RED), good.string()));
    m().clipboard().set_text("file://" + good.string());
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, BUTTON_IMPORTER_PASTE});
    EXPECT_EQ(kept().opening.placed.width(), 150);
    const std::filesystem::path bad = outside() / "bad.bmp";
    // A 2 x 2, 24-bit header whose pixel rows are missing.
    std::string header = "BM" + std::string(8, '\0') + std::string("\x36\0\0\0\x28\0\0\0", 8) +
                         std::string("\x02\0\0\0\x02\0\0\0\x01\0\x18\0", 12);
    header.resize(54, '\0');
    testenv::write_bytes(bad, header);
    m().clipboard().set_text(bad.string());
    testenv::expect_boxes(1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, BUTTON_IMPORTER_PASTE});
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("cant read picture file " + bad.string()), std::string::npos);
    // Too big to look at: refused from its size alone.
    m().clipboard().set_picture(ui::Picture(4097, 2, 24, RED));
    testenv::expect_boxes(1);
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, BUTTON_IMPORTER_PASTE});
    EXPECT_NE(testenv::take_boxes().at(0).find("too big"), std::string::npos);
    EXPECT_EQ(kept().opening.placed.width(), 150);
    // The close box after a conversion: not ready.
    handle_importer_event(kept(), {ui::EVENT_CONTROL, WINDOW_IMPORTER, BUTTON_IMPORTER_TO_PAL});
    EXPECT_TRUE(kept().opening.ready);
    handle_importer_event(kept(), {ui::EVENT_CLOSE_WINDOW, WINDOW_IMPORTER});
    EXPECT_EQ(close_gfx_importer(kept()), 0u);
}

TEST_F(GfxImporter, RegionPartGetsANewBlockThatIsSavedAndReadAgain)
{
    ui::Model& model = m();
    model.user_select_row(LIST_REGION_PARTS, 3, false);
    idle();
    const int blocks_before = maps::state().regions.editor_state.last_block();
    const int rows_before = model.item_count(LIST_REGION_BLOCKS);
    // A 16 x 16 picture in the colours 1..7 of region palette row 0.
    const auto& row = maps::state().regions.composed_picture_palettes[0].colours;
    ui::Picture picture(16, 16, 24);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.set_pixel(x, y, row[std::size_t(1 + (x + y) % 7)] | 0xFF000000u);
    model.clipboard().set_picture(picture);
    model.user_click(BUTTON_REGION_IMPORT);
    post_paste_into_area();
    post_click(BUTTON_IMPORTER_ADD);
    ui::post_control_event(WINDOW_IMPORT_SIZE, BUTTON_IMPORT_SIZE_OK);
    post_click(BUTTON_IMPORTER_TO_PAL);
    post_click(BUTTON_IMPORTER_IMPORT);
    idle();
    EXPECT_FALSE(model.window_exists(WINDOW_IMPORTER));
    const maps::RegionPart& part = maps::state().regions.editor_state;
    ASSERT_EQ(part.last_block(), blocks_before + 1);
    ASSERT_EQ(model.item_count(LIST_REGION_BLOCKS), rows_before + 1);
    EXPECT_EQ(model.state(LIST_REGION_BLOCKS), -1);
    const maps::RegionBlock block = part.blocks[std::size_t(blocks_before)];
    ASSERT_EQ(block.width(), 8);
    // The first colour of the row equal to the pixel's gives its index.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            int expected = 0;
            for (int k = 7; k >= 0; --k)
                if ((row[std::size_t(k)] & 0xFFFFFFu) ==
                    (row[std::size_t(1 + (x + y) % 7)] & 0xFFFFFFu))
                    expected = k;
            ASSERT_EQ(block.pixels[std::size_t(x)][std::size_t(y)], expected) << x << "," << y;
        }

    click(BUTTON_REGION_SAVE_GRAPHICS);
    restart();
    const maps::RegionPart& loaded = maps::state().regions.parts[4];
    ASSERT_EQ(loaded.last_block(), blocks_before + 1);
    EXPECT_EQ(loaded.blocks[std::size_t(blocks_before)].pixels, block.pixels);
}

TEST_F(GfxImporter, MentatFaceAndPaletteFromThePictureAfterARestart)
{
    click(MENTAT_FIRST_HOUSE + 1); // the second mentat
    const int mentat = shelltest::page_of<MentatsPage>().own_state().current;
    ASSERT_EQ(mentat, 2);
    ui::Picture face(144, 144, 24, WHITE);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 72; ++x)
            face.set_pixel(x, y, (y < 72 ? RED : BLUE) | 0xFF000000u);
    m().clipboard().set_picture(face);
    m().user_click(MENTAT_PASTE_OWN_PALETTE);
    post_paste_into_area();
    post_click(BUTTON_IMPORTER_IMG_PAL);
    post_click(BUTTON_IMPORTER_IMPORT);
    idle();
    EXPECT_FALSE(m().window_exists(WINDOW_IMPORTER));
    const auto& colours = objgfx::state().mentat_palettes[2].colours;
    const auto& pixels = objgfx::state().mentat_pixels[2].face;
    const auto colour_at = [&](int x, int y) {
        return colours[pixels[std::size_t(x * 144 + y)]] & 0xFFFFFFu;
    };
    EXPECT_EQ(colour_at(10, 10), RED);
    EXPECT_EQ(colour_at(10, 100), BLUE);
    EXPECT_EQ(colour_at(100, 100), WHITE);
    EXPECT_EQ(colours[0] & 0xFFFFFFu, objgfx::MAGENTA);

    click(MENTAT_SAVE);
    restart();
    click(MENTAT_FIRST_HOUSE + 1);
    const auto& again = objgfx::state().mentat_pixels[2].face;
    const auto& saved = objgfx::state().mentat_palettes[2].colours;
    EXPECT_EQ(saved[again[10 * 144 + 10]] & 0xFFFFFFu, RED);
    EXPECT_EQ(saved[again[100 * 144 + 100]] & 0xFFFFFFu, WHITE);
}

} // namespace
} // namespace shell
