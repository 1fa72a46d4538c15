// The wx presenter's lists: combos, plain and check-box lists, the multi-column list (virtual,
// reading its rows from the model; row colours through its attributes, cell colours painted
// by us), and the tabs of panels.
#include "platform/ui/wx_views.h"

#include <wx/notebook.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace ui {

namespace {
// The first picture's size sets the size of every item picture of a list.
std::unique_ptr<wxImageList> images_for(const Control& c, std::map<int, int>& index_of)
{
    index_of.clear();
    std::unique_ptr<wxImageList> images;
    for (const ListItem& item : c.items) {
        if (item.picture == NONE || index_of.count(item.picture))
            continue;
        Picture picture = model().pictures().get(item.picture);
        if (picture.empty())
            continue;
        if (!images)
            images = std::make_unique<wxImageList>(picture.width(), picture.height(), false);
        wxImage image = image_from_picture(picture);
        count_item_picture_converted();
        if (image.GetWidth() != images->GetSize().x || image.GetHeight() != images->GetSize().y)
            image.Rescale(images->GetSize().x, images->GetSize().y, wxIMAGE_QUALITY_NEAREST);
        index_of[item.picture] = images->Add(wxBitmap(image));
    }
    return images;
}

int image_index(const std::map<int, int>& index_of, int picture)
{
    auto it = index_of.find(picture);
    return it == index_of.end() ? -1 : it->second;
}
} // namespace

// ---- The multi-column list ----

WxListView::WxListView(wxWindow* parent, const Control& control)
    : wxListCtrl(parent, wxID_ANY, wxPoint(control.rect.x, control.rect.y),
                 wxSize(control.rect.width, control.rect.height),
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_THEME),
      m_number(control.number)
{
    if (control.options & OPTION_CHECK_BOXES)
        EnableCheckBoxes(true);
    sync_columns(control);
    // The generic list colours whole rows only: rows with coloured cells get their backgrounds
    // painted here first, on the window that holds the rows (the taller of header and rows).
    wxWindow* rows = nullptr;
    for (wxWindow* child : GetChildren())
        if (!rows || child->GetSize().y > rows->GetSize().y)
            rows = child;
    if (rows)
        rows->Bind(wxEVT_PAINT, [this, rows](wxPaintEvent& event) {
            paint_cells(rows);
            event.Skip();
        });
}

void WxListView::paint_cells(wxWindow* rows)
{
    const Control* c = model().find_control(m_number);
    if (!c || c->columns.empty())
        return;
    wxPaintDC dc(rows);
    dc.SetPen(*wxTRANSPARENT_PEN);
    const long top = GetTopItem();
    const long end = std::min<long>(long(c->items.size()), top + GetCountPerPage() + 2);
    for (long item = std::max(top, 0L); item < end; ++item) {
        const ListItem& r = c->items[std::size_t(item)];
        if (r.cell_backgrounds.empty())
            continue;
        for (long column = 0; column < long(c->columns.size()); ++column) {
            Colour colour = column < long(r.cell_backgrounds.size())
                                ? r.cell_backgrounds[std::size_t(column)]
                                : NO_COLOUR;
            if (colour == NO_COLOUR)
                colour = r.background;
            wxRect cell;
            if (colour == NO_COLOUR || !GetSubItemRect(item, column, cell))
                continue;
            // The rectangle is in the list's coordinates, the header above the rows included.
            cell.Offset(-rows->GetPosition());
            dc.SetBrush(wxBrush(wx_colour(colour)));
            dc.DrawRectangle(cell);
        }
    }
}

const ListItem* WxListView::row(long item) const
{
    const Control* c = model().find_control(m_number);
    if (!c || item < 0 || item >= long(c->items.size()))
        return nullptr;
    return &c->items[std::size_t(item)];
}

void WxListView::sync_columns(const Control& control)
{
    DeleteAllColumns();
    for (std::size_t i = 0; i < control.columns.size(); ++i)
        InsertColumn(long(i), wx_text(control.columns[i].title), wxLIST_FORMAT_LEFT,
                     control.columns[i].width);
    SetItemCount(long(control.items.size()));
    Refresh();
}

void WxListView::sync_pictures(const Control& control)
{
    std::unique_ptr<wxImageList> images = images_for(control, m_image_of_picture);
    AssignImageList(images.release(), wxIMAGE_LIST_SMALL);
    Refresh();
}

