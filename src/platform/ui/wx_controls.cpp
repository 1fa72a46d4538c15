// The wx presenter's controls: one wx control per model control at its pixel position, kept in
// step with the model, and the user's input on them turned into the model's input calls.
#include "platform/os/text_codec.h"
#include "platform/ui/wx_views.h"

#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>

#include <cstring>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace ui {

namespace {

// A screen reader asks every list for the place of its rows, those of hidden pages too; GTK's
// tree view answers that only once realized and complains on stderr otherwise (a pair of
// criticals per row). Realized, a list never shown answers like a shown one. A list made before
// its window is on screen waits for it: realizing it realizes its parents, and a notebook
// realized before its window shows draws its first page on the window's colour instead of the
// page's own until another tab is chosen.
void keep_rows_answerable(wxListBox* list)
{
#ifdef __WXGTK__
    GtkWidget* scrolled = list->GetHandle();
    GtkWidget* rows =
        scrolled && GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
    if (!rows || !GTK_IS_TREE_VIEW(rows))
        return;
    GtkWidget* window = gtk_widget_get_toplevel(rows);
    if (!gtk_widget_is_toplevel(window) || gtk_widget_get_mapped(window)) {
        gtk_widget_realize(rows);
        return;
    }
    const auto realize =
        +[](GtkWidget*, gpointer widget) { gtk_widget_realize(GTK_WIDGET(widget)); };
    // Dropped with the list should it go before its window shows.
    g_signal_connect_object(window, "map", G_CALLBACK(realize), rows, G_CONNECT_AFTER);
#else
    (void)list;
#endif
}

bool vertical(const Control& c)
{
    return (c.options & OPTION_VERTICAL) != 0;
}

// Runs `act` with the model control when the wx control still stands for it and the presenter
// is not the one changing it.
template <typename Act> void from_user(int number, const wxWindow* widget, Act act)
{
    WxPresenter* p = wx_presenter();
    if (p && !p->updating() && p->widget_of(number) == widget)
        act(model());
}

template <typename Widget, typename EventType, typename Act>
void on_user(Widget* widget, int number, const EventType& type, Act act)
{
    widget->Bind(type, [widget, number, act](auto& event) {
        event.Skip();
        from_user(number, widget, [&](Model& m) { act(m, event); });
    });
}

wxFont font_for(int number)
{
    const Font font = model().fonts().find(number);
    if (font.number < 0)
        return wxNullFont;
    wxFontInfo info(font.size);
    info.FaceName(wx_text(font.name)).Bold(font.flags & FONT_BOLD).Italic(font.flags & FONT_ITALIC);
    return wxFont(info);
}

#ifdef __WXGTK__
// A capitals-only GTK entry takes every insertion (typed through the input method, as non-ASCII
// letters are, or pasted) in upper case before it lands, so the caret moves past it as usual.
void insert_capitals(GtkEditable* editable, const gchar* text, gint length, gint* position,
                     gpointer)
{
    const std::string typed(text, length < 0 ? std::strlen(text) : std::size_t(length));
    const std::string upper = os::utf8_to_upper(typed);
    if (upper == typed)
        return;
    g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(insert_capitals), nullptr);
    gtk_editable_insert_text(editable, upper.data(), gint(upper.size()), position);
    g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(insert_capitals),
                                      nullptr);
    g_signal_stop_emission_by_name(editable, "insert-text");
}
#endif

