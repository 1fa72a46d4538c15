// The colour copy and paste menus and the palette line menu made at start-up.
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/startup.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

namespace shelltest {
namespace {

using namespace shell;

class ColourMenus : public ProgramTest {};

TEST_F(ColourMenus, StartUpMakesEachMenuWithItsOneItem)
{
    splash_off();
    ASSERT_EQ(start_up(options), StartupResult::READY);
    struct Case {
        int menu;
        int item;
        const char* text;
    };
    const char* copy = "Копировать цвет";
    const char* paste = "Вставить цвет";
    const Case cases[] = {
        {912, 10, copy},   {913, 11, paste}, {1439, 12, copy},  {1127, 14, copy},
        {1128, 15, paste}, {1599, 16, copy}, {1600, 17, paste}, {1825, 18, copy},
        {1826, 19, paste}, {1855, 22, copy}, {1856, 23, paste}, {2072, 20, copy},
        {2073, 21, paste},
    };
    const ui::MenuTable& menus = ui::model().menus();
    for (const Case& c : cases) {
        const ui::Menu* menu = menus.find(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        ASSERT_EQ(menu->items.size(), 1u) << c.menu;
        EXPECT_EQ(menu->items[0].item, c.item) << c.menu;
        EXPECT_EQ(menu->items[0].text, c.text) << c.menu;
    }
    const ui::Menu* lines = menus.find(2171);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->items.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lines->items[k].item, 50 + k);
        EXPECT_EQ(lines->items[k].text, "pal " + std::to_string(k));
    }
}

} // namespace
} // namespace shelltest
