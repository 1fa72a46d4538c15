// The Sounds page's VGM player: "load" reads a VGM or VGZ file and plays it, "play" replays it,
// and the item browser's Save writes the last "code logs" conversion as a GEMS project over the
// selected song. The player's worker wakes the loop by the page's own event, whose handler shows
// its lines, progress and tempo.
#include "shell/sounds/vgm_player_page.h"

#include "buildtree/tree_file.h"
#include "drivers/opn_driver.h"
#include "drivers/psg_envelope.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "shell/sounds/sounds_page.h"
#include "sound/chip_control.h"
#include "sound/gems_project.h"
#include "sound/sound_state.h"
#include "sound/track_export.h"
#include "sound/vgm_convert.h"
#include "sound/vgm_player.h"

#include <algorithm>

namespace shell {

namespace {

// Lines handed over at once: enough to follow a busy song, few enough to keep the loop lively.
constexpr std::size_t MAX_LINES_PER_HANDOVER = 4000;

// The player's output waits to be shown on the page.
constexpr int EVENT_VGM_OUTPUT = 65603;

sound::VgmHooks loop_hooks()
{
    sound::VgmHooks hooks;
    hooks.output_waiting = [] { ui::post_custom_event(EVENT_VGM_OUTPUT, MAIN_WINDOW); };
    return hooks;
}

sound::VgmSettings play_settings(const SoundsPageState& page)
{
    return {.view = page.view, .tempo = page.track_tempo, .resolution = page.vgm_resolution};
}

void clear_views_lists(const SoundsPageState& page)
{
    const int view = page.view;
    if (view != sound::VIEW_FREQUENCIES && view != sound::VIEW_CODE_LOGS)
        return;
    for (int list = LIST_FM_REGISTERS_FIRST; list <= LIST_PSG_LAST; ++list)
        ui::model().clear_items(list);
}

// Ends whatever plays and leaves the chips silent at their power-on state, so a load and a
// replay start alike: nothing left from the song before (a held note, the DAC's last byte, the
// LFO, another file's PSG clock) and no step on the output.
void start_from_silence(const SoundsPageState& page)
{
    state().players.stop();
    // The stop's silence wrote to the chips: the song starts from their power-on state.
    sound::reset_vgm_chips();
    for (int reg = 0; reg < drivers::OPN_REGISTER_COUNT; ++reg)
        drivers::opn_mirror_store(0, reg, 0);
    for (int channel = 0; channel < 4; ++channel)
        drivers::set_psg_channel_status(channel, drivers::PsgChannelStatus{});
    clear_views_lists(page);
}

// Reads a VGM or VGZ file, as "load" does after its dialog, and starts playing it; shows "cant
// read file" when no VGM data results.
void load_vgm_file(const SoundsPageState& page, const std::string& path)
{
    ui::Model& m = ui::model();
    m.set_text(FIELD_VGM_PATH, path);
    m.set_state(PROGRESS_VGM_LOAD, 0);
    start_from_silence(page);
    state().players.load_vgm(path, loop_hooks(), play_settings(page));
}

void on_load(const SoundsPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    const std::string path = ui::open_file_requester(
        "enter path to vgm file", state().work_folder.string(), "VGM Files (*.vgm)|*.vgm;*.vgz;");
    std::error_code error;
    if (path.empty() || std::filesystem::file_size(path, error) == 0 || error)
        return;
    load_vgm_file(page, path);
}

void on_play(const SoundsPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    // The previous player ends before the next starts, so two never drive the chips at once.
    start_from_silence(page);
    state().players.replay_vgm(loop_hooks(), play_settings(page));
}

// The project folder of a track list row and the project's base name; an empty folder for a
// row whose folder would leave the tree or the test kit.
std::pair<std::filesystem::path, std::string> export_target(int row, const std::string& text)
{
    std::string clean = text;
    std::replace(clean.begin(), clean.end(), '\\', '/');
    const std::size_t slash = clean.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : clean.substr(0, slash);
    std::string base = clean.substr(slash == std::string::npos ? 0 : slash + 1);
    base = base.substr(0, base.rfind('.'));
    if (!sound::is_plain_file_name(base))
        return {};
    if (row != 0) {
        const std::filesystem::path file = buildtree::resolve_tree_path("gems/" + clean);
        return {file.empty() ? file : file.parent_path(), base};
    }
    std::filesystem::path dir = state().work_folder / "gemstest";
    for (std::size_t from = 0; !folder.empty() && from <= folder.size();) {
        const std::size_t to = std::min(folder.find('/', from), folder.size());
        const std::string part = folder.substr(from, to - from);
        if (!sound::is_plain_file_name(part))
            return {};
        dir /= part;
        from = to + 1;
    }
    return {dir, base};
}

} // namespace

void save_track_export(const SoundsPageState& page)
{
    const int row = state().save_row;
    const std::string text = ui::model().item_text(LIST_ITEMS, row);
    if (text.empty() || page.view != sound::VIEW_CODE_LOGS) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    const auto [folder, base] = export_target(row, text);
    if (folder.empty()) {
        ui::message_box("error", "cant create cfg file");
        return;
    }
    const std::shared_ptr<const sound::VgmConversion> conversion = state().players.vgm_conversion();
    const int tempo = page.track_tempo != 0 ? page.track_tempo : 150;
    const std::string failure =
        sound::export_track(folder, base, conversion ? *conversion : sound::VgmConversion{}, tempo);
    if (!failure.empty()) {
        ui::message_box("error", failure);
        return;
    }
    if (row != 0) {
        ui::message_box("Attention | Внимание", "Converting is finish. | Конвертация завершена.");
        return;
    }
    const ui::MessageAnswer answer = ui::message_box(
        "Attention | Внимание",
        "Converting is finish. Start compilation of rom and launch it in emulator? | Конвертация "
        "завершена. Произвести компиляцию тестировочного рома и запустить его в эмуляторе?",
        ui::MessageButtons::YES_NO);
    if (answer == ui::MessageAnswer::YES)
        state().registry.need<iface::GemsTestRom>().build_and_run();
}

void show_vgm_output(SoundsPageState& page)
{
    const sound::VgmOutput output = state().players.take_vgm_output(MAX_LINES_PER_HANDOVER);
    ui::Model& m = ui::model();
    if (output.unreadable)
        ui::message_box("error", "cant read file");
    if (output.total >= 0)
        m.set_range(PROGRESS_VGM_LOAD, 0, int(output.total));
    if (output.progress >= 0)
        m.set_state(PROGRESS_VGM_LOAD, int(output.progress));
    if (output.tempo != 0) {
        // The code is written at the track tempo, which a play without one sets.
        if (page.track_tempo == 0)
            page.track_tempo = output.tempo;
        show_tempo(page);
    }
    // Lines of a view left since they were written stay unshown.
    const int view = page.view;
    if (view != sound::VIEW_FREQUENCIES && view != sound::VIEW_CODE_LOGS)
        return;
    for (const auto& [channel, text] : output.lines)
        m.add_item(channel == sound::VGM_DAC_CHANNEL ? LIST_SAMPLES
                                                     : LIST_FM_REGISTERS_FIRST + channel,
                   -1, text);
}

void register_vgm_player(Registry& registry, SoundsPageState& sounds)
{
    registry.add_controls({BUTTON_VGM_LOAD},
                          [&sounds](const ui::Event& event) { on_load(sounds, event); });
    registry.add_controls({BUTTON_VGM_PLAY},
                          [&sounds](const ui::Event& event) { on_play(sounds, event); });
    registry.add_events({EVENT_VGM_OUTPUT},
                        [&sounds](const ui::Event&) { show_vgm_output(sounds); });
}

} // namespace shell
