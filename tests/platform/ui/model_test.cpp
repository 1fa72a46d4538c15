// The UI model's behaviour as pages rely on it: numbers, current window, items, states, events.
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace ui;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model().open_window(0, 100, 200, 1015, 680, "main", WINDOW_TITLE_BAR | WINDOW_CENTRED);
    }
    // Every queued event as (kind, control, type).
    std::vector<std::tuple<int, int, int>> drain()
    {
        std::vector<std::tuple<int, int, int>> out;
        while (auto e = poll_event())
            out.emplace_back(e->kind, e->kind == EVENT_MENU ? e->menu_item : e->control, e->type);
        return out;
    }
};

// A presenter that records what it is told, to check the model keeps it informed.
struct RecordingPresenter : HeadlessPresenter {
    std::vector<std::string> log;
    void control_created(const Control& c) override
    {
        log.push_back("create " + std::to_string(c.number) + " " + c.text);
    }
    void control_destroyed(const Control& c) override
    {
        log.push_back("destroy " + std::to_string(c.number) + " " + c.text);
    }
    void control_changed(const Control& c, unsigned what) override
    {
        log.push_back("change " + std::to_string(c.number) + " " + std::to_string(what));
    }
    void canvas_changed(const Control& c) override
    {
        log.push_back("canvas " + std::to_string(c.number));
    }
};

TEST_F(ModelTest, CreatingUnderAUsedNumberReplacesTheOldObject)
{
    auto recorder = std::make_unique<RecordingPresenter>();
    RecordingPresenter* log = recorder.get();
    model().set_presenter(std::move(recorder));

    ASSERT_TRUE(model().create_control(125, ControlKind::BUTTON, 720, 25, 210, 40, "Save"));
    model().set_tooltip(125, "old tip");
    ASSERT_TRUE(model().create_control(125, ControlKind::CHECK_BOX, 1, 2, 3, 4, "Again"));

    const Control* c = model().find_control(125);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, ControlKind::CHECK_BOX);
    EXPECT_EQ(c->text, "Again");
    EXPECT_EQ(c->tooltip, "") << "nothing of the old control survives";
    EXPECT_EQ(log->log, (std::vector<std::string>{"create 125 Save",
                                                  "change 125 " + std::to_string(CHANGE_TOOLTIP),
                                                  "destroy 125 Save", "create 125 Again"}));

    // A window replaced takes its controls with it.
    model().open_window(0, 0, 0, 100, 100, "new main");
    EXPECT_FALSE(model().control_exists(125));
    EXPECT_EQ(model().find_window(0)->title, "new main");
}

TEST_F(ModelTest, NewControlsGoToTheCurrentWindowAndContainer)
{
    model().open_window(158, 0, 0, 300, 100, "rename", WINDOW_SYSTEM_MENU, 0);
    model().create_control(1, ControlKind::TEXT_FIELD, 5, 5, 100, 20);
    EXPECT_EQ(model().find_control(1)->window, 158);

    model().use_window(0);
    model().create_control(1480, ControlKind::PANEL, 0, 0, 500, 500);
    model().add_item(1480, -1, "first tab");
    model().add_item(1480, -1, "second tab");
    model().open_container(1480, 1);
    model().create_control(2, ControlKind::BUTTON, 5, 5, 50, 20, "in tab");
    model().close_container();
    model().create_control(3, ControlKind::BUTTON, 5, 5, 50, 20, "on window");

    EXPECT_EQ(model().find_control(2)->window, 0);
    EXPECT_EQ(model().find_control(2)->parent, 1480);
    EXPECT_EQ(model().find_control(2)->tab, 1);
    EXPECT_EQ(model().find_control(3)->parent, NONE);
    EXPECT_EQ(model().state(1480), 0) << "a panel shows its first tab";

    // Freeing a container frees what is inside; closing a window frees its controls and hands
    // "new controls" back to the owner.
    model().free_control(1480);
    EXPECT_FALSE(model().control_exists(2));
    EXPECT_TRUE(model().control_exists(3));
    model().use_window(158);
    model().close_window(158);
    EXPECT_FALSE(model().control_exists(1));
    EXPECT_EQ(model().current_window(), 0);
    EXPECT_EQ(model().active_window(), 0);
}

