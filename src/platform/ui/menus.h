// Numbered menus: popup menus shown at the mouse, and window menu bars. Item numbers are
// program-wide; choosing an item posts a menu event (EVENT_MENU) carrying it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ui {

class Model;

struct MenuItem {
    int item = -1; // program-wide item number; -1 for separators and submenus
    std::string text;
    bool enabled = true;
    bool separator = false;
    std::vector<MenuItem> submenu; // a submenu (or a menu bar title) when not empty or `is_submenu`
    bool is_submenu = false;
};

struct Menu {
    int number = -1;
    bool menu_bar = false; // a window's menu bar: its top entries are the titles
    int window = -1;       // menu bars: the window they belong to
    std::vector<MenuItem> items;
};

// Every menu of the program by number. Building works like a writer: items go to the innermost
// submenu opened with begin_submenu (or the menu itself). Rebuilding a menu before each use is
// just create_popup_menu again under the same number.
class MenuTable {
public:
    explicit MenuTable(Model& model) : m_model(model) {}

    // Creates (or empties and replaces) popup menu `number`.
    void create_popup_menu(int number);
    // Creates the menu bar `number` of `window` and attaches it.
    void create_menu_bar(int number, int window);
    // Adds an item; ignored when the menu does not exist.
    void add_item(int menu, int item, const std::string& text);
    void add_separator(int menu);
    // Opens a submenu (a title on a menu bar) that the next items go into, until end_submenu.
    void begin_submenu(int menu, const std::string& text);
    void end_submenu(int menu);
    // Enables or disables an item wherever it is in `menu`.
    void enable_item(int menu, int item, bool enabled);
    // Changes an item's text (the program marks the current choice with "* ").
    void set_item_text(int menu, int item, const std::string& text);
    void free_menu(int number);

    bool exists(int number) const { return m_menus.count(number) != 0; }
    // The menu, or nullptr.
    const Menu* find(int number) const;
    // The item anywhere in the menu, or nullptr.
    const MenuItem* find_item(int menu, int item) const;

    // Shows a popup menu at the mouse position over `window`. The choice comes later as an
    // EVENT_MENU event (nothing when the user dismisses it). Returns false for an unknown menu.
    bool show_popup_menu(int menu, int window = 0);
    // The last popup menu shown (tests read it), -1 when none.
    int last_popup() const { return m_last_popup; }

    void clear();

private:
    Menu* find_mutable(int number);
    MenuItem* find_item_mutable(int menu, int item);
    std::vector<MenuItem>* insertion_point(int menu);
    void changed(int number);

    Model& m_model;
    std::map<int, Menu> m_menus;
    std::map<int, int> m_open_depth; // menu -> depth of open submenus while building
    int m_last_popup = -1;
};

} // namespace ui
