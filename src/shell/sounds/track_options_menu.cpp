// The track list menu's "Options": the melody options of the chosen song, or of the test kit's
// project on the first row.
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/sounds/sounds_page.h"

namespace shell {

namespace {

constexpr int ITEM_SONG_OPTIONS = 26;
constexpr int ITEM_TEST_PROJECT_OPTIONS = 27;

void on_item(const ui::Event& event)
{
    iface::MelodyOptions& options = state().registry.need<iface::MelodyOptions>();
    if (event.menu_item == ITEM_SONG_OPTIONS)
        options.run(0, "");
    else
        options.run(2, state().program_folder.string() + "/ZOQ\\gemstest\\My\\000\\000.cfg");
}

} // namespace

void register_track_options_menu(Registry& registry)
{
    registry.add_menu_items({ITEM_SONG_OPTIONS, ITEM_TEST_PROJECT_OPTIONS}, on_item);
}

} // namespace shell
