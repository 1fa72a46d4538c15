// The wx presenter's windows: frames (or child panels) with their client areas, status bars,
// menu bars, shapes and background pictures; popup menus; finding what a wx window stands for.
#include "platform/ui/wx_views.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace ui {

namespace {
// Drops what the presenter knows of a wx window that wx destroyed on its own (an owned frame
// goes with its owner, a child window with its parent).
void bind_forget(wxWindow* widget)
{
    widget->Bind(wxEVT_DESTROY, [widget](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != widget)
            return;
        if (WxPresenter* p = wx_presenter())
            p->forget(widget);
    });
}

long frame_style(const Window& window, bool owned)
{
    if (window.flags & WINDOW_BORDERLESS)
        return wxBORDER_NONE | wxFRAME_SHAPED | (owned ? wxFRAME_FLOAT_ON_PARENT : 0);
    // Resizable for GTK, which otherwise sizes the window by its own idea of the contents; the
    // size is held fixed by equal minimum and maximum sizes instead.
    long style = wxCLIP_CHILDREN | wxRESIZE_BORDER;
    if (window.flags & WINDOW_TITLE_BAR)
        style |= wxCAPTION;
    if (window.flags & WINDOW_SYSTEM_MENU)
        style |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (window.flags & WINDOW_MINIMISE_ONLY)
        style |= wxMINIMIZE_BOX;
    if (owned)
        style |= wxFRAME_FLOAT_ON_PARENT;
    return style;
}

#ifdef __WXGTK__
// The boxes the window manager draws are the window's flags' alone: GTK resizes the window
// itself (above), but the user can neither resize nor maximise it, and only windows made with a
// minimise button get one. wx sets its own hints when it realizes the window; these follow
// each time it is mapped.
void on_frame_mapped(GtkWidget* widget, gpointer data)
{
    const unsigned flags = GPOINTER_TO_UINT(data);
    GdkWindow* gdk = gtk_widget_get_window(widget);
    if (!gdk)
        return;
    unsigned decorations = GDK_DECOR_BORDER;
    unsigned functions = GDK_FUNC_MOVE;
    if (flags & WINDOW_TITLE_BAR)
        decorations |= GDK_DECOR_TITLE;
    if (flags & WINDOW_SYSTEM_MENU) {
        decorations |= GDK_DECOR_MENU;
        functions |= GDK_FUNC_CLOSE;
    }
    if (flags & WINDOW_MINIMISE_ONLY) {
        decorations |= GDK_DECOR_MINIMIZE;
        functions |= GDK_FUNC_MINIMIZE;
    }
    gdk_window_set_decorations(gdk, GdkWMDecoration(decorations));
    gdk_window_set_functions(gdk, GdkWMFunction(functions));
}

void keep_window_boxes(wxTopLevelWindow* frame, const Window& window)
{
    if (window.flags & WINDOW_BORDERLESS)
        return;
    g_signal_connect_after(frame->GetHandle(), "map", G_CALLBACK(on_frame_mapped),
                           GUINT_TO_POINTER(window.flags));
}
#else
void keep_window_boxes(wxTopLevelWindow*, const Window&) {}
#endif
} // namespace

// ---- The client area ----

WxClientPanel::WxClientPanel(wxWindow* parent, int window, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxBORDER_NONE),
      m_window(window)
{
    Bind(wxEVT_PAINT, &WxClientPanel::on_paint, this);
    // A right click anywhere in the window (controls pass it up) is the window's context menu.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        WxPresenter* p = wx_presenter();
        if (!p || p->client_of(m_window) != this)
            return;
        wxPoint at = event.GetPosition();
        at = at == wxDefaultPosition ? ScreenToClient(wxGetMousePosition()) : ScreenToClient(at);
        model().user_window_mouse(m_window, EVENT_CONTEXT_MENU, at.x, at.y);
    });
}

