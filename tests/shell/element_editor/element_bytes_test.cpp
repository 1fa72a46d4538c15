// What the element editor writes back, byte for byte: a tile file with mirrored cells, cells in
// front, a tail short of a whole tile, a palette with a colour in two slots and a tile another
// element uses, saved unchanged and after a stroke, changes only what the user painted.
#include "game/screens/tile_fixture.h"
#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/screen_files.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "shell/element_editor/element_editor.h"
#include "shell/element_editor/element_editor_fixture.h"
#include "support/problem_lines.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelltest {
namespace {

using namespace shell;
using namespace screens::test;

std::string as_string(const std::vector<std::uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

class ElementBytesTest : public ElementEditorFixture {
protected:
    void SetUp() override
    {
        ElementEditorFixture::SetUp();
        // Palette 1's working row: fifteen colours apart after colour 0, then slot 9 as slot 3.
        auto& row = objgfx::state().screen_palettes[5].colours;
        for (int i = 1; i < 16; ++i)
            row[std::size_t(i)] =
                objgfx::md_color_to_rgb(std::uint16_t((i & 7) * 2 | (i >> 3) * 0x20));
        row[9] = row[3];
        // ROWS_A holds 9s; tile 3 belongs to the other element only; then 16 bytes of a tile.
        file = as_string(tile_set({ROWS_A, ROWS_B, ROWS_C}));
        file += std::string(16, '\xAB');
        testenv::write_bytes(herbs("fl.smd"), file);
        // 3 x 1: tile 1, tile 1 mirrored left-right, tile 2 half-turned; the outer two in front.
        testenv::write_bytes(herbs("fl.mtrx"),
                             std::string{3, 1, 1, 1, 2, 0x00, 0x10, 0x11, 1, 0, 1});
        testenv::write_bytes(herbs("sh.mtrx"), std::string{1, 1, 3, 0, 0});
        EXPECT_TRUE(testenv::no_problems(screens::load_screen_gfx_files("herbs")));
        screens::load_screen_matrices("herbs");
        ASSERT_TRUE(open_element_editor(editor, HERBS_LAYER, -1, "fl.smd", "fl.mtrx", 1));
        pump();
        ASSERT_TRUE(m().control_exists(CANVAS_ELEMENT));
        before = testenv::tree_snapshot(tree());
    }

    void save_gfx()
    {
        dialogs().answer_message(ui::MessageAnswer::YES);
        click(BUTTON_ELEMENT_SAVE_GFX);
    }
    // One element pixel painted with the pencil in working colour `slot`.
    void pencil(int x, int y, int slot)
    {
        click(CANVAS_ELEMENT_FIRST_SWATCH + slot);
        click(BUTTON_ELEMENT_PEN);
        m().user_mouse(CANVAS_ELEMENT, ui::TYPE_MOUSE_MOVE, 2 * x + 1, 2 * y + 1);
        m().user_mouse(CANVAS_ELEMENT, ui::TYPE_LEFT_UP, 2 * x + 1, 2 * y + 1);
        pump();
    }
    std::vector<std::string> changed() const
    {
        return testenv::changed_files(before, testenv::tree_snapshot(tree()));
    }

    std::string file;
    testenv::TreeSnapshot before;
};

TEST_F(ElementBytesTest, SavingWithoutAStrokeWritesTheFileAsItWas)
{
    save_gfx();
    EXPECT_EQ(testenv::read_bytes(herbs("fl.smd")), file);
    EXPECT_TRUE(changed().empty());
    // Drawn again from the saved tiles, saved again: still the same.
    click(BUTTON_ELEMENT_DRAW);
    save_gfx();
    EXPECT_EQ(testenv::read_bytes(herbs("fl.smd")), file);
}

TEST_F(ElementBytesTest, AStrokeChangesItsOwnPixelsOnly)
{
    // Element pixel (8, 0) is the mirrored cell's left pixel: tile 1's right pixel, "8" -> 5.
    pencil(8, 0, 5);
    std::string expected = file;
    expected[3] = '\x75';
    EXPECT_EQ(as_string(editor.gfx), expected);
    // The first cell still shows tile 1 as it was; a stroke there keeps the first one.
    // Element pixel (1, 0) is tile 1's pixel 1, "2" -> 6.
    pencil(1, 0, 6);
    expected[0] = '\x16';
    EXPECT_EQ(as_string(editor.gfx), expected);
    // The half-turned cell's top-left pixel is tile 2's bottom-right one.
    pencil(16, 0, 4);
    expected[32 + 31] = '\x04';
    save_gfx();
    EXPECT_EQ(testenv::read_bytes(herbs("fl.smd")), expected);
    EXPECT_EQ(changed(), std::vector<std::string>{"ZOQ/herbs/fl.smd"});
    // The matrix with its flips and priorities is untouched until saved, then the same bytes.
    click(BUTTON_ELEMENT_SAVE_MATRIX);
    EXPECT_EQ(changed(), std::vector<std::string>{"ZOQ/herbs/fl.smd"});
}

} // namespace
} // namespace shelltest
