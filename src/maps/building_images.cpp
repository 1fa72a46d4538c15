// Building pictures laid out from the metatiles of each building's display frame, and the
// animation preview thread that plays one building animation once.
#include "maps/building_images.h"

#include "maps/map_grid.h"
#include "maps/state.h"
#include "platform/ui/draw.h"

#include <chrono>

namespace maps {

namespace {

// The preview sleeps in short steps so that a stop request is seen soon.
constexpr auto SLEEP_STEP = std::chrono::milliseconds(5);

// The metatile picture of an id; an empty picture when the tile set has none.
const ui::Picture& metatile_picture(int id)
{
    static const ui::Picture none;
    const auto& images = state().tables.metatile_images;
    return id >= 0 && static_cast<std::size_t>(id) < images.size()
               ? images[static_cast<std::size_t>(id)]
               : none;
}

// A footprint of metatiles laid out row by row, id = first + step x k.
ui::Picture footprint_picture(int size_code, int first, int step)
{
    if (size_code == 0) {
        ui::Picture single = metatile_picture(first);
        if (!single.empty()) {
            single.set_depth(32);
        }
        return single;
    }
    int columns = 0;
    int rows = 0;
    if (!footprint_of_size_code(size_code, columns, rows)) {
        return {};
    }
    ui::Picture picture(columns * 32, rows * 32, 32);
    ui::Drawing d(picture);
    for (int k = 0; k < columns * rows; ++k) {
        d.draw_picture(metatile_picture(first + step * k), (k % columns) * 32, (k / columns) * 32);
    }
    return picture;
}

// Waits `duration` x 20 ms unless asked to stop; false when asked to stop.
bool wait_frame(int duration, const std::atomic<std::uint8_t>& stop)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(20) * duration;
    while (std::chrono::steady_clock::now() < end) {
        if (stop.load() != 0) {
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            SLEEP_STEP, end - std::chrono::steady_clock::now()));
    }
    return stop.load() == 0;
}

} // namespace

int build_building_images()
{
    State& s = state();
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        const BuildingInfo& info = s.tables.buildings[static_cast<std::size_t>(b)];
        int first = info.base_metatile;
        int step = 1;
        if (b == BUILDING_SLAB || b == BUILDING_SLABX4) {
            first = s.tables.slab_metatile;
            step = 0;
        } else if (b == BUILDING_WALL) {
            first = s.tables.wall_metatile;
        }
        // The 3 x 2 and 3 x 3 layouts always step by one.
        if (info.size_code >= 2) {
            step = 1;
        }
        s.building_images[static_cast<std::size_t>(b)] =
            footprint_picture(info.size_code, first, step);
    }
    return 0;
}

int building_anim_preview_thread(const std::vector<AnimPreviewFrame>& frames,
                                 const TileViewDrawer& draw,
                                 const std::atomic<std::uint8_t>& size_code,
                                 const std::atomic<std::uint8_t>& stop)
{
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (stop.load() != 0) {
            break;
        }
        if (draw) {
            draw(frames[i].metatile, size_code.load());
        }
        if (!wait_frame(frames[i].duration, stop)) {
            break;
        }
    }
    return 0;
}

AnimPreview::~AnimPreview()
{
    stop();
}

void AnimPreview::start(std::vector<AnimPreviewFrame> frames, TileViewDrawer draw,
                        std::function<void()> ended)
{
    stop();
    m_stop.store(0);
    m_running.store(1);
    m_thread = std::thread(
        [this, frames = std::move(frames), draw = std::move(draw), ended = std::move(ended)] {
            building_anim_preview_thread(frames, draw, m_size, m_stop);
            const bool played = m_stop.load() == 0;
            m_running.store(0);
            if (ended && played) {
                ended();
            }
        });
}

void AnimPreview::stop()
{
    m_stop.store(1);
    // Each wait looks at the flag every few milliseconds, so the join is short.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace maps
