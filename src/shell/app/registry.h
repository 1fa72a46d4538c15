// What the pages plug into the shell: their control, menu and event handlers (one case a number),
// the item browser's kinds with their hooks, the list of pages whose methods the core calls
// (page.h) with the pages of the main window they declare (main_page.h), the documents each page
// listens to (notices.h), and the commands one page provides for others (page_interfaces.h). The
// list of pages (pages.cpp) adds them.
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/main_page.h"
#include "shell/app/notices.h"
#include "shell/app/page.h"
#include "shell/app/page_interfaces.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shell {

using Handler = std::function<void(const ui::Event&)>;

// A kind of the item browser, declared by the page that lists its items: the caption of frame
// 124, which names the kind, and the list's columns (title, width).
struct BrowserKind {
    const char* caption;
    std::vector<std::pair<const char*, int>> columns;
};

// One row of the browser: its cells, one a column of the kind from the first (no more cells than
// columns; the columns past the last cell stay empty), and the row's background.
struct BrowserRow {
    std::vector<std::string> cells;
    ui::Colour background = ui::NO_COLOUR;
};

// What a page tells the browser about its kind.
// Each hook starts empty, so a page names only the hooks it sets.
struct BrowserKindHooks {
    std::function<std::vector<BrowserRow>()> rows{}; // the rows of the kind, in order
    std::function<void()> on_select{};               // a row was selected (change or click)
    std::function<void(int row)> on_right_click{};   // the kind's menu for the row
    std::function<void(int row)> on_double_click{};
    std::function<void()> on_save{}; // the Save of the kind
    bool saves_without_row = false;
};

// Throw std::logic_error naming the interface no page provided, or provided twice.
[[noreturn]] void missing_interface(const std::type_info& type);
[[noreturn]] void second_provider(const std::type_info& type);

class Registry {
public:
    // A case for each of `numbers`, or for the range first..last. Throws std::logic_error when a
    // number already has a case: a control (menu item) has one handler, whoever added it.
    void add_controls(std::initializer_list<int> numbers, Handler handler);
    void add_control_range(int first, int last, Handler handler);
    void add_menu_items(std::initializer_list<int> items, Handler handler);
    void add_menu_range(int first, int last, Handler handler);
    // A case for each of the event kinds a page's workers post (page.h has the close boxes of
    // the other windows); a kind has one handler too.
    void add_events(std::initializer_list<int> kinds, Handler handler);
    // Cases that run only while page `page` of the main window is shown, for numbers that pages
    // share (the browser menus' Rename, the window it opens): one case a page, and none beside a
    // case for every page.
    void add_page_controls(int page, std::initializer_list<int> numbers, Handler handler);
    void add_page_menu_items(int page, std::initializer_list<int> items, Handler handler);

    // Runs the case of the event's control (menu item) with page `shown_page` shown; false when
    // it has none.
    bool dispatch_control(const ui::Event& event, int shown_page = 0) const;
    bool dispatch_menu(const ui::Event& event, int shown_page = 0) const;
    bool dispatch_event(const ui::Event& event) const;

    // Adds a page at the end of the list: its handlers registered, its page of the main window
    // (if it declares one) added. Throws std::logic_error for a second page of a number, a
    // second button (or control) in a slot of the bar, or a slot past the bar's end.
    void add_page(std::unique_ptr<Page> page);

    // Calls `call` on every page in the list's order; on the pages shown as page number `page`.
    template <class Call> void each_page(Call call) const
    {
        for (const std::unique_ptr<Page>& p : m_pages)
            call(*p);
    }
    template <class Call> void each_page_shown_as(int page, Call call) const
    {
        for (const std::unique_ptr<Page>& p : m_pages) {
            if (p->shown_as() == page)
                call(*p);
        }
    }

    // A page of the main window: its declaration and the page that declared it.
    struct MainPageEntry {
        const MainPage* declared;
        Page* owner;
    };
    // The pages of the main window, by their Save-menu rank (then the list's order).
    const std::vector<MainPageEntry>& main_pages() const { return m_main_pages; }
    // The page of the main window whose button is `control`, or nullptr.
    const MainPageEntry* main_page_of_button(int control) const;

    // The hooks of a kind, set once by the page that lists its items; a second set throws
    // std::logic_error naming the kind. A kind without hooks has empty ones.
    void set_kind_hooks(const BrowserKind& kind, BrowserKindHooks hooks);
    const BrowserKindHooks& kind_hooks(const BrowserKind& kind) const;
    // Stand-in hooks in place of a kind's, whether or not it has any (tests).
    void stand_in_kind_hooks(const BrowserKind& kind, BrowserKindHooks hooks);

    // The page being added listens to `document`: its listener runs on each notice of it, after
    // those of the pages before it in the list. Throws std::logic_error for a page's second
    // listener of a document, or for a listener outside a page's registration.
    void listen(Document document, Listener listener);
    // The notice handed to each listener of its document, in the list of pages' order.
    void announce(const Notice& notice) const;

    // The owner of interface I plugs its provider in; a second provider throws, naming I, as a
    // second case does. A page asks for it with need<I>(), which throws, naming I, when no page
    // provided it.
    template <class I> void provide(std::unique_ptr<I> provider)
    {
        static_assert(std::is_base_of_v<iface::Interface, I>);
        if (provides<I>())
            second_provider(typeid(I));
        m_interfaces[typeid(I)] = std::move(provider);
    }
    template <class I> I& need() const
    {
        const auto found = m_interfaces.find(typeid(I));
        if (found == m_interfaces.end())
            missing_interface(typeid(I));
        return static_cast<I&>(*found->second);
    }
    template <class I> bool provides() const { return m_interfaces.count(typeid(I)) != 0; }
    // A stand-in in place of the provider of I, whether or not there is one (tests).
    template <class I> void stand_in(std::unique_ptr<I> provider)
    {
        m_interfaces.erase(typeid(I));
        provide<I>(std::move(provider));
    }

private:
    struct Case {
        int first;
        int last;
        Handler handler;
        int page = 0; // 0: whichever page is shown
    };
    std::vector<Case> m_controls;
    std::vector<Case> m_menus;
    std::vector<Case> m_events;
    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<std::pair<const BrowserKind*, BrowserKindHooks>> m_kinds;
    struct Listening {
        const Page* page;
        Document document;
        Listener listener;
    };
    std::vector<Listening> m_listeners;
    const Page* m_registering = nullptr; // the page whose handlers are being registered
    std::vector<MainPageEntry> m_main_pages;
    std::unordered_map<std::type_index, std::unique_ptr<iface::Interface>> m_interfaces;

    void refuse_taken_slots(const MainPage& page) const;
    std::pair<const BrowserKind*, BrowserKindHooks>* find_kind(const BrowserKind& kind);
    static void add_case(std::vector<Case>& cases, Case added, const char* what);
    static bool dispatch(const std::vector<Case>& cases, int number, int shown_page,
                         const ui::Event& event);
};

} // namespace shell
