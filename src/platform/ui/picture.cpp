// Picture creation and the operations that make new pictures from old ones.
#include "platform/ui/picture.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {
constexpr int MAX_SIDE = 16384;

bool valid_size(int w, int h)
{
    return w >= 1 && h >= 1 && w <= MAX_SIDE && h <= MAX_SIDE;
}

// One source axis position per target position, for nearest scaling.
std::vector<int> nearest_map(int from, int to)
{
    std::vector<int> map(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i)
        map[std::size_t(i)] = int((long long)i * from / to);
    return map;
}

Colour sample_bilinear(const Picture& p, int fx, int fy) // 16.16 fixed point
{
    const int x0 = std::clamp(fx >> 16, 0, p.width() - 1);
    const int y0 = std::clamp(fy >> 16, 0, p.height() - 1);
    const int x1 = std::min(x0 + 1, p.width() - 1);
    const int y1 = std::min(y0 + 1, p.height() - 1);
    const unsigned ax = unsigned(std::clamp(fx, 0, (p.width() - 1) << 16) & 0xFFFF) >> 8;
    const unsigned ay = unsigned(std::clamp(fy, 0, (p.height() - 1) << 16) & 0xFFFF) >> 8;
    const Colour c00 = p.pixel(x0, y0), c10 = p.pixel(x1, y0);
    const Colour c01 = p.pixel(x0, y1), c11 = p.pixel(x1, y1);
    Colour out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned top = ((c00 >> shift & 255) * (256 - ax) + (c10 >> shift & 255) * ax);
        const unsigned bottom = ((c01 >> shift & 255) * (256 - ax) + (c11 >> shift & 255) * ax);
        const unsigned v = (top * (256 - ay) + bottom * ay + (1u << 15)) >> 16;
        out |= Colour(std::min(v, 255u)) << shift;
    }
    return out;
}

Colour sample_box(const Picture& p, int x0, int y0, int x1, int y1) // [x0, x1) x [y0, y1)
{
    unsigned long long sum[4] = {0, 0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Colour c = p.pixel(x, y);
            for (int k = 0; k < 4; ++k)
                sum[k] += c >> (8 * k) & 255;
        }
    const unsigned long long n = (unsigned long long)(x1 - x0) * (y1 - y0);
    Colour out = 0;
    for (int k = 0; k < 4; ++k)
        out |= Colour((sum[k] + n / 2) / n) << (8 * k);
    return out;
}
} // namespace

Picture::Picture(int width, int height, int depth, Colour fill)
{
    if (!valid_size(width, height))
        return;
    m_width = width;
    m_height = height;
    m_depth = depth == 32 ? 32 : 24;
    if (m_depth == 24)
        fill |= 0xFF000000u;
    m_pixels.assign(std::size_t(width) * std::size_t(height), fill);
}

void Picture::set_depth(int depth)
{
    m_depth = depth == 32 ? 32 : 24;
    if (m_depth == 24)
        for (auto& p : m_pixels)
            p |= 0xFF000000u;
}

Picture grab_picture(const Picture& source, Rect area)
{
    const int x0 = std::max(area.x, 0);
    const int y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.width, source.width());
    const int y1 = std::min(area.y + area.height, source.height());
    if (x1 <= x0 || y1 <= y0)
        return Picture();
    Picture out(x1 - x0, y1 - y0, source.depth());
    for (int y = y0; y < y1; ++y)
        std::memcpy(out.row(y - y0), source.row(y) + x0, std::size_t(x1 - x0) * 4);
    return out;
}

Picture resize_picture(const Picture& source, int width, int height, ResizeMode mode)
{
    if (source.empty() || !valid_size(width, height))
        return Picture();
    Picture out(width, height, source.depth());
    if (mode == ResizeMode::NEAREST) {
        const auto xs = nearest_map(source.width(), width);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* in = source.row(int((long long)y * source.height() / height));
            std::uint32_t* dst = out.row(y);
            for (int x = 0; x < width; ++x)
                dst[x] = in[xs[std::size_t(x)]];
        }
        return out;
    }
    const bool shrink_x = width < source.width();
    const bool shrink_y = height < source.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour c;
            if (shrink_x || shrink_y) {
                const int x0 = int((long long)x * source.width() / width);
                const int y0 = int((long long)y * source.height() / height);
                const int x1 = std::max(x0 + 1, int((long long)(x + 1) * source.width() / width));
                const int y1 = std::max(y0 + 1, int((long long)(y + 1) * source.height() / height));
                c = sample_box(source, x0, y0, x1, y1);
            } else {
                // Pixel centres line up: the source position of target pixel centre x is
                // (x + 0.5) * from / to - 0.5.
                const int fx = int(((2LL * x + 1) * source.width() * 65536 / width - 65536) / 2);
                const int fy = int(((2LL * y + 1) * source.height() * 65536 / height - 65536) / 2);
                c = sample_bilinear(source, fx, fy);
            }
            out.row(y)[x] = c;
        }
    }
    return out;
}

void make_colour_transparent(Picture& picture, Colour key)
{
    picture.set_depth(32);
    key &= 0xFFFFFFu;
    std::uint32_t* p = picture.pixels();
    const std::size_t n = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < n; ++i)
        if ((p[i] & 0xFFFFFFu) == key)
            p[i] &= 0xFFFFFFu;
}

} // namespace ui
