// Numbered popup menus and menu bars: building, changing items, showing at the mouse.
#include "platform/ui/menus.h"
#include "platform/ui/model.h"

namespace ui {

namespace {
MenuItem* find_in(std::vector<MenuItem>& items, int item)
{
    for (auto& entry : items) {
        if (!entry.separator && !entry.is_submenu && entry.item == item)
            return &entry;
        if (MenuItem* found = find_in(entry.submenu, item))
            return found;
    }
    return nullptr;
}
} // namespace

void MenuTable::create_popup_menu(int number)
{
    free_menu(number);
    Menu& menu = m_menus[number];
    menu.number = number;
    changed(number);
}

void MenuTable::create_menu_bar(int number, int window)
{
    free_menu(number);
    Menu& menu = m_menus[number];
    menu.number = number;
    menu.menu_bar = true;
    menu.window = window;
    changed(number);
    m_model.set_window_menu_bar(window, number);
}

std::vector<MenuItem>* MenuTable::insertion_point(int menu)
{
    Menu* m = find_mutable(menu);
    if (!m)
        return nullptr;
    std::vector<MenuItem>* items = &m->items;
    for (int depth = m_open_depth[menu]; depth > 0; --depth) {
        if (items->empty() || !items->back().is_submenu)
            break;
        items = &items->back().submenu;
    }
    return items;
}

void MenuTable::add_item(int menu, int item, const std::string& text)
{
    if (auto* items = insertion_point(menu)) {
        MenuItem entry;
        entry.item = item;
        entry.text = text;
        items->push_back(std::move(entry));
        changed(menu);
    }
}

void MenuTable::add_separator(int menu)
{
    if (auto* items = insertion_point(menu)) {
        MenuItem entry;
        entry.separator = true;
        items->push_back(std::move(entry));
        changed(menu);
    }
}

void MenuTable::begin_submenu(int menu, const std::string& text)
{
    if (auto* items = insertion_point(menu)) {
        MenuItem entry;
        entry.text = text;
        entry.is_submenu = true;
        items->push_back(std::move(entry));
        ++m_open_depth[menu];
        changed(menu);
    }
}

void MenuTable::end_submenu(int menu)
{
    if (m_open_depth[menu] > 0)
        --m_open_depth[menu];
}

void MenuTable::enable_item(int menu, int item, bool enabled)
{
    if (MenuItem* entry = find_item_mutable(menu, item)) {
        entry->enabled = enabled;
        changed(menu);
    }
}

void MenuTable::set_item_text(int menu, int item, const std::string& text)
{
    if (MenuItem* entry = find_item_mutable(menu, item)) {
        entry->text = text;
        changed(menu);
    }
}

void MenuTable::free_menu(int number)
{
    auto it = m_menus.find(number);
    if (it == m_menus.end())
        return;
    const int window = it->second.menu_bar ? it->second.window : -1;
    m_menus.erase(it);
    m_open_depth.erase(number);
    m_model.presenter().menu_destroyed(number);
    if (const Window* w = m_model.find_window(window); w && w->menu_bar == number)
        m_model.set_window_menu_bar(window, NONE);
}

const Menu* MenuTable::find(int number) const
{
    auto it = m_menus.find(number);
    return it == m_menus.end() ? nullptr : &it->second;
}

Menu* MenuTable::find_mutable(int number)
{
    auto it = m_menus.find(number);
    return it == m_menus.end() ? nullptr : &it->second;
}

const MenuItem* MenuTable::find_item(int menu, int item) const
{
    return const_cast<MenuTable*>(this)->find_item_mutable(menu, item);
}

MenuItem* MenuTable::find_item_mutable(int menu, int item)
{
    Menu* m = find_mutable(menu);
    return m ? find_in(m->items, item) : nullptr;
}

bool MenuTable::show_popup_menu(int menu, int window)
{
    const Menu* m = find(menu);
    if (!m)
        return false;
    m_last_popup = menu;
    const Window* w = m_model.find_window(window);
    m_model.presenter().show_popup_menu(*m, window, w ? w->mouse_x : 0, w ? w->mouse_y : 0);
    return true;
}

void MenuTable::changed(int number)
{
    if (const Menu* m = find(number))
        m_model.presenter().menu_changed(*m);
}

void MenuTable::clear()
{
    m_menus.clear();
    m_open_depth.clear();
    m_last_popup = -1;
}

} // namespace ui
