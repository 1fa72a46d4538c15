// The Buildings page's controls that belong to one building: the rules it owns (factory lists,
// palace, barracks, starport, repair, turrets) and its misc\house_info.asm values, where they
// stand, and which value of the rule structures or the house_info tables each one shows and saves.
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "shell/app/kit/form_binding.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/page_names.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/buildings/buildings_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace shell {

namespace {

constexpr int X = 483; // left edge inside the extras frame
constexpr int ROW = 25;
constexpr int HOUSES = buildtree::RULE_HOUSE_COUNT;
constexpr int QUANTITY_FIELDS = 8;
constexpr const char* const HOUSE_LABELS[HOUSES] = {"Hrk", "Atr", "Ord", "Frm", "Srd"};

// A value of a rule structure shown in a field: a word, or the refill timer's long word.
struct WordBinding {
    int control;
    const char* name;
    std::uint16_t* word;
    std::uint32_t* longword = nullptr;

    // A dc.l row read as a count holds what a signed long does too.
    std::int64_t high() const { return longword != nullptr ? INT32_MAX : UINT16_MAX; }
    std::uint32_t value() const { return longword != nullptr ? *longword : *word; }
    void store(std::int64_t value) const
    {
        if (longword != nullptr) {
            *longword = static_cast<std::uint32_t>(value);
        } else {
            *word = static_cast<std::uint16_t>(value);
        }
    }
};
// A byte of a rule structure shown in a check box (0/1) or a combo (its item).
struct ByteBinding {
    int control;
    std::uint8_t* value;
};
// Five house values of misc\house_info.asm in fields first..first+4.
struct HouseBinding {
    int first;
    const char* label;
    const char* name;
};

int factory_list(int k)
{
    switch (k) {
    case 4:
        return buildtree::CAN_BUILD_LF;
    case 5:
        return buildtree::CAN_BUILD_HF;
    case 6:
        return buildtree::CAN_BUILD_HI_TECH;
    case 7:
        return buildtree::CAN_BUILD_IX;
    case 8:
        return buildtree::CAN_BUILD_WOR;
    case 11:
        return buildtree::CAN_BUILD_BARRACKS;
    default:
        return -1;
    }
}

std::vector<WordBinding> word_bindings(int k)
{
    buildtree::State& s = buildtree::state();
    buildtree::TurretParams& t = s.turret_params;
    buildtree::StarportStock& stock = s.starport_stock;
    if (k == 16) {
        return {{FIELD_TURRET_DAMAGE, "gun Dmg", &t.turret_bullet_damage},
                {FIELD_TURRET_RELOAD, "gun Rld", &t.turret_bullet_reload},
                {FIELD_TURRET_RANGE, "gun Rng", &t.turret_range}};
    }
    if (k == 17) {
        return {{FIELD_R_TURRET_GUN_DAMAGE, "gun Dmg", &t.r_turret_bullet_damage},
                {FIELD_R_TURRET_GUN_RELOAD, "gun Rld", &t.r_turret_bullet_reload},
                {FIELD_R_TURRET_MISSILE_DAMAGE, "missiles Dmg", &t.r_turret_missile_damage},
                {FIELD_R_TURRET_MISSILE_RELOAD, "missiles Rld", &t.r_turret_missile_reload},
                {FIELD_R_TURRET_MISSILE_RANGE, "missiles Rng", &t.r_turret_range},
                {FIELD_R_TURRET_SWITCH_RANGE, "Switch Range", &t.rturret_switch_range}};
    }
    std::vector<WordBinding> words;
    if (k == 12) {
        static constexpr const char* MIN_NAMES[HOUSES] = {"Min Hrk", "Min Atr", "Min Ord",
                                                          "Min Frm", "Min Srd"};
        static constexpr const char* MAX_NAMES[HOUSES] = {"Max Hrk", "Max Atr", "Max Ord",
                                                          "Max Frm", "Max Srd"};
        words = {{FIELD_MAX_STOCK, "Max Stock", &stock.max_stock},
                 {FIELD_REFILL_TIMER, "Refill Timer", nullptr, &stock.add_timer}};
        for (int h = 0; h < HOUSES; ++h) {
            const auto at = static_cast<std::size_t>(h);
            words.push_back({FIELD_MIN_PRICE + h, MIN_NAMES[h], &stock.min_price[at]});
            words.push_back({FIELD_MAX_PRICE + h, MAX_NAMES[h], &stock.max_price[at]});
        }
    }
    return words;
}

std::vector<ByteBinding> byte_bindings(int k)
{
    buildtree::State& s = buildtree::state();
    buildtree::TurretParams& t = s.turret_params;
    buildtree::BuildRules& r = s.build_rules;
    std::vector<ByteBinding> bytes;
    if (k == 16 || k == 17) {
        // The three flags are shared by both turrets; each page has its own boxes.
        const int first = k == 16 ? CHECK_TURRET_DAMAGE_BUILDINGS : CHECK_R_TURRET_DAMAGE_BUILDINGS;
        bytes = {{first, &t.dmg_build_flag},
                 {first + 1, &t.turret_centered},
                 {first + 2, &t.turrets_winlose_flags}};
        if (k == 16) {
            bytes.push_back({COMBO_TURRET_WEAPON, &t.turret_weapon});
        } else {
            bytes.push_back({COMBO_R_TURRET_GUN_WEAPON, &t.rturret_weapon2});
            bytes.push_back({COMBO_R_TURRET_MISSILE_WEAPON, &t.rturret_weapon1});
        }
    } else if (k == 3) {
        bytes = {{CHECK_PALACE_FREE_REPAIR, &r.palace_free_repair},
                 {CHECK_PALACE_NO_LIMIT, &r.palace_no_limit}};
    } else if (k == 4 || k == 5) {
        bytes = {{CHECK_ONE_FACTORY, &r.player_one_factory}};
    } else if (k == 8 || k == 11) {
        bytes = {{CHECK_ONE_BARRACK, &r.player_one_barrack}};
        for (int h = 0; h < HOUSES; ++h) {
            bytes.push_back({COMBO_BARRACKS_HARKONNEN + 2 * h,
                             &r.player_barracks[static_cast<std::size_t>(h)]});
        }
    }
    return bytes;
}

std::vector<HouseBinding> house_bindings(int k)
{
    if (k == 1 || k == 2) {
        return {{FIELD_DECAY, "house_decay", "Decay Speed"}};
    }
    if (k == 3) {
        return {{FIELD_PALACE_RECHARGE, "special_recharge", "rld"},
                {FIELD_PALACE_LOCK, "lock_time", "lock"}};
    }
    if (k == 4 || k == 5) {
        return {{FIELD_DEFECT, "house_lemonfactor", "Defect Chance"}};
    }
    return {};
}

// The palace's count lists: fields first..first+7, their label line and their caption.
struct QuantityRow {
    int first;
    const char* label;
    const char* name;
};
constexpr QuantityRow QUANTITY_ROWS[2] = {{FIELD_FREMEN_COUNT, "fremen_quanity", "Freemens count"},
                                          {FIELD_WORMS_COUNT, "worms_quanity", "Worms count"}};

// ---- Making the controls ----

void house_label(int h, int y)
{
    label(401 + h, X, y + 2, 30, HOUSE_LABELS[h]);
}

void combo(int number, int x, int y, int w, const char* const* items, std::size_t count)
{
    ui::model().create_control(number, ui::ControlKind::COMBO, x, y, w, 22);
    add_item_list(number, items, count);
}

// A caption and a list with a check box per unit, item u = unit type u.
void unit_checklist(int label_number, int list, const char* caption, int list_h)
{
    label(label_number, X, 25, 214, caption);
    ui::model().create_control(list, ui::ControlKind::LIST, X, 45, 214, list_h, "",
                               ui::OPTION_CHECK_BOXES);
    const auto& units = buildtree::state().units;
    for (int u = 1; u <= buildtree::UNIT_COUNT; ++u) {
        ui::model().add_item(list, -1, units[static_cast<std::size_t>(u)].name);
    }
}

// A caption and five rows "house, field" from y.
void house_fields(int caption_number, const char* caption, int first, int y)
{
    label(caption_number, X, y, 214, caption);
    for (int h = 0; h < HOUSES; ++h) {
        house_label(h, y + 20 + ROW * h);
        number_field(first + h, X + 40, y + 20 + ROW * h, 70, WORD_RANGE);
    }
}

void create_palace()
{
    check(CHECK_PALACE_FREE_REPAIR, X, 25, "Free Repair | Бесплатный ремонт");
    check(CHECK_PALACE_NO_LIMIT, X, 47, "No Limit | Без ограничения");
    ui::model().set_tooltip(CHECK_PALACE_NO_LIMIT,
                            "can build more, than 1 palace | можно строить более 1 дворца");
    label(340, X, 72, 214, "weap | оруж   rld | перез   lock | блок");
    const char* const weapons[4] = {"worms", "death hand", "frem inf", "saboteur"};
    for (int h = 0; h < HOUSES; ++h) {
        const int y = 92 + ROW * h;
        house_label(h, y);
        combo(COMBO_PALACE_WEAPON + h, X + 30, y, 96, weapons, 4);
        number_field(FIELD_PALACE_RECHARGE + h, X + 130, y, 40, WORD_RANGE);
        number_field(FIELD_PALACE_LOCK + h, X + 174, y, 40, WORD_RANGE);
    }
    label(356, X, 225, 214, "Freemens count | Количество фрименов");
    label(365, X, 275, 214, "Worms count | Количество червей");
    for (int j = 0; j < QUANTITY_FIELDS; ++j) {
        number_field(FIELD_FREMEN_COUNT + j, X + 27 * j, 245, 25, BYTE_RANGE);
        number_field(FIELD_WORMS_COUNT + j, X + 27 * j, 295, 25, BYTE_RANGE);
    }
}

void create_factory(int k)
{
    unit_checklist(417, LIST_CAN_PRODUCE, "Can Produce | Лист производства", 330);
    if (k == 4 || k == 5) {
        check(CHECK_ONE_FACTORY, X, 385, "One Factory | Один завод");
        ui::model().set_tooltip(CHECK_ONE_FACTORY,
                                "remove heavy factory | удаляет завод тяжелой техники");
        house_fields(340, "Defect Chance | Процент брака", FIELD_DEFECT, 412);
    } else if (k == 8 || k == 11) {
        check(CHECK_ONE_BARRACK, X, 385, "One Barrack | Одни казармы");
        const char* const houses[HOUSES] = {"Hark", "Atr ", "Ord", "Frm ", "Srd"};
        const char* const barracks[2] = {"Barrack", "WOR"};
        for (int h = 0; h < HOUSES; ++h) {
            label(LABEL_BARRACKS_HARKONNEN + 2 * h, X, 414 + ROW * h, 36, houses[h]);
            combo(COMBO_BARRACKS_HARKONNEN + 2 * h, X + 40, 412 + ROW * h, 120, barracks, 2);
        }
    }
}

void create_starport()
{
    label(396, X, 27, 140, "Max Stock | Запас юнитов");
    number_field(FIELD_MAX_STOCK, X + 142, 25, 70, WORD_RANGE);
    label(398, X, 52, 140, "Refill Timer | Таймер пополнения");
    number_field(FIELD_REFILL_TIMER, X + 142, 50, 70, {0, INT32_MAX});
    label(400, X, 80, 214, "Price | Цена        Min                    Max");
    for (int h = 0; h < HOUSES; ++h) {
        const int y = 100 + ROW * h;
        house_label(h, y);
        number_field(FIELD_MIN_PRICE + h, X + 60, y, 60, WORD_RANGE);
        number_field(FIELD_MAX_PRICE + h, X + 140, y, 60, WORD_RANGE);
    }
}

// One weapon group in a frame: the captions Dmg, Rld, Rng over their fields, the projectile
// caption over its combo. `n` holds frame, Dmg, Rld, Rng, Projectile captions, then the damage,
// reload and range fields and the combo.
void weapon_frame(const std::array<int, 9>& n, const char* caption, int y)
{
    frame(n[0], X - 4, y, 222, 112, caption);
    label(n[1], X + 4, y + 18, 60, "Dmg");
    label(n[2], X + 74, y + 18, 60, "Rld");
    label(n[3], X + 144, y + 18, 60, "Rng");
    number_field(n[5], X + 4, y + 36, 60, WORD_RANGE);
    number_field(n[6], X + 74, y + 36, 60, WORD_RANGE);
    number_field(n[7], X + 144, y + 36, 60, WORD_RANGE);
    label(n[4], X + 4, y + 62, 200, "Projectile Type");
    combo(n[8], X + 4, y + 80, 200, PROJECTILE_NAMES.data(), PROJECTILE_NAMES.size());
}

void turret_checks(int first, int y)
{
    check(first + 1, X, y, "Centered | Центрирование");
    check(first + 2, X, y + 22, "Win Lose Flag | Учитывать как здание");
    check(first, X, y + 44, "Damage Buildings | Урон зданиям");
}

void create_turret()
{
    unit_checklist(334, LIST_TURRET_TARGETS, "Targets | Может стрелять по", 330);
    weapon_frame({300, 301, 302, 304, 303, FIELD_TURRET_DAMAGE, FIELD_TURRET_RELOAD,
                  FIELD_TURRET_RANGE, COMBO_TURRET_WEAPON},
                 "gun | пушка", 385);
    turret_checks(CHECK_TURRET_DAMAGE_BUILDINGS, 505);
}

void create_rocket_turret()
{
    ui::Model& m = ui::model();
    unit_checklist(336, LIST_R_TURRET_TARGETS, "Targets | Может стрелять по", 250);
    weapon_frame({300, 313, 316, 314, 315, FIELD_R_TURRET_GUN_DAMAGE, FIELD_R_TURRET_GUN_RELOAD,
                  FIELD_R_TURRET_GUN_RANGE, COMBO_R_TURRET_GUN_WEAPON},
                 "gun | пушка", 300);
    // The gun shoots as far as the plain turret: its range is shown, not edited here.
    m.enable_control(314, false);
    m.enable_control(FIELD_R_TURRET_GUN_RANGE, false);
    weapon_frame({312, 318, 321, 317, 319, FIELD_R_TURRET_MISSILE_DAMAGE,
                  FIELD_R_TURRET_MISSILE_RELOAD, FIELD_R_TURRET_MISSILE_RANGE,
                  COMBO_R_TURRET_MISSILE_WEAPON},
                 "missiles | ракеты", 415);
    label(320, X, 537, 140, "Switch Range | Радиус перем оруж");
    m.create_control(FIELD_R_TURRET_SWITCH_RANGE, ui::ControlKind::TEXT_FIELD, X + 142, 535, 70,
                     20);
    m.set_max_length(FIELD_R_TURRET_SWITCH_RANGE, 5);
    turret_checks(CHECK_R_TURRET_DAMAGE_BUILDINGS, 562);
}

void create_controls(int k)
{
    switch (k) {
    case 1:
    case 2:
        house_fields(340, "Decay Speed | Скорость разрушения", FIELD_DECAY, 25);
        break;
    case 3:
        create_palace();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
        create_factory(k);
        break;
    case 12:
        create_starport();
        break;
    case 14:
        unit_checklist(417, LIST_CAN_PRODUCE, "Can Repear | Может ремонтировать", 330);
        break;
    case 16:
        create_turret();
        break;
    case 17:
        create_rocket_turret();
        break;
    default:
        break;
    }
}

// ---- Showing and storing the values ----

bool is_combo(int control)
{
    return ui::model().control_kind(control) == ui::ControlKind::COMBO;
}

// Whether unit item u (0..31) of the building's checklist is checked in the tables.
bool unit_listed(int k, int u)
{
    const buildtree::State& s = buildtree::state();
    const int list = factory_list(k);
    if (list >= 0) {
        for (int e = 1; e <= buildtree::CAN_BUILD_ENTRIES; ++e) {
            if (s.build_rules.can_build[list][e].unit_index == u + 1) {
                return true;
            }
        }
        return false;
    }
    if (k == buildtree::REPAIR_BUILDING) {
        return s.build_rules.repairable[static_cast<std::size_t>(u + 1)] != 0;
    }
    const auto& targets =
        k == 16 ? s.turret_params.turret_attack_units : s.turret_params.r_turret_attack_units;
    return targets[static_cast<std::size_t>(u)] != 0;
}

int checklist_of(int k)
{
    return k == 16 ? LIST_TURRET_TARGETS : k == 17 ? LIST_R_TURRET_TARGETS : LIST_CAN_PRODUCE;
}

// The texts of the label's table in house_info.asm.
std::vector<std::string> house_info_texts(const char* label)
{
    std::vector<std::string> texts;
    for (const buildtree::AsmValue& value : buildtree::house_info_table(label)) {
        texts.push_back(buildtree::house_value_text(value));
    }
    return texts;
}

void show_house_values(int k)
{
    ui::Model& m = ui::model();
    for (const HouseBinding& b : house_bindings(k)) {
        const auto values = buildtree::house_info_values(b.label);
        for (int h = 0; h < HOUSES; ++h) {
            m.set_text(b.first + h, values[static_cast<std::size_t>(h)].value_or(""));
        }
    }
    if (k != 3) {
        return;
    }
    const auto specials = buildtree::house_info_values("house_special");
    for (int h = 0; h < HOUSES; ++h) {
        const auto& value = specials[static_cast<std::size_t>(h)];
        const auto number = value ? buildtree::parse_asm_number(*value) : std::nullopt;
        m.set_state(COMBO_PALACE_WEAPON + h,
                    number && *number >= 0 && *number <= INT32_MAX
                        ? item_or_none(COMBO_PALACE_WEAPON + h, static_cast<int>(*number))
                        : -1);
    }
    for (const QuantityRow& row : QUANTITY_ROWS) {
        const std::vector<std::string> counts = house_info_texts(row.label);
        for (int j = 0; j < QUANTITY_FIELDS; ++j) {
            const auto at = static_cast<std::size_t>(j);
            m.set_text(row.first + j, at < counts.size() ? counts[at] : "");
        }
    }
}

void show_values(int k)
{
    ui::Model& m = ui::model();
    for (const WordBinding& b : word_bindings(k)) {
        m.set_text(b.control, std::to_string(b.value()));
    }
    for (const ByteBinding& b : byte_bindings(k)) {
        m.set_state(b.control, is_combo(b.control) ? item_or_none(b.control, *b.value)
                                                   : (*b.value != 0 ? 1 : 0));
    }
    if (k == 17) {
        m.set_text(FIELD_R_TURRET_GUN_RANGE,
                   std::to_string(buildtree::state().turret_params.turret_range));
    }
    const int list = checklist_of(k);
    for (int u = 0; m.control_exists(list) && u < buildtree::UNIT_COUNT; ++u) {
        m.set_item_checked(list, u, unit_listed(k, u));
    }
    show_house_values(k);
    if (k == 8 || k == 11) {
        enable_barracks_choosers(buildtree::state().build_rules.player_one_barrack != 0);
    }
}

// The rows the Save writes for building k's list: the rows read from the file in their order,
// less the units no longer checked (rows whose symbol no equate names stay, though no check box
// shows them), then the newly checked units in unit order. `unwritable` gets the names of checked
// units that have no symbol.
std::vector<buildtree::CanBuildEntry> factory_rows(int k, std::vector<std::string>& unwritable)
{
    const buildtree::State& s = buildtree::state();
    std::vector<buildtree::CanBuildEntry> rows;
    std::array<bool, buildtree::UNIT_COUNT + 1> listed{};
    for (int e = 1; e <= buildtree::CAN_BUILD_ENTRIES; ++e) {
        const buildtree::CanBuildEntry& entry = s.build_rules.can_build[factory_list(k)][e];
        if (entry.equ_name.empty() ||
            (entry.unit_index == 0 && entry.equ_name == buildtree::LIST_END_MARK)) {
            break;
        }
        if (entry.unit_index == 0) {
            rows.push_back(entry);
        } else if (ui::model().item_checked(LIST_CAN_PRODUCE, entry.unit_index - 1)) {
            rows.push_back(entry);
            listed[entry.unit_index] = true;
        }
    }
    for (int u = 0; u < buildtree::UNIT_COUNT; ++u) {
        if (!ui::model().item_checked(LIST_CAN_PRODUCE, u) ||
            listed[static_cast<std::size_t>(u + 1)]) {
            continue;
        }
        const std::string& symbol = s.build_rules.unit_equ_names[static_cast<std::size_t>(u + 1)];
        if (symbol.empty()) {
            unwritable.push_back(s.units[static_cast<std::size_t>(u + 1)].name);
        } else {
            rows.push_back({symbol, static_cast<std::uint8_t>(u + 1)});
        }
    }
    return rows;
}

// The list rebuilt from the checklist (see factory_rows); every other entry is an end mark.
void store_factory_list(int k)
{
    std::vector<std::string> unwritable;
    const std::vector<buildtree::CanBuildEntry> rows = factory_rows(k, unwritable);
    buildtree::CanBuildList& list = buildtree::state().build_rules.can_build[factory_list(k)];
    for (int e = 1; e <= buildtree::CAN_BUILD_ENTRIES; ++e) {
        list[e] = {buildtree::LIST_END_MARK, 0};
    }
    for (std::size_t r = 0; r < rows.size() && r < buildtree::CAN_BUILD_WRITTEN; ++r) {
        list[r + 1] = rows[r];
    }
}

// The refusal of the count list's write, if any: the list is left as the file has it.
buildtree::Problems store_quantities(int first, const char* label)
{
    std::vector<std::string> texts;
    for (int j = 0; j < QUANTITY_FIELDS; ++j) {
        texts.push_back(ui::model().text(first + j));
    }
    // Empty fields at the end add no empty values: "4,,,,,,," would not assemble.
    while (!texts.empty() && texts.back().empty()) {
        texts.pop_back();
    }
    return buildtree::set_house_info_list(label, texts);
}

buildtree::Problems store_house_values(int k)
{
    ui::Model& m = ui::model();
    buildtree::Problems refused;
    for (const HouseBinding& b : house_bindings(k)) {
        std::array<std::string, HOUSES> texts;
        for (int h = 0; h < HOUSES; ++h) {
            texts[static_cast<std::size_t>(h)] = m.text(b.first + h);
        }
        append_problems(refused, buildtree::set_house_info_values(b.label, texts));
    }
    if (k != 3) {
        return refused;
    }
    // A weapon combo showing no item keeps the value the line holds.
    const auto specials = buildtree::house_info_values("house_special");
    std::array<std::string, HOUSES> texts;
    for (int h = 0; h < HOUSES; ++h) {
        const int item = m.state(COMBO_PALACE_WEAPON + h);
        texts[static_cast<std::size_t>(h)] =
            item >= 0 ? std::to_string(item) : specials[static_cast<std::size_t>(h)].value_or("");
    }
    append_problems(refused, buildtree::set_house_info_values("house_special", texts));
    for (const QuantityRow& row : QUANTITY_ROWS) {
        append_problems(refused, store_quantities(row.first, row.label));
    }
    return refused;
}

} // namespace

