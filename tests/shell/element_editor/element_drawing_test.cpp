// The element editor's palette frame, text and drawing tools and its tile-file save, in the
// whole program on a copy of the sample tree (the herbs screen is open).
#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "screens/screen_render.h"
#include "screens/state.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/element_editor/element_editor.h"
#include "shell/element_editor/element_editor_fixture.h"
#include "shell/element_editor/element_tools.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shelltest {
namespace {

using namespace shell;

class ElementDrawingTest : public ElementEditorFixture {
protected:
    void SetUp() override
    {
        ElementEditorFixture::SetUp();
        // The sample's palettes repeat colours; a tile keeps the first index of a colour, so
        // every working row gets fifteen different colours after its transparent colour 0.
        for (int row = 4; row < 8; ++row)
            for (int i = 1; i < 16; ++i)
                objgfx::state().screen_palettes[std::size_t(row)].colours[std::size_t(i)] =
                    objgfx::md_color_to_rgb(std::uint16_t((i & 7) * 2 | (i >> 3) * 0x20));
    }

    // A new w x h element of palette 0, drawn: blank tiles.
    void open_drawn(int w, int h)
    {
        open_new(w, h);
        click(BUTTON_ELEMENT_DRAW);
        ASSERT_TRUE(m().control_exists(CANVAS_ELEMENT));
    }
    void canvas(int type, int x, int y)
    {
        m().user_mouse(CANVAS_ELEMENT, type, x, y);
        pump();
    }
    // The colour index a pixel (x, y) of the element has in its tiles.
    int tile_index(int x, int y) const
    {
        const int tile = editor.matrix.cell(x / 8, y / 8).tile;
        const std::uint8_t byte =
            editor
                .gfx[std::size_t(tile - 1) * 32 + std::size_t(y % 8) * 4 + std::size_t(x % 8) / 2];
        return x % 2 == 0 ? byte >> 4 : byte & 15;
    }
    ui::Colour working(int index) const
    {
        return objgfx::state()
                   .screen_palettes[std::size_t(4 + editor.palette_number)]
                   .colours[std::size_t(index)] &
               0xFFFFFFu;
    }
    ui::Colour shown(int x, int y) const
    {
        return m().canvas_picture(CANVAS_ELEMENT).pixel(x, y) & 0xFFFFFFu;
    }
};

TEST_F(ElementDrawingTest, TextIsDrawnWithTheGamesGlyphs)
{
    // A hand-made font: glyph g has pixel value 13 at x = g % 8 of row 0, at x = g / 8 % 8 of
    // row 1 and at x = g / 64 of row 2, and a pixel of value 15 at (7, 7).
    std::vector<std::uint8_t> font(96 * 32);
    const auto set = [&](int g, int x, int y, int v) {
        std::uint8_t& b = font[std::size_t(g) * 32 + std::size_t(y) * 4 + std::size_t(x) / 2];
        b = std::uint8_t(x % 2 == 0 ? (b & 0x0F) | v << 4 : (b & 0xF0) | v);
    };
    for (int g = 0; g < 96; ++g) {
        set(g, g % 8, 0, 13);
        set(g, g / 8 % 8, 1, 13);
        set(g, g / 64, 2, 13);
        set(g, 7, 7, 15);
    }
    objgfx::state().font_tiles = font;
    auto& row = objgfx::state().screen_palettes[8].colours;
    for (int i = 0; i < 16; ++i)
        row[std::size_t(i)] = ui::rgb(i * 16, 0, 0);
    const auto glyph_at = [](const ui::Picture& p, int k) {
        int g[3] = {-1, -1, -1};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 8; ++x)
                if ((p.pixel(8 * k + x, y) & 0xFFFFFF) == ui::rgb(3 * 16, 0, 0))
                    g[y] = x;
        return g[0] + 8 * g[1] + 64 * g[2];
    };
    const struct {
        const char* text;
        int glyph;
    } cases[] = {
        {"A", 33}, {"1", 17},     {" ", 0},  {"@", 0},       {"'", 0},
        {"Ё", 95}, {"\u20AC", 0}, {"`", 64}, {"\u00A9", 32}, {"\u00AE", 0},
    };
    for (const auto& c : cases) {
        const ui::Picture p = render_text_line(c.text, 8, 3, 5);
        ASSERT_EQ(p.width(), 8) << c.text;
        EXPECT_EQ(glyph_at(p, 0), c.glyph) << c.text;
        // Value 15 takes colour 2, the rest of the cell colour 0.
        EXPECT_EQ(p.pixel(7, 7) & 0xFFFFFF, ui::rgb(5 * 16, 0, 0)) << c.text;
        EXPECT_EQ(p.pixel(6, 7) & 0xFFFFFF, ui::rgb(0, 0, 0)) << c.text;
    }
    // Cyrillic capitals that look like Latin ones share their glyph; others have their own.
    const ui::Picture cyrillic = render_text_line("АБ", 8, 3, 5);
    ASSERT_EQ(cyrillic.width(), 16);
    EXPECT_EQ(glyph_at(cyrillic, 0), 33);
    EXPECT_NE(glyph_at(cyrillic, 1), 0);
    EXPECT_NE(glyph_at(cyrillic, 1), 34);
}