wxWindow* make_text_field(const Control& c, wxWindow* parent, const wxPoint& pos,
                          const wxSize& size)
{
    long style = c.kind == ControlKind::EDITOR ? wxTE_MULTILINE : 0;
    if (c.options & OPTION_READ_ONLY)
        style |= wxTE_READONLY;
    if (c.options & OPTION_PASSWORD)
        style |= wxTE_PASSWORD;
    if (c.options & OPTION_CENTRED)
        style |= wxTE_CENTRE;
    auto* field = new wxTextCtrl(parent, wxID_ANY, wx_text(c.text), pos, size, style);
    // Digits and upper case are kept as the user types (wxGTK's ForceUpper leaves the caret
    // before each typed letter); pasted text comes back from the model's filter.
    if (c.options & OPTION_DIGITS_ONLY)
        field->SetValidator(wxTextValidator(wxFILTER_DIGITS));
#ifdef __WXGTK__
    if ((c.options & OPTION_UPPER_CASE) && GTK_IS_EDITABLE(field->GetHandle()))
        g_signal_connect(field->GetHandle(), "insert-text", G_CALLBACK(insert_capitals), nullptr);
#endif
    if (c.options & OPTION_UPPER_CASE)
        field->Bind(wxEVT_CHAR, [field](wxKeyEvent& event) {
            const wxChar typed = event.GetUnicodeKey();
            const wxString upper = wxString(typed).Upper();
            if (typed == WXK_NONE || typed < 32 || upper == wxString(typed)) {
                event.Skip();
                return;
            }
            field->WriteText(upper);
        });
    return field;
}
// GTK draws a frame's top line through the middle of its caption, even an empty one: a frame
// without a caption (a marker around other controls) hides it, so the line runs along its top.
void show_frame_caption(wxWindow* frame, bool shown)
{
#ifdef __WXGTK__
    if (GtkWidget* caption = gtk_frame_get_label_widget(GTK_FRAME(frame->GetHandle())))
        gtk_widget_set_visible(caption, shown);
#else
    (void)frame;
    (void)shown;
#endif
}
} // namespace

// ---- Creating ----

wxWindow* WxPresenter::parent_for(const Control& control)
{
    if (control.parent == NONE)
        return client_of(control.window);
    auto it = m_controls.find(control.parent);
    if (it == m_controls.end())
        return client_of(control.window);
    ControlView& parent = it->second;
    auto* notebook = dynamic_cast<wxNotebook*>(parent.widget);
    if (!notebook)
        return parent.widget;
    // A control on a tab that has no page yet makes the page; the titles come with the items.
    while (int(parent.pages.size()) <= control.tab) {
        auto* page = new wxPanel(notebook);
        notebook->AddPage(page, wxString());
        parent.pages.push_back(page);
    }
    return parent.pages[std::size_t(control.tab)];
}