void WxClientPanel::set_background(const Picture& picture)
{
    m_background.set(picture, true);
    Refresh();
}

void WxClientPanel::on_paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!m_background.empty())
        m_background.tile(dc, GetClientSize().x, GetClientSize().y);
}

// ---- The presenter's own life ----

WxPresenter::WxPresenter() : m_cursor_timer()
{
    m_cursor_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { step_cursors(); });
}

WxPresenter::~WxPresenter()
{
    m_cursor_timer.Stop();
    for (auto& [number, view] : m_controls)
        view.widget = nullptr;
    // The toolkit deletes a destroyed window when it is next idle and leaves the last one shown
    // until then: hidden now, so a presenter that goes takes its windows off the screen at once.
    for (auto& [number, view] : m_windows) {
        if (view.frame) {
            view.frame->Hide();
            view.frame->Destroy();
        }
    }
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_flush(display);
    m_windows.clear();
    m_controls.clear();
}

void WxPresenter::forget(wxWindow* widget)
{
    std::erase_if(m_windows, [widget](const auto& entry) {
        return entry.second.frame == widget || entry.second.client == widget;
    });
    std::erase_if(m_controls,
                  [widget](const auto& entry) { return entry.second.widget == widget; });
}

std::vector<int> WxPresenter::window_numbers() const
{
    std::vector<int> numbers;
    for (const auto& [number, view] : m_windows)
        numbers.push_back(number);
    return numbers;
}

std::vector<int> WxPresenter::control_numbers(int window) const
{
    std::vector<int> numbers;
    for (const auto& [number, view] : m_controls)
        if (const Control* c = model().find_control(number); c && c->window == window)
            numbers.push_back(number);
    return numbers;
}

WxClientPanel* WxPresenter::client_of(int window) const
{
    auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : it->second.client;
}

wxTopLevelWindow* WxPresenter::frame_of(int window) const
{
    auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : it->second.frame;
}

wxWindow* WxPresenter::widget_of(int control) const
{
    auto it = m_controls.find(control);
    return it == m_controls.end() ? nullptr : it->second.widget;
}

int WxPresenter::control_at(const wxWindow* widget) const
{
    for (const auto& [number, view] : m_controls)
        if (view.widget == widget)
            return number;
    return NONE;
}

int WxPresenter::window_at(const wxWindow* widget) const
{
    // Up the parents to the first client area (the innermost window, for child windows).
    for (const wxWindow* w = widget; w; w = w->GetParent()) {
        if (auto* client = dynamic_cast<const WxClientPanel*>(w))
            return client->window();
        if (w->IsTopLevel()) {
            for (const auto& [number, view] : m_windows)
                if (view.frame == w)
                    return number;
            return NONE;
        }
    }
    return NONE;
}

// ---- Windows ----

void WxPresenter::window_created(const Window& window)
{
    WindowView& view = m_windows[window.number];
    create_frame(window, view);
    apply_window(window, view, CHANGE_PICTURE | CHANGE_STATUS_BAR | CHANGE_MENU_BAR);
    apply_client_size(window, view);
    if (view.frame && window.flags & WINDOW_CENTRED)
        view.frame->CentreOnScreen();
    if (window.visible) {
        if (view.frame)
            view.frame->Show();
        else
            view.client->Show();
    }
}

