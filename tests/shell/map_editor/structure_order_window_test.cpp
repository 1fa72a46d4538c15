// The structure order window: the scroll bar's choice previewed and applied by "ok", discarded by
// Escape and the close box.
#include "maps/editor_view.h"
#include "maps/map_grid.h"
#include "maps/state.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/map_editor/structure_order_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class StructureOrderWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::model().open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        maps::state().map_size = 33;
        maps::resize_map_grid(33);
        for (int k = 1; k <= 6; ++k) {
            maps::MapCell& cell = *maps::map_cell(2 * k, k);
            cell.origin = 1;
            cell.building = 9;
            cell.order = static_cast<std::uint16_t>(k);
        }
    }

    std::vector<int> orders() const
    {
        std::vector<int> out;
        for (int k = 1; k <= 6; ++k) {
            out.push_back(maps::map_cell(2 * k, k)->order);
        }
        return out;
    }

    const maps::EditorView view{}; // the Map Editor's view, redrawn after "ok"
};

TEST_F(StructureOrderWindow, OkAppliesTheChosenNumber)
{
    std::optional<shell::OrderDialog> dialog = shell::open_object_order_dialog(6, 5);
    ASSERT_TRUE(dialog.has_value());
    ui::Model& m = ui::model();
    EXPECT_FALSE(m.find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_EQ(m.text(shell::TEXT_ORDER_POSITION), "5");
    const ui::Picture before = m.canvas_picture(shell::CANVAS_ORDER_PANEL);
    EXPECT_EQ(before.width(), 150);
    m.user_set_state(shell::SCROLL_ORDER_POSITION, 2);
    m.user_click(shell::BUTTON_ORDER_OK);
    shell::run_object_order_loop(view, *dialog);
    EXPECT_EQ(dialog->position, 2);
    EXPECT_EQ(orders(), (std::vector<int>{1, 3, 4, 5, 2, 6}));
    EXPECT_FALSE(m.window_exists(shell::WINDOW_OBJECT_ORDER));
    EXPECT_TRUE(m.find_window(shell::MAIN_WINDOW)->enabled);
}

TEST_F(StructureOrderWindow, EscapeAndCloseBoxDiscardTheChoice)
{
    ui::Model& m = ui::model();
    std::optional<shell::OrderDialog> dialog = shell::open_object_order_dialog(6, 2);
    ASSERT_TRUE(dialog.has_value());
    m.user_set_state(shell::SCROLL_ORDER_POSITION, 4);
    m.user_window_key(shell::WINDOW_OBJECT_ORDER, ui::Key::ESCAPE, true);
    shell::run_object_order_loop(view, *dialog);
    m.user_window_key(shell::WINDOW_OBJECT_ORDER, ui::Key::ESCAPE, false);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    dialog = shell::open_object_order_dialog(6, 2);
    m.user_set_state(shell::SCROLL_ORDER_POSITION, 4);
    m.user_close_window(shell::WINDOW_OBJECT_ORDER);
    shell::run_object_order_loop(view, *dialog);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(dialog->position, 4);
    EXPECT_TRUE(m.find_window(shell::MAIN_WINDOW)->enabled);
}

// A tap of Escape with nothing else going on closes the window at the press. Should the press go
// unheard, a close request after a few seconds ends the loop.
TEST_F(StructureOrderWindow, EscapeClosesAtThePressItself)
{
    ui::Model& m = ui::model();
    std::optional<shell::OrderDialog> dialog = shell::open_object_order_dialog(6, 2);
    ASSERT_TRUE(dialog.has_value());
    ASSERT_EQ(m.pending_events(), 0u);
    m.user_window_key(shell::WINDOW_OBJECT_ORDER, ui::Key::ESCAPE, true);
    m.user_window_key(shell::WINDOW_OBJECT_ORDER, ui::Key::ESCAPE, false);
    std::atomic<bool> done{false};
    std::atomic<bool> backstop{false};
    std::thread closer([&done, &backstop] {
        for (int k = 0; k < 300 && !done; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!done) {
            backstop = true;
            ui::Event close;
            close.kind = ui::EVENT_CLOSE_WINDOW;
            close.window = shell::WINDOW_OBJECT_ORDER;
            ui::post_event(close);
        }
    });
    shell::run_object_order_loop(view, *dialog);
    done = true;
    closer.join();
    EXPECT_FALSE(backstop.load()) << "Escape went unheard";
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(m.window_exists(shell::WINDOW_OBJECT_ORDER));
}

} // namespace
