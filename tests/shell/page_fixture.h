// A page of the main window tested headless on a copy of the sample tree: the copy made the
// current folder with fresh shell, build-tree, graphics and UI state, and the user's edits handed
// to the handlers of the shell's registry, as the event loop hands them over.
#pragma once

#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {

using shell::LIST_ITEMS;

inline void reset_page_state()
{
    reset_every_state();
}

class PageTree : public ::testing::Test {
protected:
    // Every page's handlers in the registry, as start-up registers them.
    static void register_pages() { shell::register_pages(shell::state().registry); }

    // The main window with the item browser (frame 124 captioned for the kind it shows, none for
    // nullptr; Save 125, list 126 with its two columns), empty.
    static void open_browser(const shell::BrowserKind* kind)
    {
        ui::Model& m = ui::model();
        m.open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        m.create_control(shell::FRAME_ITEM_BROWSER, ui::ControlKind::FRAME, 710, 5, 230, 670,
                         kind ? kind->caption : "");
        shell::state().shown_kind = kind;
        m.create_control(shell::BUTTON_SAVE, ui::ControlKind::BUTTON, 720, 25, 210, 40,
                         "Save | Сохранить");
        m.create_control(LIST_ITEMS, ui::ControlKind::LIST_VIEW, 720, 70, 210, 485);
        m.add_column(LIST_ITEMS, 0, "Name", 75);
        m.add_column(LIST_ITEMS, 1, "Filename", 112);
    }

    // Hands every queued control and menu event to the registry's handlers; returns the events
    // no handler took.
    static std::vector<ui::Event> dispatch()
    {
        const shell::Registry& registry = shell::state().registry;
        std::vector<ui::Event> others;
        while (auto event = ui::model().poll_event()) {
            const int shown = shell::state().current_page_index;
            const bool taken =
                (event->kind == ui::EVENT_CONTROL && registry.dispatch_control(*event, shown)) ||
                (event->kind == ui::EVENT_MENU && registry.dispatch_menu(*event, shown));
            if (!taken)
                others.push_back(*event);
        }
        return others;
    }

    // The user selects a row of the browser.
    static void select(int row)
    {
        ui::model().user_select_row(LIST_ITEMS, row, false);
        dispatch();
    }
    static void type(int control, const std::string& text)
    {
        ui::model().user_set_text(control, text);
        dispatch();
    }
    static void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        dispatch();
    }
    static void save() { click(shell::BUTTON_SAVE); }

    std::string file(const std::string& name) const { return m_tree.read(name); }
    void write(const std::string& name, const std::string& bytes) const
    {
        m_tree.write(name, bytes);
    }
    static std::string sample(const std::string& name) { return testenv::sample_file(name); }
    const std::filesystem::path& tree() const { return m_tree.path(); }

    // Moves the tree's folder `name` out of the tree, a link to it left in its place (a folder
    // shared with another tree); returns where the folder is now.
    std::filesystem::path link_folder_out_of_tree(const std::string& name) const
    {
        const std::filesystem::path shared = m_tree.outside() / "shared";
        std::filesystem::create_directories(shared);
        std::filesystem::rename(tree() / name, shared / name);
        std::filesystem::create_directory_symlink(shared / name, tree() / name);
        return shared / name;
    }
    // Moves that folder into the tree as `inside`, the link kept and leading there now.
    void link_folder_into_tree(const std::string& name, const std::string& inside) const
    {
        std::filesystem::remove(tree() / name);
        std::filesystem::rename(m_tree.outside() / "shared" / name, tree() / inside);
        std::filesystem::create_directory_symlink(inside, tree() / name);
    }

private:
    testenv::TempTree m_tree{testenv::TreeStart::SAMPLE, reset_page_state};
};

// The text with the first `from` replaced by `to` (the test fails when there is none).
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace shelltest
