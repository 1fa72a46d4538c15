// A page for the core's own tests: it records the calls the core makes on it and answers the
// core's questions as the test sets them.
#pragma once

#include "shell/app/page.h"
#include "shell/app/state.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shelltest {

class RecordingPage : public shell::Page {
public:
    explicit RecordingPage(int shown_as = 0, std::optional<shell::MainPage> declared = {})
        : Page(shown_as), declared(declared)
    {
    }

    std::optional<shell::MainPage> declared; // main_page
    std::int8_t row = -1;                    // remembered_row

    std::vector<std::string> calls;
    bool unsaved = false;                  // has_unsaved_changes
    bool reset_chosen = true;              // what ask_and_reset answers
    bool opens = true;                     // what may_open answers
    std::function<void()> on_bind;         // run by build_menus_and_post_first_clicks
    std::function<void()> on_end_begins;   // run by end_begins
    std::function<void()> on_program_ends; // run by program_ends

    const shell::MainPage* main_page() const override { return declared ? &*declared : nullptr; }
    int remembered_row() const override { return row; }
    void remember_row(int given) override { row = static_cast<std::int8_t>(given); }
    void build_menus_and_post_first_clicks() override
    {
        calls.push_back("build menus and post first clicks");
        if (on_bind)
            on_bind();
    }
    bool may_open() override
    {
        calls.push_back("may open");
        return opens;
    }
    void opening() override { calls.push_back("opening"); }
    void opened() override { calls.push_back("opened"); }
    void show_controls(bool visible) override
    {
        calls.push_back(visible ? "controls shown" : "controls hidden");
    }
    void loop_turn() override { calls.push_back("loop turn"); }
    void handle_event(const ui::Event& event) override
    {
        calls.push_back("event " + std::to_string(event.kind));
    }
    bool has_unsaved_changes() const override { return unsaved; }
    bool unsaved_at_end() const override { return unsaved; }
    bool ask_and_reset() override
    {
        calls.push_back("ask and reset");
        return reset_chosen;
    }
    void end_begins() override
    {
        calls.push_back("end begins");
        if (on_end_begins)
            on_end_begins();
    }
    void loop_ends() override { calls.push_back("loop ends"); }
    void program_ends() override
    {
        calls.push_back("program ends");
        if (on_program_ends)
            on_program_ends();
    }
};

// Adds a recording page to the end of the program's list of pages.
inline RecordingPage& add_recording_page(int shown_as = 0,
                                         std::optional<shell::MainPage> declared = {})
{
    auto page = std::make_unique<RecordingPage>(shown_as, declared);
    RecordingPage& added = *page;
    shell::state().registry.add_page(std::move(page));
    return added;
}

// The first page of the list shown as page number `page`, or nullptr.
inline shell::Page* page_shown_as(int page)
{
    shell::Page* found = nullptr;
    shell::state().registry.each_page_shown_as(page, [&found](shell::Page& p) {
        if (found == nullptr)
            found = &p;
    });
    return found;
}

} // namespace shelltest
