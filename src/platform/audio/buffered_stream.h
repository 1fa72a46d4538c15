// A mixer source fed in fixed buffers, the way a wave-out stream is fed: a buffer is rendered
// again as soon as it has played, so the stream plays the buffer count behind its renderer.
#pragma once

#include "platform/audio/mixer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace audio {

class BufferedStream : public Source {
public:
    // `fill` renders one buffer of `buffer_frames` 16-bit stereo frames; it runs on the audio
    // thread. The buffers start silent.
    using Fill = std::function<void(std::int16_t* stereo, std::size_t frames)>;
    BufferedStream(Fill fill, std::size_t buffer_count, std::size_t buffer_frames);

    void render(std::int32_t* stereo, std::size_t frames) override;

private:
    Fill m_fill;
    std::vector<std::vector<std::int16_t>> m_buffers;
    std::size_t m_buffer_frames;
    std::size_t m_current = 0;
    std::size_t m_position = 0;
};

} // namespace audio
