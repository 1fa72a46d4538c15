// What the window manager shows around the program's windows on a real display: the boxes of
// the title bar the window's flags ask for, and message boxes wide enough for their titles.
#include "gui/desktop.h"
#include "support/ui_fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "platform/ui/wx_presenter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The X id of the window with exactly this title, as the window manager lists it; "" when none.
std::string window_id(const std::string& title)
{
    const std::string list = desktop::output("wmctrl -l");
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(start, end - start);
        if (line.size() > title.size() && line.ends_with(" " + title))
            return line.substr(0, line.find(' '));
        start = end + 1;
    }
    return "";
}

class WindowFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktop::ready_for_test())
            return;
    }
    void TearDown() override { testenv::reset_ui(); }

    // The window manager's view of the window of that title ("" when there is none): the
    // actions it offers and the boxes and functions the window asked for.
    static std::string property(const std::string& title, const std::string& name)
    {
        const std::string id = window_id(title);
        if (id.empty())
            return "";
        return desktop::output("xprop -id " + id + " " + name);
    }

    // The Motif hints' functions and decorations ("= flags, functions, decorations, ...").
    static bool motif_hints(const std::string& title, unsigned& functions, unsigned& decorations)
    {
        const std::string hints = property(title, "_MOTIF_WM_HINTS");
        unsigned flags = 0;
        return std::sscanf(hints.c_str(), "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = %x, %x, %x", &flags,
                           &functions, &decorations) == 3 &&
               (flags & 3) == 3;
    }
};

TEST_F(WindowFrames, TitleBarBoxesAreTheFlagsOnes)
{
    struct Case {
        int number;
        const char* title;
        unsigned flags;
        bool minimise;
    };
    const Case cases[] = {
        {7001, "size | размер", ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU, false},
        {7002, "Export", ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU | ui::WINDOW_MINIMISE_ONLY,
         true},
    };
    ui::Model& m = ui::model();
    m.open_window(7000, 10, 10, 300, 200, "owner");
    for (const Case& c : cases) {
        m.open_window(c.number, 50, 50, 200, 130, c.title, c.flags, 7000);
        ASSERT_TRUE(desktop::wait_until_placed(c.number)) << c.title;
        // Openbox offers no maximising and no resizing...
        const std::string actions = property(c.title, "_NET_WM_ALLOWED_ACTIONS");
        ASSERT_NE(actions.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << actions;
        // ...and every window manager is asked for the minimise box only where the flags give
        // one (openbox keeps its own on every window).
        unsigned functions = 0, decorations = 0;
        ASSERT_TRUE(motif_hints(c.title, functions, decorations)) << c.title;
        constexpr unsigned RESIZE = 2, MINIMISE = 8, MAXIMISE = 16, CLOSE = 32;
        EXPECT_EQ(functions & (RESIZE | MINIMISE | MAXIMISE | CLOSE),
                  CLOSE | (c.minimise ? MINIMISE : 0))
            << c.title;
        constexpr unsigned RESIZE_HANDLES = 4, MINIMISE_BOX = 32, MAXIMISE_BOX = 64;
        EXPECT_EQ(decorations & (RESIZE_HANDLES | MINIMISE_BOX | MAXIMISE_BOX),
                  c.minimise ? MINIMISE_BOX : 0)
            << c.title;
        m.close_window(c.number);
    }
}

// A short text under a title: the box is as wide as the window manager's title bar needs for the
// title.
TEST_F(WindowFrames, MessageBoxesAreAsWideAsTheirTitles)
{
    for (const std::string title : {"Аttention | Внимание: cant read file", "error"}) {
        const std::filesystem::path width_file =
            std::filesystem::temp_directory_path() / ("zoq-box-" + std::to_string(::getpid()));
        {
            // The box once the window manager has made it the active window: placed and sized.
            desktop::Later measure(desktop::await_active(title) +
                                       " && xdotool getactivewindow getwindowgeometry > '" +
                                       width_file.string() + "'; xdotool key Return",
                                   0);
            ui::message_box(title, "Done", ui::MessageButtons::OK, ui::MessageIcon::INFORMATION);
            ASSERT_TRUE(measure.ok());
        }
        std::ifstream in(width_file);
        const std::string geometry((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        std::filesystem::remove(width_file);
        const std::size_t at = geometry.find("Geometry: ");
        ASSERT_NE(at, std::string::npos) << title << ": " << geometry;
        const int width = std::stoi(geometry.substr(at + 10));

        EXPECT_GE(width, desktop::title_bar_width(title)) << title << ": " << geometry;
    }
}

} // namespace
