// A mixer source fed in fixed buffers.
#include "platform/audio/buffered_stream.h"

#include <algorithm>

namespace audio {

BufferedStream::BufferedStream(Fill fill, std::size_t buffer_count, std::size_t buffer_frames)
    : m_fill(std::move(fill)),
      m_buffers(std::max<std::size_t>(buffer_count, 1),
                std::vector<std::int16_t>(std::max<std::size_t>(buffer_frames, 1) * 2, 0)),
      m_buffer_frames(std::max<std::size_t>(buffer_frames, 1))
{
}

void BufferedStream::render(std::int32_t* stereo, std::size_t frames)
{
    while (frames > 0) {
        auto& buffer = m_buffers[m_current];
        const std::size_t n = std::min(frames, m_buffer_frames - m_position);
        const std::int16_t* from = buffer.data() + m_position * 2;
        for (std::size_t i = 0; i < n * 2; ++i)
            stereo[i] += from[i];
        stereo += n * 2;
        frames -= n;
        m_position += n;
        if (m_position == m_buffer_frames) {
            // The buffer has played: render the next part of the stream into it and queue it
            // behind the others.
            if (m_fill)
                m_fill(buffer.data(), m_buffer_frames);
            m_current = (m_current + 1) % m_buffers.size();
            m_position = 0;
        }
    }
}

} // namespace audio
