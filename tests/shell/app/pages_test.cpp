// The page registry: the pages reach each other only through the services, so every service must
// be plugged in by the page that owns it; every page has one face, which the core's calls reach.
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/page_switch.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page.h"
#include "shell/options/rom_test_menu.h"
#include "shell/program_fixture.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

// No face twice (the pages that only make controls told apart by what makes them), and each
// page of the main window has one.
TEST(Pages, TheListHoldsEveryPageOnce)
{
    shell::Registry registry;
    shell::register_pages(registry);
    std::set<std::type_index> kinds;
    std::set<void (*)()> creators;
    for (const auto& page : registry.pages) {
        const shell::Page& face = *page;
        if (const auto* controls = dynamic_cast<const shell::ControlsPage*>(&face))
            EXPECT_TRUE(creators.insert(controls->creator()).second);
        else
            EXPECT_TRUE(kinds.insert(typeid(face)).second) << typeid(face).name();
    }
    for (int number = shell::PAGE_UNITS; number <= shell::PAGE_METATILE_EDITOR; ++number)
        EXPECT_NE(registry.page_shown_as(number), nullptr) << number;
}

// What the pages do at the core's points of start-up and end: the Options page's test menu with
// the browser's menus, the Sounds page's game sound list with the game's tables and its register
// monitor started before the loop (and stopped with it), the Map Editor page's save-mode menu when
// the main window's callbacks are bound.
class PageFaces : public shelltest::ProgramTest {};

TEST_F(PageFaces, TheCoresCallsReachThePages)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    const ui::MenuTable& menus = ui::model().menus();
    EXPECT_TRUE(menus.exists(shell::MENU_TEST_OPTIONS));
    EXPECT_TRUE(menus.exists(shell::MENU_SAVE_MODE));
    EXPECT_GT(sound::state().game_sound_list.size(), 1u);
    EXPECT_TRUE(shell::state().register_monitor_thread.running());
    shell::end_loop();
    EXPECT_FALSE(shell::state().register_monitor_thread.running());
}

TEST(Pages, EveryServiceIsPluggedInByItsPage)
{
    shell::Registry registry;
    shell::register_pages(registry);
    const shell::Services& s = registry.services;
    const std::vector<std::pair<const char*, bool>> services = {
        {"load_game_sound_list", static_cast<bool>(s.load_game_sound_list)},
        {"screens_layer_code", static_cast<bool>(s.screens_layer_code)},
        {"fill_house_select_sounds", static_cast<bool>(s.fill_house_select_sounds)},
        {"run_palette_editor", static_cast<bool>(s.run_palette_editor)},
        {"run_fm_instrument_editor", static_cast<bool>(s.run_fm_instrument_editor)},
        {"run_psg_instrument_editor", static_cast<bool>(s.run_psg_instrument_editor)},
        {"run_modulation_editor", static_cast<bool>(s.run_modulation_editor)},
        {"run_samples_editor", static_cast<bool>(s.run_samples_editor)},
        {"run_melody_options", static_cast<bool>(s.run_melody_options)},
        {"build_and_run_gems_test_rom", static_cast<bool>(s.build_and_run_gems_test_rom)},
        {"track_thread_running", static_cast<bool>(s.track_thread_running)},
        {"build_sound_list_menu", static_cast<bool>(s.build_sound_list_menu)},
        {"compile_gems_project", static_cast<bool>(s.compile_gems_project)},
        {"anim_preview_running", static_cast<bool>(s.anim_preview_running)},
        {"start_anim_preview", static_cast<bool>(s.start_anim_preview)},
        {"run_mosaic_editor", static_cast<bool>(s.run_mosaic_editor)},
        {"reload_map_lists", static_cast<bool>(s.reload_map_lists)},
        {"reload_tileset", static_cast<bool>(s.reload_tileset)},
        {"open_folder", static_cast<bool>(s.open_folder)},
        {"start_track_player", static_cast<bool>(s.start_track_player)},
        {"play_track_project", static_cast<bool>(s.play_track_project)},
        {"show_code_logs", static_cast<bool>(s.show_code_logs)},
        {"fill_game_shoot_sounds", static_cast<bool>(s.fill_game_shoot_sounds)},
        {"create_music_database_view", static_cast<bool>(s.create_music_database_view)},
        {"show_unit_pictures", static_cast<bool>(s.show_unit_pictures)},
        {"show_building_pictures", static_cast<bool>(s.show_building_pictures)},
        {"free_building_footprint", static_cast<bool>(s.free_building_footprint)},
        {"open_record_icon", static_cast<bool>(s.open_record_icon)},
        {"run_unit_gfx_editor", static_cast<bool>(s.run_unit_gfx_editor)},
        {"run_gfx_importer", static_cast<bool>(s.run_gfx_importer)},
        {"run_element_editor", static_cast<bool>(s.run_element_editor)},
        {"export_screen", static_cast<bool>(s.export_screen)},
        {"run_button_maker", static_cast<bool>(s.run_button_maker)},
        {"screen_layer_changed", static_cast<bool>(s.screen_layer_changed)},
        {"list_region_blocks", static_cast<bool>(s.list_region_blocks)},
        {"take_mosaic_metatile", static_cast<bool>(s.take_mosaic_metatile)},
        {"metatile_tiles_changed", static_cast<bool>(s.metatile_tiles_changed)},
    };
    for (const auto& [name, assigned] : services)
        EXPECT_TRUE(assigned) << name;
}

} // namespace