void create_building_extras(int k)
{
    ui::model().use_window(MAIN_WINDOW);
    create_controls(k);
    show_values(k);
}

buildtree::Problems store_building_extras(int k)
{
    ui::Model& m = ui::model();
    for (const WordBinding& b : word_bindings(k)) {
        if (m.control_exists(b.control)) {
            b.store(buildtree::read_number(m.text(b.control)));
        }
    }
    for (const ByteBinding& b : byte_bindings(k)) {
        if (!m.control_exists(b.control)) {
            continue;
        }
        const int state = m.state(b.control);
        if (!is_combo(b.control)) {
            *b.value = state == 1 ? 1 : 0;
        } else if (state >= 0) {
            *b.value = static_cast<std::uint8_t>(state);
        }
    }
    if (factory_list(k) >= 0 && m.control_exists(LIST_CAN_PRODUCE)) {
        store_factory_list(k);
    }
    auto& t = buildtree::state().turret_params;
    const int targets = k == 16 ? LIST_TURRET_TARGETS : LIST_R_TURRET_TARGETS;
    if ((k == 16 || k == 17) && m.control_exists(targets)) {
        auto& units = k == 16 ? t.turret_attack_units : t.r_turret_attack_units;
        for (int u = 0; u < buildtree::UNIT_COUNT; ++u) {
            units[static_cast<std::size_t>(u)] = m.item_checked(targets, u) ? 1 : 0;
        }
    }
    return store_house_values(k);
}

