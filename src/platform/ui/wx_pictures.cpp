// The wx presenter's pictures on screen: canvases, picture controls and picture buttons painted
// from our own pictures through cairo, their mouse and keys, and the animated cursors.
#include "platform/ui/wx_views.h"

#include <wx/graphics.h>

#include <cairo.h>

namespace ui {

namespace {
// Our 0xAABBGGRR pixel as cairo's premultiplied 0xAARRGGBB.
inline std::uint32_t cairo_pixel(std::uint32_t c, bool opaque)
{
    const std::uint32_t r = c & 255, g = c >> 8 & 255, b = c >> 16 & 255;
    if (opaque)
        return 0xFF000000u | r << 16 | g << 8 | b;
    const std::uint32_t a = c >> 24;
    if (a == 255)
        return (c & 0xFF000000u) | r << 16 | g << 8 | b;
    return a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
}

cairo_t* cairo_of(wxDC& dc)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    return gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
}

// The picture of numbered picture `number` converted under its lock (no copy of the pixels).
void take_numbered(WxPixels& pixels, int number)
{
    auto surface = model().pictures().surface(number);
    if (!surface) {
        pixels.set(Picture(), true);
        return;
    }
    std::lock_guard lock(surface->mutex());
    pixels.set(surface->picture(), surface->picture().depth() != 32);
}
} // namespace

// ---- Pixels ----

WxPixels::~WxPixels()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void WxPixels::set(const Picture& picture, bool opaque)
{
    if (m_surface && (picture.width() != m_width || picture.height() != m_height)) {
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
    }
    m_width = picture.width();
    m_height = picture.height();
    if (picture.empty())
        return;
    if (!m_surface)
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_height; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        const std::uint32_t* in = picture.row(y);
        for (int x = 0; x < m_width; ++x)
            out[x] = cairo_pixel(in[x], opaque);
    }
    cairo_surface_mark_dirty(m_surface);
}

void WxPixels::paint(wxDC& dc, int x, int y) const
{
    cairo_t* cr = cairo_of(dc);
    if (!m_surface || !cr)
        return;
    cairo_save(cr);
    cairo_set_source_surface(cr, m_surface, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, x, y, m_width, m_height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void WxPixels::tile(wxDC& dc, int w, int h) const
{
    cairo_t* cr = cairo_of(dc);
    if (!m_surface || !cr)
        return;
    cairo_save(cr);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- Conversions ----

wxImage image_from_picture(const Picture& picture)
{
    if (picture.empty())
        return wxImage();
    wxImage image(picture.width(), picture.height(), false);
    if (picture.depth() == 32)
        image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const std::size_t count = std::size_t(picture.width()) * std::size_t(picture.height());
    const std::uint32_t* in = picture.pixels();
    for (std::size_t i = 0; i < count; ++i) {
        rgb[i * 3] = static_cast<unsigned char>(in[i] & 255);
        rgb[i * 3 + 1] = static_cast<unsigned char>(in[i] >> 8 & 255);
        rgb[i * 3 + 2] = static_cast<unsigned char>(in[i] >> 16 & 255);
        if (alpha)
            alpha[i] = static_cast<unsigned char>(in[i] >> 24);
    }
    return image;
}

Picture picture_from_image(const wxImage& image)
{
    if (!image.IsOk())
        return Picture();
    const bool has_alpha = image.HasAlpha();
    Picture picture(image.GetWidth(), image.GetHeight(), has_alpha ? 32 : 24);
    if (picture.empty())
        return picture;
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const std::size_t count = std::size_t(picture.width()) * std::size_t(picture.height());
    std::uint32_t* out = picture.pixels();
    for (std::size_t i = 0; i < count; ++i)
        out[i] = rgba(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2], alpha ? alpha[i] : 255);
    return picture;
}

// ---- Picture windows ----

WxPictureWindow::WxPictureWindow(wxWindow* parent, const Control& control)
    : wxWindow(parent, wxID_ANY, wxPoint(control.rect.x, control.rect.y),
               wxSize(control.rect.width, control.rect.height),
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS |
                   (control.options & OPTION_BORDER ? wxBORDER_SIMPLE : wxBORDER_NONE)),
      m_number(control.number), m_kind(control.kind), m_state(control.state)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxPictureWindow::on_paint, this);
    for (auto type : {wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN,
                      wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                      wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MOUSEWHEEL})
        Bind(type, &WxPictureWindow::on_mouse, this);
    if (m_kind == ControlKind::CANVAS) {
        Bind(wxEVT_KEY_DOWN, &WxPictureWindow::on_key, this);
        Bind(wxEVT_KEY_UP, &WxPictureWindow::on_key, this);
        Bind(wxEVT_CHAR, &WxPictureWindow::on_key, this);
    }
    refresh_pictures(control);
}

