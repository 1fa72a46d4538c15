// Reading and writing turret_dmg.asm and starport_stock.asm, and the line input and output the
// three rule files share.
#include "buildtree/build_rules.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"

#include <cstdio>

namespace buildtree {

namespace {

// The value of the value line at `i` (the text after its directive); 0 past the end.
std::int32_t value_at(const std::vector<std::string>& lines, std::size_t i)
{
    return i < lines.size() ? read_number(parse_asm_value_line(lines[i], " ")) : 0;
}

// A binary row "dc.l %..." whose first digit is entry 31.
void read_unit_bits(const std::vector<std::string>& lines, std::size_t i,
                    std::array<std::uint8_t, 32>& units)
{
    std::string digits = i < lines.size() ? parse_asm_value_line(lines[i], "%") : std::string();
    for (int u = 31; u >= 0; --u) {
        units[static_cast<std::size_t>(u)] =
            static_cast<std::uint8_t>(read_number(digits.substr(0, 1)));
        if (!digits.empty()) {
            digits.erase(0, 1);
        }
    }
}

struct WordLabel {
    const char* label;
    std::uint16_t TurretParams::*first;
    std::uint16_t TurretParams::*second; // null: one value line
};

struct ByteLabel {
    const char* label;
    std::uint8_t TurretParams::*field;
};

constexpr WordLabel TURRET_WORDS[] = {
    {"r_turret_missile:", &TurretParams::r_turret_missile_damage,
     &TurretParams::r_turret_missile_reload},
    {"r_turret_bullet:", &TurretParams::r_turret_bullet_damage,
     &TurretParams::r_turret_bullet_reload},
    {"turret_bullet:", &TurretParams::turret_bullet_damage, &TurretParams::turret_bullet_reload},
    {"turrets_range:", &TurretParams::turret_range, &TurretParams::r_turret_range},
    {"rturret_switch_range:", &TurretParams::rturret_switch_range, nullptr}};

constexpr ByteLabel TURRET_BYTES[] = {
    {"dmg_build_flag:", &TurretParams::dmg_build_flag},
    {"turret_centered:", &TurretParams::turret_centered},
    {"rturret_weapon1:", &TurretParams::rturret_weapon1},
    {"rturret_weapon2:", &TurretParams::rturret_weapon2},
    {"turret_weapon:", &TurretParams::turret_weapon},
    {"turrets_winlose_flags:", &TurretParams::turrets_winlose_flags}};

void read_turret_label(const std::vector<std::string>& lines, std::size_t i,
                       const std::string& clean, TurretParams& params)
{
    i = next_code_line(lines, i);
    for (const WordLabel& w : TURRET_WORDS) {
        if (clean == w.label) {
            params.*w.first = static_cast<std::uint16_t>(value_at(lines, i));
            if (w.second != nullptr) {
                params.*w.second =
                    static_cast<std::uint16_t>(value_at(lines, next_code_line(lines, i + 1)));
            }
            return;
        }
    }
    for (const ByteLabel& b : TURRET_BYTES) {
        if (clean == b.label) {
            params.*b.field = static_cast<std::uint8_t>(value_at(lines, i));
            return;
        }
    }
    if (clean == "turret_attack_units:") {
        read_unit_bits(lines, i, params.turret_attack_units);
    } else if (clean == "r_turret_attack_units:") {
        read_unit_bits(lines, i, params.r_turret_attack_units);
    }
}

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

std::string word_row(const std::string& value, const char* comment = nullptr)
{
    return "\tdc.w\t" + value + (comment != nullptr ? std::string("\t; ") + comment : "");
}

std::string bits_row(const std::array<std::uint8_t, 32>& units)
{
    std::string row = "\tdc.l\t%";
    for (int u = 31; u >= 0; --u) {
        row += std::to_string(units[static_cast<std::size_t>(u)]);
    }
    return row;
}

constexpr const char* HOUSE_ENDINGS[RULE_HOUSE_COUNT] = {"hark", "atr", "ord", "frem", "sard"};

void read_prices(const std::vector<std::string>& lines, std::size_t i,
                 std::array<std::uint16_t, RULE_HOUSE_COUNT>& prices)
{
    for (std::size_t h = 0; h < prices.size(); ++h) {
        i = next_code_line(lines, i);
        prices[h] = static_cast<std::uint16_t>(value_at(lines, i++));
    }
}

} // namespace

void read_turret_dmg(const std::vector<std::string>& lines, TurretParams& params)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string clean = parse_asm_value_line(lines[i], "");
        if (!clean.empty()) {
            read_turret_label(lines, i + 1, clean, params);
        }
    }
    params.loaded = true;
}

