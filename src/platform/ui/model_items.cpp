// The UI model's items and columns: rows of lists, combos, list views and icon lists (cells,
// colours, pictures, check boxes) and the tabs of panels.
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"

#include <algorithm>

namespace ui {

namespace {
std::vector<std::string> split_cells(const std::string& text, bool multi_column)
{
    std::vector<std::string> cells;
    if (!multi_column) {
        cells.push_back(text);
        return cells;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        cells.push_back(text.substr(start, lf == std::string::npos ? lf : lf - start));
        if (lf == std::string::npos)
            return cells;
        start = lf + 1;
    }
}

bool valid_row(const Control& c, int row)
{
    return row >= 0 && row < int(c.items.size());
}
} // namespace

int Model::add_item(int number, int index, const std::string& text, int picture)
{
    Control* c = find_mutable(number);
    if (!c)
        return NONE;
    ListItem item;
    item.cells = split_cells(text, c->kind == ControlKind::LIST_VIEW);
    item.picture = picture;
    if (index < 0 || index > int(c->items.size()))
        index = int(c->items.size());
    c->items.insert(c->items.begin() + index, std::move(item));
    if (c->state >= index)
        ++c->state;
    // A panel shows its first tab as soon as it has one.
    if (c->kind == ControlKind::PANEL && c->state < 0)
        c->state = 0;
    m_presenter->items_changed(*c, ItemChange::ADDED, index);
    return index;
}

void Model::remove_item(int number, int index)
{
    Control* c = find_mutable(number);
    if (!c || !valid_row(*c, index))
        return;
    c->items.erase(c->items.begin() + index);
    if (c->state == index)
        c->state = NONE;
    else if (c->state > index)
        --c->state;
    m_presenter->items_changed(*c, ItemChange::REMOVED, index);
}

void Model::clear_items(int number)
{
    Control* c = find_mutable(number);
    if (!c)
        return;
    c->items.clear();
    c->state = NONE;
    m_presenter->items_changed(*c, ItemChange::ALL, NONE);
}

int Model::item_count(int number) const
{
    const Control* c = find_control(number);
    return c ? int(c->items.size()) : 0;
}

std::string Model::item_text(int number, int row, int column) const
{
    const Control* c = find_control(number);
    if (!c || !valid_row(*c, row) || column < 0)
        return "";
    const auto& cells = c->items[std::size_t(row)].cells;
    return column < int(cells.size()) ? cells[std::size_t(column)] : "";
}

void Model::set_item_text(int number, int row, int column, const std::string& text)
{
    Control* c = find_mutable(number);
    if (!c || !valid_row(*c, row) || column < 0)
        return;
    auto& cells = c->items[std::size_t(row)].cells;
    if (column >= int(cells.size()))
        cells.resize(std::size_t(column) + 1);
    cells[std::size_t(column)] = text;
    m_presenter->items_changed(*c, ItemChange::CHANGED, row);
}

void Model::set_item_colour(int number, int row, Colour background)
{
    Control* c = find_mutable(number);
    if (!c || !valid_row(*c, row))
        return;
    c->items[std::size_t(row)].background = background;
    m_presenter->items_changed(*c, ItemChange::CHANGED, row);
}

void Model::set_cell_colour(int number, int row, int column, Colour background)
{
    Control* c = find_mutable(number);
    if (!c || !valid_row(*c, row) || column < 0)
        return;
    auto& colours = c->items[std::size_t(row)].cell_backgrounds;
    if (column >= int(colours.size()))
        colours.resize(std::size_t(column) + 1, NO_COLOUR);
    colours[std::size_t(column)] = background;
    m_presenter->items_changed(*c, ItemChange::CHANGED, row);
}

void Model::set_item_checked(int number, int row, bool checked)
{
    Control* c = find_mutable(number);
    if (!c || !valid_row(*c, row))
        return;
    c->items[std::size_t(row)].checked = checked;
    m_presenter->items_changed(*c, ItemChange::CHANGED, row);
}

bool Model::item_checked(int number, int row) const
{
    const Control* c = find_control(number);
    return c && valid_row(*c, row) && c->items[std::size_t(row)].checked;
}

void Model::set_item_picture(int number, int row, int picture)
{
    Control* c = find_mutable(number);
    if (!c || !valid_row(*c, row))
        return;
    c->items[std::size_t(row)].picture = picture;
    m_presenter->items_changed(*c, ItemChange::CHANGED, row);
}

int Model::find_item(int number, const std::string& text, bool ignore_case) const
{
    const Control* c = find_control(number);
    if (!c)
        return NONE;
    const std::string wanted = ignore_case ? os::utf8_to_upper(text) : text;
    for (std::size_t i = 0; i < c->items.size(); ++i) {
        const auto& cells = c->items[i].cells;
        const std::string first = cells.empty() ? std::string() : cells.front();
        if ((ignore_case ? os::utf8_to_upper(first) : first) == wanted)
            return int(i);
    }
    return NONE;
}

void Model::ensure_visible(int number, int row)
{
    if (Control* c = find_mutable(number); c && valid_row(*c, row))
        m_presenter->ensure_visible(*c, row);
}

// ---- Columns ----

void Model::add_column(int number, int index, const std::string& title, int width)
{
    Control* c = find_mutable(number);
    if (!c)
        return;
    if (index < 0 || index > int(c->columns.size()))
        index = int(c->columns.size());
    c->columns.insert(c->columns.begin() + index, ListColumn{title, width});
    for (auto& item : c->items)
        if (index < int(item.cells.size()))
            item.cells.insert(item.cells.begin() + index, std::string());
    control_changed(*c, CHANGE_COLUMNS);
}

void Model::remove_column(int number, int index)
{
    Control* c = find_mutable(number);
    if (!c || index < 0 || index >= int(c->columns.size()))
        return;
    c->columns.erase(c->columns.begin() + index);
    for (auto& item : c->items) {
        if (index < int(item.cells.size()))
            item.cells.erase(item.cells.begin() + index);
        if (index < int(item.cell_backgrounds.size()))
            item.cell_backgrounds.erase(item.cell_backgrounds.begin() + index);
    }
    control_changed(*c, CHANGE_COLUMNS);
}

int Model::column_count(int number) const
{
    const Control* c = find_control(number);
    return c ? int(c->columns.size()) : 0;
}

std::string Model::column_title(int number, int index) const
{
    const Control* c = find_control(number);
    if (!c || index < 0 || index >= int(c->columns.size()))
        return "";
    return c->columns[std::size_t(index)].title;
}

void Model::set_column_width(int number, int index, int width)
{
    Control* c = find_mutable(number);
    if (!c || index < 0 || index >= int(c->columns.size()))
        return;
    c->columns[std::size_t(index)].width = width;
    control_changed(*c, CHANGE_COLUMNS);
}

} // namespace ui
