// The Options page (page 7): the program's settings, written to ZOQ.ini at once, the build
// options that are plain switches, the plugins window and the reload of the tile set.
#pragma once

#include "shell/app/registry.h"

#include "platform/ui/events.h"

#include <memory>

namespace shell {

// The Options page in the main window: page 7 and its button.
constexpr int PAGE_OPTIONS = 7;
constexpr int BUTTON_OPTIONS = 814;

class Page;
class Registry;

constexpr int FRAME_OPTIONS = 815;
constexpr int TEXT_EMULATOR = 816;
constexpr int FIELD_EMULATOR = 817;
constexpr int BUTTON_EMULATOR = 818;
constexpr int CHECK_SPLASH = 819;
constexpr int CHECK_GEMS_GAME = 820;
constexpr int CHECK_X128 = 821;
constexpr int CHECK_EXT_RES = 822;
constexpr int CHECK_AUTO_CONVERT = 823;
constexpr int CHECK_ALT_BAT = 824;
constexpr int FIELD_ALT_BAT = 825;
constexpr int BUTTON_ALT_BAT = 826;
constexpr int CHECK_MISSION_CHECKS = 827;
constexpr int TEXT_PLUGINS = 828;
constexpr int BUTTON_PLUGINS = 829;
constexpr int CHECK_WELCOME_SOUND = 830;
constexpr int TEXT_RELOAD = 831;
constexpr int BUTTON_RELOAD = 832;
constexpr int CHECK_SINGLE_SPICE = 833;
constexpr int PICTURE_SINGLE_SPICE = 834;
constexpr int CHECK_NEW_GEMS = 835;
constexpr int CHECK_DITHER = 836;
constexpr int CHECK_GEMS_INTRO = 837;

// The built-in picture beside the single spice check box.
constexpr int PICTURE_SPICE_EXAMPLE = 33;

// Creates the page's controls in frame 815, their state from the settings and build options.
void create_options_page();

// The handler of one control of the page (any event).
void on_options_control(const ui::Event& event);

// The page: its button, the build options read and written again at start-up, the ROM test
// options menu, its controls and the Build rom canvas under the page bar.
std::unique_ptr<Page> make_options_page();

} // namespace shell
