// The Sounds page's own state: its view (the register view, the metered channel, the VGM
// resolution, the tempo), the register monitor and level meter with the monitor's hand-over, the
// track player's hand-over, the project the track player (About music, house-select sounds) loaded
// and the track list's copy.
#pragma once

#include "shell/app/worker.h"
#include "shell/sounds/track_thread.h"
#include "sound/sound_state.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace shell {

// One cell of the register lists, as the monitor hands it to the loop.
struct RegisterCell {
    int control = 0;
    int row = 0;
    int column = 1;
    std::string text;
};

struct SoundsPageState {
    // The register view chosen (sound::RegisterView); read by the monitor and the players'
    // hand-overs on their threads.
    std::atomic<std::uint8_t> view{sound::VIEW_CODE_LOGS};
    // PSG channel 1..4 whose level the meter draws; 0 = none.
    std::atomic<std::uint8_t> meter_channel{0};
    // The tempo the page's tracks start with and the VGM player's code is written at (0: 150),
    // as the tempo bar shows it. UI thread only.
    int track_tempo = 0;
    // The VGM player's sample step, 300..800, shared with a playing song.
    std::shared_ptr<std::atomic<std::uint16_t>> vgm_resolution =
        std::make_shared<std::atomic<std::uint16_t>>(std::uint16_t(600));
    // The monitor hands its texts over to the loop here (one hand-over waits at a time).
    std::mutex register_values_mutex;
    std::vector<RegisterCell> register_values;
    std::atomic<std::uint8_t> register_values_pending{0};
    // The track player's thread hands over the progress bar's value and the lines for the
    // register view waiting to be appended.
    std::atomic<std::uint8_t> track_output_pending{0};
    std::atomic<int> track_progress{0};
    // The tempo a track plays at when it is not the one it was given; 0: nothing new.
    std::atomic<int> track_tempo_played{0};
    std::mutex track_log_mutex;
    std::vector<sound::TrackLogLine> track_log;
    // The GEMS project loaded for the track player (tree path) and what it gave.
    std::string track_project;
    std::shared_ptr<LoadedTrack> loaded_track;
    // The project file the track list menu's Copy remembered (full path), "" before any Copy.
    std::string copied_track_config;
    // Last, so that they stop before what they use goes.
    Worker register_monitor_thread;
    Worker level_meter_thread;

    // Joins both, the monitor first.
    void stop_threads();
};

} // namespace shell
