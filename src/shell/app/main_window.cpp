// The main window, its page bar, the item browser's kinds and menus, and the page buttons.
#include "shell/app/main_window.h"

#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/app/item_browser.h"
#include "shell/app/page_buttons.h"
#include "shell/app/page_switch.h"
#include "shell/app/settings.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"

namespace shell {

const PageButton PAGE_BAR[11] = {
    {PAGE_UNITS, BUTTON_UNITS, 11, 130, 129, "Units | Юниты"},
    {PAGE_BUILDINGS, BUTTON_BUILDINGS, 66, 132, 131, "Buildings | Здания"},
    {PAGE_DIALOGS, BUTTON_DIALOGS, 121, 422, 421, "Dialogs | Диалоги"},
    {PAGE_SOUNDS, BUTTON_SOUNDS, 176, 452, 451, "Sounds | Звуки"},
    {PAGE_MAP_EDITOR, BUTTON_MAP_EDITOR, 231, 1134, 1133, "Map Editor | Редактор карт"},
    {0, BUTTON_PALETTE_EDITOR, 286, PICTURE_PALETTE_EDITOR_NORMAL,
     PICTURE_PALETTE_EDITOR_HIGHLIGHTED, "Palette Editor | Редактор палитры"},
    {PAGE_MENTATS, BUTTON_MENTATS, 341, 1478, 1477, "Mentats Herbs Screens Regions"},
    {PAGE_METATILE_EDITOR, BUTTON_METATILE_EDITOR, 396, 31, 30,
     "Metatile Editor | Редактор метатайлов"},
    {PAGE_LANGUAGE, BUTTON_LANGUAGE, 451, 606, 605, "Language | Язык"},
    {PAGE_OPTIONS, BUTTON_OPTIONS, 506, 813, 812, "Options | Настройки"},
    {PAGE_ABOUT, BUTTON_ABOUT, 561, 549, 548, "About | О программе"},
};

namespace {

struct KindLayout {
    const char* caption;
    std::vector<std::pair<const char*, int>> columns;
};

const KindLayout& kind_layout(ListKind kind)
{
    static const KindLayout layouts[] = {
        {"units found | найденные юниты", {{"Name", 75}, {"Filename", 112}}},
        {"buildings found | найденные здания", {{"Name", 75}, {"Filename", 112}}},
        {"tracks found | найденные треки", {{"Filename", 187}, {"", 0}}},
        {"maps found | найденные карты", {{"Name", 90}, {"Mission", 97}}},
        {"animations | анимации", {{"id", 75}, {"sz", 25}, {"mttl", 43}, {"time", 43}}},
    };
    return layouts[static_cast<int>(kind)];
}

// Makes the list's columns those of the kind: the two-column kinds drop columns 3 and 2, the
// animations add "mttl" and "time" when they are not there yet.
void set_list_columns(ListKind kind)
{
    ui::Model& m = ui::model();
    const auto& columns = kind_layout(kind).columns;
    for (int index = m.column_count(LIST_ITEMS) - 1; index >= int(columns.size()); --index)
        m.remove_column(LIST_ITEMS, index);
    for (int index = 0; index < int(columns.size()); ++index) {
        if (index < m.column_count(LIST_ITEMS) &&
            m.column_title(LIST_ITEMS, index) == columns[index].first) {
            m.set_column_width(LIST_ITEMS, index, columns[index].second);
            continue;
        }
        if (index < m.column_count(LIST_ITEMS))
            m.remove_column(LIST_ITEMS, index);
        m.add_column(LIST_ITEMS, index, columns[index].first, columns[index].second);
    }
}

void create_page_buttons()
{
    ui::Model& m = ui::model();
    for (const PageButton& button : PAGE_BAR) {
        m.create_control(button.control, ui::ControlKind::PICTURE_BUTTON, 945, button.y, 65, 48);
        m.set_control_picture(button.control, button.control == BUTTON_UNITS
                                                  ? button.highlighted_picture
                                                  : button.normal_picture);
        m.set_tooltip(button.control, button.tooltip);
    }
    m.create_control(CANVAS_BUILD_ROM, ui::ControlKind::CANVAS, 945, 628, 65, 48);
    m.set_canvas_picture(CANVAS_BUILD_ROM, m.pictures().get(PICTURE_BUILD_ROM));
    m.set_tooltip(CANVAS_BUILD_ROM, "Build rom | Собрать ром");
}

} // namespace

const PageButton* page_button(int page)
{
    for (const PageButton& button : PAGE_BAR) {
        if (button.page == page && page != 0)
            return &button;
    }
    return nullptr;
}

std::string list_kind_caption(ListKind kind)
{
    if (kind == ListKind::NONE || kind == ListKind::COUNT)
        return "";
    return kind_layout(kind).caption;
}

ListKind current_list_kind()
{
    const std::string caption = ui::model().text(FRAME_ITEM_BROWSER);
    for (int k = 0; k < static_cast<int>(ListKind::COUNT); ++k) {
        if (caption == kind_layout(static_cast<ListKind>(k)).caption)
            return static_cast<ListKind>(k);
    }
    return ListKind::NONE;
}

bool create_main_window()
{
    State& s = state();
    s.current_page_index = 1;
    // The folder is shown with its closing separator.
    const std::string title = s.program_title + (s.program_folder / "").string();
    if (!ui::model().open_window(
            MAIN_WINDOW, 100, 200, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, title,
            ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU | ui::WINDOW_MINIMISE_ONLY |
                ui::WINDOW_CENTRED | ui::WINDOW_INVISIBLE))
        return false;
    if (s.splash_screen_setting.empty() || s.splash_screen_setting == "1") {
        open_splash();
        // Only the file gets "2": the mirror keeps its value, so the splash still hands over to
        // the main window in this run.
        if (s.splash_screen_setting.empty())
            write_setting(SETTING_SPLASH_SCREEN, "2");
    }
    return true;
}

void create_browser_menus()
{
    ui::MenuTable& menus = ui::model().menus();
    menus.create_popup_menu(MENU_UNITS);
    menus.add_item(MENU_UNITS, ITEM_RENAME, "Rename | Переименовать");
    menus.add_item(MENU_UNITS, ITEM_GFX_ON_OFF, "GFX On/Off");
    menus.add_item(MENU_UNITS, ITEM_ALL_GFX_ON_OFF, "All Units GFX On/Off");
    menus.create_popup_menu(MENU_BUILDINGS);
    menus.add_item(MENU_BUILDINGS, ITEM_RENAME, "Rename | Переименовать");
    menus.create_popup_menu(MENU_MAPS);
    menus.add_item(MENU_MAPS, ITEM_OPEN_MAP_FOLDER, "Open map folder | Открыть папку карты");
    menus.add_item(MENU_MAPS, ITEM_OPEN_MISSION_FOLDER,
                   "Open mission folder | Открыть папку миссии");
    menus.add_item(MENU_MAPS, ITEM_SET_STARTING_MISSION,
                   "Set starting mission | Установить как стартовую миссию");
    menus.add_item(MENU_MAPS, ITEM_EXPORT_YAML, "Export to yaml | Экспортировать в yaml");
    menus.create_popup_menu(MENU_FOLDERS);
    menus.add_item(MENU_FOLDERS, ITEM_OPEN_FOLDER, "Open Folder | Открыть папку");
    menus.add_item(MENU_FOLDERS, ITEM_FOLDER_OPTIONS, "Options | Опции");
    menus.create_popup_menu(MENU_COPY_UNITS);
    menus.add_item(MENU_COPY_UNITS, ITEM_COPY_UNITS,
                   "Copy units table | Копировать таблицу юнитов");
    menus.create_popup_menu(MENU_COPY_BUILDINGS);
    menus.add_item(MENU_COPY_BUILDINGS, ITEM_COPY_BUILDINGS,
                   "Copy buildings table | Копировать таблицу зданий");
    state().registry.each_page([](Page& page) { page.make_menus(); });
}

void create_page_bar()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    m.create_control(FRAME_ITEM_BROWSER, ui::ControlKind::FRAME, 710, 5, 230, 670);
    m.create_control(BUTTON_SAVE, ui::ControlKind::BUTTON, 720, 25, 210, 40, "Save | Сохранить");
    m.create_control(LIST_ITEMS, ui::ControlKind::LIST_VIEW, 720, 70, 210, LIST_ITEMS_HEIGHT, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    show_list_kind(ListKind::UNITS);
    m.create_control(PICTURE_UNIT_LARGE, ui::ControlKind::PICTURE, 780, 590, 128, 96);
    m.set_control_picture(PICTURE_UNIT_LARGE, PICTURE_UNIT_ICON_SHEET);
    create_page_buttons();
    if (buildtree::state().dialogs_damaged == buildtree::DIALOGS_DAMAGED)
        m.enable_control(BUTTON_DIALOGS, false);
    for (int page = 2; page <= PAGE_COUNT; ++page)
        show_page_gadgets(page, 1);
}

void show_list_kind(ListKind kind)
{
    ui::Model& m = ui::model();
    m.set_text(FRAME_ITEM_BROWSER, list_kind_caption(kind));
    set_list_columns(kind);
    const BrowserKindHooks& hooks = state().registry.kind(kind);
    if (!hooks.rows)
        return;
    for (const BrowserRow& row : hooks.rows()) {
        const int index = m.add_item(LIST_ITEMS, -1, row.text);
        if (row.background != ui::NO_COLOUR)
            m.set_item_colour(LIST_ITEMS, index, row.background);
    }
}

void reselect_list_row(int row)
{
    ui::Model& m = ui::model();
    if (row >= 0 && row < m.item_count(LIST_ITEMS))
        m.set_state(LIST_ITEMS, row);
}

void stop_all_sound()
{
    state().players.credits.stop_requested = 1;
    stop_sound_keeping_credits();
}

void stop_sound_keeping_credits()
{
    Players& players = state().players;
    players.credits.phase = 2;
    players.stop({.forget_gems_project = true});
}

void register_main_window_handlers(Registry& registry)
{
    registry.add_controls(ControlGroup::ITEM_BROWSER, {LIST_ITEMS}, on_item_list);
    registry.add_controls(ControlGroup::ITEM_BROWSER, {BUTTON_SAVE}, on_save_button);
    registry.add_controls(ControlGroup::PAGE_BUTTONS,
                          {BUTTON_UNITS, BUTTON_BUILDINGS, BUTTON_DIALOGS, BUTTON_SOUNDS,
                           BUTTON_ABOUT, BUTTON_LANGUAGE, BUTTON_OPTIONS, BUTTON_MAP_EDITOR,
                           BUTTON_METATILE_EDITOR},
                          on_page_button);
    registry.add_controls(ControlGroup::PALETTE_EDITOR_BUTTON, {BUTTON_PALETTE_EDITOR},
                          on_palette_editor_button);
    registry.add_controls(ControlGroup::MENTATS_BUTTON, {BUTTON_MENTATS}, on_page_button);
}

} // namespace shell
