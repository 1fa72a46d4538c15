// The rows of the element lists.
#include "shell/app/kit/element_rows.h"

#include "platform/ui/model.h"

#include <string>

namespace shell {

void element_row_cells(int list, int row, const screens::ScreenElement& e)
{
    ui::Model& m = ui::model();
    m.set_item_text(list, row, 0, e.gfx);
    m.set_item_text(list, row, 1, e.matrix);
    m.set_item_text(list, row, 2, std::to_string(e.palette));
    m.set_item_text(list, row, 3, std::to_string(e.x));
    m.set_item_text(list, row, 4, std::to_string(e.y));
}

void add_element_row(int list, const screens::ScreenElement& e)
{
    // The row shows the fields as the list line holds them (numbers as read back).
    ui::model().add_item(list, -1,
                         e.gfx + "\n" + e.matrix + "\n" + std::to_string(e.palette) + "\n" +
                             std::to_string(e.x) + "\n" + std::to_string(e.y));
}

} // namespace shell
