// Building pictures for placing structures on the map, and the building animation preview that
// plays one animation on its own thread into the metatile editor's views.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace maps {

// One frame of the animation preview: its first metatile and how long it stands (x 20 ms).
struct AnimPreviewFrame {
    std::int16_t metatile = 0;
    std::int16_t duration = 0;
};

// Draws one preview frame: the footprint's metatiles from `first_metatile` by size code 0..3.
using TileViewDrawer = std::function<void(int first_metatile, int size_code)>;

// Makes building_images 1..19 from the metatile pictures of each building's display frame laid
// out in its footprint; an entry whose size code is unknown stays empty. Returns 0.
int build_building_images();

// Plays frames 1..k once: draws each with `draw` (the size code read anew for each frame) and
// waits its duration. Returns early when `stop` becomes nonzero. Returns 0.
int building_anim_preview_thread(const std::vector<AnimPreviewFrame>& frames,
                                 const TileViewDrawer& draw,
                                 const std::atomic<std::uint8_t>& size_code,
                                 const std::atomic<std::uint8_t>& stop);

// The preview's one thread. The frames are copied in at the start, so the shell may refill its
// table whenever it likes; the thread is stopped through its flag and joined when this ends.
class AnimPreview {
public:
    AnimPreview() = default;
    ~AnimPreview();
    AnimPreview(const AnimPreview&) = delete;
    AnimPreview& operator=(const AnimPreview&) = delete;

    // Starts playing `frames` (element 0 unused), each drawn with `draw`; a preview that still
    // plays is stopped first. `ended` runs on the preview's thread once the last frame's time has
    // passed (not when it was stopped).
    void start(std::vector<AnimPreviewFrame> frames, TileViewDrawer draw,
               std::function<void()> ended = {});
    bool running() const { return m_running.load() != 0; }
    // The size code of the animation selected in the list; the next frame is drawn with it.
    void set_size(int size_code) { m_size.store(static_cast<std::uint8_t>(size_code & 3)); }
    // Stops the thread through its flag and waits for it.
    void stop();

private:
    std::thread m_thread;
    std::atomic<std::uint8_t> m_stop{0};
    std::atomic<std::uint8_t> m_running{0};
    std::atomic<std::uint8_t> m_size{0};
};

} // namespace maps
