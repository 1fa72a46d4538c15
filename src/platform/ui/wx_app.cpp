// Starting wx for the program: the application object, the compact GTK style, where wx asserts
// and GTK warnings go, the keyboard and mouse seen across all windows, and the event pump.
#include "platform/ui/wx_presenter.h"
#include "platform/ui/wx_views.h"

#include <wx/evtloop.h>

#ifdef __WXGTK__
#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ui {

namespace {

// Everything wx needs once per process.
struct WxProcess {
    bool started = false;
    bool failed = false;
    bool process_ending = false;
    std::function<void(const std::string&)> problem_hook;
    std::function<void()> pump_hook;
};

WxProcess& process()
{
    static WxProcess p;
    return p;
}

void report_problem(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    if (process().problem_hook)
        process().problem_hook(line);
}

// Controls must fit the program's pixel sizes, many 20 px high; GTK's own paddings make them
// about 34 px and spin buttons then complain and clip. The boxes were made for an 8-point font
// on a 96 dpi screen: the size is given in pixels (8 * 96 / 72), so no screen resolution
// changes it; the faces are CONTROL_FACE and NARROW_FACE (wx_views.h).
const char* const COMPACT_STYLE = R"css(
* { font-family: "Liberation Sans", sans-serif; font-size: 10.667px; }
.narrow { font-family: "Liberation Sans Narrow", "Liberation Sans", sans-serif; }
label { padding: 0; margin: 0; min-height: 0; min-width: 0; }
button { min-height: 0; min-width: 0; padding: 0 4px; }
entry { min-height: 0; min-width: 0; padding: 0 3px; }
spinbutton { min-height: 0; }
spinbutton entry { min-width: 0; min-height: 0; padding: 0 2px; }
spinbutton button { min-height: 0; min-width: 0; padding: 0 4px; }
combobox button, combobox box, combobox entry { min-height: 0; padding-top: 0; padding-bottom: 0; }
combobox arrow { min-width: 10px; min-height: 10px; }
checkbutton, radiobutton { min-height: 0; padding: 0; }
check, radio { min-width: 12px; min-height: 12px; margin: 0 4px 0 0; }
notebook tab { min-height: 0; padding: 1px 6px; }
progressbar trough, progressbar progress { min-height: 0; min-width: 0; }
scale { min-height: 0; min-width: 0; padding: 0; }
scale slider { min-width: 10px; min-height: 10px; margin: -4px; }
scale trough { margin: 0 6px; }
scale.vertical trough { margin: 6px 0; }
scrollbar { -GtkScrollbar-has-backward-stepper: true; -GtkScrollbar-has-forward-stepper: true; }
scrollbar slider { min-width: 8px; min-height: 8px; }
scrollbar button { min-width: 12px; min-height: 12px; padding: 0; }
menubar > menuitem { min-height: 0; padding: 2px 6px; }
menu menuitem { min-height: 0; padding: 2px 8px; }
)css";

#ifdef __WXGTK__
void load_compact_style()
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, COMPACT_STYLE, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

void on_glib_message(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    const char* what = (level & G_LOG_LEVEL_CRITICAL) ? "CRITICAL" : "WARNING";
    report_problem(std::string(domain ? domain : "") + "-" + what + ": " +
                   (message ? message : ""));
}

void catch_glib_messages()
{
    const auto levels = GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL);
    for (const char* domain :
         {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO", "Pango", "GdkPixbuf"})
        g_log_set_handler(domain, levels, on_glib_message, nullptr);
    g_log_set_handler(nullptr, levels, on_glib_message, nullptr);
}

bool is_tooltip_window(GtkWidget* widget)
{
    if (!GTK_IS_WINDOW(widget))
        return false;
    const std::string_view type = G_OBJECT_TYPE_NAME(widget);
    const char* name = gtk_widget_get_name(widget);
    return type == "GtkTooltipWindow" || (name && std::string_view(name) == "gtk-tooltip");
}

gboolean on_widget_mapped(GSignalInvocationHint*, guint, const GValue* values, gpointer)
{
    auto* widget = GTK_WIDGET(g_value_get_object(&values[0]));
    if (is_tooltip_window(widget)) {
        cairo_region_t* nothing = cairo_region_create();
        gtk_widget_input_shape_combine_region(widget, nothing);
        cairo_region_destroy(nothing);
    }
    return TRUE; // stay hooked
}

// A tooltip shows below the pointer, often over the next control; a click that lands on it in
// the moment before it hides goes to the control beneath, as the user meant.
void let_clicks_through_tooltips()
{
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, on_widget_mapped,
                               nullptr, nullptr);
}
#else
void load_compact_style() {}
void catch_glib_messages() {}
void let_clicks_through_tooltips() {}
#endif

