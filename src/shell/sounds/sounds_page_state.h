// The Sounds page's own state: the register monitor and level meter with the monitor's hand-over,
// the project the track player (About music, house-select sounds) loaded and the track list's
// copy.
#pragma once

#include "shell/app/worker.h"
#include "shell/sounds/track_thread.h"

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
    // The monitor hands its texts over to the loop here (one hand-over waits at a time).
    std::mutex register_values_mutex;
    std::vector<RegisterCell> register_values;
    std::atomic<std::uint8_t> register_values_pending{0};
    std::atomic<std::uint8_t> track_output_pending{0};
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
