// The audio layer's state: the mixer, the output device, the interface sounds.
#pragma once

#include "platform/audio/mixer.h"
#include "platform/audio/output.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/timeline.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

struct State {
    State();

    Timeline timeline;
    Mixer mixer;
    std::mutex settings_mutex;
    std::vector<std::string> output_drivers{"", "dummy"};
    // Interface sounds by number, and the one mixer source that plays them.
    std::mutex sounds_mutex;
    std::map<int, std::shared_ptr<const Pcm>> sounds;
    std::shared_ptr<SoundPlayer> sound_player = std::make_shared<SoundPlayer>();
    Output output;
};

// The audio state. It is never destroyed: the device's thread may still pull the mixer while the
// program's other statics go away at exit.
State& state();

// Closes the device, drops every source and sound and restores the default settings (tests).
// Returns false when the state could not be made afresh.
bool reset_state();

} // namespace audio
