// The SDL audio device: opened on the audio subsystem only, its callback pulls the mixer.
#include "platform/audio/output.h"

#include "platform/audio/audio_state.h"
#include "platform/audio/mixer.h"
#include "platform/audio/timeline.h"

#include <SDL.h>

namespace audio {

namespace {

void SDLCALL pull_mixer(void*, Uint8* stream, int length)
{
    mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

} // namespace

Output::~Output()
{
    close();
}

bool Output::open(const std::vector<std::string>& drivers)
{
    std::lock_guard lock(m_mutex);
    if (m_device != 0)
        return true;
    for (const auto& name : drivers)
        if (open_driver(name))
            return true;
    return false;
}

bool Output::open_driver(const std::string& name)
{
    // Overriding, because SDL otherwise lets SDL_AUDIODRIVER from the environment win.
    if (!name.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name.c_str(), SDL_HINT_OVERRIDE);
    // SDL would otherwise turn SIGTERM and SIGINT into a quit event nobody reads, and the
    // program would no longer end when the desktop asks; the shell handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!name.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised)
        return false;

    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = pull_mixer;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants, the mixer stays fixed.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    m_driver = current ? current : "";
    timeline().attach_device();
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void Output::close()
{
    std::lock_guard lock(m_mutex);
    close_locked();
}

void Output::close_locked()
{
    if (m_device == 0)
        return;
    // Waits for a running callback to end, so no source is called after this.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = 0;
    m_driver.clear();
    timeline().detach_device();
}

std::string Output::driver() const
{
    std::lock_guard lock(m_mutex);
    return m_driver;
}

bool open_output()
{
    std::vector<std::string> drivers;
    {
        std::lock_guard lock(state().settings_mutex);
        drivers = state().output_drivers;
    }
    return state().output.open(drivers);
}

void close_output()
{
    state().output.close();
}

std::string output_driver()
{
    return state().output.driver();
}

void set_output_drivers(std::vector<std::string> drivers)
{
    std::lock_guard lock(state().settings_mutex);
    state().output_drivers = std::move(drivers);
}

} // namespace audio
