// The page registry: the pages reach each other only through the services, so every service must
// be plugged in by the page that owns it.
#include "shell/app/pages.h"
#include "shell/app/registry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Pages, EveryServiceIsPluggedInByItsPage)
{
    shell::Registry registry;
    shell::register_pages(registry);
    const shell::Services& s = registry.services;
    const std::vector<std::pair<const char*, bool>> services = {
        {"metatile_changes_pending", static_cast<bool>(s.metatile_changes_pending)},
        {"reset_metatile_editor", static_cast<bool>(s.reset_metatile_editor)},
        {"init_language_option_pairs", static_cast<bool>(s.init_language_option_pairs)},
        {"load_game_sound_list", static_cast<bool>(s.load_game_sound_list)},
        {"screens_layer_code", static_cast<bool>(s.screens_layer_code)},
        {"fill_house_select_sounds", static_cast<bool>(s.fill_house_select_sounds)},
        {"credits_thread_running", static_cast<bool>(s.credits_thread_running)},
        {"start_about_music", static_cast<bool>(s.start_about_music)},
        {"draw_game_palette_swatch", static_cast<bool>(s.draw_game_palette_swatch)},
        {"run_palette_editor", static_cast<bool>(s.run_palette_editor)},
        {"run_fm_instrument_editor", static_cast<bool>(s.run_fm_instrument_editor)},
        {"run_psg_instrument_editor", static_cast<bool>(s.run_psg_instrument_editor)},
        {"run_modulation_editor", static_cast<bool>(s.run_modulation_editor)},
        {"run_samples_editor", static_cast<bool>(s.run_samples_editor)},
        {"run_melody_options", static_cast<bool>(s.run_melody_options)},
        {"build_and_run_gems_test_rom", static_cast<bool>(s.build_and_run_gems_test_rom)},
        {"track_thread_running", static_cast<bool>(s.track_thread_running)},
        {"track_loading", static_cast<bool>(s.track_loading)},
        {"show_track_output", static_cast<bool>(s.show_track_output)},
        {"build_sound_list_menu", static_cast<bool>(s.build_sound_list_menu)},
        {"compile_gems_project", static_cast<bool>(s.compile_gems_project)},
        {"track_tempo", static_cast<bool>(s.track_tempo)},
        {"music_list_result", static_cast<bool>(s.music_list_result)},
        {"music_list_names", static_cast<bool>(s.music_list_names)},
        {"download_succeeded", static_cast<bool>(s.download_succeeded)},
        {"list_local_music", static_cast<bool>(s.list_local_music)},
        {"anim_preview_running", static_cast<bool>(s.anim_preview_running)},
        {"start_anim_preview", static_cast<bool>(s.start_anim_preview)},
        {"run_mosaic_editor", static_cast<bool>(s.run_mosaic_editor)},
        {"template_editor_shown", static_cast<bool>(s.template_editor_shown)},
        {"show_map_editor_gadgets", static_cast<bool>(s.show_map_editor_gadgets)},
        {"map_size", static_cast<bool>(s.map_size)},
        {"compute_power_balance", static_cast<bool>(s.compute_power_balance)},
        {"redraw_map_view", static_cast<bool>(s.redraw_map_view)},
        {"bind_window_callbacks", static_cast<bool>(s.bind_window_callbacks)},
        {"draw_template_strip", static_cast<bool>(s.draw_template_strip)},
        {"start_sound_threads", static_cast<bool>(s.start_sound_threads)},
        {"stop_register_monitor", static_cast<bool>(s.stop_register_monitor)},
        {"show_register_values", static_cast<bool>(s.show_register_values)},
        {"reload_map_lists", static_cast<bool>(s.reload_map_lists)},
        {"unload_map", static_cast<bool>(s.unload_map)},
        {"reload_tileset", static_cast<bool>(s.reload_tileset)},
        {"open_folder", static_cast<bool>(s.open_folder)},
        {"read_build_options", static_cast<bool>(s.read_build_options)},
        {"save_build_options", static_cast<bool>(s.save_build_options)},
        {"load_button_maker_pictures", static_cast<bool>(s.load_button_maker_pictures)},
        {"prepare_map_editor", static_cast<bool>(s.prepare_map_editor)},
        {"build_test_options_menu", static_cast<bool>(s.build_test_options_menu)},
        {"map_editor_mouse", static_cast<bool>(s.map_editor_mouse)},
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