bool WxPictureWindow::AcceptsFocus() const
{
    const Control* c = model().find_control(m_number);
    return m_kind == ControlKind::CANVAS && c && c->options & OPTION_KEYBOARD;
}

void WxPictureWindow::refresh_pictures(const Control& control)
{
    if (control.kind == ControlKind::CANVAS) {
        if (control.surface) {
            std::lock_guard lock(control.surface->mutex());
            m_pixels.set(control.surface->picture(), true);
        }
    } else {
        take_numbered(m_pixels, control.picture);
        take_numbered(m_pressed_pixels, control.picture_pressed);
    }
    Refresh(false);
}

void WxPictureWindow::on_paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_kind == ControlKind::PICTURE_BUTTON) {
        paint_button(dc);
        return;
    }
    const wxSize size = GetClientSize();
    if (m_kind != ControlKind::CANVAS || m_pixels.width() < size.x || m_pixels.height() < size.y) {
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
    }
    m_pixels.paint(dc, 0, 0);
}

void WxPictureWindow::paint_button(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const bool down = m_pressed || m_state != 0;
    dc.SetBackground(wxBrush(wx_colour(BUTTON_FACE)));
    dc.Clear();
    const WxPixels& shown = down && !m_pressed_pixels.empty() ? m_pressed_pixels : m_pixels;
    const int shift = down && m_pressed_pixels.empty() ? 1 : 0;
    shown.paint(dc, (size.x - shown.width()) / 2 + shift, (size.y - shown.height()) / 2 + shift);
    // A raised edge, sunk while pressed.
    const wxPen light(wxColour(255, 255, 255)), dark(wxColour(105, 105, 105));
    dc.SetPen(down ? dark : light);
    dc.DrawLine(0, size.y - 1, 0, 0);
    dc.DrawLine(0, 0, size.x - 1, 0);
    dc.SetPen(down ? light : dark);
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y - 1);
    dc.DrawLine(size.x - 1, size.y - 1, 0, size.y - 1);
    if (!IsEnabled()) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(240, 240, 240, 160)));
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
}

void WxPictureWindow::on_mouse(wxMouseEvent& event)
{
    WxPresenter* p = wx_presenter();
    if (!p || p->widget_of(m_number) != this)
        return;
    const wxEventType type = event.GetEventType();
    // Right presses go on, so that the window hears of its context menu.
    event.Skip(type == wxEVT_RIGHT_DOWN || type == wxEVT_MOTION);
    Model& m = model();
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    // The press holds the pointer for this control until the release. A capture, taken when a
    // busy program gets to the press, would hold it past the release and take the user's next
    // click on another control.
    if (type == wxEVT_LEFT_DOWN) {
        if (AcceptsFocus())
            SetFocus();
        m_pressed = m_kind == ControlKind::PICTURE_BUTTON;
        Refresh(false);
    } else if (type == wxEVT_LEFT_UP) {
        m_pressed = false;
        Refresh(false);
    }
    if (m_kind == ControlKind::CANVAS) {
        static const std::pair<wxEventType, int> types[] = {
            {wxEVT_MOTION, TYPE_MOUSE_MOVE},        {wxEVT_ENTER_WINDOW, TYPE_MOUSE_ENTER},
            {wxEVT_LEAVE_WINDOW, TYPE_MOUSE_LEAVE}, {wxEVT_LEFT_DOWN, TYPE_LEFT_DOWN},
            {wxEVT_LEFT_UP, TYPE_LEFT_UP},          {wxEVT_RIGHT_DOWN, TYPE_RIGHT_DOWN},
            {wxEVT_RIGHT_UP, TYPE_RIGHT_UP},        {wxEVT_MIDDLE_DOWN, TYPE_MIDDLE_DOWN},
            {wxEVT_MIDDLE_UP, TYPE_MIDDLE_UP},      {wxEVT_MOUSEWHEEL, TYPE_WHEEL}};
        for (const auto& [wx_type, our_type] : types) {
            if (wx_type != type)
                continue;
            const int wheel = event.GetWheelRotation() > 0 ? 1 : -1;
            if (type != wxEVT_MOUSEWHEEL || event.GetWheelRotation() != 0)
                m.user_mouse(m_number, our_type, event.GetX(), event.GetY(),
                             type == wxEVT_MOUSEWHEEL ? wheel : 0);
        }
    }
    // Clicks: a press and release on the control (the release makes the click).
    if (type == wxEVT_LEFT_UP && inside)
        m.user_click(m_number, TYPE_LEFT_CLICK);
    else if (type == wxEVT_RIGHT_UP && inside)
        m.user_click(m_number, TYPE_RIGHT_CLICK);
    else if (type == wxEVT_LEFT_DCLICK && m_kind != ControlKind::PICTURE_BUTTON)
        m.user_click(m_number, TYPE_DOUBLE_CLICK);
    else if (type == wxEVT_RIGHT_DCLICK && m_kind == ControlKind::CANVAS)
        m.user_click(m_number, TYPE_RIGHT_DOUBLE_CLICK);
    else if (type == wxEVT_LEFT_DCLICK)
        m.user_click(m_number, TYPE_LEFT_CLICK); // a fast second click on a picture button
}

