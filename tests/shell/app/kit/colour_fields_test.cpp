// The colour field groups: the level fields read into a colour and a swatch, and written back,
// each group given by the page that shows it.
#include "shell/app/kit/colour_fields.h"

#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/kit/palette_selection.h"
#include "shell/mentats/mentat_page.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/screens/screens_page.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

class ColourFieldGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Model& m = ui::model();
        m.open_window(1100, 0, 0, 400, 300, "Palette Editor");
        for (const int field : {1116, 1119, 1122, 1543, 1540, 1537, 1838, 1835, 1832}) {
            m.create_control(field, ui::ControlKind::TEXT_FIELD, 0, 0, 30, 20, "0");
        }
        m.create_control(1112, ui::ControlKind::PICTURE, 0, 0, 20, 20);
        m.create_control(1830, ui::ControlKind::CANVAS, 0, 0, 20, 20);
    }
};

TEST_F(ColourFieldGroups, ReadMakesTheColourAndPaintsTheSwatch)
{
    ui::Model& m = ui::model();
    m.set_text(1116, "2"); // red
    m.set_text(1119, "4"); // green
    m.set_text(1122, "A"); // blue
    read_rgb_fields_into_selection(PENDING_COLOUR_FIELDS);
    EXPECT_EQ(shell::palette_selection().colour, ui::rgb(36, 72, 181));
    const ui::Picture swatch = m.pictures().get(1113);
    ASSERT_EQ(swatch.width(), 20);
    EXPECT_EQ(swatch.pixel(19, 19) & 0xFFFFFFu, ui::rgb(36, 72, 181));

    // A field that is no level digit reads as level 0 for its component only.
    m.set_text(1838, "7");
    m.set_text(1835, "E");
    m.set_text(1832, "");
    EXPECT_EQ(read_rgb_fields(ENDING_PENDING_FIELDS), ui::rgb(0, 255, 0));
    EXPECT_EQ(m.canvas_picture(1830).pixel(10, 10) & 0xFFFFFFu, ui::rgb(0, 255, 0));
}

TEST_F(ColourFieldGroups, SetWritesLevelDigitsAndZeroForOtherValues)
{
    set_rgb_fields(MENTAT_PENDING_FIELDS, ui::rgb(100, 219, 255));
    EXPECT_EQ(ui::model().text(1543), "0");
    EXPECT_EQ(ui::model().text(1540), "C");
    EXPECT_EQ(ui::model().text(1537), "E");
}

} // namespace
} // namespace shell
