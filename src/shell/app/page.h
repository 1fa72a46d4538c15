// A page is one object: it owns its state, registers its handlers bound to itself and declares
// what the core asks of it. Its methods are the points of the program's life at which a page may
// take part, each doing nothing unless the page says otherwise, but for the edits the close would
// lose, which every page answers. The list of pages (pages.cpp)
// makes one object per page; the core calls a method on every page in the list's order, and the
// methods of a shown page on the pages shown as that page.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/carried_pictures.h"
#include "shell/app/main_page.h"

#include <cstdint>
#include <span>

namespace shell {

class Registry;

class Page {
public:
    // `shown_as` is the number of the main window's page (main_page.h) the page's controls are
    // shown on, 0 for a part with no page of its own.
    explicit Page(int shown_as = 0) : m_shown_as(shown_as) {}
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    int shown_as() const { return m_shown_as; }

    // The page's button and what a switch to it takes (main_page.h); nullptr for a part without
    // a button of the page bar.
    virtual const MainPage* main_page() const { return nullptr; }
    // Its control, menu and event handlers, browser kinds and the interfaces it provides, once,
    // when the page is added to the list.
    virtual void register_handlers(Registry&) {}
    // The browser's row the page remembers (-1 none), selected again when the page comes back;
    // the core has it forgotten (-1) at start-up and with the map.
    virtual int remembered_row() const { return -1; }
    virtual void remember_row(int /*row*/) {}

    // Start-up, in the order it runs. The tree's settings read once the folders are known, and
    // written again when the start-up check's repair changed the tree.
    virtual void read_tree_settings() {}
    virtual void rewrite_tree_settings() {}
    // The carried pictures the page shows; the core loads each once, with the program's own,
    // before the global tables. Then the pictures the page makes from them or loads by a rule of
    // its own.
    virtual std::span<const CarriedPicture> carried_pictures() const { return {}; }
    virtual void pictures_loaded(CarriedData) {}
    // With the game's tables, after include.asm's records.
    virtual void read_game_tables() {}
    // Once the units' graphics flags and sprites are read.
    virtual void graphics_loaded() {}
    // With the item browser's pop-up menus.
    virtual void make_menus() {}
    // The page's controls in the main window (made in the list's order; a page that shows a
    // panel its faces each fill a part of makes the panel first).
    virtual void create_controls() {}
    // Before the loop: threads started (after the PSG envelope); then, with the main window's
    // callback bound and the settings read, the menus that need them built and the clicks the
    // loop's first turns handle posted; then last of all once the window is shown.
    virtual void start_threads() {}
    virtual void build_menus_and_post_first_clicks() {}
    virtual void main_window_shown() {}

    // The page's button was pressed: false keeps the page shown now.
    virtual bool may_open() { return true; }
    // Before the page is selected; after it is selected and shown.
    virtual void opening() {}
    virtual void opened() {}
    // The page's own controls shown or hidden as the pages switch (the declaring page's first,
    // with the item browser where the page covers it).
    virtual void show_controls(bool /*visible*/) {}
    // The mouse moved to (x, y) over the main window while the page is shown.
    virtual void mouse_moved(int /*x*/, int /*y*/) {}
    // The mouse wheel turned over the main window while the page is shown.
    virtual void mouse_wheel(int /*wheel*/) {}

    // Each turn of the loop, before its event is handled; the close box of a window other than
    // the main window (the workers' events go to the handlers a page registers, registry.h).
    virtual void loop_turn() {}
    virtual void handle_event(const ui::Event&) {}

    // Unsaved changes that a page switch or a build would lose; the question that resets them
    // (true when the user chose the reset).
    virtual bool has_unsaved_changes() const { return false; }
    virtual bool ask_and_reset() { return false; }
    // Edits the page holds and its files lack, which the program's end would lose (the unsaved
    // changes above, and edits a switch keeps: typed fields, a map), and the page's Save that
    // the close offers for them. Every page answers, so none can forget its edits: a page that
    // holds none says so with `HOLDS_NO_EDITS`.
    virtual bool unsaved_at_end() const = 0;
    virtual void save_for_end() {}

    // The end: its first step (a stalled transfer then ends while the rest does), the loop's
    // end after the blink threads stopped, and the program's end after the players stopped.
    virtual void end_begins() {}
    virtual void loop_ends() {}
    virtual void program_ends() {}

protected:
    // The answer of a page whose edits all reach their files as they are made, or that holds
    // none.
    static constexpr bool HOLDS_NO_EDITS = false;

private:
    int m_shown_as;
};

// A part whose one part in the program's life is registering handlers that keep no state of
// their own, with the carried pictures they show (the tool windows without a page).
class HandlersPage : public Page {
public:
    explicit HandlersPage(void (*register_handlers)(Registry&),
                          std::span<const CarriedPicture> pictures = {})
        : m_register(register_handlers), m_pictures(pictures)
    {
    }
    void register_handlers(Registry& registry) override { m_register(registry); }
    std::span<const CarriedPicture> carried_pictures() const override { return m_pictures; }
    // Their windows are open only over the main window, which they disable: the main window's
    // close never meets their edits.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }

private:
    void (*m_register)(Registry&);
    std::span<const CarriedPicture> m_pictures;
};

} // namespace shell