TEST_F(ModelTest, ListViewRowsCellsAndColumns)
{
    model().create_control(126, ControlKind::LIST_VIEW, 720, 70, 210, 485, "",
                           OPTION_FULL_ROW_SELECT | OPTION_ALWAYS_SHOW_SELECTION);
    model().add_column(126, -1, "Name", 75);
    model().add_column(126, -1, "Filename", 112);
    model().add_item(126, -1, "Harkonnen\nunits\\h.asm");
    model().add_item(126, -1, "Ordos\nunits\\o.asm");
    model().add_item(126, 0, "Atreides\nunits\\a.asm");
    model().set_item_colour(126, 1, rgb(140, 140, 140));
    model().set_cell_colour(126, 2, 1, rgb(255, 0, 0));

    EXPECT_EQ(model().item_count(126), 3);
    EXPECT_EQ(model().item_text(126, 0, 0), "Atreides");
    EXPECT_EQ(model().item_text(126, 1, 1), "units\\h.asm");
    EXPECT_EQ(model().item_text(126, 7, 0), "");
    EXPECT_EQ(model().state(126), NONE);
    EXPECT_EQ(model().text(126), "");

    model().set_state(126, 2);
    EXPECT_EQ(model().text(126), "Ordos");
    model().remove_item(126, 0);
    EXPECT_EQ(model().state(126), 1) << "the selection follows its row";
    model().set_state(126, 9);
    EXPECT_EQ(model().state(126), NONE) << "out of range selects nothing";

    // Columns added and removed at run time keep the rows' cells in step.
    model().add_column(126, 2, "mttl", 43);
    model().add_column(126, 3, "time", 43);
    model().set_item_text(126, 0, 3, "12");
    EXPECT_EQ(model().column_count(126), 4);
    EXPECT_EQ(model().column_title(126, 2), "mttl");
    EXPECT_EQ(model().item_text(126, 0, 3), "12");
    model().remove_column(126, 3);
    model().remove_column(126, 2);
    EXPECT_EQ(model().column_count(126), 2);
    EXPECT_EQ(model().item_text(126, 0, 3), "");
    EXPECT_EQ(model().find_control(126)->items[0].background, rgb(140, 140, 140));

    model().clear_items(126);
    EXPECT_EQ(model().item_count(126), 0);
    EXPECT_EQ(model().state(126), NONE);
}

TEST_F(ModelTest, CombosFindItemsAndStatesStayInRange)
{
    model().create_control(1435, ControlKind::COMBO, 0, 0, 100, 20);
    for (const char* name : {"Arrakis", "Caladan", "Гидеон"})
        model().add_item(1435, -1, name);
    EXPECT_EQ(model().find_item(1435, "caladan", true), 1);
    EXPECT_EQ(model().find_item(1435, "caladan"), NONE);
    EXPECT_EQ(model().find_item(1435, "гидеон", true), 2);
    model().set_text(1435, "Caladan");
    EXPECT_EQ(model().state(1435), 1);
    EXPECT_EQ(model().text(1435), "Caladan");

    model().create_control(1279, ControlKind::SCROLL_BAR, 0, 0, 100, 20);
    model().set_range(1279, 0, 90);
    model().set_page(1279, 10);
    model().set_state(1279, 200);
    EXPECT_EQ(model().state(1279), 81) << "a scroll bar stops one page before its maximum";
    model().create_control(478, ControlKind::TRACK_BAR, 0, 0, 100, 20);
    model().set_range(478, 0, 256);
    model().set_state(478, -5);
    EXPECT_EQ(model().state(478), 0);
    EXPECT_EQ(model().state(4242), NONE);
    EXPECT_EQ(model().text(4242), "");
}

TEST_F(ModelTest, EventsArriveInOrderAndProgramTextRaisesNone)
{
    model().create_control(10, ControlKind::TEXT_FIELD, 0, 0, 100, 20);
    model().create_control(11, ControlKind::BUTTON, 0, 0, 100, 20, "Go");
    model().set_text(10, "set by the program");
    model().set_state(11, 1);
    EXPECT_EQ(model().pending_events(), 0u);

    model().user_set_text(10, "typed");
    post_control_event(0, 11); // the program's own click, queued behind the waiting change
    model().user_click(11);
    post_custom_event(65538);
    model().user_close_window(0);

    EXPECT_EQ(drain(), (std::vector<std::tuple<int, int, int>>{{EVENT_CONTROL, 10, TYPE_CHANGE},
                                                               {EVENT_CONTROL, 11, TYPE_LEFT_CLICK},
                                                               {EVENT_CONTROL, 11, TYPE_LEFT_CLICK},
                                                               {65538, -1, 0},
                                                               {EVENT_CLOSE_WINDOW, -1, 0}}));
    EXPECT_EQ(model().text(10), "typed");
}

