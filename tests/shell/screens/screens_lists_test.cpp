// The Screens tab's controls filled from a loaded screen: the element and house lists, the layer
// options, the animation settings, which list shows, and a layer drawn on the constructor.
#include "platform/ui/model.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/state.h"
#include "shell/screens/screens_page.h"
#include "shell/screens/screens_tab.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScreensLists : public ::testing::Test {
protected:
    testenv::TempTree tree{testenv::TreeStart::EMPTY, shelltest::reset_every_state};
    ui::Model& m = ui::model();

    void SetUp() override { m.open_window(1, 0, 0, 1100, 700, "main"); }

    void list(int control)
    {
        m.create_control(control, ui::ControlKind::LIST_VIEW, 600, 0, 300, 200);
        for (int c = 0; c < 5; ++c)
            m.add_column(control, -1, "c", 50);
    }
};

TEST_F(ScreensLists, ListedLayersFillTheirListsAndUnlistedOnesLeaveThem)
{
    list(shell::ELEMENT_LIST_1);
    list(shell::ELEMENT_LIST_2);
    m.add_item(shell::ELEMENT_LIST_2, -1, "old");
    tree.write_lines("ZOQ/t/list.txt", {"дом.smd<>m.mtrx<>1<>-8<>16", "a.smd<>b.mtrx"});
    screens::load_element_config("ZOQ\\t\\list.txt", 5); // the title's second layer: list 2
    screens::load_element_config("ZOQ\\t\\list.txt", 7); // the logos' second layer: list 2 too
    screens::load_element_config("ZOQ\\t\\none.txt", 4); // the title's first layer: list 1
    m.add_item(shell::ELEMENT_LIST_1, -1, "old");
    shell::fill_screen_lists(screens::SCREEN_TITLE);
    ASSERT_EQ(m.item_count(shell::ELEMENT_LIST_2), 2);
    EXPECT_EQ(m.item_text(shell::ELEMENT_LIST_2, 0, 0), "дом.smd");
    EXPECT_EQ(m.item_text(shell::ELEMENT_LIST_2, 0, 3), "-8");
    EXPECT_EQ(m.item_text(shell::ELEMENT_LIST_2, 1, 2), "0");
    EXPECT_EQ(m.item_count(shell::ELEMENT_LIST_1), 0) << "a missing list file empties its list";

    // Layer 7 is loaded with the title but listed only by the logos.
    screens::state().screen_layers[5].elements.resize(1);
    shell::fill_screen_lists(screens::SCREEN_TITLE);
    EXPECT_EQ(m.item_count(shell::ELEMENT_LIST_2), 0);
    shell::fill_screen_lists(screens::SCREEN_LOGOS);
    EXPECT_EQ(m.item_count(shell::ELEMENT_LIST_2), 2);
}

TEST_F(ScreensLists, HousePositionsWithTheirChecks)
{
    list(shell::LIST_HOUSE_POSITIONS);
    m.add_item(shell::LIST_HOUSE_POSITIONS, -1, "old");
    tree.write_lines("ZOQ/herbs/2_HousesSelects.txt",
                     {"harkonnen<>1<>208<>104", "", "x<>0<>-8<>$10", "a<>2<>1<>2", "b<>0<>3<>4",
                      "c<>1<>5<>6", "sixth<>1<>99<>99"});
    EXPECT_TRUE(screens::load_house_selects("ZOQ\\herbs\\2_HousesSelects.txt").empty());
    shell::fill_screen_lists(screens::SCREEN_HERBS);
    ASSERT_EQ(m.item_count(shell::LIST_HOUSE_POSITIONS), 5);
    EXPECT_EQ(m.item_text(shell::LIST_HOUSE_POSITIONS, 1, 0), "atreides");
    EXPECT_EQ(m.item_text(shell::LIST_HOUSE_POSITIONS, 1, 1), "-8");
    EXPECT_EQ(m.item_text(shell::LIST_HOUSE_POSITIONS, 1, 2), "16");
    EXPECT_TRUE(m.item_checked(shell::LIST_HOUSE_POSITIONS, 0));
    EXPECT_FALSE(m.item_checked(shell::LIST_HOUSE_POSITIONS, 1));

    EXPECT_FALSE(screens::load_house_selects("ZOQ\\herbs\\none.txt").empty());
    shell::fill_screen_lists(screens::SCREEN_HERBS);
    EXPECT_EQ(m.item_count(shell::LIST_HOUSE_POSITIONS), 0);
}

