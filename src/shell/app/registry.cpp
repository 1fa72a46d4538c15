// The dispatch tables of the pages, their listeners and the interfaces they provide.
#include "shell/app/registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace shell {

namespace {

std::string shown_name(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string shown = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    return shown;
}

} // namespace

void missing_interface(const std::type_info& type)
{
    throw std::logic_error("no page provides the interface " + shown_name(type));
}

void second_provider(const std::type_info& type)
{
    throw std::logic_error("a second provider of the interface " + shown_name(type));
}

void Registry::add_case(std::vector<Case>& cases, Case added, const char* what)
{
    for (const Case& c : cases) {
        const bool same_page = c.page == 0 || added.page == 0 || c.page == added.page;
        if (same_page && added.first <= c.last && c.first <= added.last)
            throw std::logic_error(std::string("a second case for ") + what + " " +
                                   std::to_string(std::max(added.first, c.first)));
    }
    cases.push_back(std::move(added));
}

void Registry::add_controls(std::initializer_list<int> numbers, Handler handler)
{
    add_page_controls(0, numbers, std::move(handler));
}

void Registry::add_control_range(int first, int last, Handler handler)
{
    add_case(m_controls, {first, last, std::move(handler)}, "control");
}

void Registry::add_menu_items(std::initializer_list<int> items, Handler handler)
{
    add_page_menu_items(0, items, std::move(handler));
}

void Registry::add_menu_range(int first, int last, Handler handler)
{
    add_case(m_menus, {first, last, std::move(handler)}, "menu item");
}

void Registry::add_events(std::initializer_list<int> kinds, Handler handler)
{
    for (int kind : kinds)
        add_case(m_events, {kind, kind, handler}, "event");
}

void Registry::add_page_controls(int page, std::initializer_list<int> numbers, Handler handler)
{
    for (int number : numbers)
        add_case(m_controls, {number, number, handler, page}, "control");
}

void Registry::add_page_menu_items(int page, std::initializer_list<int> items, Handler handler)
{
    for (int item : items)
        add_case(m_menus, {item, item, handler, page}, "menu item");
}

bool Registry::dispatch(const std::vector<Case>& cases, int number, int shown_page,
                        const ui::Event& event)
{
    for (const Case& c : cases) {
        if (number >= c.first && number <= c.last && (c.page == 0 || c.page == shown_page)) {
            if (c.handler)
                c.handler(event);
            return true;
        }
    }
    return false;
}

bool Registry::dispatch_control(const ui::Event& event, int shown_page) const
{
    return dispatch(m_controls, event.control, shown_page, event);
}

bool Registry::dispatch_menu(const ui::Event& event, int shown_page) const
{
    return dispatch(m_menus, event.menu_item, shown_page, event);
}

bool Registry::dispatch_event(const ui::Event& event) const
{
    return dispatch(m_events, event.kind, 0, event);
}

void Registry::add_page(std::unique_ptr<Page> page)
{
    // Refused before it registers anything.
    const MainPage* declared = page->main_page();
    if (declared)
        refuse_taken_slots(*declared);
    Page& added = *m_pages.emplace_back(std::move(page));
    m_registering = &added;
    try {
        added.register_handlers(*this);
    } catch (...) {
        m_registering = nullptr;
        throw;
    }
    m_registering = nullptr;
    if (declared == nullptr)
        return;
    const auto place = std::upper_bound(
        m_main_pages.begin(), m_main_pages.end(), declared->save_menu_rank,
        [](int rank, const MainPageEntry& entry) { return rank < entry.declared->save_menu_rank; });
    m_main_pages.insert(place, {declared, &added});
}

namespace {

// The slots a page of the main window takes: its button's, and its own control's.
std::vector<int> slots_of(const MainPage& page)
{
    std::vector<int> slots{page.button.slot};
    if (page.bar_control)
        slots.push_back(page.bar_control->slot);
    return slots;
}

void refuse_second_button(const std::vector<int>& taken, int slot)
{
    if (std::find(taken.begin(), taken.end(), slot) != taken.end())
        throw std::logic_error("a second button in slot " + std::to_string(slot));
}

} // namespace

void Registry::refuse_taken_slots(const MainPage& page) const
{
    const std::vector<int> slots = slots_of(page);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slots[k] < 0 || slots[k] >= PAGE_BAR_SLOTS)
            throw std::logic_error("slot " + std::to_string(slots[k]) + " lies outside the " +
                                   std::to_string(PAGE_BAR_SLOTS) + " slots of the page bar");
        refuse_second_button({slots.begin(), slots.begin() + std::ptrdiff_t(k)}, slots[k]);
    }
    for (const MainPageEntry& entry : m_main_pages) {
        if (page.button.page != 0 && entry.declared->button.page == page.button.page)
            throw std::logic_error("a second page " + std::to_string(page.button.page));
        for (int slot : slots)
            refuse_second_button(slots_of(*entry.declared), slot);
    }
}

const Registry::MainPageEntry* Registry::main_page_of_button(int control) const
{
    for (const MainPageEntry& entry : m_main_pages) {
        if (entry.declared->button.control == control)
            return &entry;
    }
    return nullptr;
}

std::pair<const BrowserKind*, BrowserKindHooks>* Registry::find_kind(const BrowserKind& kind)
{
    for (auto& entry : m_kinds) {
        if (entry.first == &kind)
            return &entry;
    }
    return nullptr;
}

void Registry::set_kind_hooks(const BrowserKind& kind, BrowserKindHooks hooks)
{
    if (find_kind(kind) != nullptr)
        throw std::logic_error(std::string("a second set of hooks for the kind ") + kind.caption);
    m_kinds.emplace_back(&kind, std::move(hooks));
}

const BrowserKindHooks& Registry::kind_hooks(const BrowserKind& kind) const
{
    static const BrowserKindHooks none;
    for (const auto& [k, hooks] : m_kinds) {
        if (k == &kind)
            return hooks;
    }
    return none;
}

void Registry::stand_in_kind_hooks(const BrowserKind& kind, BrowserKindHooks hooks)
{
    if (auto* entry = find_kind(kind))
        entry->second = std::move(hooks);
    else
        m_kinds.emplace_back(&kind, std::move(hooks));
}

void Registry::listen(Document document, Listener listener)
{
    if (m_registering == nullptr)
        throw std::logic_error("a listener outside a page's registration");
    for (const Listening& l : m_listeners) {
        if (l.page == m_registering && l.document == document)
            throw std::logic_error("a second listener of a page to document " +
                                   std::to_string(static_cast<int>(document)));
    }
    m_listeners.push_back({m_registering, document, std::move(listener)});
}

void Registry::announce(const Notice& notice) const
{
    // Pages register in the list's order, so their listeners stand in it.
    for (const Listening& l : m_listeners) {
        if (l.document == notice.document)
            l.listener(notice);
    }
}

} // namespace shell