TEST_F(ModelTest, UserInputFollowsTheControlsRules)
{
    struct Case {
        unsigned options;
        int max_length;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {OPTION_DIGITS_ONLY, 2, "a1b23", "12"},
        {OPTION_UPPER_CASE, 10, "mentat ordos!", "MENTAT ORD"},
        {OPTION_UPPER_CASE, 0, "ёлка", "ЁЛКА"},
        {0, 6, "привет мир", "привет"},
    };
    for (const Case& c : cases) {
        model().create_control(20, ControlKind::TEXT_FIELD, 0, 0, 100, 20, "", c.options);
        model().set_max_length(20, c.max_length);
        model().user_set_text(20, c.typed);
        EXPECT_EQ(model().text(20), c.kept) << c.typed;
    }
    drain();

    // Read-only fields, disabled controls and controls of a disabled window take no input.
    model().create_control(21, ControlKind::TEXT_FIELD, 0, 0, 100, 20, "fixed", OPTION_READ_ONLY);
    model().user_set_text(21, "changed");
    model().create_control(22, ControlKind::BUTTON, 0, 0, 100, 20, "Off");
    model().enable_control(22, false);
    model().user_click(22);
    model().create_control(23, ControlKind::BUTTON, 0, 0, 100, 20, "On");
    model().enable_window(0, false);
    model().user_click(23);
    EXPECT_EQ(model().text(21), "fixed");
    EXPECT_TRUE(drain().empty());
}

TEST_F(ModelTest, ChecksOptionGroupsAndRowClicks)
{
    model().create_control(30, ControlKind::CHECK_BOX, 0, 0, 100, 20, "gfx");
    model().create_control(31, ControlKind::OPTION, 0, 0, 100, 20, "a");
    model().create_control(32, ControlKind::OPTION, 0, 0, 100, 20, "b");
    model().create_control(33, ControlKind::TEXT, 0, 0, 100, 20, "breaks the group");
    model().create_control(34, ControlKind::OPTION, 0, 0, 100, 20, "c");
    model().set_state(31, 1);
    model().set_state(34, 1);

    model().user_click(30);
    model().user_click(32);
    EXPECT_EQ(model().state(30), 1);
    EXPECT_EQ(model().state(31), 0);
    EXPECT_EQ(model().state(32), 1);
    EXPECT_EQ(model().state(34), 1) << "another group is untouched";

    model().create_control(126, ControlKind::LIST_VIEW, 0, 0, 100, 100);
    model().add_item(126, -1, "one");
    model().add_item(126, -1, "two");
    drain();
    model().user_select_row(126, 1);
    EXPECT_EQ(model().state(126), 1);
    EXPECT_EQ(drain(),
              (std::vector<std::tuple<int, int, int>>{{EVENT_CONTROL, 126, TYPE_CHANGE},
                                                      {EVENT_CONTROL, 126, TYPE_LEFT_CLICK}}));

    // A posted click only queues the event: the control's state stays as it was.
    post_control_event(0, 30);
    EXPECT_EQ(model().state(30), 1);
}

TEST_F(ModelTest, ScrollBarsCallBackLiveAndFocusMovesWithEvents)
{
    std::vector<int> seen;
    model().create_control(1279, ControlKind::SCROLL_BAR, 0, 0, 100, 20);
    model().set_range(1279, 0, 500);
    model().set_page(1279, 5);
    model().set_scroll_callback(1279, [&](int pos) { seen.push_back(pos); });
    model().user_scroll(1279, 10, false);
    model().user_scroll(1279, 999, true);
    EXPECT_EQ(seen, (std::vector<int>{10, 496}));

    model().create_control(1168, ControlKind::CANVAS, 0, 0, 100, 100, "", OPTION_KEYBOARD);
    model().create_control(40, ControlKind::EDITOR, 0, 0, 100, 100);
    model().user_focus(40);
    model().user_focus(1168);
    model().user_mouse(1168, TYPE_LEFT_DOWN, 33, 64);
    model().user_key(1168, TYPE_KEY_DOWN, Key::DIGIT_3);
    EXPECT_EQ(model().focused_control(), 1168);
    EXPECT_TRUE(key_down(Key::DIGIT_3));

    EXPECT_EQ(drain(),
              (std::vector<std::tuple<int, int, int>>{{EVENT_CONTROL, 1279, TYPE_CHANGE},
                                                      {EVENT_CONTROL, 40, TYPE_FOCUS},
                                                      {EVENT_CONTROL, 40, TYPE_LOST_FOCUS},
                                                      {EVENT_CONTROL, 1168, TYPE_FOCUS},
                                                      {EVENT_CONTROL, 1168, TYPE_LEFT_DOWN},
                                                      {EVENT_CONTROL, 1168, TYPE_KEY_DOWN}}));
}