TEST_F(ScreensLists, LayerOptionsEnableTheirModesInBothGroups)
{
    for (int group : {shell::OPTION_GAME_FIRST, shell::OPTION_CONSTRUCTOR_FIRST})
        for (int i = 0; i < 4; ++i)
            m.create_control(group + i, ui::ControlKind::OPTION, 10 + 60 * i, group - 1600, 50, 20);
    for (int c = shell::ANIM_GADGETS_FIRST; c <= shell::ANIM_GADGETS_LAST; ++c)
        m.create_control(c, ui::ControlKind::TEXT_FIELD, 10, 200, 40, 20);
    const struct {
        int mode;
        const char* enabled;
    } cases[] = {{0, "1111"}, {1, "0000"}, {2, "1100"}, {3, "1110"}, {4, "1110"}};
    for (const auto& c : cases) {
        m.set_state(shell::OPTION_GAME_FIRST + 2, 1);
        shell::show_layer_options(screens::layer_options(c.mode, 0));
        for (int group : {shell::OPTION_GAME_FIRST, shell::OPTION_CONSTRUCTOR_FIRST}) {
            std::string enabled;
            for (int i = 0; i < 4; ++i)
                enabled += m.control_enabled(group + i) ? '1' : '0';
            EXPECT_EQ(enabled, c.enabled) << c.mode;
            EXPECT_EQ(m.state(group), 1) << c.mode;
        }
    }
    EXPECT_EQ(m.text(shell::OPTION_CONSTRUCTOR_FIRST + 2), "both | оба");
    EXPECT_FALSE(m.control_visible(1805));
    shell::show_anim_gadgets(true);
    EXPECT_TRUE(m.control_visible(1805));
    m.set_state(shell::OPTION_GAME_FIRST + 3, 1);
    shell::show_layer_options(screens::layer_options(7, 1));
    EXPECT_EQ(m.text(shell::OPTION_GAME_FIRST), "anim 1");
    EXPECT_EQ(m.text(shell::OPTION_CONSTRUCTOR_FIRST + 3), "anim 4");
    EXPECT_EQ(m.state(shell::OPTION_GAME_FIRST + 3), 1);
    EXPECT_TRUE(m.control_enabled(shell::OPTION_GAME_FIRST + 2));
    EXPECT_FALSE(m.control_visible(1805));

    // A screen past the last changes nothing.
    shell::show_anim_gadgets(true);
    shell::show_layer_options(screens::screen_layer_options(screens::SCREEN_COUNT));
    EXPECT_EQ(m.text(shell::OPTION_GAME_FIRST), "anim 1");
    EXPECT_TRUE(m.control_visible(1805));
}

TEST_F(ScreensLists, AnimationSettingsInTheirFields)
{
    for (int field : {shell::ANIM_FIELD_TLSCNT, shell::ANIM_FIELD_FRMCNT, shell::ANIM_FIELD_TMIN,
                      shell::ANIM_FIELD_TMAX})
        m.create_control(field, ui::ControlKind::TEXT_FIELD, 10, field - 1790, 60, 20);
    tree.write_lines("ZOQ/t/a.ini", {"[Anim]", "tlscnt=300", "frmcnt=4", "tmin=-5", "tmax=$10"});
    screens::load_anim_ini("ZOQ\\t\\a.ini", 33);
    shell::screens_tab::show_typed_anim(shell::ScreensPageState{}, 33);
    EXPECT_EQ(m.text(shell::ANIM_FIELD_TLSCNT), "44");
    EXPECT_EQ(m.text(shell::ANIM_FIELD_FRMCNT), "4");
    EXPECT_EQ(m.text(shell::ANIM_FIELD_TMIN), "-5");
    EXPECT_EQ(m.text(shell::ANIM_FIELD_TMAX), "16");
}

TEST_F(ScreensLists, EachModeShowsOneList)
{
    for (int c = 1621; c <= 1646; ++c)
        m.create_control(c, ui::ControlKind::TEXT, 0, 0, 10, 10);
    const struct {
        int mode;
        std::vector<int> shown;
    } cases[] = {{1, {1621, 1626}}, {2, {1627, 1632}}, {3, {1633, 1634}},
                 {4, {}},           {5, {1635, 1640}}, {6, {1641, 1646}}};
    for (const auto& c : cases) {
        shell::show_screen_gadget_group(c.mode);
        for (int control = 1621; control <= 1646; ++control) {
            const bool expected =
                !c.shown.empty() && control >= c.shown[0] && control <= c.shown[1];
            EXPECT_EQ(m.control_visible(control), expected) << c.mode << " " << control;
        }
    }
    shell::show_screen_gadget_group(9);
    EXPECT_TRUE(m.control_visible(1641));
}

// The constructor shows the layer with the border line while the check box is set.
TEST_F(ScreensLists, LayerOnTheConstructorFollowsTheBorderCheckBox)
{
    m.create_control(shell::CANVAS_CONSTRUCTOR, ui::ControlKind::CANVAS, 0, 0,
                     screens::CANVAS_WIDTH, screens::CANVAS_HEIGHT);
    const ui::Colour green = ui::rgb(0, 200, 0);
    auto border_pixel = [this] {
        return m.canvas_picture(shell::CANVAS_CONSTRUCTOR).pixel(320, 50) & 0xFFFFFFu;
    };
    EXPECT_TRUE(shell::show_screen_layer(8, false).empty());
    EXPECT_EQ(border_pixel(), green) << "without the check box the border is drawn";
    m.create_control(shell::CHECK_BORDER, ui::ControlKind::CHECK_BOX, 520, 30, 40, 20, "B");
    m.set_state(shell::CHECK_BORDER, 0);
    EXPECT_TRUE(shell::show_screen_layer(8, false).empty());
    EXPECT_NE(border_pixel(), green);
    m.set_state(shell::CHECK_BORDER, 1);
    EXPECT_TRUE(shell::show_screen_layer(8, false).empty());
    EXPECT_EQ(border_pixel(), green);
}

} // namespace
