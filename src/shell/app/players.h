// The one owner of the program's players: the GEMS player with the banks it plays, the thread of
// the program's own track player and the VGM player's worker. Every stop of the sound goes through
// it, each caller keeping its own steps; a stop returns once the players it ends have ended,
// joined rather than waited for. Whoever follows the music hears of its stops and its end.
#pragma once

#include "drivers/gems_sequencer.h"
#include "shell/app/stop_steps.h"
#include "shell/app/worker.h"
#include "sound/vgm_player.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace shell {

// Whoever follows the music (a page whose pictures move with it): told what a stop says, and that
// the music is over when a track ends. Called on the thread that stops or ends the music.
using MusicFollower = std::function<void(MusicNews)>;

class Players {
public:
    Players() = default;
    ~Players();
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;

    // ---- The track thread ----
    // Ends a track still playing, clears the stop flag, then runs `body` on the track thread; at
    // its end the music's follower is told the music is over.
    void start_track(std::function<void()> body);
    bool track_playing() const { return m_track.running(); }
    // The flag the track player's rows and clock poll; every stop sets it.
    std::atomic<std::uint8_t>& track_stop_flag() { return m_track_stop; }

    // ---- The VGM player ----
    sound::VgmWorker& vgm() { return m_vgm; }

    // ---- The GEMS player ----
    // The four banks, as the GEMS compiler filled them.
    drivers::GemsBankSet& gems_banks() { return m_gems_banks; }
    const drivers::GemsBankSet& gems_banks() const { return m_gems_banks; }
    // Plays the GEMS project `project`: the banks again when it is the project played last,
    // else `compile` fills the banks first (false: nothing plays, and the project is not kept).
    void play_gems_project(const std::string& project,
                           const std::function<bool(const std::string&)>& compile);
    // The GEMS project played last, as given to play_gems_project; empty when none is kept.
    std::string& gems_project() { return m_gems_project; }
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
    // The track thread tells the follower too.
    std::mutex m_follower_mutex;
    MusicFollower m_follower;
    std::string m_gems_project;
    drivers::GemsBankSet m_gems_banks;
    // Last, so that they stop before what they use goes.
    sound::VgmWorker m_vgm;
    Worker m_track;
};

} // namespace shell
