// The unit and building tables as tab-separated clipboard text.
#include "shell/app/kit/table_copy.h"

#include "buildtree/state.h"
#include "buildtree/tree_fixture.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/model.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

namespace bt = buildtree;

std::string line_of(const std::string& text, int n)
{
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = text.find("\r\n", at) + 2;
    }
    return text.substr(at, text.find("\r\n", at) - at);
}

TEST(TableCopy, BuildingsRowsWithSignedEnergy)
{
    bt::test::TreeCwd tree;
    bt::BuildingRecord& windtrap = bt::state().buildings[10];
    windtrap.name = "Windtrap";
    windtrap.hit_points = 200;
    windtrap.cost = 300;
    windtrap.build_time = 48;
    windtrap.upgrades_needed = 1;
    windtrap.sight = 2;
    windtrap.energy = -100;
    windtrap.spice_storage = 7;
    copy_buildings_table();
    const std::string text = ui::model().clipboard().text();
    EXPECT_EQ(line_of(text, 0),
              "шняготаблица\tБроня\tЦена\tПостройка\tРемонт\tУлучшение\tОбзор\tЭнергия\tСпайс");
    EXPECT_EQ(line_of(text, 10), "Windtrap\t200\t300\t48\tNA\t1\t2\t-100\t7");
    EXPECT_EQ(line_of(text, 1), "\t0\t0\t0\tNA\t0\t0\t0\t0");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(TableCopy, UnitsRowsWithShotsDpsAndProjectile)
{
    bt::test::TreeCwd tree;
    auto& units = bt::state().units;
    units[8].name = "Launcher";
    units[8].attack = 30;
    units[8].reload_time = 50;
    units[8].projectile = 19; // record 20
    units[20].name = "Rocket";
    units[9].name = "Deviator";
    units[9].attack = 25;
    units[9].reload_time = 40;
    units[9].double_shoot = 1;
    units[9].projectile = 40; // no such unit: empty cell
    const std::string text = units_table_text();
    EXPECT_EQ(line_of(text, 0), "шняготаблица\tУрон\tБроня\tСкорость\tЦена\tДальность\tОбзор\t"
                                "Перезарядка\tВыстрел\tDPS\tПостройка\tСнаряд");
    EXPECT_EQ(line_of(text, 8), "Launcher\t30\t0\t0\t0\t0\t0\t50\t1\t0.60\t0\tRocket");
    EXPECT_EQ(line_of(text, 9), "Deviator\t25\t0\t0\t0\t0\t0\t40\t2\t1.25\t0\t");
    EXPECT_EQ(line_of(text, 1).substr(line_of(text, 1).find("0.00")), "0.00\t0\t");
}

} // namespace
} // namespace shell