void WxPresenter::create_frame(const Window& window, WindowView& view)
{
    const wxSize size(window.rect.width, window.rect.height);
    if (window.flags & WINDOW_CHILD) {
        if (WxClientPanel* owner = client_of(window.owner)) {
            view.client = new WxClientPanel(owner, window.number,
                                            wxPoint(window.rect.x, window.rect.y), size);
            view.client->Show(false);
            bind_forget(view.client);
            return;
        }
    }
    wxTopLevelWindow* owner = frame_of(window.owner);
    auto* frame =
        new wxFrame(owner, wxID_ANY, wx_text(window.title), wxPoint(window.rect.x, window.rect.y),
                    wxDefaultSize, frame_style(window, owner != nullptr));
    view.frame = frame;
    keep_window_boxes(frame, window);
    view.client = new WxClientPanel(frame, window.number, wxPoint(0, 0), size);
    bind_forget(frame);
    const int number = window.number;
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame, number](wxCloseEvent& event) {
        WxPresenter* p = wx_presenter();
        if (!event.CanVeto() || !p || p->frame_of(number) != frame) {
            event.Skip();
            return;
        }
        // The program decides: it hears of the close box and closes the window itself.
        event.Veto();
        const Window* w = model().find_window(number);
        if (w && w->enabled)
            model().user_close_window(number);
    });
    frame->Bind(wxEVT_ACTIVATE, [frame, number](wxActivateEvent& event) {
        event.Skip();
        WxPresenter* p = wx_presenter();
        if (!p || p->frame_of(number) != frame)
            return;
        if (event.GetActive())
            model().user_activate_window(number);
        else
            release_all_keys();
    });
    frame->Bind(wxEVT_MENU, [frame, number](wxCommandEvent& event) {
        if (WxPresenter* p = wx_presenter(); p && p->frame_of(number) == frame)
            p->menu_bar_chosen(number, event.GetId());
    });
}

void WxPresenter::window_changed(const Window& window, unsigned what)
{
    auto it = m_windows.find(window.number);
    if (it != m_windows.end())
        apply_window(window, it->second, what);
}

void WxPresenter::apply_window(const Window& window, WindowView& view, unsigned what)
{
    Updating updating(*this);
    wxWindow* outer = view.frame ? static_cast<wxWindow*>(view.frame) : view.client;
    if (what & CHANGE_VISIBLE)
        outer->Show(window.visible);
    if (what & CHANGE_PICTURE) {
        view.client->set_background(model().pictures().get(window.background_picture));
        apply_shape(window, view);
    }
    if (what & CHANGE_STATUS_BAR)
        apply_status_bar(window, view);
    if (what & CHANGE_MENU_BAR)
        apply_menu_bar(window, view);
}

void WxPresenter::apply_client_size(const Window& window, WindowView& view)
{
    const wxSize size(window.rect.width, window.rect.height);
    view.client->SetSize(size);
    if (view.frame) {
        // Exactly the client area, with the menu bar and status bar around it.
        view.frame->SetMinClientSize(wxDefaultSize);
        view.frame->SetMaxClientSize(wxDefaultSize);
        view.frame->SetClientSize(size);
        view.frame->SetMinClientSize(size);
        view.frame->SetMaxClientSize(size);
    }
}

void WxPresenter::apply_shape(const Window& window, WindowView& view)
{
    if (!view.frame || !(window.flags & WINDOW_BORDERLESS))
        return;
    const Picture picture = model().pictures().get(window.shape_picture);
    if (picture.empty()) {
        view.frame->SetShape(wxRegion());
        return;
    }
    Picture opaque = picture;
    opaque.set_depth(24);
    const wxBitmap bitmap(image_from_picture(opaque));
    view.frame->SetShape(wxRegion(bitmap, wx_colour(window.shape_key)));
}

void WxPresenter::apply_status_bar(const Window& window, WindowView& view)
{
    auto* frame = dynamic_cast<wxFrame*>(view.frame);
    if (!frame)
        return;
    const int fields = int(window.status_widths.size());
    wxStatusBar* bar = frame->GetStatusBar();
    if (fields == 0) {
        if (bar) {
            frame->SetStatusBar(nullptr);
            bar->Destroy();
            apply_client_size(window, view);
        }
        return;
    }
    if (!bar || bar->GetFieldsCount() != fields) {
        if (!bar)
            bar = frame->CreateStatusBar(fields, wxSTB_SHOW_TIPS | wxFULL_REPAINT_ON_RESIZE);
        bar->SetFieldsCount(fields);
        apply_client_size(window, view);
    }
    bar->SetStatusWidths(fields, window.status_widths.data());
    for (int i = 0; i < fields; ++i)
        bar->SetStatusText(wx_text(window.status_fields[std::size_t(i)]), i);
}

