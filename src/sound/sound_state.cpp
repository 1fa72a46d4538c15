// The sound pages' shared state.
#include "sound/sound_state.h"

namespace sound {

State& state()
{
    static State s;
    return s;
}

void reset_state()
{
    State& s = state();
    s.playing_sample = 0;
    for (auto& mute : s.channel_mute)
        mute = 0;
    s.meter_channel = 0;
    s.register_view_mode = VIEW_CODE_LOGS;
    s.track_tempo = 0;
    s.tick_length = 0.0;
    s.vgm_resolution = 600;
    s.game_sound_list.assign(1, GameSound{});
    s.instruments.assign(1, InstrumentRecord{});
    s.modulations.assign(1, ModulationRecord{});
    for (auto& level : s.fm_tl_state)
        level = 0;
    s.channel_patch_kind.fill(0);
    s.track_loading = 0;
    s.master_volume = 0;
    s.about_tables = TrackTables{};
    s.track_progress = 0;
    std::lock_guard lock(s.track_log_mutex);
    s.track_log.clear();
}

} // namespace sound