std::vector<NumberField> building_extras_numbers(int k)
{
    std::vector<NumberField> fields;
    for (const WordBinding& b : word_bindings(k)) {
        fields.push_back({b.control, b.name, 0, b.high()});
    }
    // A house_info value holds what its directive does; a field without its value saves nothing.
    // The datum's size, whatever the directive that lays it out (a dcb, a size-less dc).
    const auto range_of = [](const buildtree::AsmValue& value) {
        return buildtree::directive_range(value.size == 1   ? "dc.b"
                                          : value.size == 2 ? "dc.w"
                                                            : "dc.l");
    };
    for (const HouseBinding& b : house_bindings(k)) {
        const std::vector<buildtree::AsmValue> table = buildtree::house_info_table(b.label);
        for (int h = 0; h < HOUSES && static_cast<std::size_t>(h) < table.size(); ++h) {
            const auto range = range_of(table[static_cast<std::size_t>(h)]);
            if (range) {
                fields.push_back({b.first + h, b.name, range->first, range->second});
            }
        }
    }
    if (k == 3) {
        // Empty fields at the end of a count list add no value. One before a value, or the
        // first, would leave a hole or move the next value up: it is refused as no number.
        // Added values take the directive of the values before them.
        for (const QuantityRow& row : QUANTITY_ROWS) {
            const std::vector<buildtree::AsmValue> table = buildtree::house_info_table(row.label);
            int last = 0;
            for (int j = 0; j < QUANTITY_FIELDS; ++j) {
                last = ui::model().text(row.first + j).empty() ? last : j;
            }
            for (int j = 0; !table.empty() && j <= last; ++j) {
                const auto range =
                    range_of(table[std::min(static_cast<std::size_t>(j), table.size() - 1)]);
                if (range) {
                    fields.push_back({row.first + j, row.name, range->first, range->second});
                }
            }
        }
    }
    return fields;
}

