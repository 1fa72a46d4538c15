// The unit and building tables as tab-separated text.
#include "shell/app/kit/table_copy.h"

#include "buildtree/state.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/model.h"

#include <cstdio>

namespace shell {

namespace {

std::string dps_text(const buildtree::UnitRecord& unit, int shots)
{
    double dps = 0.0;
    if (unit.attack != 0 && unit.reload_time != 0) {
        dps = static_cast<double>(unit.attack) * shots / static_cast<double>(unit.reload_time);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", dps);
    return text;
}

std::string projectile_name(const buildtree::UnitRecord& unit)
{
    const auto& units = buildtree::state().units;
    if (unit.projectile >= 1 && unit.projectile <= 31) {
        return units[static_cast<std::size_t>(unit.projectile) + 1].name;
    }
    return "";
}

template <typename... Cells> std::string row(const std::string& first, const Cells&... cells)
{
    std::string text = first;
    ((text += "\t" + cells), ...);
    return text + "\r\n";
}

std::string n(long long value)
{
    return std::to_string(value);
}

} // namespace

std::string units_table_text()
{
    std::string text = "шняготаблица\tУрон\tБроня\tСкорость\tЦена\tДальность\tОбзор\tПерезарядка\t"
                       "Выстрел\tDPS\tПостройка\tСнаряд\r\n";
    const auto& units = buildtree::state().units;
    for (std::size_t k = 1; k < units.size(); ++k) {
        const buildtree::UnitRecord& u = units[k];
        const int shots = u.double_shoot != 0 ? 2 : 1;
        text += row(u.name, n(u.attack), n(u.hit_points), n(u.speed), n(u.cost),
                    n(u.shooting_range), n(u.sight), n(u.reload_time), n(shots), dps_text(u, shots),
                    n(u.build_time), projectile_name(u));
    }
    return text;
}

std::string buildings_table_text()
{
    std::string text =
        "шняготаблица\tБроня\tЦена\tПостройка\tРемонт\tУлучшение\tОбзор\tЭнергия\tСпайс\r\n";
    const auto& buildings = buildtree::state().buildings;
    for (std::size_t k = 1; k < buildings.size(); ++k) {
        const buildtree::BuildingRecord& b = buildings[k];
        text += row(b.name, n(b.hit_points), n(b.cost), n(b.build_time), std::string("NA"),
                    n(b.upgrades_needed), n(b.sight), n(b.energy), n(b.spice_storage));
    }
    return text;
}

void copy_units_table()
{
    ui::model().clipboard().set_text(units_table_text());
}

void copy_buildings_table()
{
    ui::model().clipboard().set_text(buildings_table_text());
}

} // namespace shell
