// What the pages plug into the shell: their control and menu handlers (dispatched in the event
// loop's fixed order of groups), the item browser's list kinds, the pages of the main window
// (main_page.h), the list of pages whose lifecycle methods the core calls (page.h) and the
// interfaces through which one page asks another (page_interfaces.h). A page adds itself in
// register_pages() (pages.h).
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/main_page.h"
#include "shell/app/page.h"
#include "shell/app/page_interfaces.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace shell {

using Handler = std::function<void(const ui::Event&)>;

// A group of control cases (of menu items). The loop tests the groups in the order of one list,
// set in register_pages; a control matching cases of several groups goes to the first group's
// case. A page declares its own groups in its folder; a group is told apart by its address.
struct ControlGroup {
    const char* cases; // the controls, as a reader looks them up
};
struct MenuGroup {
    const char* items;
};

// The core's own groups.
inline constexpr ControlGroup ITEM_BROWSER_CONTROLS{"126, 125"};
inline constexpr ControlGroup PAGE_BUTTON_CONTROLS{"the page buttons"};
inline constexpr ControlGroup BUILD_ROM_CONTROLS{"838"};
inline constexpr ControlGroup PALETTE_EDITOR_BUTTON_CONTROLS{"915"};
inline constexpr ControlGroup RENAME_OK_CONTROLS{"160"};
inline constexpr MenuGroup RENAME_ITEMS{"1"};
inline constexpr MenuGroup OTHER_ITEMS{"the items no earlier group takes"};

// A kind of the item browser, declared by the page that lists its items: the caption of frame
// 124, which names the kind, and the list's columns (title, width).
struct BrowserKind {
    const char* caption;
    std::vector<std::pair<const char*, int>> columns;
};

// One row of the browser: the cells joined by LF, and the row's background.
struct BrowserRow {
    std::string text;
    ui::Colour background = ui::NO_COLOUR;
};

// What a page tells the browser about its kind.
struct BrowserKindHooks {
    std::function<std::vector<BrowserRow>()> rows; // the rows of the kind, in order
    std::function<void()> on_select;               // a row was selected (change or click)
    std::function<void(int row)> on_right_click;   // the kind's menu for the row
    std::function<void(int row)> on_double_click;
    std::function<void()> on_save; // the Save of the kind
    bool saves_without_row = false;
};

// Throws std::logic_error naming the interface no page provided.
[[noreturn]] void missing_interface(const std::type_info& type);

// One slot for each interface of the list.
template <class List> class InterfaceSlots;
template <class... I> class InterfaceSlots<iface::List<I...>> {
public:
    template <class J> void provide(std::unique_ptr<J> provider)
    {
        std::get<std::unique_ptr<J>>(m_slots) = std::move(provider);
    }
    template <class J> J& need() const
    {
        const std::unique_ptr<J>& provider = std::get<std::unique_ptr<J>>(m_slots);
        if (!provider)
            missing_interface(typeid(J));
        return *provider;
    }
    template <class J> bool provides() const
    {
        return std::get<std::unique_ptr<J>>(m_slots) != nullptr;
    }

private:
    std::tuple<std::unique_ptr<I>...> m_slots;
};

class Registry {
public:
    // The groups in the order the loop tests them; a group gets cases only once it has a place.
    void order_control_groups(std::initializer_list<const ControlGroup*> order);
    void order_menu_groups(std::initializer_list<const MenuGroup*> order);

    // A case of `group` for each of `numbers`, or for the range first..last. Throws
    // std::logic_error for a group with no place in the order.
    void add_controls(const ControlGroup& group, std::initializer_list<int> numbers,
                      Handler handler);
    void add_control_range(const ControlGroup& group, int first, int last, Handler handler);
    void add_menu_items(const MenuGroup& group, std::initializer_list<int> items, Handler handler);
    void add_menu_range(const MenuGroup& group, int first, int last, Handler handler);

    // Runs the first case that matches the event's control (menu item); false when none does.
    bool dispatch_control(const ui::Event& event) const;
    bool dispatch_menu(const ui::Event& event) const;

    // Every page once, in the order the core calls them (register_pages documents it).
    std::vector<std::unique_ptr<Page>> pages;

    // Calls `call` on every page in order; on the pages shown as page number `page`.
    template <class Call> void each_page(Call call) const
    {
        for (const std::unique_ptr<Page>& p : pages)
            call(*p);
    }
    template <class Call> void each_page_shown_as(int page, Call call) const
    {
        for (const std::unique_ptr<Page>& p : pages) {
            if (p->shown_as() == page)
                call(*p);
        }
    }
    // The first page shown as `page`, or nullptr.
    Page* page_shown_as(int page) const;

    // The hooks of a kind (made on first use); the kind named by `caption`, or nullptr.
    BrowserKindHooks& kind(const BrowserKind& k);
    const BrowserKind* kind_captioned(const std::string& caption) const;

    // The pages of the main window (main_page.h), in the order they were added; a page of a
    // number added before is replaced.
    void add_main_page(MainPage page);
    const std::vector<MainPage>& main_pages() const { return m_main_pages; }

    // The owner of interface I plugs its provider in (a later one replaces it); a page asks for
    // it with need<I>(), which throws, naming I, when no page provided it.
    template <class I> void provide(std::unique_ptr<I> provider)
    {
        m_interfaces.provide<I>(std::move(provider));
    }
    template <class I> I& need() const { return m_interfaces.need<I>(); }
    template <class I> bool provides() const { return m_interfaces.provides<I>(); }

private:
    struct Case {
        int first;
        int last;
        Handler handler;
    };
    struct Group {
        const void* id;
        std::vector<Case> cases;
    };
    struct Groups {
        std::vector<Group> list;
        bool ordered = false;
    };
    Groups m_controls;
    Groups m_menus;
    std::vector<std::pair<const BrowserKind*, BrowserKindHooks>> m_kinds;
    std::vector<MainPage> m_main_pages;
    InterfaceSlots<iface::PageInterfaces> m_interfaces;

    static void set_order(Groups& groups, const std::vector<const void*>& order);
    static std::vector<Case>& cases_of(Groups& groups, const void* id, const char* name);
    static bool dispatch(const Groups& groups, int number, const ui::Event& event);
};

} // namespace shell