namespace {

wxWindow* make_label(const Control& c, wxWindow* parent, const wxPoint& pos, const wxSize& size,
                     const wxString& text)
{
    long style = wxST_NO_AUTORESIZE | (c.options & OPTION_CENTRED ? wxALIGN_CENTRE_HORIZONTAL : 0);
    if (c.options & OPTION_BORDER)
        style |= wxBORDER_SIMPLE;
    auto* label = new wxStaticText(parent, wxID_ANY, wxString(), pos, size, style);
    label->SetLabelText(text);
    if (c.kind == ControlKind::HYPERLINK) {
        label->SetFont(label->GetFont().Underlined());
        label->SetForegroundColour(wxColour(0, 0, 255));
        label->SetCursor(wxCursor(wxCURSOR_HAND));
    }
    return label;
}

// The controls of a value in a range: track bar, progress bar, spin box, scroll bar.
wxWindow* make_range_control(const Control& c, wxWindow* parent, const wxPoint& pos,
                             const wxSize& size)
{
    const wxWindowID id = wxID_ANY;
    switch (c.kind) {
    case ControlKind::TRACK_BAR:
        return new wxSlider(parent, id, c.state, c.minimum, std::max(c.maximum, c.minimum + 1), pos,
                            size, vertical(c) ? wxSL_VERTICAL : wxSL_HORIZONTAL);
    case ControlKind::PROGRESS_BAR:
        return new wxGauge(parent, id, std::max(c.maximum - c.minimum, 1), pos, size,
                           (vertical(c) ? wxGA_VERTICAL : wxGA_HORIZONTAL) | wxGA_SMOOTH);
    case ControlKind::SPIN:
        return new wxSpinCtrl(parent, id, wxString(), pos, size, wxSP_ARROW_KEYS, c.minimum,
                              std::max(c.maximum, c.minimum), c.state);
    default:
        return new wxScrollBar(parent, id, pos, size,
                               vertical(c) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
    }
}

} // namespace

wxWindow* WxPresenter::make_control(const Control& c, wxWindow* parent)
{
    const wxPoint pos(c.rect.x, c.rect.y);
    const wxSize size(c.rect.width, c.rect.height);
    const wxString text = wx_text(c.text);
    const wxWindowID id = wxID_ANY;
    switch (c.kind) {
    case ControlKind::BUTTON:
        if (c.options & OPTION_TOGGLE)
            return new wxToggleButton(parent, id, text, pos, size);
        return new wxButton(parent, id, text, pos, size, wxBU_EXACTFIT);
    case ControlKind::PICTURE_BUTTON:
    case ControlKind::PICTURE:
    case ControlKind::CANVAS:
        return new WxPictureWindow(parent, c);
    case ControlKind::TEXT:
    case ControlKind::HYPERLINK:
        return make_label(c, parent, pos, size, text);
    case ControlKind::TEXT_FIELD:
    case ControlKind::EDITOR:
        return make_text_field(c, parent, pos, size);
    case ControlKind::CHECK_BOX:
        return new wxCheckBox(parent, id, text, pos, size);
    case ControlKind::OPTION: {
        // Options created one after another in one place form a group, as in the model.
        const Control* before = model().find_control(m_last_created);
        const bool joins = before && before->kind == ControlKind::OPTION &&
                           before->window == c.window && before->parent == c.parent &&
                           before->tab == c.tab;
        return new wxRadioButton(parent, id, text, pos, size, joins ? 0 : wxRB_GROUP);
    }
    case ControlKind::FRAME: {
        auto* frame = new wxStaticBox(parent, id, text, pos, size);
        show_frame_caption(frame, !text.empty());
        return frame;
    }
    case ControlKind::COMBO:
        return new wxChoice(parent, id, pos, size);
    case ControlKind::LIST: {
        wxListBox* list = c.options & OPTION_CHECK_BOXES
                              ? new wxCheckListBox(parent, id, pos, size, 0, nullptr, wxLB_SINGLE)
                              : new wxListBox(parent, id, pos, size, 0, nullptr, wxLB_SINGLE);
        keep_rows_answerable(list);
        return list;
    }
    case ControlKind::LIST_VIEW:
        return new WxListView(parent, c);
    case ControlKind::ICON_LIST:
        return new WxIconList(parent, c);
    case ControlKind::TRACK_BAR:
    case ControlKind::PROGRESS_BAR:
    case ControlKind::SPIN:
    case ControlKind::SCROLL_BAR:
        return make_range_control(c, parent, pos, size);
    case ControlKind::CONTAINER:
        return new wxPanel(parent, id, pos, size,
                           wxTAB_TRAVERSAL | (c.options & OPTION_BORDER ? wxBORDER_SIMPLE : 0));
    case ControlKind::PANEL:
        return new wxNotebook(parent, id, pos, size);
    case ControlKind::SCROLL_AREA: {
        auto* area = new wxScrolledWindow(parent, id, pos, size, wxHSCROLL | wxVSCROLL);
        area->SetScrollRate(1, 1);
        return area;
    }
    }
    return nullptr;
}

void WxPresenter::control_created(const Control& control)
{
    wxWindow* parent = parent_for(control);
    if (!parent)
        return;
    Updating updating(*this);
    wxWindow* widget = make_control(control, parent);
    m_last_created = control.number;
    if (!widget)
        return;
    ControlView& view = m_controls[control.number];
    view = ControlView();
    view.widget = widget;
    widget->Bind(wxEVT_DESTROY, [widget](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == widget)
            if (WxPresenter* p = wx_presenter())
                p->forget(widget);
    });
    bind_control(control, widget);
    if (!control.items.empty())
        apply_items(control, view, ItemChange::ALL, NONE);
    apply_control(control, view,
                  CHANGE_GEOMETRY | CHANGE_STATE | CHANGE_VISIBLE | CHANGE_ENABLED |
                      CHANGE_TOOLTIP | CHANGE_ATTRIBUTES | CHANGE_COLUMNS | CHANGE_FONT |
                      CHANGE_COLOURS | CHANGE_CURSOR);
}

void WxPresenter::control_destroyed(const Control& control)
{
    auto it = m_controls.find(control.number);
    if (it == m_controls.end())
        return;
    wxWindow* widget = it->second.widget;
    m_controls.erase(it);
    if (widget) {
        if (widget->HasCapture())
            widget->ReleaseMouse();
        widget->Destroy();
    }
}

// ---- Input ----