TEST_F(ElementDrawingTest, TextWindowKeepsOrRestoresTheCanvas)
{
    open_house_button();
    const ui::Picture before = m().canvas_picture(CANVAS_ELEMENT);
    // Closed: the canvas as it was, nothing changed.
    m().user_click(BUTTON_ELEMENT_TEXT);
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = 1738;
    ui::post_event(close);
    pump();
    EXPECT_FALSE(m().window_exists(1738));
    EXPECT_TRUE(m().find_window(WINDOW_ELEMENT_EDITOR)->enabled);
    EXPECT_EQ(m().canvas_picture(CANVAS_ELEMENT), before);
    EXPECT_FALSE(editor.gfx_changed);
    // "OK" with nothing typed: accepted, the canvas unchanged, the tiles cut again.
    m().user_click(BUTTON_ELEMENT_TEXT);
    ui::post_control_event(1738, 1795);
    pump();
    EXPECT_EQ(m().canvas_picture(CANVAS_ELEMENT), before);
    EXPECT_TRUE(editor.gfx_changed);
}

TEST_F(ElementDrawingTest, PencilMoveAndFillCommitIntoTheTiles)
{
    open_drawn(2, 2);
    // The tools need the canvas; the pencil paints one element pixel of the chosen colour.
    click(CANVAS_ELEMENT_FIRST_SWATCH + 5);
    click(BUTTON_ELEMENT_PEN);
    EXPECT_EQ(editor.tool, ElementTool::PEN);
    EXPECT_TRUE(m().control_exists(FRAME_ELEMENT_TOOL));
    canvas(ui::TYPE_MOUSE_MOVE, 5, 7);
    EXPECT_EQ(shown(4, 6), working(5));
    canvas(ui::TYPE_LEFT_UP, 5, 7);
    EXPECT_TRUE(editor.gfx_changed);
    EXPECT_EQ(tile_index(2, 3), 5);
    EXPECT_EQ(tile_index(3, 3), 0);

    // Move: one canvas pixel does nothing, three move the picture by two (one element pixel).
    click(BUTTON_ELEMENT_MOVE);
    canvas(ui::TYPE_LEFT_DOWN, 20, 20);
    canvas(ui::TYPE_MOUSE_MOVE, 21, 20);
    EXPECT_EQ(shown(4, 6), working(5));
    canvas(ui::TYPE_MOUSE_MOVE, 23, 20);
    EXPECT_EQ(shown(6, 6), working(5));
    EXPECT_EQ(shown(4, 6), working(0));
    canvas(ui::TYPE_LEFT_UP, 23, 20);
    EXPECT_EQ(tile_index(3, 3), 5);
    EXPECT_EQ(tile_index(2, 3), 0);

    // Fill the blank area around (0, 0) with colour 2: everything but the painted pixel.
    click(CANVAS_ELEMENT_FIRST_SWATCH + 2);
    click(BUTTON_ELEMENT_FILL);
    canvas(ui::TYPE_LEFT_UP, 1, 1);
    EXPECT_EQ(tile_index(0, 0), 2);
    EXPECT_EQ(tile_index(15, 15), 2);
    EXPECT_EQ(tile_index(3, 3), 5);

    // A chart colour that the working row lacks is not sent: stored as 0.
    int chart_x = -1;
    for (int b = 0; b < 8 && chart_x < 0; ++b)
        for (int r = 0; r < 8 && chart_x < 0; ++r) {
            const ui::Colour c = ui::rgb(objgfx::md_color_level(std::uint8_t(2 * r), 0), 0,
                                         objgfx::md_color_level(std::uint8_t(2 * b), 0));
            bool in_row = false;
            for (int i = 0; i < 16; ++i)
                in_row = in_row || working(i) == c;
            if (!in_row)
                chart_x = 32 * b + 4 * r + 1;
        }
    ASSERT_GE(chart_x, 0);
    m().user_mouse(CANVAS_ELEMENT_CHART, ui::TYPE_LEFT_DOWN, chart_x, 1);
    pump();
    click(BUTTON_ELEMENT_PEN);
    canvas(ui::TYPE_MOUSE_MOVE, 20, 20);
    canvas(ui::TYPE_LEFT_UP, 20, 20);
    EXPECT_EQ(tile_index(10, 10), 0);
}

