// The Units page's form table, and how its combos stand for the record's values.
#include "shell/units/unit_form.h"

#include "shell/app/kit/form_binding.h"
#include "shell/units/units_page.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

using buildtree::UnitRecord;

// None is stored as 0xFFFF, and an old 0x00FF reads as none too.
int word_item(int combo, std::uint32_t value)
{
    if (value == buildtree::NONE_WORD || value == 0x00FF) {
        return 0;
    }
    return item_or_none(combo, value + 1L);
}
std::uint32_t word_value(int item)
{
    return item == 0 ? buildtree::NONE_WORD : static_cast<std::uint32_t>(item - 1);
}

int command_item(int combo, std::uint32_t command)
{
    return command == buildtree::NO_COMMAND ? 0 : item_or_none(combo, command + 1L);
}
std::uint32_t command_value(int item)
{
    return item == 0 ? buildtree::NO_COMMAND : static_cast<std::uint32_t>(item - 1);
}

// The crater kinds in the order of the earth damage combo (item 0 = none).
constexpr std::array<std::uint16_t, 8> CRATER_KINDS = {
    buildtree::NONE_WORD, 0, 1, 3, 7, 0x0B, 0x0D, 0x12};

int crater_item(int, std::uint32_t value)
{
    if (value == 0x00FF) {
        return 0;
    }
    const auto& kinds = CRATER_KINDS;
    const auto found = std::find(kinds.begin(), kinds.end(), value);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}
std::uint32_t crater_value(int item)
{
    return CRATER_KINDS[static_cast<std::size_t>(item)];
}

// Item k stands for level k - 1, and item 0 for level 0 as well.
int access_item(int combo, std::uint32_t level)
{
    return item_or_none(combo, level + 1L);
}
std::uint32_t access_value(int item)
{
    return static_cast<std::uint32_t>(std::max(item - 1, 0));
}

// Items "0", "8", "16", "24", "32".
int sight_item(int combo, std::uint32_t sight)
{
    return item_or_none(combo, sight / 8);
}
std::uint32_t sight_value(int item)
{
    return static_cast<std::uint32_t>(item * 8);
}

constexpr auto SPRITE_TYPE = bind_number<&UnitRecord::sprite_type>(FIELD_SPRITE_TYPE, 65535);

const auto UNIT_FORM = std::to_array<Binding<UnitRecord>>({
    // Combat.
    bind_number<&UnitRecord::attack>(FIELD_ATTACK, 65535),
    bind_number<&UnitRecord::shooting_range>(FIELD_SHOOTING_RANGE, 65535),
    bind_number<&UnitRecord::reload_time>(FIELD_RELOAD_TIME, 65535),
    bind_combo<&UnitRecord::projectile>(COMBO_PROJECTILE, word_item, word_value),
    bind_check<&UnitRecord::double_shoot>(CHECK_DOUBLE_SHOOT),
    bind_check<&UnitRecord::attack_air>(CHECK_ATTACK_AIR),
    bind_check<&UnitRecord::footed_smash>(CHECK_FOOTED_SMASH),
    bind_combo<&UnitRecord::earth_damage>(COMBO_EARTH_DAMAGE, crater_item, crater_value),
    bind_combo<&UnitRecord::ai_command>(COMBO_AI_COMMAND, command_item, command_value),
    bind_combo<&UnitRecord::player_command>(COMBO_PLAYER_COMMAND, command_item, command_value),
    bind_combo<&UnitRecord::shoot_sound>(COMBO_SHOOT_SOUND, word_item, word_value),
    bind_check<&UnitRecord::unaccurate>(CHECK_UNACCURATE),
    bind_check<&UnitRecord::sand_impact>(CHECK_SAND_IMPACT),
    // Economic.
    bind_number<&UnitRecord::cost>(FIELD_COST, 65535),
    bind_number<&UnitRecord::build_time>(FIELD_BUILD_TIME, 65535),
    bind_combo<&UnitRecord::access_level>(COMBO_ACCESS_LEVEL, access_item, access_value),
    bind_number<&UnitRecord::upgrades_needed>(FIELD_UPGRADES_NEEDED, 255),
    bind_list_checks<&UnitRecord::prerequisites, 1>(LIST_PREREQUISITES),
    bind_checks<&UnitRecord::houses>(UNIT_HOUSE_CHECKS),
    // Tactical.
    bind_number<&UnitRecord::hit_points>(FIELD_HIT_POINTS, 65535),
    bind_number<&UnitRecord::sight>(FIELD_SIGHT, 65535),
    bind_combo<&UnitRecord::sight_moving>(COMBO_SIGHT_MOVING, sight_item, sight_value),
    bind_number<&UnitRecord::speed>(FIELD_SPEED, 65535),
    bind_number<&UnitRecord::turn_speed>(FIELD_TURN_SPEED, 65535),
    bind_combo<&UnitRecord::movement_type>(COMBO_MOVEMENT_TYPE, same_item, same_value),
    bind_combo<&UnitRecord::behaviour>(COMBO_BEHAVIOUR, same_item, same_value),
    bind_number<&UnitRecord::capture>(FIELD_CAPTURE, 256),
    bind_check<&UnitRecord::turret_rotates>(CHECK_TURRET_ROTATES),
    bind_check<&UnitRecord::carryall_evacuation>(CHECK_CARRYALL_EVACUATION),
    bind_check<&UnitRecord::stay_on_map>(CHECK_STAY_ON_MAP),
    bind_check<&UnitRecord::sonic_resist>(CHECK_SONIC_RESIST),
    bind_check<&UnitRecord::deviator_resist>(CHECK_DEVIATOR_RESIST),
    bind_check<&UnitRecord::explode_on_death>(CHECK_EXPLODE_ON_DEATH),
    bind_check<&UnitRecord::full_cpu>(CHECK_FULL_CPU),
    bind_check<&UnitRecord::bumpy_movement>(CHECK_BUMPY_MOVEMENT),
    bind_check<&UnitRecord::self_destruct>(CHECK_SELF_DESTRUCT),
    bind_number<&UnitRecord::degeneration_chance>(FIELD_DEGENERATION_CHANCE, 255),
    bind_combo<&UnitRecord::degeneration_type>(COMBO_DEGENERATION_TYPE, same_item, same_value),
    SPRITE_TYPE,
    bind_number<&UnitRecord::sprite_number>(FIELD_SPRITE_NUMBER, 65535),
    bind_number<&UnitRecord::icon_number>(FIELD_ICON_NUMBER, 65535),
    bind_number<&UnitRecord::menu_priority>(FIELD_MENU_PRIORITY, 255),
});

} // namespace

void show_unit_form(const UnitRecord& unit)
{
    show_form(UNIT_FORM, unit);
}

void take_unit_form(UnitRecord& unit)
{
    take_form(UNIT_FORM, unit);
}

std::uint16_t sprite_type_word()
{
    return static_cast<std::uint16_t>(field_value(SPRITE_TYPE.control, SPRITE_TYPE.maximum));
}

} // namespace shell