TEST_F(ModelTest, KeyStateRemembersPressesUntilAsked)
{
    set_key_state(Key::ENTER, true);
    set_key_state(Key::ENTER, false);
    EXPECT_FALSE(key_down(Key::ENTER));
    EXPECT_TRUE(key_pressed_since_last_poll(Key::ENTER));
    EXPECT_FALSE(key_pressed_since_last_poll(Key::ENTER));

    set_key_state(Key::RIGHT_CTRL, true);
    EXPECT_TRUE(key_down(Key::RIGHT_CTRL));
    EXPECT_FALSE(key_down(Key::LEFT_CTRL)) << "left and right Ctrl are told apart";
}

// A key's stroke belongs to the window its press went to. When the press closed that window (a
// tool window, a box of the toolkit's, a popup menu the presenter never saw the press in), its
// repeats, character and release that then reach a canvas under it are not passed on; the next
// stroke is, and so is a stroke whose press and release both went to the canvas's window.
TEST_F(ModelTest, AKeyWhosePressClosedAWindowIsNotPassedOn)
{
    model().create_control(1168, ControlKind::CANVAS, 0, 0, 100, 100, "", OPTION_KEYBOARD);
    struct Case {
        const char* where;
        bool press_seen;
        int window; // the window the press went to
    };
    for (const Case& c : {Case{"a tool window", true, 2165}, Case{"a box", true, NONE},
                          Case{"a popup menu", false, NONE}}) {
        SCOPED_TRACE(c.where);
        if (c.press_seen) {
            if (c.window != NONE)
                model().open_window(c.window, 0, 0, 170, 350, "order", WINDOW_TITLE_BAR, 0);
            model().user_window_key(c.window, Key::ESCAPE, true);
            model().close_window(c.window);
            drain();
            // The key repeats over the canvas while it is held.
            model().user_window_key(0, Key::ESCAPE, true);
            model().user_key(1168, TYPE_KEY_DOWN, Key::ESCAPE);
            model().user_key(1168, TYPE_CHARACTER, Key::ESCAPE, U'\x1b');
        }
        model().user_window_key(0, Key::ESCAPE, false);
        model().user_key(1168, TYPE_KEY_UP, Key::ESCAPE);
        EXPECT_FALSE(key_down(Key::ESCAPE));
        EXPECT_EQ(drain(), (std::vector<std::tuple<int, int, int>>{}));

        model().user_window_key(0, Key::ESCAPE, true);
        model().user_key(1168, TYPE_KEY_DOWN, Key::ESCAPE);
        model().user_window_key(0, Key::ESCAPE, false);
        model().user_key(1168, TYPE_KEY_UP, Key::ESCAPE);
        EXPECT_EQ(drain(),
                  (std::vector<std::tuple<int, int, int>>{{EVENT_KEY_DOWN, -1, 0},
                                                          {EVENT_CONTROL, 1168, TYPE_KEY_DOWN},
                                                          {EVENT_CONTROL, 1168, TYPE_KEY_UP}}));
    }
}

TEST_F(ModelTest, NestedLoopsAndWorkerPostsShareOneQueue)
{
    model().open_window(1136, 0, 0, 270, 232, "editor", WINDOW_SYSTEM_MENU, 0);
    model().enable_window(0, false);
    model().create_control(5, ControlKind::BUTTON, 0, 0, 50, 20, "Apply");

    std::thread worker([] { post_custom_event(65536); });
    worker.join();
    model().user_click(5);
    model().user_close_window(1136);

    // The editor's own loop: it runs until its window's close event.
    std::vector<int> seen;
    bool open = true;
    while (open) {
        auto e = wait_event(1000);
        ASSERT_TRUE(e.has_value()) << "the loop must not starve";
        seen.push_back(e->kind);
        if (e->kind == EVENT_CLOSE_WINDOW && e->window == 1136) {
            model().close_window(1136);
            model().enable_window(0, true);
            open = false;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{65536, EVENT_CONTROL, EVENT_CLOSE_WINDOW}));
    EXPECT_EQ(model().active_window(), 0);
    EXPECT_FALSE(wait_event(10).has_value()) << "a timeout gives nothing";

    // A worker's post wakes a loop that is already waiting.
    std::thread late([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        post_custom_event(65539);
    });
    auto e = wait_event(-1);
    late.join();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind, 65539);
}

