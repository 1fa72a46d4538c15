// Drawing primitives on pictures and locked surfaces.
#include "platform/ui/draw.h"
#include "platform/ui/blend.h"
#include "platform/ui/model.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui {

namespace {
constexpr Colour TEXT_FRONT = rgb(255, 255, 255);
constexpr Colour TEXT_BACK = rgb(0, 0, 0);

struct Clip {
    int sx, sy, dx, dy, w, h; // source origin, target origin, size
};

// Clips a w x h block placed at (x, y) against a target of tw x th.
bool clip_block(int x, int y, int w, int h, int tw, int th, Clip& out)
{
    out = {0, 0, x, y, w, h};
    if (x < 0) {
        out.sx = -x;
        out.w += x;
        out.dx = 0;
    }
    if (y < 0) {
        out.sy = -y;
        out.h += y;
        out.dy = 0;
    }
    out.w = std::min(out.w, tw - out.dx);
    out.h = std::min(out.h, th - out.dy);
    return out.w > 0 && out.h > 0;
}
} // namespace

Drawing::Drawing(Picture& target) : m_target(&target) {}

Drawing::Drawing(std::shared_ptr<Surface> surface) : m_surface(std::move(surface))
{
    if (m_surface) {
        m_lock = std::unique_lock(m_surface->mutex());
        m_target = &m_surface->picture();
    }
}

Drawing::Drawing(Drawing&& other) noexcept
    : m_surface(std::move(other.m_surface)), m_lock(std::move(other.m_lock)),
      m_target(other.m_target), m_mode(other.m_mode), m_transparent_text(other.m_transparent_text),
      m_font(other.m_font)
{
    other.m_target = nullptr;
}

Drawing::~Drawing()
{
    if (!m_surface || !m_target)
        return;
    m_lock.unlock();
    m_surface->mark_dirty();
    model().wake_presenter();
}

int Drawing::width() const
{
    return m_target ? m_target->width() : 0;
}

int Drawing::height() const
{
    return m_target ? m_target->height() : 0;
}

inline void Drawing::put(int x, int y, Colour c)
{
    std::uint32_t& p = m_target->row(y)[x];
    switch (m_mode) {
    case DrawMode::OPAQUE:
        p = c | 0xFF000000u;
        break;
    case DrawMode::BLEND:
        p = blend(p, c, c >> 24);
        break;
    case DrawMode::ALL_CHANNELS:
        p = c;
        break;
    }
    if (m_target->depth() == 24)
        p |= 0xFF000000u;
}

void Drawing::span(int x1, int x2, int y, Colour c)
{
    if (!m_target || y < 0 || y >= m_target->height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_target->width() - 1);
    for (int x = x1; x <= x2; ++x)
        put(x, y, c);
}

void Drawing::plot(int x, int y, Colour c)
{
    if (m_target && m_target->contains(x, y))
        put(x, y, c);
}

Colour Drawing::point(int x, int y) const
{
    if (!m_target || !m_target->contains(x, y))
        return 0;
    const Colour c = m_target->pixel(x, y);
    return m_target->depth() == 24 ? c & 0xFFFFFFu : c;
}

