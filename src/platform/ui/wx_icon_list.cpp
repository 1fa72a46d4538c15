// The wx presenter's large-icon list: a grid of pictures with their texts, laid out row by row,
// painted from the model; its mouse and keys.
#include "platform/ui/wx_presenter.h"
#include "platform/ui/wx_views.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace ui {

namespace {
constexpr int PAD = 4;           // around an item's picture and text
constexpr int TEXT_GAP = 2;      // between picture and text
constexpr int DEFAULT_ICON = 32; // before any item has a picture

long g_converted = 0;

// The first picture's size sets every item's picture box.
wxSize icon_size(const Control& c)
{
    for (const ListItem& item : c.items)
        if (item.picture != NONE && model().pictures().exists(item.picture))
            return wxSize(model().pictures().width(item.picture),
                          model().pictures().height(item.picture));
    return wxSize(DEFAULT_ICON, DEFAULT_ICON);
}
} // namespace

void count_item_picture_converted()
{
    ++g_converted;
}

WxIconList::WxIconList(wxWindow* parent, const Control& control)
    : wxScrolled<wxWindow>(parent, wxID_ANY, wxPoint(control.rect.x, control.rect.y),
                           wxSize(control.rect.width, control.rect.height),
                           wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_SIMPLE),
      m_number(control.number)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The theme's list colours, as the other lists have them.
    const wxVisualAttributes list = wxListBox::GetClassDefaultAttributes();
    SetBackgroundColour(list.colBg);
    SetForegroundColour(list.colFg);
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    Bind(wxEVT_PAINT, &WxIconList::on_paint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP})
        Bind(type, &WxIconList::on_mouse, this);
    Bind(wxEVT_KEY_DOWN, &WxIconList::on_key, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        layout();
    });
    items_changed(control, ItemChange::ALL, NONE);
}

// ---- Items and pictures ----

void WxIconList::measure(const ListItem& item)
{
    m_text_width = std::max(m_text_width, GetTextExtent(first_cell(item)).x);
}

// Adding items one by one lays the list out once, after the last.
void WxIconList::items_changed(const Control& c, ItemChange change, int index)
{
    const bool one = index >= 0 && std::size_t(index) < c.items.size();
    if (change == ItemChange::CHANGED && one) {
        measure(c.items[std::size_t(index)]);
        RefreshRect(item_rect(index), false);
        return;
    }
    if (change == ItemChange::ADDED && one) {
        measure(c.items[std::size_t(index)]);
    } else {
        m_text_width = 0;
        for (const ListItem& item : c.items)
            measure(item);
    }
    m_count = int(c.items.size());
    m_selected = c.state;
    if (!m_layout_due) {
        m_layout_due = true;
        CallAfter([this] {
            if (m_layout_due)
                layout();
        });
    }
    Refresh(false);
}

void WxIconList::picture_changed(int picture)
{
    // A picture never painted needs nothing now; the next paint takes it as it is then.
    if (m_pixels.erase(picture) != 0)
        Refresh(false);
    if (const Control* c = model().find_control(m_number);
        c && !c->items.empty() && c->items.front().picture == picture)
        layout();
}

const WxPixels& WxIconList::pixels(int picture)
{
    auto [it, added] = m_pixels.try_emplace(picture);
    if (added) {
        if (auto surface = model().pictures().surface(picture)) {
            std::lock_guard lock(surface->mutex());
            const Picture& shown = surface->picture();
            const bool opaque = shown.depth() != 32;
            if (shown.empty() || (shown.width() == m_icon.x && shown.height() == m_icon.y))
                it->second.set(shown, opaque);
            else
                it->second.set(resize_picture(shown, m_icon.x, m_icon.y, ResizeMode::NEAREST),
                               opaque);
        }
        count_item_picture_converted();
    }
    return it->second;
}

// ---- Layout ----

void WxIconList::layout()
{
    m_layout_due = false;
    const Control* c = model().find_control(m_number);
    if (!c)
        return;
    const wxSize icon = icon_size(*c);
    if (icon != m_icon)
        m_pixels.clear(); // converted at the old size
    m_icon = icon;
    const int text = std::min(m_text_width, 3 * icon.x);
    m_cell =
        wxSize(std::max(icon.x, text) + 2 * PAD, icon.y + TEXT_GAP + GetCharHeight() + 2 * PAD);
    const int width = std::max(GetClientSize().x, 1);
    m_columns = std::max(1, width / m_cell.x);
    const int lines = (m_count + m_columns - 1) / m_columns;
    SetScrollRate(0, m_cell.y);
    SetVirtualSize(width, lines * m_cell.y);
    Refresh(false);
}

int WxIconList::scroll_top() const
{
    int unit_x = 0, unit_y = 0;
    GetScrollPixelsPerUnit(&unit_x, &unit_y);
    return GetViewStart().y * unit_y;
}

wxRect WxIconList::item_rect(int row)
{
    if (m_layout_due)
        layout();
    return wxRect((row % m_columns) * m_cell.x, (row / m_columns) * m_cell.y - scroll_top(),
                  m_cell.x, m_cell.y);
}

int WxIconList::row_at(const wxPoint& point)
{
    if (m_layout_due)
        layout();
    const int column = point.x / m_cell.x;
    const int line = (point.y + scroll_top()) / m_cell.y;
    const int row = line * m_columns + column;
    return point.x >= 0 && point.y >= 0 && column < m_columns && row < m_count ? row : NONE;
}

