// Every page's handlers, browser kinds and interfaces, registered at start-up, the pages of the
// main window, the loop's order of groups and the list of the pages' faces. A page adds its lines
// here; this is the one file of the application core that names the pages, which reach each other
// only through the interfaces (page_interfaces.h) registered here.
#include "shell/app/pages.h"

#include "shell/about/about_page.h"
#include "shell/app/main_window.h"
#include "shell/buildings/buildings_page.h"
#include "shell/button_maker/button_maker_service.h"
#include "shell/element_editor/element_editor_service.h"
#include "shell/fm_instrument_editor/fm_instrument_editor.h"
#include "shell/gfx_importer/gfx_importer_service.h"
#include "shell/icon_editor/icon_editor_service.h"
#include "shell/map_editor/build_menu_chart_window.h"
#include "shell/map_editor/map_browser_menu.h"
#include "shell/map_editor/map_canvas_events.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/terrain_format_window.h"
#include "shell/melody_options/melody_options.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/modulation_editor/modulation_editor.h"
#include "shell/mosaic_editor/mosaic_editor.h"
#include "shell/music_database/music_database_view.h"
#include "shell/options/options_page.h"
#include "shell/options/rom_test_menu.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/psg_instrument_editor/psg_instrument_editor.h"
#include "shell/regions/regions_page.h"
#include "shell/samples_editor/samples_editor.h"
#include "shell/screen_export/export_window_service.h"
#include "shell/screens/screens_page.h"
#include "shell/sounds/sounds_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"
#include "shell/unit_gfx_editor/unit_gfx_editor_service.h"
#include "shell/units/units_page.h"

namespace shell {

namespace {

// The one order in which the loop tests the groups of control cases and of menu items: a control
// (item) matching cases of several groups goes to the first group's case.
void order_groups(Registry& registry)
{
    registry.order_control_groups({
        &ITEM_BROWSER_CONTROLS,
        &UNITS_PICTURE_CONTROLS,
        &BUILDINGS_PICTURE_CONTROLS,
        &UNITS_GENERATED_CONTROLS,
        &UNITS_SHOOT_SOUND_CONTROLS,
        &PAGE_BUTTON_CONTROLS,
        &BUILD_ROM_CONTROLS,
        &PALETTE_EDITOR_BUTTON_CONTROLS,
        &MENTATS_BUTTON_CONTROLS,
        &UNITS_DEGENERATION_CONTROLS,
        &RENAME_OK_CONTROLS,
        &BUILDINGS_GENERATED_CONTROLS,
        &DIALOGS_CONTROLS,
        &SOUNDS_PLAYER_CONTROLS,
        &ABOUT_LINK_CONTROLS,
        &LANGUAGE_APPLY_CONTROLS,
        &OPTIONS_FIRST_CONTROLS,
        &SOUNDS_VIEW_CONTROLS,
        &MUSIC_DATABASE_CONTROLS,
        &MUSIC_DOWNLOAD_CONTROLS,
        &UNITS_SPRITE_AND_CAPTURE_CONTROLS,
        &OPTIONS_SECOND_CONTROLS,
        &MISSION_SETTINGS_CONTROLS,
        &MENTATS_CONTROLS,
        &SCREENS_CONTROLS,
        &REGIONS_CONTROLS,
        &MAP_EDITOR_CONTROLS,
        &METATILE_EDITOR_CONTROLS,
    });
    registry.order_menu_groups({
        &RENAME_ITEMS,
        &TRACK_LIST_ITEMS,
        &SAVE_MODE_AND_FILL_ITEMS,
        &BUILD_OPTIONS_ITEMS,
        &UNITS_GFX_ITEMS,
        &OTHER_ITEMS,
    });
}

// The pages of the main window. A right click over the browser's Save button opens the Save
// menus in this order.
void add_main_pages(Registry& registry)
{
    registry.add_main_page(map_editor_main_page());
    registry.add_main_page(units_main_page());
    registry.add_main_page(buildings_main_page());
    registry.add_main_page(dialogs_main_page());
    registry.add_main_page(sounds_main_page());
    registry.add_main_page(about_main_page());
    registry.add_main_page(language_main_page());
    registry.add_main_page(options_main_page());
    registry.add_main_page(mentats_main_page());
    registry.add_main_page(metatile_editor_main_page());
}

// Every page's face once, in the order the core calls them: the pages with controls first, in the
// order their controls are made (the Mentats panel's three tabs together), then the parts without
// a page of their own.
void add_pages(Registry& registry)
{
    auto& pages = registry.pages;
    pages.push_back(make_options_page());
    pages.push_back(make_sounds_page());
    pages.push_back(make_dialogs_page());
    pages.push_back(make_buildings_page());
    pages.push_back(make_about_page());
    pages.push_back(make_language_page());
    pages.push_back(make_map_editor_page());
    pages.push_back(make_mentat_page());
    pages.push_back(make_screens_page(PAGE_MENTATS));
    pages.push_back(make_regions_page(PAGE_MENTATS));
    pages.push_back(make_metatile_editor_page());
    pages.push_back(make_units_page());
    pages.push_back(make_music_database_view(PAGE_SOUNDS));
    pages.push_back(make_button_maker());
}

} // namespace

void register_pages(Registry& registry)
{
    order_groups(registry);
    add_main_pages(registry);
    register_main_window_handlers(registry);
    register_test_options_menu(registry);
    register_options_page(registry);
    register_dialogs_page(registry);
    register_language_page(registry);
    register_units_page(registry);
    register_buildings_page(registry);
    register_icon_editor(registry);
    register_unit_gfx_editor(registry);
    register_sounds_page(registry);
    register_music_database_view(registry);
    register_about_page(registry);
    register_map_page(registry);
    register_map_editing(registry);
    register_terrain_formatting(registry);
    register_map_browser_menu(registry);
    register_build_menu_chart(registry);
    register_palette_editor(registry);
    register_psg_instrument_editor(registry);
    register_modulation_editor(registry);
    register_melody_options(registry);
    register_samples_editor(registry);
    register_fm_instrument_editor(registry);
    register_mentat_page(registry);
    register_screens_page(registry);
    register_element_editor(registry);
    register_screen_export(registry);
    register_button_maker(registry);
    register_gfx_importer(registry);
    register_regions_page(registry);
    register_metatile_editor_page(registry);
    register_mosaic_editor(registry);
    add_pages(registry);
}

} // namespace shell