std::string factory_list_refusal(int k)
{
    if (factory_list(k) < 0 || !ui::model().control_exists(LIST_CAN_PRODUCE)) {
        return "";
    }
    std::vector<std::string> unwritable;
    const std::vector<buildtree::CanBuildEntry> rows = factory_rows(k, unwritable);
    const buildtree::State& s = buildtree::state();
    std::string lost;
    for (const std::string& name : unwritable) {
        lost += (lost.empty() ? "" : ", ") + name + " (no equ line)";
    }
    // The game reads a list up to its end mark; the file keeps 15 units before it.
    for (std::size_t r = buildtree::CAN_BUILD_WRITTEN; r < rows.size(); ++r) {
        const int unit = rows[r].unit_index;
        lost += (lost.empty() ? "" : ", ") +
                (unit > 0 ? s.units[static_cast<std::size_t>(unit)].name : rows[r].equ_name);
    }
    if (lost.empty()) {
        return "";
    }
    return "can_build.asm keeps at most 15 units a factory, each with its equ line; not saved, "
           "it would lose: " +
           lost +
           " | can_build.asm хранит не больше 15 юнитов на завод, у каждого своя строка equ; не "
           "сохранено, потерялись бы: " +
           lost;
}

void on_one_barrack(const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK) {
        enable_barracks_choosers(ui::model().state(CHECK_ONE_BARRACK) == 1);
    }
}

} // namespace shell