void WxPresenter::window_destroyed(int window)
{
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return;
    const WindowView view = it->second;
    m_windows.erase(it);
    wxWindow* const window_widget = view.frame ? static_cast<wxWindow*>(view.frame) : view.client;
    if (m_process_ending)
        window_widget->Hide();
    else
        window_widget->Destroy();
}

// Destroying the widgets of a shown window one by one lays the window out again each time (a
// main window of several hundred controls took seconds): they go with the window instead.
void WxPresenter::window_closing(int window)
{
    if (m_windows.count(window) == 0)
        return;
    for (const int number : control_numbers(window)) {
        const auto it = m_controls.find(number);
        if (it->second.widget && it->second.widget->HasCapture())
            it->second.widget->ReleaseMouse();
        m_controls.erase(it);
    }
}

void WxPresenter::window_activated(int window)
{
    if (wxTopLevelWindow* frame = frame_of(window); frame && frame->IsShown())
        frame->Raise();
}

// ---- Menus ----

wxMenu* WxPresenter::build_menu(const std::vector<MenuItem>& items)
{
    auto* menu = new wxMenu;
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->AppendSeparator();
        } else if (item.is_submenu || !item.submenu.empty()) {
            menu->AppendSubMenu(build_menu(item.submenu), wx_text(item.text));
        } else {
            // Our own ids: the program's item numbers may meet wx's reserved ones.
            const int id = m_next_menu_id++;
            if (m_next_menu_id > 30000)
                m_next_menu_id = 20000;
            m_menu_ids[id] = item.item;
            menu->Append(id, wx_text(item.text))->Enable(item.enabled);
        }
    }
    return menu;
}

void WxPresenter::apply_menu_bar(const Window& window, WindowView& view)
{
    auto* frame = dynamic_cast<wxFrame*>(view.frame);
    if (!frame)
        return;
    const Menu* menu = model().menus().find(window.menu_bar);
    wxMenuBar* old = frame->GetMenuBar();
    if (!menu) {
        if (old) {
            frame->SetMenuBar(nullptr);
            delete old;
            apply_client_size(window, view);
        }
        return;
    }
    auto* bar = new wxMenuBar;
    for (const MenuItem& title : menu->items)
        bar->Append(build_menu(title.submenu), wx_text(title.text));
    frame->SetMenuBar(bar);
    delete old;
    apply_client_size(window, view);
}

void WxPresenter::menu_changed(const Menu& menu)
{
    if (!menu.menu_bar)
        return;
    auto it = m_windows.find(menu.window);
    const Window* window = model().find_window(menu.window);
    if (it != m_windows.end() && window && window->menu_bar == menu.number)
        apply_menu_bar(*window, it->second);
}

void WxPresenter::menu_destroyed(int) {}

void WxPresenter::menu_bar_chosen(int window, int wx_id)
{
    auto it = m_menu_ids.find(wx_id);
    if (it != m_menu_ids.end())
        model().user_menu(it->second, window);
}

void WxPresenter::show_popup_menu(const Menu& menu, int window, int, int)
{
    wxWindow* target = client_of(window);
    if (!target)
        target = client_of(model().active_window());
    if (!target)
        return;
    if (model().end_requested())
        return;
    std::unique_ptr<wxMenu> popup(build_menu(menu.items));
    // At the pointer, as the program asks; the choice comes back as the menu event.
    m_popup = popup.get();
    const int id = target->GetPopupMenuSelectionFromUser(*popup, wxDefaultPosition);
    m_popup = nullptr;
    auto it = m_menu_ids.find(id);
    if (id != wxID_NONE && it != m_menu_ids.end())
        model().user_menu(it->second, window);
}

} // namespace ui
