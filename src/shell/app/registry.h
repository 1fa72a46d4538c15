// What the pages plug into the shell: their control and menu handlers (dispatched in the event
// loop's fixed order of groups), the item browser's list kinds, the list of pages whose
// lifecycle methods the core calls (page.h) and the interfaces through which one page asks
// another (page_interfaces.h). A page adds itself in register_pages() (pages.h).
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/page.h"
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

using Handler = std::function<void(const ui::Event&)>;

// The groups of control cases in the order the loop tests them; a control matching cases of
// several groups goes to the first group's case.
enum class ControlGroup : int {
    ITEM_BROWSER,          // 126, 125
    UNIT_PICTURES,         // 120, 121
    BUILDING_PICTURES,     // 289, 290
    UNIT_GENERATED,        // 165..174, 198, 199..255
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
    // Every page once, in the order the core calls them (register_pages documents it).
    std::vector<std::unique_ptr<Page>> pages;

    // Calls `call` on every page in order; on the pages shown as `page` (PAGE_*).
    template <class Call> void each_page(Call call) const
    {
        for (const std::unique_ptr<Page>& p : pages)
            call(*p);
    }
    template <class Call> void each_page_shown_as(int page, Call call) const
    {
        for (const std::unique_ptr<Page>& p : pages) {
            if (p->shown_as() == page)
                call(*p);
        }
    }
    // The first page shown as `page`, or nullptr.
    Page* page_shown_as(int page) const;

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
