// The colour copy and paste menus and the palette line menu.
#include "shell/app/colour_menus.h"

#include "platform/ui/model.h"

#include <string>

namespace shell {

namespace {

struct ColourMenu {
    int menu;
    int item;
    bool copy;
};

constexpr ColourMenu COLOUR_MENUS[] = {
    {MENU_ICON_COPY_COLOUR, ITEM_ICON_COPY_COLOUR, true},
    {MENU_ICON_PASTE_COLOUR, ITEM_ICON_PASTE_COLOUR, false},
    {MENU_UNIT_GFX_COPY_COLOUR, ITEM_UNIT_GFX_COPY_COLOUR, true},
    {MENU_PALETTE_COPY_COLOUR, ITEM_PALETTE_COPY_COLOUR, true},
    {MENU_PALETTE_PASTE_COLOUR, ITEM_PALETTE_PASTE_COLOUR, false},
    {MENU_MENTAT_COPY_COLOUR, ITEM_MENTAT_COPY_COLOUR, true},
    {MENU_MENTAT_PASTE_COLOUR, ITEM_MENTAT_PASTE_COLOUR, false},
    {MENU_ELEMENT_COPY_COLOUR, ITEM_ELEMENT_COPY_COLOUR, true},
    {MENU_ELEMENT_PASTE_COLOUR, ITEM_ELEMENT_PASTE_COLOUR, false},
    {MENU_ENDING_COPY_COLOUR, ITEM_ENDING_COPY_COLOUR, true},
    {MENU_ENDING_PASTE_COLOUR, ITEM_ENDING_PASTE_COLOUR, false},
    {MENU_REGION_COPY_COLOUR, ITEM_REGION_COPY_COLOUR, true},
    {MENU_REGION_PASTE_COLOUR, ITEM_REGION_PASTE_COLOUR, false},
};

} // namespace

void create_colour_menus()
{
    ui::MenuTable& menus = ui::model().menus();
    for (const ColourMenu& entry : COLOUR_MENUS) {
        menus.create_popup_menu(entry.menu);
        menus.add_item(entry.menu, entry.item, entry.copy ? "Копировать цвет" : "Вставить цвет");
    }
    menus.create_popup_menu(MENU_PALETTE_LINE);
    for (int line = 0; line < 4; ++line)
        menus.add_item(MENU_PALETTE_LINE, ITEM_FIRST_PALETTE_LINE + line,
                       "pal " + std::to_string(line));
}

} // namespace shell
