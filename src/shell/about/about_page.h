// The About page (page 5 of the main window): the credits roll in its canvas with the About
// music, and a column of the projects the program builds on, each with a link to its web page.
#pragma once

#include "shell/about/credits_window.h"
#include "shell/app/registry.h"
#include "shell/app/worker.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

// The About page in the main window: page 5 and its button.
constexpr int PAGE_ABOUT = 5;
constexpr int BUTTON_ABOUT = 547;

constexpr int TEXT_ABOUT_FIRST = 567; // 567, 569, ..., 587: the names
constexpr int LINK_ABOUT_FIRST = 568; // 568, 570, ..., 588: their links
constexpr int ABOUT_ROWS = 11;

// One credit row: the project's name and its web page.
struct AboutRow {
    const char* name;
    const char* address;
};

// The eleven rows in their order.
const std::vector<AboutRow>& about_rows();

// Creates the page's controls in the main window (they live for the whole run).
void create_about_page();

void register_about_page(Registry& registry);

// The page's face: its controls; opened, the About music and credits roll (not while it still
// rolls).
class AboutPage : public Page {
public:
    AboutPage();
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override { register_about_page(registry); }
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    std::span<const CarriedPicture> carried_pictures() const override;
    // Its music is our own piece, built once with the tables.
    void read_game_tables() override;
    void create_controls() override { create_about_page(); }
    // The page stays while the credits still roll.
    bool may_open() override { return !credits_thread_running(); }
    void opened() override { start_about_music(); }
    void show_controls(bool visible) override;
    void program_ends() override;

    // Whether the credits roll runs.
    bool credits_thread_running() const { return m_credits_thread.running(); }

private:
    // Plays the About music and starts the credits roll (the About button, once the other sound
    // has stopped).
    void start_about_music();

    // Before the thread, so that it outlives it.
    CreditsCue m_cue;
    Worker m_credits_thread;
    MainPage m_main{{PAGE_ABOUT, BUTTON_ABOUT, 10, 549, 548, "About | О программе"}};
};

std::unique_ptr<Page> make_about_page();

} // namespace shell
