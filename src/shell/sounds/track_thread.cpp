// The track thread and its hand-over to the Sounds page.
#include "shell/sounds/track_thread.h"

#include "buildtree/tree_file.h"
#include "drivers/psg_envelope.h"
#include "drivers/stream_clock.h"
#include "platform/audio/mixer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/sounds_page_state.h"
#include "sound/chip_control.h"
#include "sound/gems_project.h"
#include "sound/sound_state.h"
#include "sound/track_player.h"

#include <algorithm>
#include <memory>

namespace shell {

namespace {

// How far a track's writes are queued ahead of the sound.
constexpr std::uint64_t TRACK_LOOKAHEAD = 4410;

// One hand-over event waits at a time; the loop takes everything queued when it comes.
void post_output(std::atomic<std::uint8_t>& pending)
{
    if (pending.exchange(1) == 0)
        ui::post_custom_event(EVENT_TRACK_OUTPUT, MAIN_WINDOW);
}

sound::TrackPlayerHooks player_hooks(SoundsPageState& page, std::atomic<std::uint8_t>& stop,
                                     std::shared_ptr<drivers::GemsHost> chips)
{
    sound::TrackPlayerHooks hooks;
    // Rows follow the sound stream: their writes are queued a little ahead and sound on their
    // row's sample, so a busy machine delays the whole track at worst, never one note.
    auto clock = std::make_shared<drivers::StreamClock>(&stop, TRACK_LOOKAHEAD);
    hooks.chips = drivers::make_timed_host(std::move(chips), *clock);
    hooks.psg_note_on = [clock](int note, const drivers::PsgPatch& patch, int ticks, int pitch) {
        return clock->at_and_wait(
            [=] { return drivers::psg_note_on_at_once(note, patch, ticks, pitch); });
    };
    hooks.psg_note_start = [clock](int note, const drivers::PsgPatch& patch, int ticks, int pitch) {
        clock->at([=] { drivers::psg_note_on_at_once(note, patch, ticks, pitch); });
    };
    // A wait cut short by a stop leaves the flag set for the row's end.
    hooks.wait = [clock, elapsed_ms = std::uint64_t(0)](int ms) mutable {
        elapsed_ms += std::uint64_t(std::max(ms, 0));
        clock->wait_until(elapsed_ms * audio::SAMPLE_RATE / 1000);
    };
    hooks.tempo = [&page](int tempo) {
        page.track_tempo_played = tempo;
        post_output(page.track_output_pending);
    };
    hooks.progress = [&page](int value) {
        page.track_progress = value;
        post_output(page.track_output_pending);
    };
    // Only the frequency view shows the lines.
    hooks.log = [&page](const sound::TrackLogLine& line) {
        if (page.view != sound::VIEW_FREQUENCIES)
            return;
        {
            std::lock_guard lock(page.track_log_mutex);
            page.track_log.push_back(line);
        }
        post_output(page.track_output_pending);
    };
    // The silence is queued on the stream behind the last rows, which sound out before it: a
    // device that stood still while the track ended still plays them when it pulls again. After
    // a stop nothing is waited for. A stopper that silenced the chips has dropped the stream's
    // writes, and the next player may already play: a silence of this one's would cut its notes.
    hooks.reset_chips = [clock] {
        clock->at(sound::silence_sound_chips);
        if (!clock->play_out() && clock->current())
            sound::reset_sound_chips();
    };
    hooks.stop_requested = &stop;
    hooks.quit_requested = &state().quit_requested;
    return hooks;
}

using Play = std::function<void(const sound::TrackPlayerHooks&, const sound::TrackSettings&)>;

void start(SoundsPageState& sounds, int tempo, Play play)
{
    Players& players = state().players;
    players.start_track(tempo, [&sounds, chips = players.monitored_chips(),
                                play = std::move(play)](const TrackRun& run) {
        play(player_hooks(sounds, run.stop, chips), run.settings);
    });
}

} // namespace

void start_track_player(SoundsPageState& sounds, sound::TrackTables tables, int tempo)
{
    start(sounds, tempo,
          [tables = std::move(tables)](const sound::TrackPlayerHooks& hooks,
                                       const sound::TrackSettings& settings) {
              sound::play_track(tables, hooks, settings);
          });
}

void start_track_text_player(SoundsPageState& sounds, const std::filesystem::path& code,
                             sound::TrackTables tables, std::shared_ptr<LoadedTrack> loaded)
{
    // The text's own tempo plays.
    start(sounds, 0,
          [code, tables = std::move(tables), loaded = std::move(loaded)](
              const sound::TrackPlayerHooks& hooks, const sound::TrackSettings& settings) {
              sound::TrackPlayerHooks with_keep = hooks;
              if (loaded) {
                  with_keep.track_read = [&loaded](const sound::Track& track) {
                      std::lock_guard lock(loaded->mutex);
                      loaded->tables.track = track;
                  };
              }
              sound::play_track_text(code, tables, with_keep, settings);
          });
}

void play_track_project(SoundsPageState& s, const std::string& project)
{
    state().players.stop({.cut_dac = true, .stop_gems = false});
    if (project == s.track_project && s.loaded_track) {
        sound::TrackTables tables;
        {
            std::lock_guard lock(s.loaded_track->mutex);
            tables = s.loaded_track->tables;
        }
        start_track_player(s, std::move(tables), s.track_tempo);
        return;
    }
    s.track_project.clear();
    s.loaded_track.reset();
    sound::GemsProjectTables read =
        sound::read_gems_project_tables(buildtree::resolve_tree_path(project));
    if (!read.error.empty()) {
        ui::message_box("error", read.error);
        return;
    }
    // No row of an earlier track may remain while the text is read.
    read.tables.track = sound::Track(1);
    // Each load has its own, so a thread still reading the last one cannot write over it.
    auto loaded = std::make_shared<LoadedTrack>();
    loaded->tables = read.tables;
    s.track_project = project;
    s.loaded_track = loaded;
    std::error_code ec;
    if (std::filesystem::file_size(read.code, ec) == 0)
        return;
    start_track_text_player(s, read.code, std::move(read.tables), std::move(loaded));
}

bool track_thread_running()
{
    return state().players.track_playing();
}

void show_track_output(SoundsPageState& sounds)
{
    sounds.track_output_pending = 0;
    std::vector<sound::TrackLogLine> lines;
    {
        std::lock_guard lock(sounds.track_log_mutex);
        lines.swap(sounds.track_log);
    }
    ui::Model& m = ui::model();
    m.set_state(PROGRESS_TRACK_B, sounds.track_progress);
    // The tempo a track played at, when not the one it was given, is the page's from now on.
    if (const int tempo = sounds.track_tempo_played.exchange(0); tempo != 0) {
        sounds.track_tempo = tempo;
        show_tempo(sounds);
    }
    // Lines of a view left meanwhile are dropped, as the lists were cleared for the new one.
    if (sounds.view != sound::VIEW_FREQUENCIES)
        return;
    for (const sound::TrackLogLine& line : lines)
        m.add_item(line.sample ? LIST_SAMPLES : LIST_FM_REGISTERS_FIRST + line.fm_position, -1,
                   line.text);
}

namespace {

class Player final : public iface::TrackPlayer {
public:
    explicit Player(SoundsPageState& sounds) : m_sounds(sounds) {}
    void start(sound::TrackTables tables, int tempo) override
    {
        start_track_player(m_sounds, std::move(tables), tempo);
    }
    void play_project(const std::string& project) override
    {
        play_track_project(m_sounds, project);
    }
    bool running() override { return track_thread_running(); }

private:
    SoundsPageState& m_sounds;
};

} // namespace

void register_track_thread(Registry& registry, SoundsPageState& sounds)
{
    registry.provide<iface::TrackPlayer>(std::make_unique<Player>(sounds));
}

} // namespace shell
