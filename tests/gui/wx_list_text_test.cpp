// The cell texts the wx presenter's multi-column list draws.
#include "platform/ui/wx_views.h"

#include <gtest/gtest.h>

namespace {

TEST(WxListText, HiddenColumnsShowNothingAndOtherCellsTheirText)
{
    ui::Control list;
    list.kind = ui::ControlKind::LIST_VIEW;
    list.columns = {{"num", 0}, {"marker", 100}, {"q", 25}};
    list.items.resize(2);
    list.items[0].cells = {"0", "infantry_spr_0", "2"};
    list.items[1].cells = {"1", ""}; // a row without a label, one cell short
    const struct {
        long item;
        long column;
        const char* text;
    } cases[] = {
        {0, 0, ""},  {0, 1, "infantry_spr_0"},
        {0, 2, "2"}, {1, 0, ""},
        {1, 1, ""},  {1, 2, ""},
        {2, 1, ""},  {0, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::wx_list_cell_text(list, c.item, c.column), c.text)
            << c.item << "," << c.column;
}

} // namespace