void WxPresenter::bind_control(const Control& c, wxWindow* widget)
{
    const int n = c.number;
    switch (c.kind) {
    case ControlKind::BUTTON:
        if (auto* toggle = dynamic_cast<wxToggleButton*>(widget))
            on_user(toggle, n, wxEVT_TOGGLEBUTTON, [n](Model& m, auto&) { m.user_click(n); });
        else
            on_user(widget, n, wxEVT_BUTTON, [n](Model& m, auto&) { m.user_click(n); });
        break;
    case ControlKind::HYPERLINK:
        on_user(widget, n, wxEVT_LEFT_UP, [n](Model& m, auto&) { m.user_click(n); });
        break;
    case ControlKind::TEXT_FIELD:
    case ControlKind::EDITOR: {
        auto* field = static_cast<wxTextCtrl*>(widget);
        on_user(field, n, wxEVT_TEXT, [this, n, field](Model& m, auto&) {
            // GTK tells of typed text before it moves the caret past it, so the field is not
            // rewritten now (the caret would stay before each letter): what the model kept
            // (digits, capitals, length) is put in afterwards, the caret where the typing left it.
            m_typing = n;
            m.user_set_text(n, utf8_text(field->GetValue()));
            m_typing = NONE;
            if (wx_text(m.text(n)) != field->GetValue())
                field->CallAfter([n, field] {
                    const wxString kept = wx_text(model().text(n));
                    if (kept == field->GetValue())
                        return;
                    const long at = field->GetInsertionPoint();
                    field->ChangeValue(kept);
                    field->SetInsertionPoint(std::min(at, field->GetLastPosition()));
                });
        });
        break;
    }
    case ControlKind::CHECK_BOX:
        on_user(widget, n, wxEVT_CHECKBOX, [n](Model& m, auto&) { m.user_click(n); });
        break;
    case ControlKind::OPTION:
        on_user(widget, n, wxEVT_RADIOBUTTON, [n](Model& m, auto&) { m.user_click(n); });
        break;
    case ControlKind::COMBO:
        on_user(widget, n, wxEVT_CHOICE,
                [n](Model& m, wxCommandEvent& e) { m.user_set_state(n, e.GetSelection()); });
        break;
    case ControlKind::LIST:
    case ControlKind::LIST_VIEW:
    case ControlKind::ICON_LIST:
        bind_list(c, widget);
        break;
    case ControlKind::TRACK_BAR:
        on_user(widget, n, wxEVT_SLIDER,
                [n](Model& m, wxCommandEvent& e) { m.user_set_state(n, e.GetInt()); });
        break;
    case ControlKind::SPIN: {
        auto* spin = static_cast<wxSpinCtrl*>(widget);
        on_user(spin, n, wxEVT_SPINCTRL,
                [n, spin](Model& m, auto&) { m.user_set_state(n, spin->GetValue()); });
        break;
    }
    case ControlKind::SCROLL_BAR:
        bind_scroll_bar(c, static_cast<wxScrollBar*>(widget));
        break;
    case ControlKind::PANEL:
        on_user(widget, n, wxEVT_NOTEBOOK_PAGE_CHANGED,
                [n](Model& m, wxBookCtrlEvent& e) { m.user_set_state(n, e.GetSelection()); });
        break;
    default:
        break;
    }
    bind_focus(c, widget);
}

#ifdef __WXGTK__
namespace {
// GTK's own view of a scroll bar: every value change while the button is held is a live
// position, and the release (or a change made without holding, as wheel steps) finishes it.
struct ScrollWatch {
    int number;
    wxScrollBar* bar;
    bool held = false;
    bool moved = false;
};

void report_scroll(ScrollWatch& watch, bool finished)
{
    from_user(watch.number, watch.bar, [&](Model& m) {
        const Control* c = m.find_control(watch.number);
        m.user_scroll(watch.number, watch.bar->GetThumbPosition() + (c ? c->minimum : 0), finished);
    });
}

void on_value_changed(GtkRange*, gpointer data)
{
    auto* watch = static_cast<ScrollWatch*>(data);
    watch->moved = true;
    report_scroll(*watch, !watch->held);
}

gboolean on_press(GtkWidget*, GdkEventButton* event, gpointer data)
{
    auto* watch = static_cast<ScrollWatch*>(data);
    if (event->button == 1) {
        watch->held = true;
        watch->moved = false;
    }
    return FALSE;
}

gboolean on_release(GtkWidget*, GdkEventButton* event, gpointer data)
{
    auto* watch = static_cast<ScrollWatch*>(data);
    if (event->button == 1 && watch->held) {
        watch->held = false;
        if (watch->moved)
            report_scroll(*watch, true);
    }
    return FALSE;
}
} // namespace