void on_wx_assert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message)
{
    report_problem("wx assertion failed: " + utf8_text(file) + ":" + std::to_string(line) + " " +
                   utf8_text(function) + ": " + utf8_text(condition) + " " + utf8_text(message));
}

// wx's own error messages go to stderr (and the hook), never to a message box.
class StderrLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning)
            report_problem("wx: " + utf8_text(text));
    }
};

// The mouse over a model window, in its client area's coordinates.
bool client_point(wxWindow* source, const wxPoint& at_source, int& window, wxPoint& client)
{
    WxPresenter* p = wx_presenter();
    window = p ? p->window_at(source) : NONE;
    WxClientPanel* panel = p ? p->client_of(window) : nullptr;
    if (!panel)
        return false;
    client = panel->ScreenToClient(source->ClientToScreen(at_source));
    return true;
}

bool window_takes_input(wxWindow* source)
{
    WxPresenter* p = wx_presenter();
    const int number = p ? p->window_at(source) : NONE;
    const Window* w = model().find_window(number);
    return !w || w->enabled;
}

// Controls that move their own view with the wheel; a wheel over one leaves the scroll area
// around it alone.
bool scrolls_itself(ControlKind kind)
{
    return kind == ControlKind::LIST || kind == ControlKind::LIST_VIEW ||
           kind == ControlKind::ICON_LIST || kind == ControlKind::EDITOR ||
           kind == ControlKind::COMBO || kind == ControlKind::SPIN ||
           kind == ControlKind::TRACK_BAR || kind == ControlKind::SCROLL_BAR;
}

// The scroll area a wheel over `source` moves: the area itself or the one around it.
wxScrolledWindow* wheel_area(wxWindow* source)
{
    WxPresenter* p = wx_presenter();
    for (wxWindow* w = source; p && w && !w->IsTopLevel(); w = w->GetParent()) {
        const Control* c = model().find_control(p->control_at(w));
        if (c && c->kind == ControlKind::SCROLL_AREA)
            return dynamic_cast<wxScrolledWindow*>(w);
        if (c && scrolls_itself(c->kind))
            return nullptr;
    }
    return nullptr;
}

// Moves the area as GTK's own scrolled views move for a wheel notch: by the shown length to the
// power 2/3 (about three rows of a list), whatever control inside the pointer is over. An area
// that only scrolls sideways takes the plain wheel sideways, as GTK's do.
void scroll_by_wheel(wxScrolledWindow* area, const wxMouseEvent& event)
{
    const wxSize shown = area->GetClientSize();
    const wxSize inner = area->GetVirtualSize();
    const bool tilted = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
    const bool across = tilted || (inner.y <= shown.y && inner.x > shown.x);
    const double step = std::pow(std::max(across ? shown.x : shown.y, 1), 2.0 / 3.0);
    const double notches = double(event.GetWheelRotation()) / std::max(event.GetWheelDelta(), 1);
    // Away from the user (positive) shows what lies before; tilted right, what lies right.
    const int by = int(std::lround((tilted ? notches : -notches) * step));
    int ux = 1, uy = 1;
    area->GetScrollPixelsPerUnit(&ux, &uy);
    int x = 0, y = 0;
    area->GetViewStart(&x, &y);
    x *= std::max(ux, 1);
    y *= std::max(uy, 1);
    if (across)
        x = std::clamp(x + by, 0, std::max(inner.x - shown.x, 0));
    else
        y = std::clamp(y + by, 0, std::max(inner.y - shown.y, 0));
    area->Scroll(x / std::max(ux, 1), y / std::max(uy, 1));
}

bool is_input(wxEventType type)
{
    return type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK ||
           type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_UP || type == wxEVT_RIGHT_DCLICK ||
           type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_UP || type == wxEVT_MOUSEWHEEL ||
           type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP || type == wxEVT_CHAR ||
           type == wxEVT_CHAR_HOOK;
}

class ZoqWxApp : public wxApp {
public:
    bool OnInit() override { return true; }

    // Sees every event first: the key state follows the keyboard in every window, the main
    // window hears the mouse over all its controls, and disabled windows take no input (they
    // keep their look, as the program's owner windows do while an editor runs).
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
            const Key key = key_from_event(static_cast<wxKeyEvent&>(event));
            WxPresenter* p = wx_presenter();
            if (source && p)
                model().user_window_key(p->window_at(source), key, type == wxEVT_KEY_DOWN);
            else
                set_key_state(key, type == wxEVT_KEY_DOWN);
        }
        if (!source || !wx_presenter())
            return Event_Skip;
        if (is_input(type) && !window_takes_input(source))
            return Event_Processed;
        if (type == wxEVT_MOTION || type == wxEVT_MOUSEWHEEL)
            report_window_mouse(source, static_cast<wxMouseEvent&>(event));
        if (type == wxEVT_MOUSEWHEEL) {
            if (wxScrolledWindow* area = wheel_area(source)) {
                scroll_by_wheel(area, static_cast<wxMouseEvent&>(event));
                return Event_Processed;
            }
        }
        return Event_Skip;
    }

