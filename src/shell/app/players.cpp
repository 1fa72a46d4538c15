// The players' owner: their starts that need it, their stops and their ends.
#include "shell/app/players.h"

#include "drivers/gems_player.h"
#include "sound/chip_control.h"
#include "sound/sound_state.h"
#include "sound/track_player.h"

namespace shell {

Players::~Players()
{
    request_stop();
}

void Players::start_track(std::function<void()> body)
{
    // The player before ends first, so clearing the flag cannot keep it going.
    end_track();
    m_track_stop = 0;
    m_track_played = true;
    m_track.start([this, body = std::move(body)](const StopSignal&) {
        body();
        // The credits roll ends with its music.
        credits.phase = 2;
    });
}

bool Players::end_track(std::chrono::milliseconds bound)
{
    m_track_stop = 1;
    return m_track.stop_and_join(bound);
}

void Players::play_gems_project(const std::string& project,
                                const std::function<bool(const std::string&)>& compile)
{
    if (project == m_gems_project) {
        if (!m_gems_banks.patch.empty() && !m_gems_banks.sequence.empty()) {
            drivers::gemsplay_stop();
            drivers::gemsplay_set_gems28mode(1);
            drivers::gemsplay_play();
        }
        return;
    }
    m_gems_project = project;
    // The player's stop returns once its song's thread has ended.
    drivers::gemsplay_stop();
    drivers::gemsplay_cleanup();
    if (!compile(project)) {
        m_gems_project.clear();
        return;
    }
    if (drivers::gemsplay_init(m_gems_banks.patch, m_gems_banks.modulation, m_gems_banks.sequence,
                               m_gems_banks.sample) != 0) {
        drivers::gemsplay_set_gems28mode(1);
        drivers::gemsplay_play();
    }
}

bool Players::end_gems()
{
    const bool stopped = drivers::gemsplay_stop();
    drivers::gemsplay_cleanup();
    return stopped;
}

void Players::request_stop()
{
    m_vgm.request_stop();
    m_track_stop = 1;
}

void Players::stop(const StopSteps& steps)
{
    request_stop();
    if (steps.wait_for_players) {
        // Both have ended before the silence, so nothing they write comes after it.
        m_vgm.stop();
        end_track();
    } else {
        m_vgm.silence();
    }
    if (steps.silence_chips)
        sound::reset_sound_chips();
    if (steps.cut_dac || m_track_played) {
        sound::dac_off(sound::TRACK_DAC_CHIP);
        sound::state().playing_sample = 0;
    }
    m_track_played = false;
    if (steps.stop_gems)
        sound::stop_gems_player();
    if (steps.forget_gems_project)
        forget_gems_project();
}

void Players::stop_threads()
{
    credits.stop_requested = 1;
    credits.phase = 2;
    request_stop();
    m_vgm.join();
    end_track();
}

} // namespace shell
