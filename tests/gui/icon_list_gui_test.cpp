// A large-icon list of 512 metatile-sized pictures on a real X display, of the size the metatile
// page uses: how its items are laid out, what a click on them reports, and how much of the
// list a changed picture costs.
#include "gui/desktop.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using desktop::of;

namespace {

constexpr int WINDOW = 1;
constexpr int LIST = 2;
constexpr int FIRST_PICTURE = 100;
constexpr int COUNT = 512;
constexpr int LIST_W = 637, LIST_H = 250;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class IconList : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
        ui::Model& m = ui::model();
        m.open_window(WINDOW, 40, 40, 700, 320, "icons");
        m.create_control(LIST, ui::ControlKind::ICON_LIST, 15, 25, LIST_W, LIST_H);
        draw_pictures(0);
        for (int k = 0; k < COUNT; ++k)
            m.add_item(LIST, -1, std::to_string(k), FIRST_PICTURE + k);
        ASSERT_TRUE(desktop::wait_until_placed(WINDOW));
        desktop::pump(300);
    }

    void TearDown() override { testenv::reset_ui(); }

    static void draw_pictures(int round)
    {
        for (int k = 0; k < COUNT; ++k)
            ui::model().pictures().create(FIRST_PICTURE + k, 32, 32, 24,
                                          ui::rgb((k * 7 + round) & 255, k & 255, round & 255));
    }

    static Rect item(int row)
    {
        Rect r;
        EXPECT_TRUE(ui::wx_item_rect(LIST, row, r.x, r.y, r.w, r.h)) << "item " << row;
        return r;
    }

    static Rect list()
    {
        Rect r{0, 0, LIST_W, LIST_H};
        EXPECT_TRUE(ui::wx_screen_position(WINDOW, LIST, r.x, r.y));
        return r;
    }

    // The items wholly inside the list as it is scrolled now.
    static int items_in_view()
    {
        const Rect l = list();
        int count = 0;
        for (int row = 0; row < COUNT; ++row) {
            const Rect r = item(row);
            count += r.x >= l.x && r.y >= l.y && r.x + r.w <= l.x + l.w && r.y + r.h <= l.y + l.h;
        }
        return count;
    }

    desktop::NoWxProblems m_no_problems;
};

TEST_F(IconList, ItemsFillEachRowAcrossTheWidthAndTheListScrollsDown)
{
    const Rect l = list();
    const Rect first = item(0);
    const Rect second = item(1);
    EXPECT_EQ(second.y, first.y) << "the second item is not in the first row";
    EXPECT_GT(second.x, first.x) << "the second item is not right of the first";
    int per_row = 1;
    while (per_row < COUNT && item(per_row).y == first.y)
        ++per_row;
    // A row ends at the list's right edge and the next row starts again at the left.
    const Rect last_in_row = item(per_row - 1);
    const Rect next_row = item(per_row);
    EXPECT_LE(last_in_row.x + last_in_row.w, l.x + l.w);
    EXPECT_GT(l.x + l.w - (last_in_row.x + last_in_row.w), -1);
    EXPECT_LT(l.x + l.w - (last_in_row.x + last_in_row.w), first.w + 20)
        << "room for another item is left at the end of a row";
    EXPECT_EQ(next_row.x, first.x);
    EXPECT_GE(next_row.y, first.y + first.h);
    // Nothing lies right of the list: the last item is far below, not sideways.
    const Rect last = item(COUNT - 1);
    EXPECT_LE(last.x + last.w, l.x + l.w);
    EXPECT_GT(last.y, l.y + l.h);

    // Scrolled to the last item, it is shown and a click on it chooses it.
    ui::model().ensure_visible(LIST, COUNT - 1);
    desktop::pump(200);
    const Rect shown = item(COUNT - 1);
    EXPECT_GE(shown.y, l.y);
    EXPECT_LE(shown.y + shown.h, l.y + l.h);
    const desktop::Run r = desktop::run(
        desktop::click(WINDOW, LIST, shown.x - l.x + shown.w / 2, shown.y - l.y + shown.h / 3));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ui::model().state(LIST), COUNT - 1);
    EXPECT_FALSE(of(r.events, ui::EVENT_CONTROL, LIST, ui::TYPE_CHANGE).empty());
    EXPECT_TRUE(desktop::screenshot((testenv::artefacts_dir() / "icon_list.png").string()));
}

TEST_F(IconList, ClicksChooseAndOpenItems)
{
    const Rect l = list();
    const Rect target = item(3);
    const int dx = target.x - l.x + target.w / 2, dy = target.y - l.y + target.h / 3;
    desktop::Run r = desktop::run(desktop::click(WINDOW, LIST, dx, dy));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ui::model().state(LIST), 3);
    EXPECT_EQ(of(r.events, ui::EVENT_CONTROL, LIST, ui::TYPE_CHANGE).size(), 1u);
    EXPECT_EQ(of(r.events, ui::EVENT_CONTROL, LIST, ui::TYPE_LEFT_CLICK).size(), 1u);

    r = desktop::run(desktop::click(WINDOW, LIST, dx, dy) + " click 1");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(of(r.events, ui::EVENT_CONTROL, LIST, ui::TYPE_DOUBLE_CLICK).size(), 1u);
    EXPECT_EQ(ui::model().state(LIST), 3);

    // The program's choice shows without an event; the arrow keys move from it.
    ui::model().set_state(LIST, 7);
    r = desktop::run("xdotool key Right");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ui::model().state(LIST), 8);
    EXPECT_FALSE(of(r.events, ui::EVENT_CONTROL, LIST, ui::TYPE_CHANGE).empty());
}

TEST_F(IconList, APictureChangeCostsWhatChanged)
{
    const long before = ui::wx_item_pictures_converted();
    ui::Picture red(32, 32, 24, ui::rgb(255, 0, 0));
    ui::model().pictures().set(FIRST_PICTURE + 1, red);
    desktop::pump(300);
    EXPECT_EQ(ui::wx_item_pictures_converted() - before, 1);

    // Every picture redrawn, and the list emptied and filled again, as after a Save: at most
    // the items in view are converted, once each.
    const int in_view = items_in_view();
    ASSERT_GT(in_view, 0);
    const long again = ui::wx_item_pictures_converted();
    draw_pictures(1);
    ui::Model& m = ui::model();
    m.clear_items(LIST);
    for (int k = 0; k < COUNT; ++k)
        m.add_item(LIST, -1, std::to_string(k), FIRST_PICTURE + k);
    draw_pictures(2);
    desktop::pump(300);
    EXPECT_LE(ui::wx_item_pictures_converted() - again, 2 * in_view);
}

} // namespace
