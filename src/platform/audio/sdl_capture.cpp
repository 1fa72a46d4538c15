// Recording through SDL's capture device.
#include "platform/audio/capture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace audio {

namespace {

// SDL's dummy driver, the output's last resort, offers a capture device that only gives silence.
bool has_real_capture()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && SDL_GetNumAudioDevices(1) > 0;
}

} // namespace

Recorder::~Recorder()
{
    stop();
}

bool Recorder::start(int rate, std::size_t max_frames, std::string& error)
{
    stop();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = take;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    {
        std::lock_guard lock(m_mutex);
        m_samples.clear();
        m_max = max_frames;
    }
    if (m_subsystem && has_real_capture())
        m_device = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (m_device == 0) {
        if (m_subsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
        error = "No sound recording device was found. | Не найдено устройство записи звука.";
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

std::size_t Recorder::frames()
{
    std::lock_guard lock(m_mutex);
    return m_samples.size();
}

std::vector<float> Recorder::stop()
{
    if (m_device != 0) {
        // Closing waits for the callback to finish.
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
    }
    std::lock_guard lock(m_mutex);
    return std::exchange(m_samples, {});
}

void Recorder::take(void* user, std::uint8_t* stream, int length)
{
    Recorder& r = *static_cast<Recorder*>(user);
    const std::size_t count = std::size_t(std::max(length, 0)) / sizeof(float);
    std::lock_guard lock(r.m_mutex);
    // Past the limit the rest is dropped: the recording never outgrows its block.
    const std::size_t room = r.m_max > r.m_samples.size() ? r.m_max - r.m_samples.size() : 0;
    const std::size_t n = std::min(count, room);
    const std::size_t at = r.m_samples.size();
    r.m_samples.resize(at + n);
    if (n > 0)
        std::memcpy(r.m_samples.data() + at, stream, n * sizeof(float));
}

} // namespace audio