// Asked to end from another thread: the end event reaches whichever loop waits; a dialog asked
// for afterwards is not shown; a loop that took the event and waits again (one that does not
// know it) hands over to the program's end, and a loop that ended on it is never called back.
TEST_F(ModelTest, AnEndRequestReachesTheLoopsThatDoNotKnowIt)
{
    constexpr int END = 65601;
    int ended_elsewhere = 0;
    set_end_request(END, [&] { ++ended_elsewhere; });
    std::thread signal([] { request_end(); });
    signal.join();
    request_end(); // a second request posts nothing more

    headless().answer_message(MessageAnswer::YES);
    EXPECT_EQ(message_box("!", "Save?", MessageButtons::YES_NO_CANCEL), MessageAnswer::CANCEL);
    EXPECT_EQ(open_file_requester("name", "/tmp", "All|*.*"), "");
    EXPECT_TRUE(headless().shown().empty());

    // A tool window's loop takes the event it does not know and goes on waiting.
    auto e = wait_event(1000);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind, END);
    EXPECT_EQ(ended_elsewhere, 0);
    EXPECT_FALSE(wait_event(10).has_value());
    EXPECT_EQ(ended_elsewhere, 1);
    EXPECT_FALSE(poll_event().has_value());
    EXPECT_EQ(ended_elsewhere, 1) << "handed over once";

    // The main loop ends on the event and takes the end request away before it ends.
    set_end_request(END, [&] { ++ended_elsewhere; });
    request_end();
    e = poll_event();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind, END);
    set_end_request(0, nullptr);
    EXPECT_FALSE(poll_event().has_value());
    EXPECT_EQ(ended_elsewhere, 1);
    EXPECT_EQ(message_box("!", "Save?", MessageButtons::YES_NO), MessageAnswer::YES);
    EXPECT_EQ(headless().shown().size(), 1u) << "dialogs show again";
}

TEST_F(ModelTest, DialogsTakeQueuedAnswersAndAreRecorded)
{
    headless().answer_message(MessageAnswer::YES);
    headless().answer_text("/tmp/x.png");
    EXPECT_EQ(message_box("Аttention | Внимание", "Reset?", MessageButtons::YES_NO),
              MessageAnswer::YES);
    EXPECT_EQ(open_file_requester("Open", "/tmp/", "png file | *.png"), "/tmp/x.png");

    const auto& shown = headless().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Аttention | Внимание");
    EXPECT_EQ(shown[0].text, "Reset?");
    EXPECT_EQ(shown[1].kind, DialogKind::OPEN_FILE);
    EXPECT_EQ(shown[1].pattern, "png file | *.png");

    // A dialog nobody expected gets the cautious answer and is reported.
    std::vector<std::string> unexpected;
    headless().set_unexpected_dialog_hook(
        [&](const DialogRequest& r) { unexpected.push_back(r.text); });
    headless().answer_text("not for a message box");
    EXPECT_EQ(message_box("!", "Delete?", MessageButtons::YES_NO), MessageAnswer::NO);
    EXPECT_EQ(message_box("!", "Really?", MessageButtons::YES_NO_CANCEL), MessageAnswer::CANCEL);
    EXPECT_EQ(unexpected, (std::vector<std::string>{"Delete?", "Really?"}));
    EXPECT_EQ(headless().pending_answers(), 1u) << "a mismatched answer stays queued";
    EXPECT_EQ(save_file_requester("Save", "", "yaml file (*.yaml)|*.yaml;"),
              "not for a message box");
}