void WxPictureWindow::on_key(wxKeyEvent& event)
{
    WxPresenter* p = wx_presenter();
    if (!p || p->widget_of(m_number) != this)
        return;
    event.Skip(); // key downs go on to become characters
    if (event.GetEventType() == wxEVT_CHAR) {
        const wxChar character = event.GetUnicodeKey();
        if (character != WXK_NONE)
            model().user_key(m_number, TYPE_CHARACTER, key_from_event(event), char32_t(character));
        return;
    }
    model().user_key(m_number, event.GetEventType() == wxEVT_KEY_DOWN ? TYPE_KEY_DOWN : TYPE_KEY_UP,
                     key_from_event(event));
}

// ---- Surfaces changed ----

void WxPresenter::canvas_changed(const Control& control)
{
    if (auto* window = dynamic_cast<WxPictureWindow*>(widget_of(control.number)))
        window->refresh_pictures(control);
}

void WxPresenter::picture_changed(int picture)
{
    for (auto& [number, view] : m_controls) {
        const Control* c = model().find_control(number);
        if (!c || !view.widget)
            continue;
        if (auto* icons = dynamic_cast<WxIconList*>(view.widget)) {
            icons->picture_changed(picture);
            continue;
        }
        if (c->picture == picture || c->picture_pressed == picture) {
            if (auto* window = dynamic_cast<WxPictureWindow*>(view.widget))
                window->refresh_pictures(*c);
        }
        for (const ListItem& item : c->items)
            if (item.picture == picture) {
                apply_pictures(*c, view);
                break;
            }
    }
    for (auto& [number, view] : m_windows)
        if (const Window* w = model().find_window(number);
            w && (w->background_picture == picture || w->shape_picture == picture))
            apply_window(*w, view, CHANGE_PICTURE);
}

// ---- Cursors ----

wxCursor WxPresenter::cursor(int number)
{
    switch (number) {
    case CURSOR_SIZE_WE:
        return wxCursor(wxCURSOR_SIZEWE);
    case CURSOR_WAIT:
        return wxCursor(wxCURSOR_WAIT);
    case CURSOR_ARROW:
        return wxNullCursor;
    default:
        break;
    }
    const AnimatedCursor* source = model().cursors().find(number);
    if (!source)
        return wxNullCursor;
    auto& frames = m_cursor_frames[number];
    if (m_cursor_source[number] != source->frames.front().pixels() ||
        frames.size() != source->frames.size()) {
        frames.clear();
        for (const Picture& frame : source->frames) {
            Picture with_alpha = frame;
            with_alpha.set_depth(32);
            wxImage image = image_from_picture(with_alpha);
            image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, source->hot_x);
            image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, source->hot_y);
            frames.emplace_back(image);
        }
        m_cursor_source[number] = source->frames.front().pixels();
    }
    if (frames.size() > 1 && !m_cursor_timer.IsRunning())
        m_cursor_timer.Start(source->frame_ms);
    return frames[std::size_t(m_cursor_step) % frames.size()];
}

void WxPresenter::cursor_changed(int number)
{
    wxSetCursor(cursor(number));
}

// Animated cursors show their next frame, on every canvas that has one and as the global one.
void WxPresenter::step_cursors()
{
    ++m_cursor_step;
    bool animated = false;
    for (auto& [number, view] : m_controls) {
        const Control* c = model().find_control(number);
        const AnimatedCursor* source = c ? model().cursors().find(c->cursor) : nullptr;
        if (source && source->frames.size() > 1 && view.widget) {
            view.widget->SetCursor(cursor(c->cursor));
            animated = true;
        }
    }
    const AnimatedCursor* global = model().cursors().find(model().cursors().global());
    if (global && global->frames.size() > 1) {
        wxSetCursor(cursor(global->number));
        animated = true;
    }
    if (!animated)
        m_cursor_timer.Stop();
}

} // namespace ui