TEST_F(ElementDrawingTest, ToolsRefuseWithoutTheCanvas)
{
    ASSERT_TRUE(open_element_editor(editor, HERBS_LAYER, -1, "", "", 0));
    pump();
    m().clipboard().set_picture(ui::Picture(8, 8, 32));
    for (int icon :
         {BUTTON_ELEMENT_MOVE, BUTTON_ELEMENT_PEN, BUTTON_ELEMENT_FILL, BUTTON_ELEMENT_PASTE,
          BUTTON_ELEMENT_NEW_PICTURE, BUTTON_ELEMENT_COPY, BUTTON_ELEMENT_TEXT}) {
        click(icon);
        EXPECT_EQ(editor.tool, ElementTool::NONE) << icon;
        EXPECT_FALSE(m().window_exists(1738)) << icon;
    }
    EXPECT_FALSE(editor.gfx_changed);
}

TEST_F(ElementDrawingTest, PasteMatchesTheWorkingColoursAndHonoursTransp)
{
    open_drawn(2, 1);
    click(CANVAS_ELEMENT_FIRST_SWATCH + 4);
    click(BUTTON_ELEMENT_FILL);
    canvas(ui::TYPE_LEFT_UP, 0, 0);
    ASSERT_EQ(tile_index(5, 5), 4);
    // Three pixels: near colour 1, exactly colour 0, near colour 2.
    ui::Picture picture(3, 1, 32);
    const ui::Colour c1 = working(1);
    picture.set_pixel(0, 0, (c1 ^ 0x010101u) | 0xFF000000u);
    picture.set_pixel(1, 0, working(0) | 0xFF000000u);
    picture.set_pixel(2, 0, working(2) | 0xFF000000u);
    for (const bool transp : {false, true}) {
        m().set_state(CHECK_ELEMENT_TRANSP, transp ? 1 : 0);
        m().clipboard().set_picture(picture);
        click(BUTTON_ELEMENT_PASTE);
        ASSERT_EQ(editor.tool, ElementTool::PASTE);
        ASSERT_EQ(editor.paste.width(), 6);
        canvas(ui::TYPE_MOUSE_MOVE, 0, 0);
        canvas(ui::TYPE_MOUSE_MOVE, 5, 3); // snapped to (4, 2): element pixel (2, 1)
        canvas(ui::TYPE_LEFT_UP, 5, 3);
        EXPECT_EQ(tile_index(2, 1), 1) << transp;
        EXPECT_EQ(tile_index(3, 1), transp ? 4 : 0) << transp;
        EXPECT_EQ(tile_index(4, 1), 2) << transp;
        // Undo by filling again for the next round.
        click(BUTTON_ELEMENT_FILL);
        for (int x : {4, 6, 8})
            canvas(ui::TYPE_LEFT_UP, x, 2);
    }
    // An empty clipboard: refused, no tool.
    m().clipboard().clear();
    click(BUTTON_ELEMENT_PASTE);
    EXPECT_EQ(editor.tool, ElementTool::NONE);
}

