// Drawing on a picture or a numbered picture (a canvas control's drawing is in model.h): plot,
// point, lines, boxes, circles, flood fill, pictures (opaque, blended, key colour, scaled) and
// text. A Drawing holds its surface's lock while it lives, so a worker may draw on a canvas the UI
// thread is showing.
#pragma once

#include "platform/ui/pictures.h"

#include <memory>
#include <mutex>
#include <string>

namespace ui {

enum class DrawMode {
    OPAQUE,       // colours are written opaque (alpha 255), the colour's alpha is ignored
    BLEND,        // colours are blended over the pixels by their alpha
    ALL_CHANNELS, // colours are written as they are, alpha included
};

class Drawing {
public:
    // Draws on a picture the caller owns (no lock).
    explicit Drawing(Picture& target);
    // Draws on a surface, holding its lock until the Drawing ends; then the surface is marked
    // changed. A null surface gives a Drawing that does nothing (valid() is false).
    explicit Drawing(std::shared_ptr<Surface> surface);
    ~Drawing();
    Drawing(Drawing&&) noexcept;
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    Drawing& operator=(Drawing&&) = delete;

    bool valid() const { return m_target != nullptr; }
    int width() const;
    int height() const;
    // The picture drawn on (valid() must be true).
    Picture& target() { return *m_target; }

    // State; defaults: OPAQUE, opaque text, default font.
    void set_mode(DrawMode mode) { m_mode = mode; }
    void set_transparent_text(bool transparent) { m_transparent_text = transparent; }
    void set_font(int font) { m_font = font; }

    // One pixel; outside the picture nothing happens.
    void plot(int x, int y, Colour c);
    // The pixel's colour: without alpha on a 24-bit picture, with it on a 32-bit one; 0 outside.
    Colour point(int x, int y) const;
    // A line from (x1, y1) to (x2, y2), both ends included.
    void line(int x1, int y1, int x2, int y2, Colour c);
    // A line from (x, y) spanning w x h pixels (horizontal: h = 1, vertical: w = 1).
    void line_span(int x, int y, int w, int h, Colour c);
    void box(int x, int y, int w, int h, Colour c);
    void outline_box(int x, int y, int w, int h, Colour c);
    void circle(int x, int y, int radius, Colour c, bool filled = true);
    // Fills the area of the colour found at (x, y), 4-connected.
    void flood_fill(int x, int y, Colour c);

    // Copies a picture opaque at (x, y) (clipped).
    void draw_picture(const Picture& source, int x, int y);
    // Blends a picture by its alpha, times `opacity` (0..255).
    void draw_picture_alpha(const Picture& source, int x, int y, int opacity = 255);
    // Copies the pixels whose colour (without alpha) is not `key`.
    void draw_picture_key(const Picture& source, int x, int y, Colour key);
    // Scales a picture to w x h (nearest) and copies it opaque.
    void draw_picture_scaled(const Picture& source, int x, int y, int w, int h);
    // The same for a numbered picture (nothing when it does not exist). It takes that picture's
    // lock too: two threads must not draw pictures A and B onto each other at the same time.
    void draw_numbered_picture(int picture, int x, int y, bool blend = false);

    // Text in the current font, white on black unless given colours; returns the x after it.
    int draw_text(int x, int y, const std::string& text);
    int draw_text(int x, int y, const std::string& text, Colour front);
    int draw_text(int x, int y, const std::string& text, Colour front, Colour back);
    int text_width(const std::string& text) const;
    int text_height() const;

private:
    void put(int x, int y, Colour c);
    void span(int x1, int x2, int y, Colour c);

    std::shared_ptr<Surface> m_surface;
    std::unique_lock<std::mutex> m_lock;
    Picture* m_target = nullptr;
    DrawMode m_mode = DrawMode::OPAQUE;
    bool m_transparent_text = false;
    int m_font = -1;
};

// Drawing on numbered picture `number` (invalid when it does not exist). Any thread.
Drawing draw_on_picture(int number);

} // namespace ui
