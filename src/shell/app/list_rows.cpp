// Rows of list views from their cells.
#include "shell/app/list_rows.h"

#include "platform/ui/model.h"

namespace shell {

int add_list_row(int list, const std::vector<std::string>& cells)
{
    // The model takes a row as its cells cut by LF.
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k)
        text += (k == 0 ? "" : "\n") + cells[k];
    return ui::model().add_item(list, -1, text);
}

} // namespace shell
