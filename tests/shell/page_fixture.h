// A page of the main window tested headless on a copy of the sample tree: the copy made the
// current folder with fresh build-tree, graphics and UI state, and the user's edits handed to the
// handlers the event loop would call (each page fixture says which in `handle`).
#pragma once

#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shelltest {

constexpr int LIST_ITEMS = 126;

class PageTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        testenv::copy_sample_tree(m_tree.path());
        std::filesystem::current_path(m_tree.path());
        testenv::reset_ui();
        buildtree::reset_state();
        objgfx::reset_state();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        buildtree::reset_state();
        objgfx::reset_state();
    }

    // The main window with the item browser (frame 124 captioned for the kind, Save 125, list 126
    // with its two columns), empty.
    static void open_browser(const char* caption)
    {
        ui::Model& m = ui::model();
        m.open_window(0, 0, 0, 1015, 680, "ZOQ");
        m.create_control(124, ui::ControlKind::FRAME, 710, 5, 230, 670, caption);
        m.create_control(125, ui::ControlKind::BUTTON, 720, 25, 210, 40, "Save | Сохранить");
        m.create_control(LIST_ITEMS, ui::ControlKind::LIST_VIEW, 720, 70, 210, 485);
        m.add_column(LIST_ITEMS, 0, "Name", 75);
        m.add_column(LIST_ITEMS, 1, "Filename", 112);
    }

    // One queued event of the page, as the event loop hands it over.
    virtual void handle(const ui::Event& event) = 0;

    void dispatch()
    {
        while (auto event = ui::model().poll_event()) {
            handle(*event);
        }
    }

    // The user selects a row of the browser.
    void select(int row)
    {
        ui::model().user_select_row(LIST_ITEMS, row, false);
        dispatch();
    }
    void type(int control, const std::string& text)
    {
        ui::model().user_set_text(control, text);
        dispatch();
    }
    void click(int control)
    {
        ui::model().user_click(control);
        dispatch();
    }
    void save() { click(125); }

    std::string file(const std::string& name) const
    {
        return testenv::read_bytes(m_tree.path() / name);
    }
    static std::string sample(const std::string& name)
    {
        return testenv::read_bytes(testenv::sample_tree() / name);
    }
    const std::filesystem::path& tree() const { return m_tree.path(); }

private:
    testenv::TempDir m_tree;
    std::filesystem::path m_previous;
};

// The text with the first `from` replaced by `to` (the test fails when there is none).
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace shelltest
