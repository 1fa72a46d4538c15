// The UI model's controls: creation into the current window or container, replacement under a
// used number, their text, state and attributes, focus and canvases.
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {
bool has_items(ControlKind kind)
{
    switch (kind) {
    case ControlKind::COMBO:
    case ControlKind::LIST:
    case ControlKind::LIST_VIEW:
    case ControlKind::ICON_LIST:
    case ControlKind::PANEL:
        return true;
    default:
        return false;
    }
}

bool has_range(ControlKind kind)
{
    return kind == ControlKind::TRACK_BAR || kind == ControlKind::PROGRESS_BAR ||
           kind == ControlKind::SPIN || kind == ControlKind::SCROLL_BAR;
}

int clamp_state(const Control& c, int state)
{
    if (has_range(c.kind)) {
        int top = c.maximum;
        if (c.kind == ControlKind::SCROLL_BAR)
            top = std::max(c.minimum, c.maximum - std::max(c.page, 1) + 1);
        return std::clamp(state, c.minimum, std::max(c.minimum, top));
    }
    if (has_items(c.kind))
        return state < 0 || state >= int(c.items.size()) ? NONE : state;
    return state;
}
} // namespace

bool Model::create_control(int number, ControlKind kind, int x, int y, int w, int h,
                           const std::string& text, unsigned options)
{
    if (!window_exists(m_current_window))
        return false;
    if (auto it = m_controls.find(number); it != m_controls.end())
        destroy_control(it);
    Control& c = m_controls[number];
    c.number = number;
    c.kind = kind;
    c.window = m_current_window;
    if (!m_containers.empty()) {
        c.parent = m_containers.back().first;
        c.tab = m_containers.back().second;
    }
    c.rect = {x, y, w, h};
    c.text = text;
    c.options = options;
    if (has_items(kind))
        c.state = NONE;
    if (kind == ControlKind::SCROLL_BAR || kind == ControlKind::SPIN)
        c.maximum = 100;
    if (kind == ControlKind::CANVAS) {
        c.surface = std::make_shared<Surface>(
            Picture(std::max(w, 1), std::max(h, 1), 24, rgba(255, 255, 255, 255)));
        std::lock_guard lock(m_surfaces_mutex);
        m_canvases[number] = c.surface;
    }
    m_creation_order.push_back(number);
    m_presenter->control_created(c);
    return true;
}

void Model::destroy_control(std::map<int, Control>::iterator it)
{
    const int number = it->first;
    if (it->second.kind == ControlKind::CONTAINER || it->second.kind == ControlKind::PANEL ||
        it->second.kind == ControlKind::SCROLL_AREA) {
        free_controls_of(it->second.window, number);
        it = m_controls.find(number);
    }
    m_presenter->control_destroyed(it->second);
    if (it->second.surface) {
        std::lock_guard lock(m_surfaces_mutex);
        m_canvases.erase(number);
    }
    m_controls.erase(it);
    std::erase(m_creation_order, number);
    if (m_focus == number)
        m_focus = NONE;
    std::erase_if(m_containers, [number](const auto& open) { return open.first == number; });
}

void Model::free_controls_of(int window, int container)
{
    std::vector<int> doomed;
    for (const auto& [number, c] : m_controls)
        if (c.window == window && (container == NONE || c.parent == container))
            doomed.push_back(number);
    for (int number : doomed)
        if (auto it = m_controls.find(number); it != m_controls.end())
            destroy_control(it);
}

void Model::free_control(int number)
{
    if (auto it = m_controls.find(number); it != m_controls.end())
        destroy_control(it);
}

bool Model::control_exists(int number) const
{
    return m_controls.count(number) != 0;
}

const Control* Model::find_control(int number) const
{
    auto it = m_controls.find(number);
    return it == m_controls.end() ? nullptr : &it->second;
}

Control* Model::find_mutable(int number)
{
    auto it = m_controls.find(number);
    return it == m_controls.end() ? nullptr : &it->second;
}

ControlKind Model::control_kind(int number) const
{
    const Control* c = find_control(number);
    return c ? c->kind : ControlKind::BUTTON;
}

void Model::control_changed(Control& control, unsigned what)
{
    m_presenter->control_changed(control, what);
}

void Model::set_text(int number, const std::string& text)
{
    Control* c = find_mutable(number);
    if (!c)
        return;
    if (c->kind == ControlKind::SPIN) {
        set_state(number, std::atoi(text.c_str()));
        return;
    }
    if (c->kind == ControlKind::COMBO || c->kind == ControlKind::LIST) {
        // Setting the text of a list picks the item with that text, as a combo's edit would.
        const int index = find_item(number, text);
        if (index >= 0 || c->kind == ControlKind::LIST) {
            c->state = index;
            control_changed(*c, CHANGE_STATE);
            return;
        }
    }
    c->text = text;
    control_changed(*c, CHANGE_TEXT);
}

std::string Model::text(int number) const
{
    const Control* c = find_control(number);
    if (!c)
        return "";
    switch (c->kind) {
    case ControlKind::COMBO:
        return c->state >= 0 ? item_text(number, c->state, 0) : c->text;
    case ControlKind::LIST:
    case ControlKind::LIST_VIEW:
    case ControlKind::ICON_LIST:
        return c->state >= 0 ? item_text(number, c->state, 0) : "";
    case ControlKind::SPIN:
        return std::to_string(c->state);
    default:
        return c->text;
    }
}

