// The page registry: the pages reach each other only through the services and interfaces, so
// every service must be plugged in and every interface provided by the page that owns it, and
// asking for an interface nobody provided fails loudly.
#include "shell/app/pages.h"
#include "shell/app/registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

namespace iface = shell::iface;

// The interfaces of the list that `registry` cannot hand over, each with what need<I>() said.
template <class... I>
std::vector<std::string> missing(const shell::Registry& registry, iface::List<I...>)
{
    std::vector<std::string> failed;
    const auto ask = [&]<class J>() {
        try {
            registry.need<J>();
        } catch (const std::logic_error& e) {
            failed.push_back(e.what());
        }
    };
    (ask.template operator()<I>(), ...);
    return failed;
}

template <class... I> constexpr std::size_t count(iface::List<I...>)
{
    return sizeof...(I);
}

TEST(Pages, EveryInterfaceIsProvidedByItsPage)
{
    shell::Registry registry;
    shell::register_pages(registry);
    EXPECT_EQ(missing(registry, iface::PageInterfaces{}), std::vector<std::string>{});
}

TEST(Pages, AskingForAnInterfaceNoPageProvidedFailsNamingIt)
{
    const shell::Registry empty;
    const std::vector<std::string> failed = missing(empty, iface::PageInterfaces{});
    ASSERT_EQ(failed.size(), count(iface::PageInterfaces{}));
    for (const std::string& message : failed)
        EXPECT_EQ(message.rfind("no page provides the interface shell::iface::", 0), 0u) << message;
    EXPECT_EQ(failed.front(), "no page provides the interface shell::iface::PaletteEditor");
    EXPECT_EQ(failed.back(), "no page provides the interface shell::iface::DesktopOpener");
    EXPECT_THROW(empty.need<iface::MapEditor>().reload_map_lists(), std::logic_error);
}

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
        {"credits_thread_running", static_cast<bool>(s.credits_thread_running)},
        {"start_about_music", static_cast<bool>(s.start_about_music)},
        {"draw_game_palette_swatch", static_cast<bool>(s.draw_game_palette_swatch)},
        {"track_loading", static_cast<bool>(s.track_loading)},
        {"show_track_output", static_cast<bool>(s.show_track_output)},
        {"track_tempo", static_cast<bool>(s.track_tempo)},
        {"music_list_result", static_cast<bool>(s.music_list_result)},
        {"music_list_names", static_cast<bool>(s.music_list_names)},
        {"download_succeeded", static_cast<bool>(s.download_succeeded)},
        {"list_local_music", static_cast<bool>(s.list_local_music)},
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
        {"unload_map", static_cast<bool>(s.unload_map)},
        {"read_build_options", static_cast<bool>(s.read_build_options)},
        {"save_build_options", static_cast<bool>(s.save_build_options)},
        {"load_button_maker_pictures", static_cast<bool>(s.load_button_maker_pictures)},
        {"prepare_map_editor", static_cast<bool>(s.prepare_map_editor)},
        {"build_test_options_menu", static_cast<bool>(s.build_test_options_menu)},
        {"map_editor_mouse", static_cast<bool>(s.map_editor_mouse)},
    };
    for (const auto& [name, assigned] : services)
        EXPECT_TRUE(assigned) << name;
}

} // namespace
