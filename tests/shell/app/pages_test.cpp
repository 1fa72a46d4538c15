// The page registry: every page has one face, which the core's calls reach, and the pages reach
// each other only through interfaces, each provided by the page that owns it; asking for one
// nobody provided fails loudly.
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/map_editor/map_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/options/rom_test_menu.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"
#include "shell/sounds/sounds_page.h"
#include "shell/units/units_page.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

namespace iface = shell::iface;

template <class... I> struct List {
};

// Every interface, each declared beside the page or window that provides it.
using PageInterfaces =
    List<iface::PaletteEditor, iface::FmInstrumentEditor, iface::PsgInstrumentEditor,
         iface::ModulationEditor, iface::SamplesEditor, iface::ButtonMaker, iface::MelodyOptions,
         iface::GemsTestRom, iface::StartingMission, iface::TrackPlayer, iface::RegisterViews,
         iface::GemsCompiler, iface::MusicDatabaseView, iface::TypedTexts, iface::IconEditor,
         iface::UnitGfxEditor, iface::GfxImporter, iface::ElementEditor, iface::ScreenExport,
         iface::ScreenElementLists, iface::MosaicEditor, iface::LoadedMap, iface::DesktopOpener>;

// The interfaces of the list that `registry` cannot hand over, each with what need<I>() said.
template <class... I> std::vector<std::string> missing(const shell::Registry& registry, List<I...>)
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

template <class... I> constexpr std::size_t count(List<I...>)
{
    return sizeof...(I);
}

TEST(Pages, EveryInterfaceIsProvidedByItsPage)
{
    shell::Registry registry;
    shell::register_pages(registry);
    EXPECT_EQ(missing(registry, PageInterfaces{}), std::vector<std::string>{});
}

TEST(Pages, AskingForAnInterfaceNoPageProvidedFailsNamingIt)
{
    const shell::Registry empty;
    const std::vector<std::string> failed = missing(empty, PageInterfaces{});
    ASSERT_EQ(failed.size(), count(PageInterfaces{}));
    for (const std::string& message : failed)
        EXPECT_EQ(message.rfind("no page provides the interface shell::iface::", 0), 0u) << message;
    EXPECT_EQ(failed.front(), "no page provides the interface shell::iface::PaletteEditor");
    EXPECT_EQ(failed.back(), "no page provides the interface shell::iface::DesktopOpener");
    EXPECT_THROW(empty.need<iface::LoadedMap>().drop_map(), std::logic_error);
}

// No page twice (the parts that only register handlers told apart by what they register), each
// page of the main window declared by the page shown as it, and the one button that opens no page
// (the Palette Editor's).
TEST(Pages, TheListHoldsEveryPageOnce)
{
    shell::Registry registry;
    shell::register_pages(registry);
    std::set<std::type_index> kinds;
    registry.each_page([&kinds](shell::Page& face) {
        if (dynamic_cast<const shell::HandlersPage*>(&face) == nullptr)
            EXPECT_TRUE(kinds.insert(typeid(face)).second) << typeid(face).name();
    });
    std::set<int> numbers;
    int buttons_without_page = 0;
    for (const shell::Registry::MainPageEntry& page : registry.main_pages()) {
        const int number = page.declared->button.page;
        if (number == 0) {
            ++buttons_without_page;
            continue;
        }
        EXPECT_TRUE(numbers.insert(number).second) << number;
        EXPECT_EQ(page.owner->shown_as(), number);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(buttons_without_page, 1);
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
    EXPECT_TRUE(
        shelltest::page_of<shell::SoundsPage>().sounds_state().register_monitor_thread.running());
    shell::end_loop();
    EXPECT_FALSE(
        shelltest::page_of<shell::SoundsPage>().sounds_state().register_monitor_thread.running());
}

} // namespace
