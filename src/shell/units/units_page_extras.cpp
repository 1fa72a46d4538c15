// The Units page's controls that belong to one unit: which unit has which, where they stand,
// and the value of units\units_extras.asm or misc\house_info.asm each one shows and saves.
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "shell/app/kit/page_controls.h"
#include "shell/units/units_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace shell {

namespace {

enum class ExtraKind { LABEL, CHECK, FIELD, HOUSE_FIELD };

// One made control. CHECK and FIELD show value n of `label`'s table; HOUSE_FIELD shows house n
// (0..4) of the five house_info values of `label`.
struct ExtraControl {
    int unit;
    int control;
    ExtraKind kind;
    int x;
    int y;
    int w;
    const char* text;
    const char* tooltip;
    const char* label;
    int n;
};

constexpr int X = 495; // first column
constexpr int Y = 569; // first row
constexpr int FIELD_W = 38;
constexpr int STEP = 41;

const char* const RANGE_LINE = "frm rng     dmg        rld         cst        sgt";
const char* const SARDAUKAR_RANGE_LINE = "srd rng     dmg        rld         cst        sgt";
const char* const HOUSES_LINE = "  Hrk        Atr        Ord        Frm        Srd";

constexpr std::array<const char*, 5> INFANTRY_LABELS = {"fst_ranges", "fst_damage", "fst_reload",
                                                        "fst_cost", "fst_sight"};

const char* const FREMEN_TROOPERS_TIPS[5] = {
    "Fremen Troopers range | Дальность стрельбы юнита Фрименов",
    "Fremen Troopers damage | Урон юнита Фрименов",
    "Fremen Troopers reload | Перезарядка юнита Фрименов",
    "Fremen Troopers cost | Цена юнита Фрименов", "Fremen Troopers sight | Обзор юнита Фрименов"};
const char* const SARDAUKAR_TROOPERS_TIPS[5] = {
    "Sardaukar Troopers range | Дальность стрельбы юнита Сардуакаров",
    "Sardaukar Troopers damage | Урон юнита Сардуакаров",
    "Sardaukar Troopers reload | Перезарядка юнита Сардуакаров",
    "Sardaukar Troopers cost | Цена юнита Сардуакаров",
    "Sardaukar Troopers sight | Обзор юнита Сардуакаров"};
const char* const FREMEN_TROOPER_TIPS[5] = {
    "Fremen Trooper range | Дальность стрельбы юнита Фрименов",
    "Fremen Trooper damage | Урон юнита Фрименов",
    "Fremen Trooper reload | Перезарядка юнита Фрименов",
    "Fremen Trooper cost | Цена юнита Фрименов", "Fremen Trooper sight | Обзор юнита Фрименов"};
const char* const SARDAUKAR_TROOPER_TIPS[5] = {
    "Sardaukar Trooper range | Дальность стрельбы юнита Сардуакаров",
    "Sardaukar Trooper damage | Урон юнита Сардуакаров",
    "Sardaukar Trooper reload | Перезарядка юнита Сардуакаров",
    "Sardaukar Trooper cost | Цена юнита Сардуакаров",
    "Sardaukar Trooper sight | Обзор юнита Сардуакаров"};

// Five infantry fields in a row: fields first..first+4 for the five labels with count n.
void add_infantry_row(std::vector<ExtraControl>& table, int unit, int first, int y, int n,
                      const char* const tips[5])
{
    for (int i = 0; i < 5; ++i) {
        table.push_back({unit, first + i, ExtraKind::FIELD, X + STEP * i, y, FIELD_W, "", tips[i],
                         INFANTRY_LABELS[static_cast<std::size_t>(i)], n});
    }
}

void add_house_row(std::vector<ExtraControl>& table, int unit, int first, int y, const char* label)
{
    for (int h = 0; h < 5; ++h) {
        table.push_back(
            {unit, first + h, ExtraKind::HOUSE_FIELD, X + STEP * h, y, FIELD_W, "", "", label, h});
    }
}

void add_value(std::vector<ExtraControl>& table, int unit, int control, int x, int y, int w,
               const char* tooltip, const char* label)
{
    table.push_back({unit, control, ExtraKind::FIELD, x, y, w, "", tooltip, label, 1});
}

void add_label(std::vector<ExtraControl>& table, int unit, int control, int y, const char* text,
               int w = 205)
{
    table.push_back({unit, control, ExtraKind::LABEL, X, y, w, text, "", nullptr, 0});
}

void add_check(std::vector<ExtraControl>& table, int unit, int control, const char* text,
               const char* tooltip, const char* label)
{
    table.push_back({unit, control, ExtraKind::CHECK, X, Y, 205, text, tooltip, label, 1});
}

std::vector<ExtraControl> build_extra_controls()
{
    std::vector<ExtraControl> t;
    add_check(t, 1, 163, "Units Return | Возврат юнитов",
              "Units return from unblocking repear factory | Возврат юнита с незастроенного "
              "ремонтного завода",
              "units_return_to_pos");
    add_check(t, 2, 182, "Units Attack | Атакует юниты", "", "thopter_attack_units");
    add_check(t, 3, 196, "Into Soldier | Потери отряда",
              "Transform Infanry into Soldier when 50% hp left | При потере 50% здоровья "
              "переродится в одиночного юнита",
              "infantry_to_soldier");
    add_check(t, 4, 193, "Into Trooper | Потери отряда",
              "Transform Troopers into Trooper when 50% hp left | При потере 50% здоровья "
              "переродится в одиночного юнита",
              "troopers_to_trooper");
    add_label(t, 4, 191, Y + 22, RANGE_LINE);
    add_infantry_row(t, 4, 214, Y + 38, 1, FREMEN_TROOPERS_TIPS);
    add_label(t, 4, 192, Y + 60, SARDAUKAR_RANGE_LINE);
    add_infantry_row(t, 4, 209, Y + 76, 3, SARDAUKAR_TROOPERS_TIPS);
    add_label(t, 6, 187, Y, RANGE_LINE);
    add_infantry_row(t, 6, 234, Y + 16, 2, FREMEN_TROOPER_TIPS);
    add_label(t, 6, 188, Y + 38, SARDAUKAR_RANGE_LINE);
    add_infantry_row(t, 6, 229, Y + 54, 4, SARDAUKAR_TROOPER_TIPS);
    add_label(t, 7, 184, Y, "Damage | Урон при взрыве", 120);
    add_value(t, 7, 239, X + 125, Y, 60, "", "saboteur_dmg");
    add_label(t, 9, 179, Y, "Weakness Chance | Шанс перекраски");
    add_label(t, 9, 184, Y + 18, HOUSES_LINE);
    add_house_row(t, 9, 170, Y + 36, "house_weakness");
    add_label(t, 12, 185, Y, "min dmg max  quake time  add expl cnt");
    const char* const devastator[8] = {
        "devastator_explosion_dmg_min",       "devastator_explosion_dmg_max",
        "devastator_explosion_camera_shake",  "devastator_near_explosions_cnt",
        "devastator_near_explosions_dmg_min", "devastator_near_explosions_dmg_max",
        "devastator_near_radius_min",         "devastator_near_radius_max"};
    const char* const devastator_tips[8] = {
        "Minimum explosion damage | Минимальное значение урона при взрыве",
        "Maximum explosion damage | Максимальное значение урона при взрыве",
        "Camera quake time | Время дрожжания камеры при взрыве",
        "Additional explosions count | Количество дополнительных взрывов",
        "Minimum damage of additional explosion | Минимальное значение урона дополнительных "
        "взрывов",
        "Maximum damage of additional explosion | Максимальное значение урона дополнительных "
        "взрывов",
        "Minimum radius for additional explosions | Минимальный радиус дополнительных взрывов",
        "Maximum radius for additional explosions | Максимальный радиус дополнительных взрывов"};
    for (int i = 0; i < 8; ++i) {
        if (i == 4) {
            add_label(t, 12, 186, Y + 40, "min adddmg max      min addradius max");
        }
        add_value(t, 12, 240 + i, X + 51 * (i % 4), Y + 18 + 40 * (i / 4), 46, devastator_tips[i],
                  devastator[i]);
    }
    add_label(t, 19, 175, Y, "Accuracy | Точность (0 - ...)", 120);
    add_value(t, 19, 253, X + 125, Y, 60,
              "0 to ... random value of rocket fall | разлет точки попадания ракеты от 0 до ...",
              "death_hand_target_dist");
    add_label(t, 19, 176, Y + 23, "Damage | Урон по центру", 120);
    add_value(t, 19, 254, X + 125, Y + 23, 60, "", "death_hand_dmg");
    add_label(t, 19, 177, Y + 46, "Field Damage | Урон рядом", 120);
    add_value(t, 19, 255, X + 125, Y + 46, 60, "", "death_hand_area_dmg");
    add_label(t, 22, 179, Y, "Lose Effect by | Потеря эффекта");
    add_label(t, 22, 178, Y + 18, "Idle | Безд     Move | Движ     Sht | Стр");
    add_value(t, 22, 248, X, Y + 36, 55, "", "deviator_timer_idle");
    add_value(t, 22, 249, X + 65, Y + 36, 55, "", "deviator_timer_moving");
    add_value(t, 22, 250, X + 130, Y + 36, 55, "", "deviator_timer_shoot");
    add_label(t, 22, 181, Y + 62, "Get Damage | Получ. урона", 120);
    add_value(t, 22, 251, X + 125, Y + 62, 60, "", "deviator_timer_get_dmg");
    add_label(t, 24, 197, Y, "Bullet Accuracy | Разлет пуль", 120);
    add_value(t, 24, 252, X + 125, Y, 60,
              "less value - high accuracy | чем меньше значение, тем точнее", "dest_speed_max");
    add_label(t, 26, 164, Y, "Worm Eat Count | Размер обеда", 120);
    add_value(t, 26, FIELD_WORM_EAT_COUNT, X + 125, Y, 60, "", "worm_eat_cnt");
    add_label(t, 27, 179, Y, "Delivery Time | Скорость доставки");
    add_label(t, 27, 178, Y + 18, HOUSES_LINE);
    add_house_row(t, 27, 165, Y + 36, "house_frigate_time");
    add_check(t, 32, 183, "Units Attack | Атакует юниты", "", "orka_attack_units");
    return t;
}

const std::vector<ExtraControl>& extra_controls()
{
    static const std::vector<ExtraControl> table = build_extra_controls();
    return table;
}

// The value's own limit (its data directive's); a field without its value gets a word's.
std::uint32_t field_maximum(const ExtraControl& c)
{
    const std::uint32_t row = c.kind == ExtraKind::FIELD
                                  ? buildtree::units_extras_maximum(c.label, c.n)
                                  : buildtree::house_info_maximum(c.label, c.n + 1);
    const std::uint32_t maximum = row == 0 ? 0xFFFF : row;
    return c.control == FIELD_WORM_EAT_COUNT ? std::min<std::uint32_t>(maximum, 255) : maximum;
}

void create_extra_control(const ExtraControl& c)
{
    ui::Model& m = ui::model();
    switch (c.kind) {
    case ExtraKind::LABEL:
        m.create_control(c.control, ui::ControlKind::TEXT, c.x, c.y, c.w, 16, c.text);
        break;
    case ExtraKind::CHECK:
        m.create_control(c.control, ui::ControlKind::CHECK_BOX, c.x, c.y, c.w, 20, c.text);
        break;
    case ExtraKind::FIELD:
    case ExtraKind::HOUSE_FIELD:
        number_field(c.control, c.x, c.y, c.w, {0, field_maximum(c)});
        break;
    }
    if (*c.tooltip) {
        m.set_tooltip(c.control, c.tooltip);
    }
}

// A yes/no value is on when it reads as the number 1.
bool checked(const std::optional<std::string>& value)
{
    return value && buildtree::parse_asm_number(*value) == 1;
}

// The text a made field saves, which the field then shows: an empty field keeps `old`, a number
// past what the row's directive holds is held to that; any other text goes as typed.
std::string held_text(const ExtraControl& c, const std::string& old)
{
    ui::Model& m = ui::model();
    const std::string text = m.text(c.control);
    if (text == old) {
        return text;
    }
    if (text.empty()) {
        m.set_text(c.control, old);
        return old;
    }
    const std::uint32_t maximum = field_maximum(c);
    if (buildtree::read_decimal(text, 0, std::int64_t{maximum} + 1) > maximum) {
        m.set_text(c.control, std::to_string(maximum));
        return std::to_string(maximum);
    }
    return text;
}

} // namespace