private:
    void report_window_mouse(wxWindow* source, const wxMouseEvent& event)
    {
        int window = NONE;
        wxPoint at;
        if (!client_point(source, event.GetPosition(), window, at))
            return;
        if (event.GetEventType() == wxEVT_MOTION) {
            model().user_window_mouse(window, EVENT_MOUSE_MOVE, at.x, at.y);
        } else {
            const int wheel = event.GetWheelRotation() > 0 ? 1 : -1;
            if (event.GetWheelRotation() != 0 && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
                model().user_window_mouse(window, EVENT_MOUSE_WHEEL, at.x, at.y, wheel);
        }
    }
};

} // namespace

// ---- Keys ----

Key key_from_event(const wxKeyEvent& event)
{
#ifdef __WXGTK__
    // The raw code is the GDK key value, which tells left and right Ctrl apart.
    switch (event.GetRawKeyCode()) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        return Key::ENTER;
    case GDK_KEY_Escape:
        return Key::ESCAPE;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        return Key::LEFT;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        return Key::RIGHT;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        return Key::UP;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        return Key::DOWN;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete:
        return Key::DELETE;
    case GDK_KEY_space:
        return Key::SPACE;
    case GDK_KEY_Control_L:
        return Key::LEFT_CTRL;
    case GDK_KEY_Control_R:
        return Key::RIGHT_CTRL;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
        return Key::SHIFT;
    default:
        break;
    }
#endif
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return Key::ENTER;
    case WXK_ESCAPE:
        return Key::ESCAPE;
    case WXK_LEFT:
        return Key::LEFT;
    case WXK_RIGHT:
        return Key::RIGHT;
    case WXK_UP:
        return Key::UP;
    case WXK_DOWN:
        return Key::DOWN;
    case WXK_DELETE:
        return Key::DELETE;
    case WXK_SPACE:
        return Key::SPACE;
    case WXK_CONTROL:
        return Key::LEFT_CTRL;
    case WXK_SHIFT:
        return Key::SHIFT;
    default:
        break;
    }
    const int code = event.GetKeyCode();
    if (code >= '0' && code <= '9')
        return Key(int(Key::DIGIT_0) + code - '0');
    return Key::OTHER;
}

void release_all_keys()
{
    for (int k = 0; k < int(Key::COUNT); ++k)
        set_key_state(Key(k), false);
}

// ---- The pump ----

bool WxPresenter::pump(int timeout_ms)
{
    if (const auto& hook = process().pump_hook) {
        // A copy: the hook may remove itself.
        std::function<void()> once = hook;
        once();
    }
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    if (timeout_ms == 0) {
        for (int n = 0; n < 1000 && loop.Pending(); ++n)
            loop.Dispatch();
        wxTheApp->ProcessIdle();
        return true;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!m_woken.exchange(false)) {
        unsigned long slice = 1000;
        if (timeout_ms > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0)
                break;
            slice = static_cast<unsigned long>(left);
        }
        loop.DispatchTimeout(slice);
    }
    return true;
}

void WxPresenter::process_ending()
{
    m_process_ending = true;
}

void WxPresenter::wake()
{
    m_woken.store(true);
#ifdef __WXGTK__
    g_main_context_wakeup(nullptr);
#else
    wxWakeUpIdle();
#endif
}

// ---- Ending while a modal loop runs ----

// Modal dialogs and popup menus run loops of their own, which never reach the model's queue: each
// one open is closed as if without a choice. wx's dialogs end their modal loop; GTK's message
// dialogs, which run GTK's loop, get its "closed" response; a popup menu is taken down.
void WxPresenter::close_modal_now()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
#ifdef __WXGTK__
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next)
        if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_DELETE_EVENT);
    g_list_free(toplevels);
    if (m_popup && m_popup->m_menu)
        gtk_menu_popdown(GTK_MENU(m_popup->m_menu));
#endif
}

void WxPresenter::close_modal()
{
    // From any thread: the closing is done on the UI thread, in whichever loop turns then.
#ifdef __WXGTK__
    g_idle_add(
        [](gpointer) -> gboolean {
            if (WxPresenter* p = wx_presenter())
                p->close_modal_now();
            return G_SOURCE_REMOVE;
        },
        nullptr);
#else
    wxTheApp->CallAfter([] {
        if (WxPresenter* p = wx_presenter())
            p->close_modal_now();
    });
#endif
}

