// The mixer every sound of the program plays through: sources render 44,100 Hz 16-bit stereo on
// the audio thread and are summed (with clipping) into the output device's buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

constexpr int SAMPLE_RATE = 44100;

// A sound source. render() runs on the audio thread: it must not block for long and must add
// its frames into `stereo` (interleaved left, right; `frames` pairs), not overwrite them. It must
// not call add_source or remove_source itself. The mixer asks every source for the same chunk
// of at most 128 frames in turn, so sources written together stay in step.
class Source {
public:
    virtual ~Source() = default;
    virtual void render(std::int32_t* stereo, std::size_t frames) = 0;
};

// Adds a source to the mix; it plays until removed. Adding a source twice has no effect.
// Thread-safe.
void add_source(std::shared_ptr<Source> source);

// Removes a source; when this returns, the audio thread no longer calls it. Thread-safe.
void remove_source(const std::shared_ptr<Source>& source);

// Renders the mix of every source into `out` (frames of 16-bit stereo). The output device calls
// it from its callback; the null device and tests call it directly.
void mix(std::int16_t* out, std::size_t frames);

class Timeline;

// The list of sources and the summing; one lives in the audio state.
class Mixer {
public:
    // The timeline whose actions run between the chunks and which counts the frames mixed.
    void set_timeline(Timeline* timeline);
    // Adds a source (once); removes one, returning after any render of it has ended.
    void add(std::shared_ptr<Source> source);
    void remove(const std::shared_ptr<Source>& source);
    // Removes every source.
    void clear();
    // Sums the sources into `frames` 16-bit stereo frames, clipped.
    void mix(std::int16_t* out, std::size_t frames);
    // Number of sources in the mix.
    std::size_t source_count() const;

private:
    // Held while sources render, so remove() returning means the source is no longer called.
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Source>> m_sources;
    Timeline* m_timeline = nullptr;
};

} // namespace audio
