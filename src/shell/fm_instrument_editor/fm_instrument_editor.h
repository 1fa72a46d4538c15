// The FM Instrument Editor: a window of its own over the FM instruments of the song the track
// list's menu opened. It edits one patch at a time (the registers of FM channel 3 of chip 0
// follow every change, so the test melody sounds it), loads ".dmp" and raw patch files, saves
// the patch to the instrument's file and saves it as ".dmp".
#pragma once

#include "drivers/gems_host.h"
#include "platform/ui/events.h"
#include "shell/app/worker.h"
#include "sound/fm_patch_fields.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

class Page;
class Registry;

constexpr int WINDOW_FM_EDITOR = 7100;
constexpr int MENU_FM_EDITOR = 7101;
constexpr int ITEM_FM_LOAD = 7102;
constexpr int ITEM_FM_SAVE_AS = 7103;
constexpr int FRAME_FM_CHANNEL = 7104;
constexpr int CHECK_FM_LFO = 7105;
constexpr int COMBO_FM_LFO_FREQ = 7106;
constexpr int CHECK_FM_CH3 = 7107;
constexpr int FIELD_FM_CH3_FREQ = 7108; // operator frequency k: 7108 + k
constexpr int CHECK_FM_LEFT = 7112;
constexpr int CHECK_FM_RIGHT = 7113;
constexpr int TEXT_FM_CHANNEL_LABEL = 7114; // FB, ALG, AMS, FMS: 7114 + k
constexpr int COMBO_FM_FEEDBACK = 7118;
constexpr int COMBO_FM_ALGORITHM = 7119;
constexpr int COMBO_FM_AMS = 7120;
constexpr int COMBO_FM_FMS = 7121;
constexpr int FRAME_FM_OPERATORS = 7122;
constexpr int TEXT_FM_OPERATOR_LABEL = 7123; // row k of the operator fields: 7123 + k
// Column c (OP1..OP4): its enable box, "AM" box and field combos MUL..D2R.
constexpr int FM_OPERATOR_COLUMN = 7140; // + 20 c
constexpr int FM_OPERATOR_ENABLE = 0;
constexpr int FM_OPERATOR_AM = 1;
constexpr int FM_OPERATOR_FIRST_COMBO = 2;
constexpr int FRAME_FM_LIST = 7220;
constexpr int LIST_FM_INSTRUMENTS = 7221;
constexpr int BUTTON_FM_SAVE = 7222;
constexpr int FRAME_FM_TEST = 7223;
constexpr int TEXT_FM_OCTAVE = 7224;
constexpr int COMBO_FM_OCTAVE = 7225;
constexpr int OPTION_FM_DO_MI_SOL = 7226;
constexpr int OPTION_FM_SFX_NOTE = 7227;
constexpr int CHECK_FM_REPEAT = 7228;
constexpr int BUTTON_FM_PLAY = 7229;
constexpr int BUTTON_FM_STOP = 7230;

// The FM channel the editor sounds its patch on: channel 3 of chip 0.
constexpr int FM_EDITOR_CHANNEL = 2;

// The control of operator column `column` (0..3 for OP1..OP4) and `part` (FM_OPERATOR_*, then
// the combos MUL, TL, AR, DR, SL, RR, RS, DT, D2R).
constexpr int fm_operator_control(int column, int part)
{
    return FM_OPERATOR_COLUMN + 20 * column + part;
}

// The register slot (register offset / 4) of column OP1..OP4: the chip keeps them as OP1, OP3,
// OP2, OP4.
constexpr int fm_column_slot(int column)
{
    constexpr int SLOTS[4] = {0, 2, 1, 3};
    return SLOTS[column & 3];
}

struct FmInstrumentEditor {
    // The patch under edit, the bytes of a GEMS FM patch; its key mask in bits 0-3.
    sound::FmPatchBytes patch = sound::fm_blank_patch();
    // The `instruments` entry of each list row, and the entry shown (0: none, or a file).
    std::vector<int> rows;
    int shown = 0;
    std::string save_folder;
    std::shared_ptr<drivers::GemsHost> chips;
    Worker melody_thread;
    bool quit = false;
};

// Disables the main window, opens the editor and shows the first FM instrument.
bool open_fm_instrument_editor(FmInstrumentEditor& editor);
void handle_fm_instrument_editor_event(FmInstrumentEditor& editor, const ui::Event& event);
// Stops the melody, silences the chips, closes the window and gives the main window back.
void close_fm_instrument_editor(FmInstrumentEditor& editor);
int run_fm_instrument_editor();

// Reads the ".dmp" file at `path` into the patch under edit for FM channel position `channel`,
// sounds it and shows it; a refused file is reported and changes nothing. Returns 0.
int load_dmp_instrument(FmInstrumentEditor& editor, const std::string& path, int channel);

void register_fm_instrument_editor(Registry& registry);
// The FM Instrument Editor, a window of its own from the track list menu.
std::unique_ptr<Page> make_fm_instrument_editor_page();

} // namespace shell
