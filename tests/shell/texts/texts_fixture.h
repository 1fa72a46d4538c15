// The Dialogs and Language pages on a copy of the sample tree, headless: the texts loaded as
// start-up loads them, the two pages' controls made, and the user's events handed to the
// handlers the event loop calls.
#pragma once

#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/shell_fixture.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shelltest {

class TextsPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        testenv::copy_sample_tree(m_tree.path());
        std::filesystem::current_path(m_tree.path());
        reset_ui();
        buildtree::reset_state();
        shell::reset_state();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        buildtree::reset_state();
        shell::reset_state();
    }

    // The tables as start-up reads them, then the page button and the two pages.
    static void open_pages()
    {
        buildtree::read_language_info();
        buildtree::load_unit_building_names();
        buildtree::load_include_asm();
        buildtree::load_passwords();
        buildtree::load_dialog_texts();
        ui::Model& m = ui::model();
        m.open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        m.create_control(shell::BUTTON_DIALOGS, ui::ControlKind::PICTURE_BUTTON, 945, 121, 65, 48);
        shell::Registry& registry = shell::state().registry;
        shell::register_dialogs_page(registry);
        shell::register_language_page(registry);
        shell::create_dialogs_page();
        shell::create_language_page();
        shell::update_dialogs_button();
    }

    // Hands every queued control event to the page's handler; returns the other events.
    static std::vector<ui::Event> dispatch()
    {
        std::vector<ui::Event> others;
        while (auto event = ui::model().poll_event()) {
            if (event->kind != ui::EVENT_CONTROL ||
                !shell::state().registry.dispatch_control(*event)) {
                others.push_back(*event);
            }
        }
        return others;
    }

    static void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        dispatch();
    }

    static void choose_mission(int row)
    {
        ui::model().user_set_state(shell::COMBO_MISSION, row);
        dispatch();
    }

    // The user writes into an editor and leaves it.
    static void edit(int editor, const std::string& text)
    {
        ui::Model& m = ui::model();
        m.user_focus(editor);
        m.user_set_text(editor, text);
        m.user_focus(shell::FIELD_PASSWORD);
        dispatch();
    }

    static void type_password(const std::string& text)
    {
        ui::model().user_set_text(shell::FIELD_PASSWORD, text);
        dispatch();
    }

    static void save() { click(shell::BUTTON_DIALOGS_SAVE); }

    // The dialogs shown since the last call, as "title / text".
    static std::vector<std::string> boxes()
    {
        std::vector<std::string> out;
        for (const ui::DialogRequest& request : ui::headless().shown())
            out.push_back(request.title + " / " + request.text);
        ui::headless().clear_shown();
        return out;
    }

    std::string file(const std::string& name) const
    {
        return testenv::read_bytes(m_tree.path() / name);
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        testenv::write_bytes(m_tree.path() / name, bytes);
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

} // namespace shelltest
