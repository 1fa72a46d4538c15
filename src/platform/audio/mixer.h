// The mixer every sound of the program plays through: sources render 44,100 Hz 16-bit stereo on
// the audio thread and are summed (with clipping) into the output device's buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace audio {

constexpr int SAMPLE_RATE = 44100;

// A sound source. render() runs on the audio thread: it must not block for long and must add
// its frames into `stereo` (interleaved left, right; `frames` pairs), not overwrite them.
class Source {
public:
    virtual ~Source() = default;
    virtual void render(std::int32_t* stereo, std::size_t frames) = 0;
};

// Adds a source to the mix; it plays until removed. Thread-safe.
void add_source(std::shared_ptr<Source> source);

// Removes a source; when this returns, the audio thread no longer calls it. Thread-safe.
void remove_source(const std::shared_ptr<Source>& source);

// Renders the mix of every source into `out` (frames of 16-bit stereo). The output device calls
// it from its callback; the null device and tests call it directly.
void mix(std::int16_t* out, std::size_t frames);

} // namespace audio
