// The one owner of the program's players: the GEMS player with the banks it plays, the thread of
// the program's own track player, the VGM player's worker, and the cue the About page's credits
// roll takes from the music. Every stop of the sound goes through it, each caller keeping its own
// steps; a stop returns once the players it ends have ended, joined rather than waited for.
#pragma once

#include "drivers/gems_sequencer.h"
#include "shell/app/worker.h"
#include "sound/vgm_worker.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// What a stop does beside silencing the chips the players used, in this order.
struct StopSteps {
    // The players are waited for before the steps. The program's end does not wait: its bound
    // waits for them later, and the chips are silenced at once all the same.
    bool wait_for_players = true;
    // The chips silenced, the writes the players queued on the stream dropped.
    bool silence_chips = true;
    // The track DAC's playing sample cut and the DAC off, none shown as playing, whoever played
    // it.
    bool cut_dac = false;
    // The GEMS player's song stopped.
    bool stop_gems = true;
    // The GEMS project played last forgotten: the next play of it compiles it again.
    bool forget_gems_project = false;
};

// The credits roll follows the music: a stop may tell it to leave its scroll (stop_requested),
// and the music's end or a stop ends its last phase (phase 2; 0 scrolls or slides, 1 loops).
struct CreditsCue {
    std::atomic<std::uint8_t> stop_requested{0};
    std::atomic<std::int8_t> phase{0};
};

class Players {
public:
    Players() = default;
    ~Players();
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;

    // ---- The track thread ----
    // Ends a track still playing, clears the stop flag, then runs `body` on the track thread; at
    // its end the credits roll is told its music is over.
    void start_track(std::function<void()> body);
    bool track_playing() const { return m_track.running(); }
    // The flag the track player's rows and clock poll; every stop sets it.
    std::atomic<std::uint8_t>& track_stop_flag() { return m_track_stop; }
    // Ends the track thread within `bound`; false when it was left behind.
    bool end_track(std::chrono::milliseconds bound = std::chrono::milliseconds(2000));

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
    // The program's end: the song stopped and the banks forgotten. False when the song's thread
    // was left behind.
    bool end_gems();

    CreditsCue credits;

    // ---- Stops ----
    // Asks the VGM worker and the track thread to end, without waiting.
    void request_stop();
    // The one stop of the sound: asks both to end, puts the VGM player's chips at rest at once
    // (exact zero, its DAC off), joins both, then takes `steps`; the track player's DAC, when it
    // played since the last stop, ends off and at rest too.
    void stop(const StopSteps& steps = {});
    // Before the shell's state goes: the credits roll told to leave, the VGM worker and the track
    // thread ended.
    void stop_threads();

private:
    std::atomic<std::uint8_t> m_track_stop{0};
    // A track played since the last stop: its DAC may hold a sample's last byte.
    bool m_track_played = false;
    std::string m_gems_project;
    drivers::GemsBankSet m_gems_banks;
    // Last, so that they stop before what they use goes.
    sound::VgmWorker m_vgm;
    Worker m_track;
};

} // namespace shell
