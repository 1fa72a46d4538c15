// The Sounds page's VGM player: "load" reads a VGM or VGZ file and plays it, "play" replays it,
// and the item browser's Save writes the last "code logs" conversion as a GEMS project over the
// selected song. The VGM thread hands its lines and progress to the loop, which shows them.
#include "shell/sounds/sounds_page.h"

#include "buildtree/tree_file.h"
#include "drivers/opn_driver.h"
#include "drivers/psg_envelope.h"
#include "platform/audio/sounds.h"
#include "platform/os/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "sound/chip_control.h"
#include "sound/gems_project.h"
#include "sound/sound_host.h"
#include "sound/sound_state.h"
#include "sound/stream_clock.h"
#include "sound/track_export.h"
#include "sound/vgm_file.h"
#include "sound/vgm_player.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>

namespace shell {

namespace {

// Lines handed over at once: enough to follow a busy song, few enough to keep the loop lively.
constexpr std::size_t MAX_LINES_PER_HANDOVER = 4000;
// How far the song's writes are queued ahead of the sound: a tenth of a second of the thread
// being kept from running costs nothing.
constexpr std::uint64_t VGM_LOOKAHEAD = 4410;

void wake_loop()
{
    if (sound::state().vgm_output_pending.exchange(1) == 0)
        ui::post_custom_event(EVENT_REGISTER_VALUES, MAIN_WINDOW);
}

void hand_over_line(int list, const std::string& text)
{
    sound::State& ss = sound::state();
    {
        std::lock_guard lock(ss.vgm_mutex);
        ss.vgm_pending_lines.emplace_back(list, text);
    }
    wake_loop();
}

void hand_over_progress(std::size_t offset)
{
    sound::state().vgm_progress = std::int64_t(offset);
    wake_loop();
}

// Plays the parsed song on the monitored chips until its end or a stop.
void play_song(const std::shared_ptr<const std::vector<std::uint8_t>>& memory,
               const std::shared_ptr<const sound::VgmParse>& song)
{
    State& s = state();
    sound::State& ss = sound::state();
    sound::StreamClock clock(&s.vgm_stop_requested, VGM_LOOKAHEAD);
    // The chips are reset again on the song's first frame, so their running parts (envelope
    // and LFO counters, the resampling, the PSG's counters) stand where they stood at every
    // other play: a replay sounds the same, sample for sample.
    clock.at([psg = song->psg] { sound::reset_vgm_chips(psg); });
    std::shared_ptr<drivers::GemsHost> host =
        sound::make_timed_host(sound::make_monitored_host(nullptr), clock);
    sound::VgmPlayback playback;
    playback.host = host.get();
    playback.clock = &clock;
    playback.stop = &s.vgm_stop_requested;
    playback.resolution = [] { return int(sound::state().vgm_resolution.load()); };
    playback.view = ss.register_view_mode;
    if (ss.track_tempo == 0) {
        ss.track_tempo = 150;
        ss.tick_length = 60.0 / 150 * 48.0;
    }
    playback.tempo = ss.track_tempo;
    ui::post_custom_event(EVENT_TEMPO_CHANGED, MAIN_WINDOW);
    playback.on_line = [view = playback.view](int channel, const std::string& text) {
        if (view == sound::VIEW_CODE_LOGS && channel == sound::VGM_DAC_CHANNEL)
            hand_over_line(LIST_SAMPLES, text);
        else
            hand_over_line(LIST_FM_REGISTERS_FIRST + channel, text);
    };
    std::optional<sound::VgmConversion> conversion =
        sound::vgm_play_and_convert(*memory, *song, playback);
    if (conversion) {
        auto done = std::make_shared<const sound::VgmConversion>(std::move(*conversion));
        std::lock_guard lock(ss.vgm_mutex);
        ss.vgm_conversion = std::move(done);
    }
}

void load_and_play(std::shared_ptr<const std::vector<std::uint8_t>> memory)
{
    State& s = state();
    auto song = std::make_shared<sound::VgmParse>(
        sound::parse_vgm(*memory, &s.vgm_stop_requested, hand_over_progress));
    sound::state().vgm_events = song;
    if (!song->stopped)
        play_song(memory, song);
}

// Reads the file on the VGM thread, so a big or slow file never holds up the window; what it
// could not read is told to the loop.
void read_and_play(const std::string& path)
{
    sound::State& ss = sound::state();
    std::optional<std::vector<std::uint8_t>> bytes = sound::read_vgm_file(path);
    if (!bytes) {
        ss.vgm_unreadable = 1;
        wake_loop();
        return;
    }
    ss.vgm_progress_total = std::int64_t(bytes->size());
    auto memory = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    ss.vgm_file_memory = memory;
    load_and_play(memory);
}

// Ends a running VGM thread: it polls the page's stop flag at every event and every 10 ms of
// a wait. With a bound, a thread still held up (a file being read) is left behind: false then.
bool stop_vgm_thread(std::optional<std::chrono::milliseconds> bound = std::nullopt)
{
    state().vgm_stop_requested = 1;
    sound::State& ss = sound::state();
    if (!ss.vgm_thread_handle.joinable())
        return true;
    if (bound) {
        const auto until = std::chrono::steady_clock::now() + *bound;
        while (ss.vgm_thread_running != 0 && std::chrono::steady_clock::now() < until)
            os::sleep_ms(2);
        if (ss.vgm_thread_running != 0) {
            ss.vgm_thread_handle.detach();
            return false;
        }
    }
    ss.vgm_thread_handle.join();
    return true;
}

void start_vgm_thread(std::function<void()> body)
{
    sound::State& ss = sound::state();
    ss.vgm_thread_running = 1;
    ss.vgm_thread_handle = std::thread([body = std::move(body)] {
        body();
        sound::state().vgm_thread_running = 0;
    });
}

void clear_views_lists()
{
    const int view = sound::state().register_view_mode;
    if (view != sound::VIEW_FREQUENCIES && view != sound::VIEW_CODE_LOGS)
        return;
    for (int list = LIST_FM_REGISTERS_FIRST; list <= LIST_PSG_LAST; ++list)
        ui::model().clear_items(list);
}

// Ends whatever plays and leaves the chips silent at their power-on state, so a load and a
// replay start alike: nothing left from the song before (a held note, the DAC's last byte, the
// LFO, another file's PSG clock) and no step on the output.
void start_from_silence()
{
    state().track_stop_requested = 1;
    stop_vgm_thread();
    sound::reset_sound_chips();
    sound::stop_gems_player();
    sound::reset_vgm_chips();
    for (int reg = 0; reg < drivers::OPN_REGISTER_COUNT; ++reg)
        drivers::opn_mirror_store(0, reg, 0);
    for (int channel = 0; channel < 4; ++channel)
        drivers::set_psg_channel_status(channel, drivers::PsgChannelStatus{});
    clear_views_lists();
}

void on_load(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    const std::string path = ui::open_file_requester(
        "enter path to vgm file", state().work_folder.string(), "VGM Files (*.vgm)|*.vgm;*.vgz;");
    std::error_code error;
    if (path.empty() || std::filesystem::file_size(path, error) == 0 || error)
        return;
    load_vgm_file(path);
}

void on_play(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    // The previous player ends before the next starts, so two never drive the chips at once.
    start_from_silence();
    sound::State& ss = sound::state();
    std::shared_ptr<const std::vector<std::uint8_t>> memory = ss.vgm_file_memory;
    std::shared_ptr<const sound::VgmParse> song = ss.vgm_events;
    state().vgm_stop_requested = 0;
    if (!memory || !song)
        return;
    start_vgm_thread([memory, song] { play_song(memory, song); });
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

void save_track_export()
{
    const int row = state().save_row;
    const std::string text = ui::model().item_text(LIST_ITEMS, row);
    sound::State& ss = sound::state();
    if (text.empty() || ss.register_view_mode != sound::VIEW_CODE_LOGS) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    const auto [folder, base] = export_target(row, text);
    if (folder.empty()) {
        ui::message_box("error", "cant create cfg file");
        return;
    }
    std::shared_ptr<const sound::VgmConversion> conversion;
    {
        std::lock_guard lock(ss.vgm_mutex);
        conversion = ss.vgm_conversion;
    }
    const int tempo = ss.track_tempo != 0 ? int(ss.track_tempo.load()) : 150;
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

} // namespace

void load_vgm_file(const std::string& path)
{
    State& s = state();
    sound::State& ss = sound::state();
    ui::Model& m = ui::model();
    m.set_text(FIELD_VGM_PATH, path);
    m.set_state(PROGRESS_VGM_LOAD, 0);
    start_from_silence();
    ss.vgm_file_memory.reset();
    ss.vgm_events.reset();
    ss.vgm_progress_total = -1;
    ss.vgm_unreadable = 0;
    s.vgm_stop_requested = 0;
    start_vgm_thread([path] { read_and_play(path); });
}

void show_vgm_output()
{
    sound::State& ss = sound::state();
    std::vector<std::pair<int, std::string>> lines;
    {
        std::lock_guard lock(ss.vgm_mutex);
        const std::size_t n = std::min(ss.vgm_pending_lines.size(), MAX_LINES_PER_HANDOVER);
        lines.assign(std::make_move_iterator(ss.vgm_pending_lines.begin()),
                     std::make_move_iterator(ss.vgm_pending_lines.begin() + std::ptrdiff_t(n)));
        ss.vgm_pending_lines.erase(ss.vgm_pending_lines.begin(),
                                   ss.vgm_pending_lines.begin() + std::ptrdiff_t(n));
        if (ss.vgm_pending_lines.empty())
            ss.vgm_output_pending = 0;
        else
            ui::post_custom_event(EVENT_REGISTER_VALUES, MAIN_WINDOW);
    }
    ui::Model& m = ui::model();
    if (ss.vgm_unreadable.exchange(0) != 0)
        ui::message_box("error", "cant read file");
    const std::int64_t total = ss.vgm_progress_total.exchange(-1);
    if (total >= 0)
        m.set_range(PROGRESS_VGM_LOAD, 0, int(total));
    const std::int64_t progress = ss.vgm_progress.exchange(-1);
    if (progress >= 0)
        m.set_state(PROGRESS_VGM_LOAD, int(progress));
    // Lines of a view left since they were written stay unshown.
    const int view = sound::state().register_view_mode;
    if (view != sound::VIEW_FREQUENCIES && view != sound::VIEW_CODE_LOGS)
        return;
    for (const auto& [list, text] : lines)
        m.add_item(list, -1, text);
}

void stop_vgm_player()
{
    stop_vgm_thread();
    // A stop leaves nothing on the output, not even the level of the DAC's last byte.
    sound::reset_vgm_chips();
}

void end_vgm_player()
{
    if (!stop_vgm_thread(END_BOUND))
        report_left_behind("VGM");
}

void register_vgm_player(Registry& registry)
{
    registry.add_controls(ControlGroup::SOUNDS_PLAYER, {BUTTON_VGM_LOAD}, on_load);
    registry.add_controls(ControlGroup::SOUNDS_PLAYER, {BUTTON_VGM_PLAY}, on_play);
    registry.kind(ListKind::TRACKS).on_save = save_track_export;
}

} // namespace shell
