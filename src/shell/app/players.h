// The one owner of the program's players: the GEMS player with the banks it plays, the thread of
// the program's own track player, the VGM player's worker, and the mutes of the chips they play
// on. Every stop of the sound goes through it, each caller keeping its own steps; a stop returns
// once the players it ends have ended, joined rather than waited for. Whoever follows the music
// hears of its stops and its end.
#pragma once

#include "drivers/gems_player.h"
#include "drivers/gems_sequencer.h"
#include "shell/app/stop_steps.h"
#include "shell/app/worker.h"
#include "sound/sound_host.h"
#include "sound/track_player.h"
#include "sound/vgm_player.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace shell {

// Whoever follows the music (a page whose pictures move with it): told what a stop says, and that
// the music is over when a track ends. Called on the thread that stops or ends the music.
using MusicFollower = std::function<void(MusicNews)>;

// What a track's run on the track thread is given: the settings it plays with and the flag every
// stop sets (its rows and its clock poll it).
struct TrackRun {
    sound::TrackSettings settings;
    std::atomic<std::uint8_t>& stop;
};

class Players {
public:
    Players();
    ~Players();
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;

    // ---- The chips ----
    // Mutes FM channel `channel` 0..5 (5 with the DAC) on the chips every player writes to, from
    // the next write on; a playing track keys the channel from its next row on.
    void set_channel_muted(int channel, bool muted);
    // The chips as the players reach them (the register monitor's mirrors, the mutes), for a
    // player of the caller's own.
    std::shared_ptr<drivers::GemsHost> monitored_chips() const;

    // ---- The track thread ----
    // Ends a track still playing, clears the stop, then runs `body` on the track thread with
    // `tempo` and the chips' mutes; at its end the music's follower is told the music is
    // over.
    void start_track(int tempo, std::function<void(const TrackRun&)> body);
    bool track_playing() const { return m_track.running(); }
    // The settings the track started last plays with.
    sound::TrackSettings track_settings() const;

    // ---- The VGM player ----
    // Reads the VGM or VGZ file `path` and plays it with `settings`; replays the song read last.
    void load_vgm(const std::string& path, sound::VgmHooks hooks, sound::VgmSettings settings);
    void replay_vgm(sound::VgmHooks hooks, sound::VgmSettings settings);
    bool vgm_playing() const { return m_vgm.playing(); }
    // What the VGM player handed over since the last take, up to `max_lines` lines.
    sound::VgmOutput take_vgm_output(std::size_t max_lines) { return m_vgm.take_output(max_lines); }
    // The last conversion a play in the "code logs" view finished; null when none did.
    std::shared_ptr<const sound::VgmConversion> vgm_conversion() const
    {
        return m_vgm.conversion();
    }
    // The bytes of the VGM file read last (inflated); null when none is.
    std::shared_ptr<const std::vector<std::uint8_t>> vgm_file() const { return m_vgm.file(); }

    // ---- The GEMS player ----
    // The four banks, as the GEMS compiler filled them.
    const drivers::GemsBankSet& gems_banks() const { return m_gems_banks; }
    // The banks the next play of a project plays (the compiler's, or empty ones made at start).
    void set_gems_banks(drivers::GemsBankSet banks) { m_gems_banks = std::move(banks); }
    // Plays the GEMS project `project`: the banks again when it is the project played last,
    // else `compile` fills the banks first (false: nothing plays, and the project is not kept).
    void play_gems_project(const std::string& project,
                           const std::function<bool(const std::string&)>& compile);
    // The GEMS project played last, as given to play_gems_project; empty when none is kept.
    const std::string& gems_project() const { return m_gems_project; }
    // The next play of the project compiles it again.
    void forget_gems_project() { m_gems_project.clear(); }

    // ---- The music's follower ----
    // Replaces the follower (none: nobody is told).
    void follow_music(MusicFollower follower);
    void tell_follower(MusicNews news);

    // ---- Stops ----
    // Asks the VGM worker and the track thread to end, without waiting.
    void request_stop();
    // Both were asked to end since they last started.
    bool stop_requested() const { return m_vgm.stop_requested() && m_track_stop != 0; }
    // The one stop of the sound: tells the follower what `steps` say, asks both to end, puts the
    // VGM player's chips at rest at once (exact zero, its DAC off), joins both unless `steps`
    // say not to wait, then takes `steps`; the track player's DAC, when it played since the last
    // stop, ends off and at rest too. False when the track thread did not end in time and was
    // left behind. A track thread left behind or not waited for may still write, so the next
    // stop silences its DAC again; its next start waits for it.
    bool stop(const StopSteps& steps = {});
    // The program's end: the GEMS player (within its own bound: its song stopped and the banks
    // forgotten), the track thread and the VGM worker ended, each within `bound`. Names those
    // left behind, in that order; empty when all ended.
    std::vector<std::string> end(std::chrono::milliseconds bound);
    // Before the shell's state goes: the follower told to leave, the VGM worker and the track
    // thread ended.
    void stop_threads();

private:
    // Ends the track thread within `bound`; false when it was left behind.
    bool end_track(std::chrono::milliseconds bound = std::chrono::milliseconds(2000));

    std::atomic<std::uint8_t> m_track_stop{0};
    // A track played since the last stop: its DAC may hold a sample's last byte.
    bool m_track_played = false;
    sound::TrackSettings m_track_settings;
    // The track thread tells the follower too.
    std::mutex m_follower_mutex;
    MusicFollower m_follower;
    std::string m_gems_project;
    drivers::GemsBankSet m_gems_banks;
    std::shared_ptr<sound::ChannelMutes> m_mutes = std::make_shared<sound::ChannelMutes>();
    // Last, so that they stop before what they use goes.
    drivers::GemsPlayer m_gems;
    sound::VgmWorker m_vgm{m_mutes};
    Worker m_track;
};

} // namespace shell