void WxIconList::show_selection(int row)
{
    if (row == m_selected)
        return;
    if (m_selected >= 0)
        RefreshRect(item_rect(m_selected), false);
    m_selected = row;
    if (row >= 0)
        RefreshRect(item_rect(row), false);
}

void WxIconList::ensure_visible(int row)
{
    const wxRect r = item_rect(row);
    const int height = GetClientSize().y;
    if (r.y >= 0 && r.GetBottom() < height)
        return;
    const int line = row / m_columns;
    const int lines_shown = std::max(1, height / m_cell.y);
    Scroll(-1, r.y < 0 ? line : std::max(0, line - lines_shown + 1));
}

// ---- Painting ----

void WxIconList::on_paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_layout_due)
        layout();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const Control* c = model().find_control(m_number);
    if (!c)
        return;
    dc.SetFont(GetFont());
    const wxRegion& update = GetUpdateRegion();
    const int top = scroll_top();
    const int first = top / m_cell.y * m_columns;
    const int end = std::min<int>(int(c->items.size()),
                                  (top + GetClientSize().y) / m_cell.y * m_columns + m_columns);
    for (int row = std::max(first, 0); row < end; ++row) {
        const wxRect cell = item_rect(row);
        if (update.Contains(cell) != wxOutRegion)
            paint_item(dc, c->items[std::size_t(row)], cell, row == m_selected);
    }
}

void WxIconList::paint_item(wxDC& dc, const ListItem& item, const wxRect& cell, bool selected)
{
    wxDCClipper clip(dc, cell);
    if (selected) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.DrawRectangle(wxRect(cell).Deflate(1));
    }
    if (item.picture != NONE)
        pixels(item.picture).paint(dc, cell.x + (cell.width - m_icon.x) / 2, cell.y + PAD);
    const wxString text = first_cell(item);
    const int text_width = dc.GetTextExtent(text).x;
    dc.SetTextForeground(selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                  : GetForegroundColour());
    dc.DrawText(text, cell.x + std::max(PAD, (cell.width - text_width) / 2),
                cell.y + PAD + m_icon.y + TEXT_GAP);
}

// ---- Input ----

// The user's choice goes to the model, which shows it back through show_selection.
void WxIconList::choose(int row)
{
    if (row != m_selected)
        model().user_select_row(m_number, row, row != NONE);
    if (row != NONE)
        ensure_visible(row);
}

void WxIconList::on_mouse(wxMouseEvent& event)
{
    event.Skip();
    WxPresenter* p = wx_presenter();
    if (!p || p->updating() || p->widget_of(m_number) != this)
        return;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN)
        SetFocus();
    const int row = row_at(event.GetPosition());
    if (type == wxEVT_LEFT_DOWN) {
        choose(row);
    } else if (type == wxEVT_LEFT_DCLICK) {
        if (row != NONE)
            model().user_click(m_number, TYPE_DOUBLE_CLICK);
    } else if (type == wxEVT_RIGHT_DOWN) {
        // A popup opened on the press closes again on the release: the click is told then.
        m_right_pressed = row != NONE;
        if (row != NONE)
            choose(row);
    } else if (type == wxEVT_RIGHT_UP && std::exchange(m_right_pressed, false)) {
        model().user_click(m_number, TYPE_RIGHT_CLICK);
    }
}

void WxIconList::on_key(wxKeyEvent& event)
{
    WxPresenter* p = wx_presenter();
    if (!p || p->updating() || p->widget_of(m_number) != this || m_count == 0) {
        event.Skip();
        return;
    }
    if (m_layout_due)
        layout();
    const int page = std::max(1, GetClientSize().y / m_cell.y) * m_columns;
    const int from = std::max(m_selected, 0);
    int to = NONE;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
        to = from - 1;
        break;
    case WXK_RIGHT:
        to = m_selected < 0 ? 0 : from + 1;
        break;
    case WXK_UP:
        to = from - m_columns;
        break;
    case WXK_DOWN:
        to = m_selected < 0 ? 0 : from + m_columns;
        break;
    case WXK_PAGEUP:
        to = from - page;
        break;
    case WXK_PAGEDOWN:
        to = from + page;
        break;
    case WXK_HOME:
        to = 0;
        break;
    case WXK_END:
        to = m_count - 1;
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (m_selected >= 0)
            model().user_click(m_number, TYPE_DOUBLE_CLICK);
        return;
    default:
        event.Skip();
        return;
    }
    choose(std::clamp(to, 0, m_count - 1));
}

// ---- For the tests ----

long wx_item_pictures_converted()
{
    return g_converted;
}

bool wx_item_rect(int control, int row, int& x, int& y, int& w, int& h)
{
    WxPresenter* p = wx_presenter();
    auto* list = p ? dynamic_cast<WxIconList*>(p->widget_of(control)) : nullptr;
    const Control* c = model().find_control(control);
    if (!list || !c || !list->IsShownOnScreen() || row < 0 || row >= int(c->items.size()))
        return false;
    const wxRect rect = list->item_rect(row);
    const wxPoint at = list->ClientToScreen(rect.GetPosition());
    x = at.x;
    y = at.y;
    w = rect.width;
    h = rect.height;
    return true;
}

} // namespace ui
