// Recording from the default capture device: mono samples in -1..1 at a chosen rate, gathered on
// SDL's audio thread up to a limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

class Recorder {
public:
    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Opens the default capture device at `rate` Hz and starts recording at most `max_frames`
    // samples. False with `error` set when no capture device can be opened.
    bool start(int rate, std::size_t max_frames, std::string& error);

    bool recording() const { return m_device != 0; }

    // Samples recorded so far.
    std::size_t frames();

    // Closes the device and hands over what it recorded.
    std::vector<float> stop();

private:
    static void take(void* user, std::uint8_t* stream, int length);

    std::uint32_t m_device = 0; // SDL's device id
    bool m_subsystem = false;
    std::mutex m_mutex;
    std::vector<float> m_samples;
    std::size_t m_max = 0;
};

} // namespace audio