void WxPresenter::bind_scroll_bar(const Control& c, wxScrollBar* bar)
{
    GtkWidget* widget = bar->GetHandle();
    auto* watch = new ScrollWatch{c.number, bar};
    g_object_set_data_full(G_OBJECT(widget), "zoq-scroll", watch,
                           [](gpointer data) { delete static_cast<ScrollWatch*>(data); });
    g_signal_connect(widget, "value-changed", G_CALLBACK(on_value_changed), watch);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(on_press), watch);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(on_release), watch);
    swallow_right_button(bar);
}
#else
void WxPresenter::bind_scroll_bar(const Control& c, wxScrollBar* bar)
{
    const int n = c.number;
    // Dragging reports each position live; every other move ends where it lands.
    for (auto type : {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_LINEUP,
                      wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                      wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM}) {
        on_user(bar, n, type, [n, bar](Model& m, wxScrollEvent& e) {
            const Control* now = m.find_control(n);
            const int position = bar->GetThumbPosition() + (now ? now->minimum : 0);
            m.user_scroll(n, position, e.GetEventType() != wxEVT_SCROLL_THUMBTRACK);
        });
    }
    swallow_right_button(bar);
}
#endif

void WxPresenter::swallow_right_button(wxScrollBar* bar)
{
    // Scroll bars have no menu of their own, and their right button does nothing.
    for (auto type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK})
        bar->Bind(type, [](wxMouseEvent&) {});
    bar->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

void WxPresenter::bind_focus(const Control& c, wxWindow* widget)
{
    const int n = c.number;
    widget->Bind(wxEVT_SET_FOCUS, [widget, n](wxFocusEvent& event) {
        event.Skip();
        from_user(n, widget, [n](Model& m) { m.user_focus(n); });
    });
    widget->Bind(wxEVT_KILL_FOCUS, [widget, n](wxFocusEvent& event) {
        event.Skip();
        // Focus going to one of our controls reports itself; anywhere else means none.
        from_user(n, widget, [&](Model& m) {
            WxPresenter* p = wx_presenter();
            if (p->control_at(event.GetWindow()) == NONE && m.focused_control() == n)
                m.user_focus(NONE);
        });
    });
}

// ---- Model changes ----

void WxPresenter::control_changed(const Control& control, unsigned what)
{
    auto it = m_controls.find(control.number);
    if (it != m_controls.end() && it->second.widget)
        apply_control(control, it->second, what);
}

void WxPresenter::apply_control(const Control& c, ControlView& view, unsigned what)
{
    Updating updating(*this);
    wxWindow* w = view.widget;
    if (what & CHANGE_GEOMETRY) {
        wxPoint pos(c.rect.x, c.rect.y);
        if (auto* area = dynamic_cast<wxScrolledWindow*>(w->GetParent()))
            pos = area->CalcScrolledPosition(pos);
        w->SetSize(pos.x, pos.y, c.rect.width, c.rect.height, wxSIZE_ALLOW_MINUS_ONE);
    }
    if (what & CHANGE_ATTRIBUTES)
        apply_attributes(c, view);
    if (what & (CHANGE_TEXT | CHANGE_STATE))
        apply_value(c, view);
    if (what & CHANGE_VISIBLE)
        w->Show(c.visible);
    if (what & CHANGE_ENABLED)
        w->Enable(c.enabled);
    if (what & CHANGE_COLUMNS)
        if (auto* list = dynamic_cast<WxListView*>(w))
            list->sync_columns(c);
    if (what & CHANGE_PICTURE)
        apply_pictures(c, view);
    if (what & CHANGE_FONT)
        w->SetFont(c.font == NONE ? wxNullFont : font_for(c.font));
    if (what & (CHANGE_GEOMETRY | CHANGE_TEXT | CHANGE_FONT)) {
        const bool was_cut = view.cut;
        view.cut = !apply_caption_fit(c, w).fits;
        if (view.cut != was_cut)
            what |= CHANGE_TOOLTIP;
    }
    if (what & CHANGE_TOOLTIP) {
        // A caption cut short tells its whole text.
        if (c.tooltip.empty() && view.cut)
            w->SetToolTip(wx_text(c.text));
        else if (c.tooltip.empty())
            w->UnsetToolTip();
        else
            w->SetToolTip(wx_text(c.tooltip));
    }
    if (what & CHANGE_COLOURS) {
        if (c.front_colour != NO_COLOUR)
            w->SetForegroundColour(wx_colour(c.front_colour));
        else if (c.kind != ControlKind::HYPERLINK)
            w->SetForegroundColour(wxNullColour);
        w->SetBackgroundColour(c.back_colour != NO_COLOUR ? wx_colour(c.back_colour)
                                                          : wxNullColour);
        w->Refresh();
    }
    if (what & CHANGE_CURSOR && c.kind == ControlKind::CANVAS)
        w->SetCursor(cursor(c.cursor));
}