std::string wx_list_cell_text(const Control& control, long item, long column)
{
    if (item < 0 || item >= long(control.items.size()) || column < 0 ||
        column >= long(control.columns.size()) || control.columns[std::size_t(column)].width == 0)
        return {};
    const ListItem& r = control.items[std::size_t(item)];
    return column < long(r.cells.size()) ? r.cells[std::size_t(column)] : std::string();
}

wxString WxListView::OnGetItemText(long item, long column) const
{
    const Control* c = model().find_control(m_number);
    return c ? wx_text(wx_list_cell_text(*c, item, column)) : wxString();
}

int WxListView::OnGetItemImage(long item) const
{
    const ListItem* r = row(item);
    return r ? image_index(m_image_of_picture, r->picture) : -1;
}

int WxListView::OnGetItemColumnImage(long item, long column) const
{
    return column == 0 ? OnGetItemImage(item) : -1;
}

wxItemAttr* WxListView::OnGetItemAttr(long item) const
{
    // Rows with coloured cells are painted by paint_cells (a row colour would cover them).
    const ListItem* r = row(item);
    if (!r || r->background == NO_COLOUR || !r->cell_backgrounds.empty())
        return nullptr;
    m_row_attr.SetBackgroundColour(wx_colour(r->background));
    return &m_row_attr;
}

bool WxListView::OnGetItemIsChecked(long item) const
{
    const ListItem* r = row(item);
    return r && r->checked;
}

// ---- Input on lists ----

void WxPresenter::bind_list(const Control& c, wxWindow* widget)
{
    const int n = c.number;
    auto user = [widget, n](auto act) {
        return [widget, n, act](auto& event) {
            event.Skip();
            WxPresenter* p = wx_presenter();
            if (p && !p->updating() && p->widget_of(n) == widget)
                act(model(), event);
        };
    };
    if (c.kind == ControlKind::LIST) {
        widget->Bind(wxEVT_LISTBOX, user([n](Model& m, wxCommandEvent& e) {
                         m.user_select_row(n, e.GetSelection());
                     }));
        widget->Bind(wxEVT_LISTBOX_DCLICK,
                     user([n](Model& m, wxCommandEvent&) { m.user_click(n, TYPE_DOUBLE_CLICK); }));
        widget->Bind(wxEVT_CHECKLISTBOX, user([n, widget](Model& m, wxCommandEvent& e) {
                         const auto index = static_cast<unsigned>(e.GetInt());
                         m.user_check_row(n, int(index),
                                          static_cast<wxCheckListBox*>(widget)->IsChecked(index));
                     }));
        return;
    }
    if (dynamic_cast<WxIconList*>(widget))
        return; // it takes its own mouse and keys
    auto* list = static_cast<wxListCtrl*>(widget);
    list->Bind(wxEVT_LIST_ITEM_SELECTED,
               user([n](Model& m, wxListEvent& e) { m.user_select_row(n, int(e.GetIndex())); }));
    // Clicking beside the rows leaves none selected: the program hears a change to -1.
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, user([n, list](Model&, wxListEvent&) {
                   list->CallAfter([n, list] {
                       WxPresenter* p = wx_presenter();
                       if (p && p->widget_of(n) == list &&
                           list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) < 0 &&
                           model().state(n) != NONE)
                           model().user_select_row(n, NONE, false);
                   });
               }));
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED,
               user([n](Model& m, wxListEvent&) { m.user_click(n, TYPE_DOUBLE_CLICK); }));
    // The list reports a row's right click on the press, and a popup menu opened then closes
    // again on the release: the program hears the click when the button comes up.
    auto right_pressed = std::make_shared<bool>(false);
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [right_pressed](wxListEvent& e) {
        e.Skip();
        *right_pressed = true;
    });
    for (wxWindow* area : list->GetChildren())
        area->Bind(wxEVT_RIGHT_UP, user([n, right_pressed](Model& m, wxMouseEvent&) {
                       if (std::exchange(*right_pressed, false))
                           m.user_click(n, TYPE_RIGHT_CLICK);
                   }));
    list->Bind(wxEVT_LIST_ITEM_CHECKED, user([n](Model& m, wxListEvent& e) {
                   m.user_check_row(n, int(e.GetIndex()), true);
               }));
    list->Bind(wxEVT_LIST_ITEM_UNCHECKED, user([n](Model& m, wxListEvent& e) {
                   m.user_check_row(n, int(e.GetIndex()), false);
               }));
}

// ---- Items from the model ----

