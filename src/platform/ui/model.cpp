// The UI model's windows, its presenter and the "where new controls go" context; the one model of
// the process.
#include "platform/ui/model.h"

#include "platform/os/process_state.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {
os::ProcessState<Model>& held()
{
    static os::ProcessState<Model> model;
    return model;
}
} // namespace

Model& model()
{
    return held().get();
}

PictureTable& pictures()
{
    return model().pictures();
}

bool reset_model()
{
    const bool model_made = held().reset();
    return reset_keys() && model_made;
}

HeadlessPresenter& headless()
{
    HeadlessPresenter* h = model().headless();
    if (!h) {
        std::fputs("ui::headless() called with an on-screen presenter installed\n", stderr);
        std::abort();
    }
    return *h;
}

Model::Model()
    : m_presenter(std::make_unique<HeadlessPresenter>()), m_menus(*this), m_pictures(*this),
      m_clipboard(*this), m_cursors(*this)
{
}

Model::~Model() = default;

void Model::set_presenter(std::unique_ptr<Presenter> presenter)
{
    if (!presenter)
        presenter = std::make_unique<HeadlessPresenter>();
    {
        std::lock_guard lock(m_presenter_mutex);
        m_presenter.swap(presenter);
    }
    // The old one goes once no thread can be waking it.
}

void Model::wake_presenter()
{
    std::lock_guard lock(m_presenter_mutex);
    m_presenter->wake();
}

HeadlessPresenter* Model::headless()
{
    return dynamic_cast<HeadlessPresenter*>(m_presenter.get());
}

// ---- Windows ----

bool Model::open_window(int number, int x, int y, int w, int h, const std::string& title,
                        unsigned flags, int owner)
{
    if (w < 1 || h < 1)
        return false;
    if (m_windows.count(number))
        close_window(number);
    Window& win = m_windows[number];
    win.number = number;
    win.rect = {x, y, w, h};
    win.title = title;
    win.flags = flags;
    win.owner = owner;
    win.visible = (flags & WINDOW_INVISIBLE) == 0;
    m_presenter->window_created(win);
    use_window(number);
    if (win.visible)
        activate_window(number);
    return true;
}

void Model::close_window(int number)
{
    auto it = m_windows.find(number);
    if (it == m_windows.end())
        return;
    m_presenter->window_closing(number);
    free_controls_of(number, NONE);
    if (it->second.menu_bar != NONE)
        m_menus.free_menu(it->second.menu_bar);
    const int owner = it->second.owner;
    m_windows.erase(it);
    m_window_callbacks.erase(number);
    m_presenter->window_destroyed(number);
    if (m_current_window == number) {
        m_current_window = window_exists(owner) ? owner : NONE;
        m_containers.clear();
    }
    if (m_active_window == number) {
        m_active_window = NONE;
        if (window_exists(owner))
            activate_window(owner);
    }
}

bool Model::window_exists(int number) const
{
    return m_windows.count(number) != 0;
}

const Window* Model::find_window(int number) const
{
    auto it = m_windows.find(number);
    return it == m_windows.end() ? nullptr : &it->second;
}

Window* Model::find_window_mutable(int number)
{
    auto it = m_windows.find(number);
    return it == m_windows.end() ? nullptr : &it->second;
}

void Model::window_changed(Window& window, unsigned what)
{
    m_presenter->window_changed(window, what);
}

void Model::show_window(int number, bool visible)
{
    if (Window* w = find_window_mutable(number); w && w->visible != visible) {
        w->visible = visible;
        window_changed(*w, CHANGE_VISIBLE);
        if (visible && m_active_window == NONE)
            activate_window(number);
    }
}

void Model::enable_window(int number, bool enabled)
{
    if (Window* w = find_window_mutable(number); w && w->enabled != enabled) {
        w->enabled = enabled;
        window_changed(*w, CHANGE_ENABLED);
    }
}

void Model::activate_window(int number)
{
    if (!window_exists(number))
        return;
    m_active_window = number;
    m_presenter->window_activated(number);
}

void Model::set_window_shape(int number, int picture, Colour key)
{
    if (Window* w = find_window_mutable(number)) {
        w->shape_picture = picture;
        w->shape_key = key;
        window_changed(*w, CHANGE_PICTURE);
    }
}

void Model::set_window_background(int number, int picture)
{
    if (Window* w = find_window_mutable(number)) {
        w->background_picture = picture;
        window_changed(*w, CHANGE_PICTURE);
    }
}

void Model::set_double_buffered(int number, bool on)
{
    if (Window* w = find_window_mutable(number)) {
        w->double_buffered = on;
        window_changed(*w, CHANGE_ATTRIBUTES);
    }
}

void Model::set_status_bar(int number, const std::vector<int>& widths)
{
    if (Window* w = find_window_mutable(number)) {
        w->status_widths = widths;
        w->status_fields.assign(widths.size(), std::string());
        window_changed(*w, CHANGE_STATUS_BAR);
    }
}

void Model::set_status_text(int number, int field, const std::string& text)
{
    Window* w = find_window_mutable(number);
    if (!w || field < 0 || field >= int(w->status_fields.size()))
        return;
    w->status_fields[std::size_t(field)] = text;
    window_changed(*w, CHANGE_STATUS_BAR);
}

void Model::set_window_callback(int number, std::function<bool(const Event&)> callback)
{
    if (!window_exists(number))
        return;
    if (callback)
        m_window_callbacks[number] = std::move(callback);
    else
        m_window_callbacks.erase(number);
}

Colour Model::window_colour_at(int number, int x, int y) const
{
    const Window* w = find_window(number);
    if (!w || x < 0 || y < 0 || x >= w->rect.width || y >= w->rect.height)
        return 0;
    // The last created control is on top.
    for (auto it = m_creation_order.rbegin(); it != m_creation_order.rend(); ++it) {
        const Control* c = find_control(*it);
        if (!c || c->window != number || c->parent != NONE || !c->visible ||
            !c->rect.contains(x, y))
            continue;
        if (c->kind == ControlKind::CANVAS)
            return c->surface->snapshot().pixel(x - c->rect.x, y - c->rect.y) & 0xFFFFFFu;
        if (c->kind == ControlKind::PICTURE && m_pictures.exists(c->picture))
            return m_pictures.get(c->picture).pixel(x - c->rect.x, y - c->rect.y) & 0xFFFFFFu;
    }
    if (const int tile = w->background_picture; m_pictures.exists(tile)) {
        const Picture p = m_pictures.get(tile);
        return p.pixel(x % p.width(), y % p.height()) & 0xFFFFFFu;
    }
    return WINDOW_BACKGROUND;
}

void Model::set_window_menu_bar(int number, int menu)
{
    if (Window* w = find_window_mutable(number)) {
        w->menu_bar = menu;
        window_changed(*w, CHANGE_MENU_BAR);
    }
}

// ---- Where new controls go ----

void Model::use_window(int number)
{
    if (!window_exists(number))
        return;
    m_current_window = number;
    m_containers.clear();
}

void Model::open_container(int control, int tab)
{
    const Control* c = find_control(control);
    if (!c || (c->kind != ControlKind::CONTAINER && c->kind != ControlKind::PANEL &&
               c->kind != ControlKind::SCROLL_AREA))
        return;
    if (c->window != m_current_window) {
        m_current_window = c->window;
        m_containers.clear();
    }
    m_containers.emplace_back(control, tab);
}

void Model::close_container()
{
    if (!m_containers.empty())
        m_containers.pop_back();
}

} // namespace ui