void Drawing::line(int x1, int y1, int x2, int y2, Colour c)
{
    // Bresenham, both ends drawn.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1, c);
        if (x1 == x2 && y1 == y2)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Drawing::line_span(int x, int y, int w, int h, Colour c)
{
    if (w == 0 || h == 0)
        return;
    line(x, y, x + w + (w > 0 ? -1 : 1), y + h + (h > 0 ? -1 : 1), c);
}

void Drawing::box(int x, int y, int w, int h, Colour c)
{
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    for (int row = std::max(y, 0); row < y + h && m_target && row < m_target->height(); ++row)
        span(x, x + w - 1, row, c);
}

void Drawing::outline_box(int x, int y, int w, int h, Colour c)
{
    if (w <= 0 || h <= 0)
        return;
    span(x, x + w - 1, y, c);
    if (h > 1)
        span(x, x + w - 1, y + h - 1, c);
    for (int row = y + 1; row < y + h - 1; ++row) {
        plot(x, row, c);
        if (w > 1)
            plot(x + w - 1, row, c);
    }
}

void Drawing::circle(int cx, int cy, int radius, Colour c, bool filled)
{
    if (radius < 0)
        return;
    // Midpoint circle: the widest x of each row offset from the centre.
    std::vector<int> half(std::size_t(radius) + 1, 0);
    std::vector<std::pair<int, int>> octant; // (x, y) with x >= y
    for (int x = radius, y = 0, err = 1 - radius; x >= y;) {
        octant.emplace_back(x, y);
        half[std::size_t(y)] = std::max(half[std::size_t(y)], x);
        half[std::size_t(x)] = std::max(half[std::size_t(x)], y);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    if (filled) {
        // Each row once, so blending stays even.
        for (int dy = 0; dy <= radius; ++dy) {
            span(cx - half[std::size_t(dy)], cx + half[std::size_t(dy)], cy + dy, c);
            if (dy)
                span(cx - half[std::size_t(dy)], cx + half[std::size_t(dy)], cy - dy, c);
        }
        return;
    }
    std::vector<std::pair<int, int>> points;
    for (auto [x, y] : octant)
        for (auto [px, py] : {std::pair{x, y}, {y, x}})
            for (int sx : {1, -1})
                for (int sy : {1, -1})
                    points.emplace_back(cx + sx * px, cy + sy * py);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (auto [x, y] : points)
        plot(x, y, c);
}

void Drawing::flood_fill(int x, int y, Colour c)
{
    if (!m_target || !m_target->contains(x, y))
        return;
    const std::uint32_t old = m_target->pixel(x, y);
    const std::uint32_t fresh = m_mode == DrawMode::ALL_CHANNELS ? c : (c | 0xFF000000u);
    if (old == fresh && m_mode != DrawMode::BLEND)
        return;
    // The area is found first and painted afterwards, so blending never changes the colour
    // being followed.
    const int w = m_target->width(), h = m_target->height();
    std::vector<std::uint8_t> seen(std::size_t(w) * std::size_t(h), 0);
    auto open = [&](int px, int py) {
        return m_target->row(py)[px] == old && !seen[std::size_t(py) * w + px];
    };
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        if (!open(px, py))
            continue;
        int left = px, right = px;
        while (left > 0 && open(left - 1, py))
            --left;
        while (right + 1 < w && open(right + 1, py))
            ++right;
        for (int i = left; i <= right; ++i) {
            seen[std::size_t(py) * w + i] = 1;
            for (int ny : {py - 1, py + 1})
                // One seed per run of the neighbouring row is enough.
                if (ny >= 0 && ny < h && open(i, ny) && (i == left || !open(i - 1, ny)))
                    stack.emplace_back(i, ny);
        }
    }
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (seen[std::size_t(py) * w + px])
                put(px, py, c);
}

void Drawing::draw_picture(const Picture& source, int x, int y)
{
    Clip k;
    if (!m_target || !clip_block(x, y, source.width(), source.height(), m_target->width(),
                                 m_target->height(), k))
        return;
    const bool opaque_target = m_target->depth() == 24;
    for (int row = 0; row < k.h; ++row) {
        std::uint32_t* dst = m_target->row(k.dy + row) + k.dx;
        std::memcpy(dst, source.row(k.sy + row) + k.sx, std::size_t(k.w) * 4);
        if (opaque_target && source.depth() == 32)
            for (int i = 0; i < k.w; ++i)
                dst[i] |= 0xFF000000u;
    }
}

void Drawing::draw_picture_alpha(const Picture& source, int x, int y, int opacity)
{
    Clip k;
    if (!m_target || !clip_block(x, y, source.width(), source.height(), m_target->width(),
                                 m_target->height(), k))
        return;
    opacity = std::clamp(opacity, 0, 255);
    const std::uint32_t keep_alpha = m_target->depth() == 24 ? 0xFF000000u : 0;
    for (int row = 0; row < k.h; ++row) {
        std::uint32_t* dst = m_target->row(k.dy + row) + k.dx;
        const std::uint32_t* src = source.row(k.sy + row) + k.sx;
        for (int i = 0; i < k.w; ++i) {
            const unsigned a = (src[i] >> 24) * unsigned(opacity) / 255;
            if (a == 255)
                dst[i] = src[i];
            else if (a)
                dst[i] = blend(dst[i], src[i], a) | keep_alpha;
        }
    }
}

void Drawing::draw_picture_key(const Picture& source, int x, int y, Colour key)
{
    Clip k;
    if (!m_target || !clip_block(x, y, source.width(), source.height(), m_target->width(),
                                 m_target->height(), k))
        return;
    key &= 0xFFFFFFu;
    for (int row = 0; row < k.h; ++row) {
        std::uint32_t* dst = m_target->row(k.dy + row) + k.dx;
        const std::uint32_t* src = source.row(k.sy + row) + k.sx;
        for (int i = 0; i < k.w; ++i)
            if ((src[i] & 0xFFFFFFu) != key)
                dst[i] = src[i] | 0xFF000000u;
    }
}

void Drawing::draw_picture_scaled(const Picture& source, int x, int y, int w, int h)
{
    draw_picture(resize_picture(source, w, h, ResizeMode::NEAREST), x, y);
}

void Drawing::draw_numbered_picture(int picture, int x, int y, bool blend_alpha)
{
    auto surface = model().pictures().surface(picture);
    if (!surface || !m_target)
        return;
    if (m_surface == surface) {
        // Drawing a picture onto itself: work from a copy (its lock is ours already).
        Picture copy = *m_target;
        blend_alpha ? draw_picture_alpha(copy, x, y) : draw_picture(copy, x, y);
        return;
    }
    std::lock_guard lock(surface->mutex());
    blend_alpha ? draw_picture_alpha(surface->picture(), x, y)
                : draw_picture(surface->picture(), x, y);
}

int Drawing::draw_text(int x, int y, const std::string& text)
{
    return draw_text(x, y, text, TEXT_FRONT, TEXT_BACK);
}

int Drawing::draw_text(int x, int y, const std::string& text, Colour front)
{
    return draw_text(x, y, text, front, TEXT_BACK);
}

int Drawing::draw_text(int x, int y, const std::string& text, Colour front, Colour back)
{
    if (!m_target)
        return x;
    return model().fonts().draw_text(*m_target, x, y, text, m_font, front, back,
                                     m_transparent_text);
}

int Drawing::text_width(const std::string& text) const
{
    return model().fonts().text_width(text, m_font);
}

int Drawing::text_height() const
{
    return model().fonts().text_height(m_font);
}

Drawing draw_on_picture(int number)
{
    return Drawing(model().pictures().surface(number));
}

Drawing draw_on_canvas(int control)
{
    return Drawing(model().canvas_surface(control));
}

} // namespace ui
