// The mixer: sums the sources into 32-bit frames and clips to 16 bits.
#include "platform/audio/mixer.h"

#include "platform/audio/audio_state.h"
#include "platform/audio/timeline.h"

#include <algorithm>
#include <array>

namespace audio {

namespace {
// Every source renders the same short chunk in turn, so writes made to two sources at once
// (the FM and PSG chips) sound at most one chunk (2.9 ms) apart, and a writer waiting for a
// source's lock waits at most that long.
constexpr std::size_t CHUNK_FRAMES = 128;
} // namespace

void Mixer::set_timeline(Timeline* timeline)
{
    std::lock_guard lock(m_mutex);
    m_timeline = timeline;
}

void Mixer::add(std::shared_ptr<Source> source)
{
    if (!source)
        return;
    std::lock_guard lock(m_mutex);
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(std::move(source));
}

void Mixer::remove(const std::shared_ptr<Source>& source)
{
    std::shared_ptr<Source> last_reference;
    {
        std::lock_guard lock(m_mutex);
        auto it = std::find(m_sources.begin(), m_sources.end(), source);
        if (it == m_sources.end())
            return;
        // Destroyed outside the lock: a source's destructor may itself touch the mixer.
        last_reference = std::move(*it);
        m_sources.erase(it);
    }
}

void Mixer::clear()
{
    std::vector<std::shared_ptr<Source>> gone;
    std::lock_guard lock(m_mutex);
    gone.swap(m_sources);
}

std::size_t Mixer::source_count() const
{
    std::lock_guard lock(m_mutex);
    return m_sources.size();
}

void Mixer::mix(std::int16_t* out, std::size_t frames)
{
    std::array<std::int32_t, CHUNK_FRAMES * 2> sum;
    std::lock_guard lock(m_mutex);
    while (frames > 0) {
        // A chunk ends where a timed action is due, so the action lands on its frame.
        const std::uint64_t until = m_timeline ? m_timeline->run_due() : frames;
        const std::size_t n = std::size_t(std::min<std::uint64_t>({frames, CHUNK_FRAMES, until}));
        std::fill_n(sum.begin(), n * 2, 0);
        for (const auto& source : m_sources)
            source->render(sum.data(), n);
        for (std::size_t i = 0; i < n * 2; ++i)
            out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum[i], -32768, 32767));
        out += n * 2;
        frames -= n;
        if (m_timeline)
            m_timeline->advance(n);
    }
}

void add_source(std::shared_ptr<Source> source)
{
    state().mixer.add(std::move(source));
}

void remove_source(const std::shared_ptr<Source>& source)
{
    state().mixer.remove(source);
}

void mix(std::int16_t* out, std::size_t frames)
{
    state().mixer.mix(out, frames);
}

} // namespace audio