// ---- Starting and stopping ----

WxPresenter* wx_presenter()
{
    return dynamic_cast<WxPresenter*>(&model().presenter());
}

bool start_wx()
{
    WxProcess& p = process();
    if (p.started || p.failed)
        return p.started;
    // Classic scroll bars (lists too) and no accessibility bus to wait for.
    ::setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    ::setenv("NO_AT_BRIDGE", "1", 0);
    wxSetAssertHandler(on_wx_assert);
    static int argc = 1;
    static char name[] = "zoq";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new ZoqWxApp);
    if (!wxEntryStart(argc, argv)) {
        p.failed = true;
        return false;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);
    delete wxLog::SetActiveTarget(new StderrLog);
    wxImage::AddHandler(new wxPNGHandler); // pictures on the clipboard travel as PNG
    load_compact_style();
    catch_glib_messages();
    let_clicks_through_tooltips();
    p.started = true;
    return true;
}

bool install_wx_presenter()
{
    if (!start_wx())
        return false;
    model().set_presenter(std::make_unique<WxPresenter>());
    return true;
}

void wx_process_ending()
{
    process().process_ending = true;
    if (WxPresenter* p = wx_presenter())
        p->process_ending();
}

void stop_wx()
{
    WxProcess& p = process();
    if (!p.started)
        return;
    if (wx_presenter())
        model().set_presenter(nullptr);
    if (p.process_ending) {
        // The process ends next: its windows only leave the screen, the end takes the rest.
        for (auto node = wxTopLevelWindows.GetFirst(); node; node = node->GetNext())
            node->GetData()->Hide();
        gdk_display_flush(gdk_display_get_default());
        return;
    }
    wxTheApp->ProcessIdle();
    wxEntryCleanup();
    p.started = false;
    p.failed = true;
}

void set_wx_problem_hook(std::function<void(const std::string&)> hook)
{
    process().problem_hook = std::move(hook);
}

std::vector<int> wx_window_numbers()
{
    WxPresenter* p = wx_presenter();
    return p ? p->window_numbers() : std::vector<int>();
}

std::vector<int> wx_control_numbers(int window)
{
    WxPresenter* p = wx_presenter();
    return p ? p->control_numbers(window) : std::vector<int>();
}

void set_wx_pump_hook(std::function<void()> hook)
{
    process().pump_hook = std::move(hook);
}

bool wx_caption_shown(int control, CaptionShown& shown)
{
    WxPresenter* p = wx_presenter();
    const Control* c = model().find_control(control);
    wxWindow* widget = p ? p->widget_of(control) : nullptr;
    if (!c || !widget)
        return false;
    const CaptionFit fit = caption_fit(*c, widget);
    if (fit.need.x == 0 && fit.need.y == 0)
        return false;
    shown.width = fit.need.x;
    shown.height = fit.need.y;
    shown.whole = fit.fits && !caption_clipped(widget);
    return true;
}

bool wx_screen_position(int window, int control, int& x, int& y)
{
    WxPresenter* p = wx_presenter();
    if (!p)
        return false;
    wxWindow* target = control == NONE ? p->client_of(window) : p->widget_of(control);
    if (!target || !target->IsShownOnScreen())
        return false;
    const wxPoint at = target->GetScreenPosition();
    x = at.x;
    y = at.y;
    return true;
}

bool wx_native_position(int window, int control, unsigned long& native, int& x, int& y)
{
#ifdef __WXGTK__
    WxPresenter* p = wx_presenter();
    wxWindow* client = p ? p->client_of(window) : nullptr;
    wxWindow* frame = client ? wxGetTopLevelParent(client) : nullptr;
    GdkWindow* own = frame ? gtk_widget_get_window(frame->GetHandle()) : nullptr;
    if (!own || !GDK_IS_X11_WINDOW(own))
        return false;
    // Both positions are the server's: read again should the window move between them.
    for (int tries = 0; tries < 100; ++tries) {
        int before_x = 0, before_y = 0, after_x = 0, after_y = 0;
        gdk_window_get_origin(own, &before_x, &before_y);
        if (!wx_screen_position(window, control, x, y))
            return false;
        gdk_window_get_origin(own, &after_x, &after_y);
        if (before_x == after_x && before_y == after_y) {
            native = gdk_x11_window_get_xid(own);
            x -= after_x;
            y -= after_y;
            return true;
        }
    }
#endif
    return false;
}

void wx_sync_display()
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_sync(display);
}

} // namespace ui