void WxPresenter::items_changed(const Control& control, ItemChange change, int index)
{
    auto it = m_controls.find(control.number);
    if (it == m_controls.end() || !it->second.widget)
        return;
    Updating updating(*this);
    apply_items(control, it->second, change, index);
    apply_selection(control, it->second);
}

void WxPresenter::apply_items(const Control& c, ControlView& view, ItemChange change, int index)
{
    wxWindow* w = view.widget;
    if (c.kind == ControlKind::PANEL) {
        apply_tabs(c, view);
    } else if (auto* list = dynamic_cast<WxListView*>(w)) {
        // One changed row repaints that row only: setting the count again on every change
        // left lists that change many rows a second (the register monitor's) drawn empty.
        if (change == ItemChange::CHANGED && index >= 0 && index < list->GetItemCount() &&
            list->GetItemCount() == long(c.items.size())) {
            list->RefreshItem(index);
            return;
        }
        list->SetItemCount(long(c.items.size()));
        if (change == ItemChange::ALL || change == ItemChange::ADDED)
            list->sync_pictures(c);
        list->Refresh();
    } else if (auto* items = dynamic_cast<wxItemContainer*>(w)) {
        // Combos and plain lists: small, and rebuilt row by row as the model says.
        if (change == ItemChange::ADDED && index >= 0 && index <= int(items->GetCount()))
            items->Insert(first_cell(c.items[std::size_t(index)]), unsigned(index));
        else if (change == ItemChange::REMOVED && index >= 0 && index < int(items->GetCount()))
            items->Delete(unsigned(index));
        else if (change == ItemChange::CHANGED && index >= 0 && index < int(items->GetCount()))
            items->SetString(unsigned(index), first_cell(c.items[std::size_t(index)]));
        else {
            items->Clear();
            for (const ListItem& item : c.items)
                items->Append(first_cell(item));
        }
        if (auto* checks = dynamic_cast<wxCheckListBox*>(w))
            for (std::size_t i = 0; i < c.items.size() && i < checks->GetCount(); ++i)
                checks->Check(unsigned(i), c.items[i].checked);
    } else if (auto* icons = dynamic_cast<WxIconList*>(w)) {
        icons->items_changed(c, change, index);
    }
}

void WxPresenter::apply_selection(const Control& c, ControlView& view)
{
    wxWindow* w = view.widget;
    if (auto* notebook = dynamic_cast<wxNotebook*>(w)) {
        if (c.state >= 0 && c.state < int(notebook->GetPageCount()))
            notebook->ChangeSelection(std::size_t(c.state));
    } else if (auto* icons = dynamic_cast<WxIconList*>(w)) {
        icons->show_selection(c.state);
    } else if (auto* list = dynamic_cast<wxListCtrl*>(w)) {
        const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (selected == c.state)
            return;
        if (selected >= 0)
            list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
        if (c.state >= 0 && c.state < list->GetItemCount())
            list->SetItemState(c.state, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
        choice->SetSelection(c.state >= 0 ? c.state : wxNOT_FOUND);
    } else if (auto* box = dynamic_cast<wxListBox*>(w)) {
        if (c.state >= 0 && c.state < int(box->GetCount()))
            box->SetSelection(c.state);
        else
            box->SetSelection(wxNOT_FOUND);
    }
}

void WxPresenter::apply_tabs(const Control& c, ControlView& view)
{
    auto* notebook = static_cast<wxNotebook*>(view.widget);
    while (view.pages.size() < c.items.size()) {
        auto* page = new wxPanel(notebook);
        notebook->AddPage(page, wxString());
        view.pages.push_back(page);
    }
    for (std::size_t i = 0; i < c.items.size(); ++i)
        notebook->SetPageText(i, first_cell(c.items[i]));
}

void WxPresenter::apply_pictures(const Control& c, ControlView& view)
{
    wxWindow* w = view.widget;
    if (auto* window = dynamic_cast<WxPictureWindow*>(w)) {
        window->refresh_pictures(c);
    } else if (auto* list = dynamic_cast<WxListView*>(w)) {
        list->sync_pictures(c);
    }
}

void WxPresenter::ensure_visible(const Control& control, int row)
{
    wxWindow* w = widget_of(control.number);
    if (auto* icons = dynamic_cast<WxIconList*>(w))
        icons->ensure_visible(row);
    else if (auto* list = dynamic_cast<wxListCtrl*>(w))
        list->EnsureVisible(row);
    else if (auto* box = dynamic_cast<wxListBox*>(w))
        box->EnsureVisible(row);
}

} // namespace ui