void WxPresenter::apply_attributes(const Control& c, ControlView& view)
{
    wxWindow* w = view.widget;
    const int top = std::max(c.maximum, c.minimum);
    if (auto* slider = dynamic_cast<wxSlider*>(w))
        slider->SetRange(c.minimum, std::max(top, c.minimum + 1));
    else if (auto* gauge = dynamic_cast<wxGauge*>(w))
        gauge->SetRange(std::max(top - c.minimum, 1));
    else if (auto* spin = dynamic_cast<wxSpinCtrl*>(w))
        spin->SetRange(c.minimum, top);
    else if (auto* bar = dynamic_cast<wxScrollBar*>(w))
        bar->SetScrollbar(c.state - c.minimum, std::max(c.page, 1), top - c.minimum + 1,
                          std::max(c.page, 1));
    else if (auto* area = dynamic_cast<wxScrolledWindow*>(w))
        area->SetVirtualSize(c.inner_width, c.inner_height);
    else if (auto* field = dynamic_cast<wxTextCtrl*>(w)) {
        // Editors take their read-only state at creation only (GTK asks single-line things).
        if (field->IsSingleLine()) {
            field->SetMaxLength(c.max_length > 0 ? unsigned(c.max_length) : 0);
            field->SetEditable(!(c.options & OPTION_READ_ONLY));
        }
    }
}

void WxPresenter::apply_value(const Control& c, ControlView& view)
{
    wxWindow* w = view.widget;
    switch (c.kind) {
    case ControlKind::BUTTON:
        w->SetLabel(wx_text(c.text));
        if (auto* toggle = dynamic_cast<wxToggleButton*>(w))
            toggle->SetValue(c.state != 0);
        break;
    case ControlKind::TEXT:
    case ControlKind::HYPERLINK:
        static_cast<wxStaticText*>(w)->SetLabelText(wx_text(c.text));
        break;
    case ControlKind::FRAME:
        w->SetLabel(wx_text(c.text));
        show_frame_caption(w, !c.text.empty());
        break;
    case ControlKind::TEXT_FIELD:
    case ControlKind::EDITOR:
        if (auto* field = static_cast<wxTextCtrl*>(w);
            c.number != m_typing && field->GetValue() != wx_text(c.text))
            field->ChangeValue(wx_text(c.text));
        break;
    case ControlKind::CHECK_BOX:
        w->SetLabel(wx_text(c.text));
        static_cast<wxCheckBox*>(w)->SetValue(c.state != 0);
        break;
    case ControlKind::OPTION:
        w->SetLabel(wx_text(c.text));
        // GTK keeps one option of a group on; the model's choice is set, the rest follow.
        if (c.state != 0)
            static_cast<wxRadioButton*>(w)->SetValue(true);
        break;
    case ControlKind::PICTURE_BUTTON:
        static_cast<WxPictureWindow*>(w)->set_state(c.state);
        break;
    case ControlKind::TRACK_BAR:
        static_cast<wxSlider*>(w)->SetValue(c.state);
        break;
    case ControlKind::PROGRESS_BAR:
        static_cast<wxGauge*>(w)->SetValue(
            std::clamp(c.state - c.minimum, 0, std::max(c.maximum - c.minimum, 1)));
        break;
    case ControlKind::SPIN:
        static_cast<wxSpinCtrl*>(w)->SetValue(c.state);
        break;
    case ControlKind::SCROLL_BAR:
        static_cast<wxScrollBar*>(w)->SetThumbPosition(c.state - c.minimum);
        break;
    case ControlKind::COMBO:
    case ControlKind::LIST:
    case ControlKind::LIST_VIEW:
    case ControlKind::ICON_LIST:
    case ControlKind::PANEL:
        apply_selection(c, view);
        break;
    default:
        break;
    }
}

void WxPresenter::focus_changed(int control)
{
    Updating updating(*this);
    if (wxWindow* w = widget_of(control))
        w->SetFocus();
}

} // namespace ui
