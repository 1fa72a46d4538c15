// The sound output device: SDL's default device (or its dummy driver where there is no sound
// card) pulling from the mixer at 44,100 Hz, 16-bit stereo; and a null device pulled by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

// Opens the output device, trying the drivers of set_output_drivers() in order. Returns true
// when a device is open (also when it already was), false when none could be opened.
bool open_output();

// Closes the output device; the mixer is no longer pulled.
void close_output();

// The name of the driver the open device uses ("" when no device is open).
std::string output_driver();

// The drivers open_output() tries, in order; "" is SDL's own choice (which honours
// SDL_AUDIODRIVER). The default is {"", "dummy"}: SDL leaves its dummy driver out of its own
// choice, so without a sound card the device would not open at all.
void set_output_drivers(std::vector<std::string> drivers);

// An SDL audio device; one lives in the audio state.
class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    // Opens the first driver of `drivers` that gives a device; false when none does.
    bool open(const std::vector<std::string>& drivers);
    // Closes the device; returns once its callback no longer runs.
    void close();
    // The driver in use, "" when closed.
    std::string driver() const;

private:
    bool open_driver(const std::string& name);
    void close_locked();

    mutable std::mutex m_mutex;
    std::uint32_t m_device = 0;
    std::string m_driver;
};

// The null device: renders the mix only when pulled, at once and in the caller's thread, with
// no clock to wait for. Tests and tools use it to hear what the program plays.
class NullDevice {
public:
    // Renders `frames` frames of the mix (interleaved 16-bit stereo).
    std::vector<std::int16_t> pull(std::size_t frames);
    // Renders into a caller's buffer of `frames` stereo frames.
    void pull(std::int16_t* out, std::size_t frames);
};

} // namespace audio
