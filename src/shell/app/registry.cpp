// The dispatch tables of the pages and the interfaces they provide.
#include "shell/app/registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace shell {

void missing_interface(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string shown = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    throw std::logic_error("no page provides the interface " + shown);
}

void Registry::order_control_groups(std::initializer_list<const ControlGroup*> order)
{
    set_order(m_controls, std::vector<const void*>(order.begin(), order.end()));
}

void Registry::order_menu_groups(std::initializer_list<const MenuGroup*> order)
{
    set_order(m_menus, std::vector<const void*>(order.begin(), order.end()));
}

void Registry::set_order(Groups& groups, const std::vector<const void*>& order)
{
    std::vector<Group> ordered;
    for (const void* id : order)
        ordered.push_back({id, {}});
    for (Group& group : groups.list) {
        const auto place = std::find_if(ordered.begin(), ordered.end(),
                                        [&group](const Group& g) { return g.id == group.id; });
        if (place == ordered.end())
            throw std::logic_error("a group with cases has no place in the loop's order");
        place->cases = std::move(group.cases);
    }
    groups.list = std::move(ordered);
    groups.ordered = true;
}

std::vector<Registry::Case>& Registry::cases_of(Groups& groups, const void* id, const char* name)
{
    for (Group& group : groups.list) {
        if (group.id == id)
            return group.cases;
    }
    // Cases may come before the order (a test's own); once it is set, every group needs a place.
    if (groups.ordered)
        throw std::logic_error(std::string("the group ") + name +
                               " has no place in the loop's order");
    return groups.list.emplace_back(Group{id, {}}).cases;
}

void Registry::add_controls(const ControlGroup& group, std::initializer_list<int> numbers,
                            Handler handler)
{
    std::vector<Case>& cases = cases_of(m_controls, &group, group.cases);
    for (int number : numbers)
        cases.push_back({number, number, handler});
}

void Registry::add_control_range(const ControlGroup& group, int first, int last, Handler handler)
{
    cases_of(m_controls, &group, group.cases).push_back({first, last, std::move(handler)});
}

void Registry::add_menu_items(const MenuGroup& group, std::initializer_list<int> items,
                              Handler handler)
{
    std::vector<Case>& cases = cases_of(m_menus, &group, group.items);
    for (int item : items)
        cases.push_back({item, item, handler});
}

void Registry::add_menu_range(const MenuGroup& group, int first, int last, Handler handler)
{
    cases_of(m_menus, &group, group.items).push_back({first, last, std::move(handler)});
}

bool Registry::dispatch(const Groups& groups, int number, const ui::Event& event)
{
    for (const Group& group : groups.list) {
        for (const Case& c : group.cases) {
            if (number >= c.first && number <= c.last) {
                if (c.handler)
                    c.handler(event);
                return true;
            }
        }
    }
    return false;
}

bool Registry::dispatch_control(const ui::Event& event) const
{
    return dispatch(m_controls, event.control, event);
}

bool Registry::dispatch_menu(const ui::Event& event) const
{
    return dispatch(m_menus, event.menu_item, event);
}

BrowserKindHooks& Registry::kind(const BrowserKind& k)
{
    for (auto& [kind, hooks] : m_kinds) {
        if (kind == &k)
            return hooks;
    }
    return m_kinds.emplace_back(&k, BrowserKindHooks{}).second;
}

const BrowserKind* Registry::kind_captioned(const std::string& caption) const
{
    for (const auto& entry : m_kinds) {
        if (caption == entry.first->caption)
            return entry.first;
    }
    return nullptr;
}

void Registry::add_main_page(MainPage page)
{
    for (MainPage& added : m_main_pages) {
        if (added.button.page == page.button.page) {
            added = page;
            return;
        }
    }
    m_main_pages.push_back(page);
}

Page* Registry::page_shown_as(int page) const
{
    for (const std::unique_ptr<Page>& p : pages) {
        if (p->shown_as() == page)
            return p.get();
    }
    return nullptr;
}

} // namespace shell