std::uint32_t extra_field_maximum(int control)
{
    for (const ExtraControl& c : extra_controls()) {
        if (c.control == control &&
            (c.kind == ExtraKind::FIELD || c.kind == ExtraKind::HOUSE_FIELD)) {
            return field_maximum(c);
        }
    }
    return 0;
}

void create_unit_extras(int k)
{
    ui::Model& m = ui::model();
    m.use_window(0);
    for (const ExtraControl& c : extra_controls()) {
        if (c.unit != k) {
            continue;
        }
        create_extra_control(c);
        // A value whose line the file lacks leaves its control empty or unchecked.
        if (c.kind == ExtraKind::CHECK) {
            m.set_state(c.control, checked(buildtree::units_extras_value(c.label, c.n)) ? 1 : 0);
        } else if (c.kind == ExtraKind::FIELD) {
            m.set_text(c.control, buildtree::units_extras_value(c.label, c.n).value_or(""));
        } else if (c.kind == ExtraKind::HOUSE_FIELD) {
            const auto values = buildtree::house_info_values(c.label);
            m.set_text(c.control, values[static_cast<std::size_t>(c.n)].value_or(""));
        }
    }
}

buildtree::Problems store_unit_extras(int k)
{
    ui::Model& m = ui::model();
    buildtree::Problems refused;
    const char* house_label = nullptr;
    std::array<std::string, 5> house_texts;
    std::array<std::optional<std::string>, 5> house_values;
    for (const ExtraControl& c : extra_controls()) {
        if (c.unit != k || !m.control_exists(c.control)) {
            continue;
        }
        if (c.kind == ExtraKind::CHECK) {
            // A value the box cannot show as it is (2, say) stays while the box keeps its state.
            const auto old = buildtree::units_extras_value(c.label, c.n);
            const bool on = m.state(c.control) != 0;
            if (old && checked(old) != on) {
                buildtree::append_problems(
                    refused, buildtree::set_units_extras_value(c.label, c.n, on ? "1" : "0"));
            }
        } else if (c.kind == ExtraKind::FIELD) {
            const auto old = buildtree::units_extras_value(c.label, c.n);
            if (old) {
                buildtree::append_problems(
                    refused, buildtree::set_units_extras_value(c.label, c.n, held_text(c, *old)));
            }
        } else if (c.kind == ExtraKind::HOUSE_FIELD) {
            if (!house_label) {
                house_label = c.label;
                house_values = buildtree::house_info_values(c.label);
            }
            const auto& old = house_values[static_cast<std::size_t>(c.n)];
            house_texts[static_cast<std::size_t>(c.n)] = old ? held_text(c, *old) : "";
        }
    }
    // The five house values go in together, changed or not.
    if (house_label) {
        buildtree::append_problems(refused,
                                   buildtree::set_house_info_values(house_label, house_texts));
    }
    return refused;
}

} // namespace shell