std::vector<std::string> turret_dmg_lines(const TurretParams& p)
{
    const auto d = [](unsigned value) { return std::to_string(value); };
    return {"; Настройка урона и время перезарядки пушек.",
            "",
            "r_turret_missile:",
            word_row(d(p.r_turret_missile_damage), "damage"),
            word_row(d(p.r_turret_missile_reload), "reload time"),
            "r_turret_bullet:",
            word_row(d(p.r_turret_bullet_damage), "damage"),
            word_row(d(p.r_turret_bullet_reload), "reload time"),
            "turret_bullet:",
            word_row(d(p.turret_bullet_damage), "damage"),
            word_row(d(p.turret_bullet_reload), "reload time"),
            "turrets_range:",
            word_row(d(p.turret_range), "turret"),
            word_row(d(p.r_turret_range), "r-turret"),
            "; флаг - пушки повреждают здания при попадании (0 - нет).",
            "dmg_build_flag:",
            word_row(d(p.dmg_build_flag)),
            "turret_centered:",
            word_row(d(p.turret_centered),
                     "дальность стрельбы пушки равная во все стороны (оригинал - 0)"),
            "rturret_weapon1:",
            word_row("$" + hex(p.rturret_weapon1), "по умолчанию $14\tArocket"),
            "rturret_weapon2:",
            word_row("$" + hex(p.rturret_weapon2), "по умолчанию $17 Bullet"),
            "rturret_switch_range:",
            word_row("$" + hex(p.rturret_switch_range),
                     "дальность на какой переключается оружие ($300 - 768)"),
            "turret_weapon:",
            word_row("$" + hex(p.turret_weapon), "по умолчанию $17 Bullet"),
            "turrets_winlose_flags:",
            word_row(d(p.turrets_winlose_flags),
                     "пушки учитываются для флага 'уничтожены все здания' (0 - не учитываются)"),
            "; настройка по каким юнитам могут стрелять пушки.",
            "turret_attack_units:",
            bits_row(p.turret_attack_units),
            "r_turret_attack_units:",
            bits_row(p.r_turret_attack_units)};
}

void read_starport_stock(const std::vector<std::string>& lines, StarportStock& stock)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string clean = parse_asm_value_line(lines[i], "");
        if (clean == "starport_max_stock:") {
            stock.max_stock =
                static_cast<std::uint16_t>(value_at(lines, next_code_line(lines, i + 1)));
        } else if (clean == "startport_add_timer:") {
            stock.add_timer =
                static_cast<std::uint32_t>(value_at(lines, next_code_line(lines, i + 1)));
        } else if (clean == "starport_min_price:") {
            read_prices(lines, i + 1, stock.min_price);
        } else if (clean == "starport_max_price:") {
            read_prices(lines, i + 1, stock.max_price);
        }
    }
    stock.loaded = true;
}

std::vector<std::string> starport_stock_lines(const StarportStock& stock)
{
    std::vector<std::string> out = {
        "starport_max_stock:",
        "\tdc.w\t" + std::to_string(stock.max_stock) + "\t; максимум для запаса юнита в старпорте.",
        "startport_add_timer:",
        "\tdc.l\t" + std::to_string(stock.add_timer) +
            "\t; скорость пополнения кол-ва юнитов в старпорте (меньше - быстрее).",
        "starport_min_price:\t; минимум % цены"};
    for (int h = 0; h < RULE_HOUSE_COUNT; ++h) {
        out.push_back(word_row(std::to_string(stock.min_price[static_cast<std::size_t>(h)]),
                               HOUSE_ENDINGS[h]));
    }
    out.push_back("starport_max_price:\t; максимум % цены");
    for (int h = 0; h < RULE_HOUSE_COUNT; ++h) {
        out.push_back(word_row(std::to_string(stock.max_price[static_cast<std::size_t>(h)]),
                               HOUSE_ENDINGS[h]));
    }
    return out;
}

void load_rule_files(FactoryRules& rules, TurretParams& params, StarportStock& stock)
{
    if (const std::optional<AsmSource> source = AsmSource::read(CAN_BUILD_FILE)) {
        read_can_build(*source, rules);
    }
    std::vector<std::string> lines;
    if (read_tree_lines(TURRET_DMG_FILE, lines)) {
        read_turret_dmg(lines, params);
    }
    if (read_tree_lines(STARPORT_STOCK_FILE, lines)) {
        read_starport_stock(lines, stock);
    }
}

} // namespace buildtree
