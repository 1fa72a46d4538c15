// The dispatch tables of the pages and the interfaces they provide.
#include "shell/app/registry.h"

#include <cxxabi.h>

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

void Registry::add_controls(ControlGroup group, std::initializer_list<int> numbers, Handler handler)
{
    for (int number : numbers)
        m_controls[static_cast<int>(group)].push_back({number, number, handler});
}

void Registry::add_control_range(ControlGroup group, int first, int last, Handler handler)
{
    m_controls[static_cast<int>(group)].push_back({first, last, std::move(handler)});
}

void Registry::add_menu_items(MenuGroup group, std::initializer_list<int> items, Handler handler)
{
    for (int item : items)
        m_menus[static_cast<int>(group)].push_back({item, item, handler});
}

void Registry::add_menu_range(MenuGroup group, int first, int last, Handler handler)
{
    m_menus[static_cast<int>(group)].push_back({first, last, std::move(handler)});
}

template <std::size_t N>
bool Registry::dispatch(const std::array<std::vector<Case>, N>& groups, int number,
                        const ui::Event& event)
{
    for (const auto& cases : groups) {
        for (const Case& c : cases) {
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

Page* Registry::page_shown_as(int page) const
{
    for (const std::unique_ptr<Page>& p : pages) {
        if (p->shown_as() == page)
            return p.get();
    }
    return nullptr;
}

} // namespace shell
