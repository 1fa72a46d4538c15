// The PSG instrument editor: the seven values of a GEMS PSG patch (tone or noise, noise mode,
// the volume envelope), heard on tone channel 0 or the noise channel of PSG chip 0 while they are
// edited, loaded from and saved to 7-byte patch files. It lists the instruments the track list's
// menu read into sound::state().instruments and runs its own event loop.
#pragma once

#include "platform/ui/events.h"
#include "sound/project_instruments.h"

#include <memory>
#include <string>

namespace shell {

class Page;
class Registry;

constexpr int WINDOW_PSG_EDITOR = 740;
constexpr int MENU_PSG_EDITOR = 740;
constexpr int ITEM_PSG_LOAD = 741;
constexpr int ITEM_PSG_SAVE_AS = 742;

constexpr int OPTION_PSG_TONE = 743;
constexpr int OPTION_PSG_NOISE = 744;
constexpr int COMBO_PSG_NOISE_MODE = 745;
// Five value groups ("-", field, "+"): attack rate, attack level, decay rate, sustain level,
// release rate; group g starts at PSG_VALUE_FIRST + 3 g.
constexpr int PSG_VALUE_FIRST = 751;
constexpr int PSG_GROUP_ATTACK_RATE = 0;
constexpr int PSG_GROUP_ATTACK_LEVEL = 1;
constexpr int PSG_GROUP_DECAY_RATE = 2;
constexpr int PSG_GROUP_SUSTAIN_LEVEL = 3;
constexpr int PSG_GROUP_RELEASE_RATE = 4;
constexpr int PSG_GROUP_NOTE = 5;
constexpr int PSG_GROUP_DURATION = 6;
constexpr int CANVAS_PSG_LEVEL_GRAPH = 773;
constexpr int LIST_PSG_INSTRUMENTS = 785;
constexpr int BUTTON_PSG_SAVE = 786;
constexpr int BUTTON_PSG_PLAY = 787;
constexpr int BUTTON_PSG_STOP = 788;
constexpr int LEVEL_GRAPH_WIDTH = 280;
constexpr int LEVEL_GRAPH_HEIGHT = 70;

// The "-" button, the field and the "+" button of value group `group`.
constexpr int psg_minus_button(int group)
{
    return PSG_VALUE_FIRST + 3 * group;
}
constexpr int psg_value_field(int group)
{
    return PSG_VALUE_FIRST + 3 * group + 1;
}
constexpr int psg_plus_button(int group)
{
    return PSG_VALUE_FIRST + 3 * group + 2;
}

// The editor's state for one opening of its window.
struct PsgEditor {
    sound::PsgPatchValues values;
    int note = 56;
    int duration = 60;
    bool changed = false;
    std::string save_folder;
    bool quit = false;
};

// Opens the window with its controls, tunes the test note and sets the envelopes of tone channel
// 0 and the noise channel to the opening values.
bool open_psg_instrument_editor(PsgEditor& editor);

// One event of the window's loop (events of other windows are dropped).
void handle_psg_editor_event(PsgEditor& editor, const ui::Event& event);

// Silences the PSG chips, stops the level graph and closes the window.
void close_psg_instrument_editor(PsgEditor& editor);

// The window from opening to closing. Returns 0.
int run_psg_instrument_editor();

// Adds one level (0 loudest .. 15 silent) to the level graph at its right edge; nothing when
// the graph does not exist.
void scroll_level_graph(int level);

// Provides the editor through its interface (page_interfaces.h).
void register_psg_instrument_editor(Registry& registry);
// The PSG instrument editor, a window of its own from the track list menu.
std::unique_ptr<Page> make_psg_instrument_editor_page();

} // namespace shell