TEST_F(ModelTest, PopupMenusAreRebuiltAndChosenThroughEvents)
{
    auto& menus = model().menus();
    menus.create_popup_menu(157);
    menus.add_item(157, 30, "Open map folder | Открыть папку карты");
    menus.add_separator(157);
    menus.begin_submenu(157, "More");
    menus.add_item(157, 33, "Export to yaml");
    menus.end_submenu(157);
    menus.add_item(157, 31, "Open mission folder");
    menus.enable_item(157, 33, false);
    menus.set_item_text(157, 31, "* Open mission folder");

    const Menu* m = menus.find(157);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->items.size(), 4u);
    EXPECT_TRUE(m->items[1].separator);
    EXPECT_EQ(m->items[2].submenu.at(0).item, 33);
    EXPECT_FALSE(menus.find_item(157, 33)->enabled);
    EXPECT_EQ(m->items[3].text, "* Open mission folder");

    menus.create_popup_menu(157); // rebuilt before use
    EXPECT_TRUE(menus.find(157)->items.empty());
    EXPECT_TRUE(menus.show_popup_menu(157));
    EXPECT_FALSE(menus.show_popup_menu(999));
    EXPECT_EQ(menus.last_popup(), 157);
    model().user_menu(32);
    EXPECT_EQ(drain(), (std::vector<std::tuple<int, int, int>>{{EVENT_MENU, 32, 0}}));
}

} // namespace

namespace {

using namespace ui;

TEST(WindowHooks, CallbackSeesRawMouseFirstAndMaySwallowIt)
{
    model().open_window(0, 0, 0, 1015, 680, "main");
    std::vector<int> seen;
    model().set_window_callback(0, [&](const Event& e) {
        seen.push_back(e.kind);
        return e.kind == EVENT_CONTEXT_MENU; // handled here, as the main window's hook does
    });
    model().user_window_mouse(0, EVENT_MOUSE_MOVE, 800, 40);
    model().user_window_mouse(0, EVENT_CONTEXT_MENU, 800, 40);
    model().user_window_mouse(0, EVENT_MOUSE_WHEEL, 100, 100, -1);
    EXPECT_EQ(seen, (std::vector<int>{EVENT_MOUSE_MOVE, EVENT_CONTEXT_MENU, EVENT_MOUSE_WHEEL}));
    EXPECT_EQ(model().find_window(0)->mouse_x, 100);
    std::vector<int> queued;
    while (auto e = poll_event())
        queued.push_back(e->kind);
    EXPECT_EQ(queued, (std::vector<int>{EVENT_MOUSE_MOVE, EVENT_MOUSE_WHEEL}));
}

TEST(WindowHooks, WindowColoursComeFromWhatTheModelShows)
{
    model().open_window(0, 0, 0, 200, 100, "main");
    EXPECT_EQ(model().window_colour_at(0, 0, 0), WINDOW_BACKGROUND);
    model().pictures().create(7, 2, 2, 24, rgb(1, 2, 3));
    model().set_window_background(0, 7);
    EXPECT_EQ(model().window_colour_at(0, 51, 33), rgb(1, 2, 3));
    model().create_control(9, ControlKind::CANVAS, 50, 30, 10, 10);
    EXPECT_EQ(model().window_colour_at(0, 51, 33), rgb(255, 255, 255));
    model().show_control(9, false);
    EXPECT_EQ(model().window_colour_at(0, 51, 33), rgb(1, 2, 3));
    EXPECT_EQ(model().window_colour_at(0, 500, 0), 0u);

    model().create_control(10, ControlKind::SPIN, 0, 0, 50, 20);
    model().set_range(10, 0, 255);
    model().set_text(10, "42");
    EXPECT_EQ(model().text(10), "42");
    EXPECT_EQ(model().state(10), 42);
}

// A thread still posting (one left behind at the end) while the presenter is replaced, as the
// end replaces the window presenter by the headless one: no wake may reach a replaced presenter.
TEST_F(ModelTest, APresenterReplacedWhileAThreadPostsIsNeverWokenAfterwards)
{
    // Counts the presenters destroyed while a wake was still running in them.
    struct WatchedPresenter : HeadlessPresenter {
        std::atomic<int>& destroyed_in_wake;
        std::atomic<int> waking{0};
        explicit WatchedPresenter(std::atomic<int>& count) : destroyed_in_wake(count) {}
        ~WatchedPresenter() override
        {
            if (waking > 0)
                ++destroyed_in_wake;
        }
        void wake() override
        {
            ++waking;
            std::this_thread::yield();
            --waking;
        }
    };
    std::atomic<int> destroyed_in_wake{0};
    std::atomic<bool> done{false};
    std::thread poster([&] {
        Event event;
        event.kind = EVENT_CUSTOM;
        while (!done)
            model().post_event(event);
    });
    for (int round = 0; round < 2000; ++round)
        model().set_presenter(std::make_unique<WatchedPresenter>(destroyed_in_wake));
    done = true;
    poster.join();
    model().set_presenter(nullptr);
    EXPECT_EQ(destroyed_in_wake, 0);
}

} // namespace
