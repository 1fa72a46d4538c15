// Reading and writing turret_dmg.asm and starport_stock.asm, and the line input and output the
// three rule files share.
#include "buildtree/build_rules.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"

#include <cstdio>
#include <optional>
#include <type_traits>

namespace buildtree {

namespace {

// A value as the game's files are read: the number the assembler computes, or for a text it
// cannot (a name nothing equates) the number it starts with, as the tools always read it.
std::int64_t table_number(const AsmValue& value)
{
    return value.number().value_or(read_number(value.text));
}

// The units of a target row: bit u of its long word is unit type u.
std::uint32_t unit_bits(const std::array<std::uint8_t, 32>& units)
{
    std::uint32_t bits = 0;
    for (std::size_t u = 0; u < units.size(); ++u) {
        bits |= units[u] != 0 ? 1u << u : 0u;
    }
    return bits;
}

std::int64_t field_number(std::uint8_t field)
{
    return field;
}
std::int64_t field_number(std::uint16_t field)
{
    return field;
}
std::int64_t field_number(std::uint32_t field)
{
    return field;
}
std::int64_t field_number(const std::array<std::uint8_t, 32>& units)
{
    return unit_bits(units);
}

template <typename Field> void store_number(Field& field, std::int64_t value)
{
    field = static_cast<Field>(value);
}
void store_number(std::array<std::uint8_t, 32>& units, std::int64_t value)
{
    for (std::size_t u = 0; u < units.size(); ++u) {
        units[u] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) >> u) & 1u);
    }
}

// Every value of turret_dmg.asm: its label, its place in the label's table, the directive a line
// added for it takes, and its field.
template <typename Params, typename Visit> void visit_turret_values(Params& p, Visit&& visit)
{
    visit("r_turret_missile", 0, "dc.w", p.r_turret_missile_damage);
    visit("r_turret_missile", 1, "dc.w", p.r_turret_missile_reload);
    visit("r_turret_bullet", 0, "dc.w", p.r_turret_bullet_damage);
    visit("r_turret_bullet", 1, "dc.w", p.r_turret_bullet_reload);
    visit("turret_bullet", 0, "dc.w", p.turret_bullet_damage);
    visit("turret_bullet", 1, "dc.w", p.turret_bullet_reload);
    visit("turrets_range", 0, "dc.w", p.turret_range);
    visit("turrets_range", 1, "dc.w", p.r_turret_range);
    visit("dmg_build_flag", 0, "dc.w", p.dmg_build_flag);
    visit("turret_centered", 0, "dc.w", p.turret_centered);
    visit("rturret_weapon1", 0, "dc.w", p.rturret_weapon1);
    visit("rturret_weapon2", 0, "dc.w", p.rturret_weapon2);
    visit("rturret_switch_range", 0, "dc.w", p.rturret_switch_range);
    visit("turret_weapon", 0, "dc.w", p.turret_weapon);
    visit("turrets_winlose_flags", 0, "dc.w", p.turrets_winlose_flags);
    visit("turret_attack_units", 0, "dc.l", p.turret_attack_units);
    visit("r_turret_attack_units", 0, "dc.l", p.r_turret_attack_units);
}

// Every value of starport_stock.asm, as visit_turret_values.
template <typename Stock, typename Visit> void visit_starport_values(Stock& stock, Visit&& visit)
{
    visit("starport_max_stock", 0, "dc.w", stock.max_stock);
    visit("startport_add_timer", 0, "dc.l", stock.add_timer);
    for (std::size_t h = 0; h < stock.min_price.size(); ++h) {
        visit("starport_min_price", h, "dc.w", stock.min_price[h]);
    }
    for (std::size_t h = 0; h < stock.max_price.size(); ++h) {
        visit("starport_max_price", h, "dc.w", stock.max_price[h]);
    }
}

// Fills the fields from the data the game reads from the labels, the file laid out once; a value
// the file lacks leaves its field alone.
auto reader(const AsmSource& source, const AsmLayout& layout)
{
    return [&source, &layout](const char* label, std::size_t index, const char*, auto& field) {
        const std::vector<AsmValue> table = read_tree_table(layout, source, tree_table(label));
        if (index < table.size()) {
            store_number(field, table_number(table[index]));
        }
    };
}

// Puts the fields into the labels' tables in place (write_table). A value that reads as its field
// already keeps its text; a value the file lacks is added when its field is not the 0 that
// reading left (after its label's last value, or a label of its own at the file's end), the
// values before it that the file lacks as well as 0. Where other data follow a short table
// nothing is added and `refusal` says so.
auto writer(AsmSource& source, std::string& refusal)
{
    return [&source, &refusal](const char* label, std::size_t index, const char* directive,
                               const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        const TreeTable& listed = tree_table(label);
        const std::int64_t value = field_number(field);
        const std::vector<AsmValue> table = read_tree_table(source, listed);
        Field read{};
        if (index < table.size()) {
            store_number(read, table_number(table[index]));
        }
        if (field_number(read) == value) {
            return;
        }
        std::vector<std::optional<std::string>> values(index + 1);
        for (std::size_t k = table.size(); k < index; ++k) {
            values[k] = "0";
        }
        values[index] = std::is_same_v<Field, std::array<std::uint8_t, 32>> && index >= table.size()
                            ? format_asm_number_like("%" + std::string(32, '0'), value)
                            : std::to_string(value);
        TableWrite how;
        how.per_line = index + 1 - std::min(index, table.size());
        how.directive = directive;
        const std::string refused =
            write_tree_table(source, find_or_add_label(source, label), listed, values, how);
        if (refusal.empty()) {
            refusal = refused;
        }
    };
}

// The file's bytes with the values put in place; a file that cannot be read now is laid out in
// the fixed layout. What refused a value is told in `refusal`.
template <typename Params, typename Visit>
std::string bytes_in_place(const char* tree_path, const Params& params, Visit&& visit,
                           const std::vector<std::string>& layout, std::string* refusal)
{
    std::optional<AsmSource> source = AsmSource::read(tree_path);
    if (!source) {
        return tree_text_bytes(layout);
    }
    std::string refused;
    visit(params, writer(*source, refused));
    if (refusal != nullptr) {
        *refusal = refused;
    }
    return source->bytes();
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

} // namespace

void read_turret_dmg(const AsmSource& source, TurretParams& params)
{
    visit_turret_values(params, reader(source, AsmLayout(source)));
    params.loaded = true;
}

std::string turret_dmg_bytes(const TurretParams& params, std::string* refusal)
{
    return bytes_in_place(
        TURRET_DMG_FILE, params,
        [](const TurretParams& p, auto&& visit) { visit_turret_values(p, visit); },
        turret_dmg_lines(params), refusal);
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

void read_starport_stock(const AsmSource& source, StarportStock& stock)
{
    visit_starport_values(stock, reader(source, AsmLayout(source)));
    stock.loaded = true;
}

std::string starport_stock_bytes(const StarportStock& stock, std::string* refusal)
{
    return bytes_in_place(
        STARPORT_STOCK_FILE, stock,
        [](const StarportStock& s, auto&& visit) { visit_starport_values(s, visit); },
        starport_stock_lines(stock), refusal);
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
    if (const std::optional<AsmSource> source = AsmSource::read(TURRET_DMG_FILE)) {
        read_turret_dmg(*source, params);
    }
    if (const std::optional<AsmSource> source = AsmSource::read(STARPORT_STOCK_FILE)) {
        read_starport_stock(*source, stock);
    }
}

} // namespace buildtree