void Model::set_state(int number, int state)
{
    Control* c = find_mutable(number);
    if (!c)
        return;
    c->state = clamp_state(*c, state);
    control_changed(*c, CHANGE_STATE);
}

int Model::state(int number) const
{
    const Control* c = find_control(number);
    return c ? c->state : NONE;
}

void Model::show_control(int number, bool visible)
{
    if (Control* c = find_mutable(number); c && c->visible != visible) {
        c->visible = visible;
        control_changed(*c, CHANGE_VISIBLE);
    }
}

void Model::enable_control(int number, bool enabled)
{
    if (Control* c = find_mutable(number); c && c->enabled != enabled) {
        c->enabled = enabled;
        control_changed(*c, CHANGE_ENABLED);
    }
}

bool Model::control_visible(int number) const
{
    const Control* c = find_control(number);
    return c && c->visible;
}

bool Model::control_enabled(int number) const
{
    const Control* c = find_control(number);
    return c && c->enabled;
}

void Model::resize_control(int number, int x, int y, int w, int h)
{
    Control* c = find_mutable(number);
    if (!c)
        return;
    if (x != -1)
        c->rect.x = x;
    if (y != -1)
        c->rect.y = y;
    if (w != -1)
        c->rect.width = w;
    if (h != -1)
        c->rect.height = h;
    control_changed(*c, CHANGE_GEOMETRY);
}

void Model::set_tooltip(int number, const std::string& text)
{
    if (Control* c = find_mutable(number)) {
        c->tooltip = text;
        control_changed(*c, CHANGE_TOOLTIP);
    }
}

void Model::set_range(int number, int minimum, int maximum)
{
    if (Control* c = find_mutable(number)) {
        c->minimum = minimum;
        c->maximum = std::max(minimum, maximum);
        c->state = clamp_state(*c, c->state);
        control_changed(*c, CHANGE_ATTRIBUTES | CHANGE_STATE);
    }
}

void Model::set_page(int number, int page)
{
    if (Control* c = find_mutable(number)) {
        c->page = std::max(page, 1);
        c->state = clamp_state(*c, c->state);
        control_changed(*c, CHANGE_ATTRIBUTES | CHANGE_STATE);
    }
}

void Model::set_max_length(int number, int length)
{
    if (Control* c = find_mutable(number)) {
        c->max_length = std::max(length, 0);
        control_changed(*c, CHANGE_ATTRIBUTES);
    }
}

void Model::set_options(int number, unsigned options)
{
    if (Control* c = find_mutable(number)) {
        c->options = options;
        control_changed(*c, CHANGE_ATTRIBUTES);
    }
}

void Model::set_control_picture(int number, int picture, int picture_pressed)
{
    if (Control* c = find_mutable(number)) {
        c->picture = picture;
        c->picture_pressed = picture_pressed;
        control_changed(*c, CHANGE_PICTURE);
    }
}

void Model::set_control_font(int number, int font)
{
    if (Control* c = find_mutable(number)) {
        c->font = font;
        control_changed(*c, CHANGE_FONT);
    }
}

void Model::set_colours(int number, Colour front, Colour back)
{
    if (Control* c = find_mutable(number)) {
        c->front_colour = front;
        c->back_colour = back;
        control_changed(*c, CHANGE_COLOURS);
    }
}

void Model::set_inner_size(int number, int w, int h)
{
    if (Control* c = find_mutable(number)) {
        c->inner_width = w;
        c->inner_height = h;
        control_changed(*c, CHANGE_ATTRIBUTES);
    }
}

void Model::set_control_cursor(int number, int cursor)
{
    if (Control* c = find_mutable(number)) {
        c->cursor = cursor;
        control_changed(*c, CHANGE_CURSOR);
    }
}

void Model::set_swallow_right_release(int number, bool on)
{
    if (Control* c = find_mutable(number)) {
        c->swallow_right_release = on;
        control_changed(*c, CHANGE_ATTRIBUTES);
    }
}

void Model::set_scroll_callback(int number, std::function<void(int)> on_scroll)
{
    if (Control* c = find_mutable(number))
        c->on_scroll = std::move(on_scroll);
}

void Model::set_focus(int number)
{
    if (!control_exists(number) && number != NONE)
        return;
    m_focus = number;
    m_presenter->focus_changed(number);
}

// ---- Canvases ----

std::shared_ptr<Surface> Model::canvas_surface(int number) const
{
    std::lock_guard lock(m_surfaces_mutex);
    auto it = m_canvases.find(number);
    return it == m_canvases.end() ? nullptr : it->second;
}

void Model::set_canvas_picture(int number, Picture picture)
{
    if (auto surface = canvas_surface(number)) {
        surface->replace(std::move(picture));
        wake_presenter();
    }
}

Picture Model::canvas_picture(int number) const
{
    auto surface = canvas_surface(number);
    return surface ? surface->snapshot() : Picture();
}

void Model::flush_surfaces()
{
    std::vector<int> dirty;
    {
        std::lock_guard lock(m_surfaces_mutex);
        for (auto& [number, surface] : m_canvases)
            if (surface->take_dirty())
                dirty.push_back(number);
    }
    for (int number : dirty)
        if (const Control* c = find_control(number))
            m_presenter->canvas_changed(*c);
    m_pictures.flush();
}

} // namespace ui
