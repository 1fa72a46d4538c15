// What the pages plug into the shell: their control and menu handlers (dispatched in the event
// loop's fixed order of groups), the item browser's list kinds, their controls, the services
// the main window and the loop call on them, and the interfaces through which one page asks
// another (page_interfaces.h). A page adds itself in register_pages() (pages.h).
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/page_interfaces.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace shell {

// Finds a file of the data carried in the program (a missing one gives an empty span).
using CarriedData = std::span<const std::uint8_t> (*)(std::string_view path);

using Handler = std::function<void(const ui::Event&)>;

// The groups of control cases in the order the loop tests them; a control matching cases of
// several groups goes to the first group's case.
enum class ControlGroup : int {
    ITEM_BROWSER,          // 126, 125
    UNIT_PICTURES,         // 120, 121
    BUILDING_PICTURES,     // 289, 290
    UNIT_GENERATED,        // 198, 199..255
    UNITS_62,              // 62
    PAGE_BUTTONS,          // 127, 128, 429, 453, 547, 604, 814, 1132, 2174
    BUILD_ROM,             // 838
    PALETTE_EDITOR_BUTTON, // 915
    MENTATS_BUTTON,        // 1476
    UNITS_107,             // 107
    RENAME_OK,             // 160
    BUILDING_GENERATED,    // 385
    DIALOGS_PAGE,          // 445..449, 433, 431/438/440/442/444, 450
    SOUNDS_PLAYER,         // 472, 473, 474, 466, 470, 469, 468, 461..464, 478, 476
    ABOUT_LINKS,           // 568/588, 570/578, 572, 574/580/582, 576, 584, 586
    LANGUAGE_APPLY,        // 632
    OPTIONS_FIRST,         // 818..823, 836, 837, 835, 833, 829, 832
    SOUNDS_VIEWS,          // 483, 482, 493, 491, 486, 487, 490, 489, 492
    MUSIC_DOWNLOAD,        // 841, 842
    UNITS_117_91,          // 117, 91
    OPTIONS_SECOND,        // 830, 826, 824, 827
    MISSION_SETTINGS,      // 1336..1359
    MENTATS_PAGE,          // 1481..1603
    SCREENS_PAGE,          // 1611..1854
    REGIONS_PAGE,          // 1935..2071
    MAP_EDITOR_PAGE,       // 1278, 1239, 1168, 1242, 1175..1204, ...
    METATILE_EDITOR_PAGE,  // 2176..2196
    COUNT
};

// The groups of menu items in the loop's order.
enum class MenuGroup : int {
    RENAME,             // 1
    TRACK_LIST,         // 2..9
    SAVE_MODE_AND_FILL, // 60..62, 300..303
    BUILD_OPTIONS,      // 32, 201..204, 210..220, 230..232, 250..256
    UNIT_GFX,           // 55, 56
    OTHER_ITEMS,        // 16, 17, 20..27, 30, 31, 33, 40, 41, 50..53, 68, 100..105
    COUNT
};

// The kinds of the item browser; the caption of frame 124 names the kind.
enum class ListKind : int { UNITS, BUILDINGS, TRACKS, MAPS, ANIMATIONS, COUNT, NONE = -1 };

// One row of the browser: the cells joined by LF, and the row's background.
struct BrowserRow {
    std::string text;
    ui::Colour background = ui::NO_COLOUR;
};

// What a page tells the browser about its kind.
struct BrowserKindHooks {
    std::function<std::vector<BrowserRow>()> rows; // the rows of the kind, in order
    std::function<void()> on_select;               // a row was selected (change or click)
    std::function<void()> on_save;                 // the Save of the kind
};

// The controls of every page, created in this order at start-up.
enum class PageControls : int {
    OPTIONS,
    SOUNDS,
    DIALOGS,
    BUILDINGS,
    ABOUT,
    LANGUAGE,
    MAP_EDITOR,
    MENTATS,
    SCREENS,
    REGIONS,
    METATILE_EDITOR,
    UNITS,
    COUNT
};

// Services of the pages that the main window and the loop call. Each is empty until the page
// that owns it plugs it in; an empty service does nothing (or answers "no").
struct Services {
    // Metatile Editor: any of its four unsaved-changes flags set; the question that reloads.
    std::function<bool()> metatile_changes_pending;
    std::function<int()> reset_metatile_editor;
    // Language page: the option pairs shown when the page opens. The game sound list read at
    // start-up.
    std::function<void()> init_language_option_pairs;
    std::function<void()> load_game_sound_list;
    // About page: whether the credits roll still runs; the About music and credits roll.
    std::function<bool()> credits_thread_running;
    std::function<void()> start_about_music;
    // Metatile Editor page: the palette swatch drawn when the page opens.
    std::function<void()> draw_game_palette_swatch;
    // Sounds page: the track player's state and output.
    std::function<bool()> track_loading;     // a track text is being loaded (Enter waits)
    std::function<void()> show_track_output; // the track player's progress and lines
    std::function<int()> track_tempo;
    // Music collection: the list download's result text and names, the archive's success and
    // the local music folders (list 486).
    std::function<std::string()> music_list_result;
    std::function<std::vector<std::string>()> music_list_names;
    std::function<int()> download_succeeded;
    std::function<void()> list_local_music;
    // Map Editor page: the template editor's state, the map and mission control groups, the
    // map's size (0 = no map), the power balance and the map view's redraw.
    std::function<bool()> template_editor_shown;
    std::function<void()> show_map_editor_gadgets;
    std::function<int()> map_size;
    std::function<void()> compute_power_balance;
    std::function<void()> redraw_map_view;
    // The main window's raw callback (wheel, context menu) and the page's scroll callbacks,
    // bound before the loop; the first mentat loaded by a posted click.
    std::function<void()> bind_window_callbacks;
    std::function<void()> draw_template_strip;
    // Sound-side threads started before the loop and stopped when the main window closes.
    std::function<void()> start_sound_threads;
    std::function<void()> stop_register_monitor;
    // The music database's transfers, cancelled at the program's end so that each removes its
    // half-written archive from the database folder before the process goes.
    std::function<void()> end_music_downloads;
    // Only the cancel, when the end begins: a stalled transfer sees it within about a second,
    // so it ends while the rest of the program does.
    std::function<void()> cancel_music_downloads;
    // The register values the monitor handed over, written into the Sounds page's lists.
    std::function<void()> show_register_values;
    // Options page: the loaded map dropped (map size 0).
    std::function<void()> unload_map;

    // Start-up: the build options of build_rom_info.asm read and written (Options page), the
    // button maker's pictures loaded from the carried data, the map editor's start-up data.
    std::function<void()> read_build_options;
    std::function<void()> save_build_options;
    std::function<void(CarriedData carried)> load_button_maker_pictures;
    std::function<void()> prepare_map_editor;
    // The main window: the ROM test options menu made anew (Options page), the mouse moved to
    // (x, y) over the Map Editor page (the area under it and the focus that follows it).
    std::function<void()> build_test_options_menu;
    std::function<void(int x, int y)> map_editor_mouse;
};

// Throws std::logic_error naming the interface no page provided.
[[noreturn]] void missing_interface(const std::type_info& type);

// One slot for each interface of the list.
template <class List> class InterfaceSlots;
template <class... I> class InterfaceSlots<iface::List<I...>> {
public:
    template <class J> void provide(std::unique_ptr<J> provider)
    {
        std::get<std::unique_ptr<J>>(m_slots) = std::move(provider);
    }
    template <class J> J& need() const
    {
        const std::unique_ptr<J>& provider = std::get<std::unique_ptr<J>>(m_slots);
        if (!provider)
            missing_interface(typeid(J));
        return *provider;
    }
    template <class J> bool provides() const
    {
        return std::get<std::unique_ptr<J>>(m_slots) != nullptr;
    }

private:
    std::tuple<std::unique_ptr<I>...> m_slots;
};

class Registry {
public:
    // A case of `group` for each of `numbers`, or for the range first..last.
    void add_controls(ControlGroup group, std::initializer_list<int> numbers, Handler handler);
    void add_control_range(ControlGroup group, int first, int last, Handler handler);
    void add_menu_items(MenuGroup group, std::initializer_list<int> items, Handler handler);
    void add_menu_range(MenuGroup group, int first, int last, Handler handler);

    // Runs the first case that matches the event's control (menu item); false when none does.
    bool dispatch_control(const ui::Event& event) const;
    bool dispatch_menu(const ui::Event& event) const;

    std::array<BrowserKindHooks, static_cast<int>(ListKind::COUNT)> kinds;
    std::array<std::function<void()>, static_cast<int>(PageControls::COUNT)> page_controls;
    Services services;

    BrowserKindHooks& kind(ListKind k) { return kinds[static_cast<int>(k)]; }

    // The owner of interface I plugs its provider in (a later one replaces it); a page asks for
    // it with need<I>(), which throws, naming I, when no page provided it.
    template <class I> void provide(std::unique_ptr<I> provider)
    {
        m_interfaces.provide<I>(std::move(provider));
    }
    template <class I> I& need() const { return m_interfaces.need<I>(); }
    template <class I> bool provides() const { return m_interfaces.provides<I>(); }

private:
    struct Case {
        int first;
        int last;
        Handler handler;
    };
    std::array<std::vector<Case>, static_cast<int>(ControlGroup::COUNT)> m_controls;
    std::array<std::vector<Case>, static_cast<int>(MenuGroup::COUNT)> m_menus;
    InterfaceSlots<iface::PageInterfaces> m_interfaces;

    template <std::size_t N>
    static bool dispatch(const std::array<std::vector<Case>, N>& groups, int number,
                         const ui::Event& event);
};

} // namespace shell