TEST_F(ElementDrawingTest, NewPictureAndCopyGoThroughTheClipboard)
{
    open_drawn(4, 2);
    // Only a picture of the element's size (32 x 16) is taken.
    m().clipboard().set_picture(ui::Picture(64, 32, 32));
    click(BUTTON_ELEMENT_NEW_PICTURE);
    EXPECT_FALSE(editor.gfx_changed);

    // Left half blue, right half green, a magenta pixel: reduced to those three colours, the
    // transparent magenta first in the preview row.
    ui::Picture picture(32, 16, 32, ui::rgba(0, 0, 255, 255));
    ui::Drawing(picture).box(16, 0, 16, 16, ui::rgba(0, 255, 0, 255));
    picture.set_pixel(0, 0, ui::rgba(255, 0, 255, 255));
    m().clipboard().set_picture(picture);
    click(BUTTON_ELEMENT_NEW_PICTURE);
    EXPECT_TRUE(editor.gfx_changed);
    EXPECT_TRUE(editor.palette_changed);
    const auto& preview = objgfx::state().screen_palettes[8].colours;
    EXPECT_EQ(preview[0] & 0xFFFFFF, ui::rgb(255, 0, 255));
    const int blue = tile_index(5, 5);
    const int green = tile_index(20, 5);
    EXPECT_EQ(preview[std::size_t(blue)] & 0xFFFFFF, ui::rgb(0, 0, 255));
    EXPECT_EQ(preview[std::size_t(green)] & 0xFFFFFF, ui::rgb(0, 255, 0));
    EXPECT_EQ(tile_index(0, 0), 0);

    // Copy puts the element at single size on the clipboard.
    m().clipboard().clear();
    click(BUTTON_ELEMENT_COPY);
    const ui::Picture copied = m().clipboard().picture();
    ASSERT_EQ(copied.width(), 32);
    ASSERT_EQ(copied.height(), 16);
    EXPECT_EQ(copied.pixel(3, 3) & 0xFFFFFF, ui::rgb(0, 0, 255));
    EXPECT_EQ(copied.pixel(30, 3) & 0xFFFFFF, ui::rgb(0, 255, 0));
}

// The transparent colour 254, 254, 254 lies just off the console's colours: the element copied
// and taken back as a new picture keeps its transparent pixels in slot 0, where the game leaves
// them undrawn, instead of an opaque white.
TEST_F(ElementDrawingTest, ACopiedElementComesBackFromTheClipboardStillTransparent)
{
    m().user_click(BUTTON_FIRST_TRANSPARENT);
    run_event_loop(LoopMode::UNTIL_IDLE);
    ASSERT_EQ(objgfx::state().transparent_colour & 0xFFFFFF, ui::rgb(254, 254, 254));
    // Blank tiles with one pixel of slot 6 at (8, 0), the second tile's first.
    open_drawn(4, 2);
    click(CANVAS_ELEMENT_FIRST_SWATCH + 6);
    click(BUTTON_ELEMENT_PEN);
    canvas(ui::TYPE_MOUSE_MOVE, 17, 1);
    canvas(ui::TYPE_LEFT_UP, 17, 1);
    ASSERT_EQ(tile_index(8, 0), 6);

    click(BUTTON_ELEMENT_COPY);
    click(BUTTON_ELEMENT_NEW_PICTURE);
    ASSERT_TRUE(editor.gfx_changed);
    dialogs().answer_message(ui::MessageAnswer::YES);
    dialogs().answer_text((outside() / "q" / "pasted").string());
    click(BUTTON_ELEMENT_SAVE_GFX);
    const std::string saved = testenv::read_bytes(herbs("pasted.smd"));
    ASSERT_EQ(saved.size(), 8u * 32);
    EXPECT_NE(saved[32] & 0xF0, 0) << "the painted pixel";
    int opaque = 0;
    for (std::size_t k = 0; k < saved.size(); ++k)
        opaque += (k == 32 ? 0 : (saved[k] & 0xF0) != 0) + ((saved[k] & 0x0F) != 0);
    EXPECT_EQ(opaque, 0) << "of 511 transparent pixels";
    EXPECT_EQ(shown(2, 2), ui::rgb(254, 254, 254));
}

TEST_F(ElementDrawingTest, SavedTilesComeBackFromTheFile)
{
    open_drawn(2, 1);
    click(CANVAS_ELEMENT_FIRST_SWATCH + 3);
    click(BUTTON_ELEMENT_FILL);
    canvas(ui::TYPE_LEFT_UP, 0, 0);
    click(CANVAS_ELEMENT_FIRST_SWATCH + 6);
    click(BUTTON_ELEMENT_PEN);
    canvas(ui::TYPE_MOUSE_MOVE, 17, 1);
    canvas(ui::TYPE_LEFT_UP, 17, 1);
    dialogs().answer_message(ui::MessageAnswer::YES);
    dialogs().answer_text((outside() / "q" / "drawn").string());
    click(BUTTON_ELEMENT_SAVE_GFX);
    // Two tiles of index 3, the second with index 6 at its first pixel.
    std::string expected(64, '\x33');
    expected[32] = '\x63';
    EXPECT_EQ(testenv::read_bytes(herbs("drawn.smd")), expected);
    EXPECT_FALSE(editor.gfx_changed);
    EXPECT_EQ(m().text(COMBO_ELEMENT_GFX), "drawn.smd");
    const auto& files = screens::state().screen_gfx;
    const auto it = std::find_if(files.begin(), files.end(),
                                 [](const screens::GfxRecord& g) { return g.name == "drawn.smd"; });
    ASSERT_NE(it, files.end());
    EXPECT_EQ(std::string(it->data.begin(), it->data.end()), expected);
}

