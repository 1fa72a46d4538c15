// Mirroring pictures through copies of their pixel rows.
#include "screens/image_transforms.h"

#include "objgfx/tiles.h"

#include <cstring>

namespace screens {

namespace {

ui::Picture mirrored(const ui::Picture& source, bool horizontal)
{
    int pitch = 0;
    const std::vector<std::uint8_t> from = open_image_buffer(source, pitch);
    std::vector<std::uint8_t> to(from.size());
    const int w = source.width();
    const int h = source.height();
    constexpr std::size_t PIXEL = sizeof(std::uint32_t);
    for (int y = 0; y < h; ++y) {
        const int sy = horizontal ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const int sx = horizontal ? w - 1 - x : x;
            std::memcpy(to.data() + std::size_t(y) * std::size_t(pitch) + std::size_t(x) * PIXEL,
                        from.data() + std::size_t(sy) * std::size_t(pitch) +
                            std::size_t(sx) * PIXEL,
                        PIXEL);
        }
    }
    ui::Picture out(w, h, source.depth());
    objgfx::copy_buffer_to_image(out, to);
    return out;
}

} // namespace

std::vector<std::uint8_t> open_image_buffer(const ui::Picture& picture, int& pitch)
{
    pitch = 0;
    if (picture.empty()) {
        return {};
    }
    std::vector<std::uint8_t> block(std::size_t(picture.pitch()) * std::size_t(picture.height()));
    std::memcpy(block.data(), picture.pixels(), block.size());
    pitch = picture.pitch();
    return block;
}

ui::Picture mirror_image_horizontal(const ui::Picture& source)
{
    return mirrored(source, true);
}

ui::Picture mirror_image_vertical(const ui::Picture& source)
{
    return mirrored(source, false);
}

} // namespace screens
