// The Screens tab's constructor canvas and element lists.
#include "shell/screens/screen_layer_view.h"

#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"

#include <array>

namespace shell {

int element_list_of_slot(int slot)
{
    static constexpr std::array<int, 4> LISTS = {ELEMENT_LIST_1, ELEMENT_LIST_2, ELEMENT_LIST_3,
                                                 ELEMENT_LIST_4};
    return slot >= 1 && slot <= 4 ? LISTS[std::size_t(slot - 1)] : 0;
}

int element_list_of_layer(int code)
{
    return element_list_of_slot(screens::element_list_slot(code));
}

buildtree::Problems show_screen_layer(int code, bool keep)
{
    buildtree::Problems problems = screens::render_layer_elements(code);
    // The check box starts set; without the page (no such control) the border is drawn too.
    const bool border = ui::model().state(CHECK_BORDER) != 0;
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_CONSTRUCTOR);
    if (drawing.valid())
        screens::draw_screen_layer(code, keep, border, drawing.target());
    return problems;
}

} // namespace shell
