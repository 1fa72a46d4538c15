// The players' owner: their starts that need it, their stops and their ends.
#include "shell/app/players.h"

#include "sound/chip_control.h"
#include "sound/sound_state.h"

namespace shell {

// The GEMS player plays on the monitored chips, with the mutes.
Players::Players() : m_gems(sound::make_monitored_host(nullptr, m_mutes)) {}

Players::~Players()
{
    request_stop();
}

void Players::set_channel_muted(int channel, bool muted)
{
    m_mutes->set_muted(channel, muted);
}

std::shared_ptr<drivers::GemsHost> Players::monitored_chips() const
{
    return sound::make_monitored_host(nullptr, m_mutes);
}

void Players::start_track(int tempo, std::function<void(const TrackRun&)> body)
{
    // The player before ends first, so clearing the flag cannot keep it going.
    end_track();
    m_track_stop = 0;
    m_track_played = true;
    m_track_settings = {.tempo = tempo, .mutes = m_mutes};
    m_track.start([this, run = TrackRun{m_track_settings, m_track_stop},
                   body = std::move(body)](const StopSignal&) {
        body(run);
        tell_follower({.ended = true});
    });
}

sound::TrackSettings Players::track_settings() const
{
    return m_track_settings;
}

void Players::load_vgm(const std::string& path, sound::VgmHooks hooks, sound::VgmSettings settings)
{
    m_vgm.load(path, std::move(hooks), std::move(settings));
}

void Players::replay_vgm(sound::VgmHooks hooks, sound::VgmSettings settings)
{
    m_vgm.replay(std::move(hooks), std::move(settings));
}

bool Players::end_track(std::chrono::milliseconds bound)
{
    m_track_stop = 1;
    // A thread an earlier end left behind is not joined again: it has ended once its body has.
    return m_track.stop_and_join(bound) && !m_track.running();
}

void Players::play_gems_project(const std::string& project,
                                const std::function<bool(const std::string&)>& compile)
{
    if (project == m_gems_project) {
        if (!m_gems_banks.patch.empty() && !m_gems_banks.sequence.empty()) {
            m_gems.stop();
            m_gems.set_gems28mode(1);
            m_gems.play();
        }
        return;
    }
    m_gems_project = project;
    // The player's stop returns once its song's thread has ended.
    m_gems.stop();
    m_gems.cleanup();
    if (!compile(project)) {
        m_gems_project.clear();
        return;
    }
    if (m_gems.init(m_gems_banks.patch, m_gems_banks.modulation, m_gems_banks.sequence,
                    m_gems_banks.sample) != 0) {
        m_gems.set_gems28mode(1);
        m_gems.play();
    }
}

void Players::follow_music(MusicFollower follower)
{
    const std::lock_guard lock(m_follower_mutex);
    m_follower = std::move(follower);
}

void Players::tell_follower(MusicNews news)
{
    const std::lock_guard lock(m_follower_mutex);
    if (m_follower)
        m_follower(news);
}

void Players::request_stop()
{
    m_vgm.request_stop();
    m_track_stop = 1;
}

bool Players::stop(const StopSteps& steps)
{
    if (steps.follower.leave || steps.follower.ended)
        tell_follower(steps.follower);
    request_stop();
    bool track_ended = true;
    bool track_going = false;
    if (steps.wait_for_players) {
        // Both have ended before the silence, so nothing they write comes after it.
        m_vgm.stop();
        track_ended = end_track();
        track_going = !track_ended;
    } else {
        // Told through their flags, they end on their own: what they queued on the stream goes
        // with the silence, and the stream takes nothing more of theirs (its generation moved
        // on), so they touch no chip the next player uses.
        m_vgm.silence();
        track_going = m_track.running();
    }
    if (steps.silence_chips)
        sound::reset_sound_chips();
    if (steps.cut_dac || m_track_played) {
        sound::dac_off(sound::TRACK_DAC_CHIP);
        sound::state().playing_sample = 0;
    }
    // A track still going may play a sample after the silence: the next stop cuts the DAC again.
    m_track_played = track_going;
    if (steps.stop_gems)
        m_gems.stop();
    if (steps.forget_gems_project)
        forget_gems_project();
    return track_ended;
}

std::vector<std::string> Players::end(std::chrono::milliseconds bound)
{
    std::vector<std::string> left_behind;
    request_stop();
    if (!m_gems.stop())
        left_behind.emplace_back("GEMS player");
    m_gems.cleanup();
    if (!end_track(bound))
        left_behind.emplace_back("track player");
    if (!m_vgm.end(bound))
        left_behind.emplace_back("VGM");
    return left_behind;
}

void Players::stop_threads()
{
    tell_follower({.leave = true, .ended = true});
    request_stop();
    m_vgm.join();
    end_track();
}

} // namespace shell