TEST_F(ElementDrawingTest, SavingAnEmptyNewElementIsRefused)
{
    ASSERT_TRUE(open_element_editor(editor, HERBS_LAYER, -1, "", "", 0));
    pump();
    dialogs().answer_message(ui::MessageAnswer::YES);
    // Refused before any file name is asked for.
    testenv::expect_boxes(1);
    click(BUTTON_ELEMENT_SAVE_GFX);
    EXPECT_FALSE(std::filesystem::exists(herbs("empty.smd")));
    for (const ui::DialogRequest& shown : dialogs().shown())
        EXPECT_NE(shown.kind, ui::DialogKind::SAVE_FILE) << shown.title;
    const std::vector<std::string> boxes = testenv::take_boxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        "Error / the element has no tiles to save | в элементе нет тайлов"),
              boxes.end());
}

TEST_F(ElementDrawingTest, PaletteColoursAreEditedSentAndSaved)
{
    open_house_button();
    const auto& rows = objgfx::state().screen_palettes;
    const std::string path = rows[5].path;
    ASSERT_FALSE(path.empty());
    // Choose swatch 3, step its blue up: only the preview row has the change.
    click(CANVAS_ELEMENT_FIRST_SWATCH + 3);
    const ui::Colour before = rows[5].colours[3];
    const std::string blue = m().text(TEXT_ELEMENT_BLUE);
    click(blue == "E" ? BUTTON_ELEMENT_BLUE_DOWN : BUTTON_ELEMENT_BLUE_DOWN + 2);
    EXPECT_NE(rows[9].colours[3], before);
    EXPECT_EQ(rows[5].colours[3], before);
    EXPECT_TRUE(editor.preview_edited);
    // Choosing another swatch drops it.
    click(CANVAS_ELEMENT_FIRST_SWATCH + 5);
    EXPECT_EQ(rows[9].colours[3], before);
    EXPECT_FALSE(editor.preview_edited);

    // A colour from the chart, sent, then "save pal": the file holds every colour word, colour 0
    // the transparent magenta as $0E0E.
    m().user_mouse(CANVAS_ELEMENT_CHART, ui::TYPE_LEFT_DOWN, 32 * 7 + 4 * 0 + 1, 4 * 0 + 1);
    pump();
    EXPECT_EQ(rows[9].colours[5] & 0xFFFFFF, ui::rgb(0, 0, 255));
    click(BUTTON_ELEMENT_SEND);
    EXPECT_TRUE(editor.palette_changed);
    EXPECT_EQ(rows[5].colours[5] & 0xFFFFFF, ui::rgb(0, 0, 255));

    // Switching now asks; Cancel keeps palette 1 and its change.
    dialogs().answer_message(ui::MessageAnswer::CANCEL);
    m().user_menu(ITEM_ELEMENT_FIRST_PALETTE + 2, WINDOW_ELEMENT_EDITOR);
    pump();
    EXPECT_EQ(m().text(BUTTON_ELEMENT_PALETTE), "pal 1");
    EXPECT_TRUE(editor.palette_changed);

    click(BUTTON_ELEMENT_SAVE_PAL);
    EXPECT_FALSE(editor.palette_changed);
    const std::string file = testenv::read_bytes(herbs("pal2.bin"));
    ASSERT_EQ(file.size(), 32u);
    EXPECT_EQ(file.substr(0, 2), std::string("\x0e\x0e", 2));
    EXPECT_EQ(file.substr(10, 2), std::string("\x0e\x00", 2));

    // Now the switch asks nothing.
    m().user_menu(ITEM_ELEMENT_FIRST_PALETTE + 2, WINDOW_ELEMENT_EDITOR);
    pump();
    EXPECT_EQ(m().text(BUTTON_ELEMENT_PALETTE), "pal 2");
}

} // namespace
} // namespace shelltest
