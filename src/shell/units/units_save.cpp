// The Units Save: controls into the unit's record, then each file under its condition.
#include "shell/units/units_save.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "buildtree/write_refusal.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/page_controls.h"
#include "shell/app/problems_view.h"
#include "shell/units/units_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace shell {

namespace {

using buildtree::UnitRecord;

bool checked(int control)
{
    return ui::model().state(control) == 1;
}

// The selected item; a combo showing no item (a stored value it has no item for) keeps what the
// record holds, so an untouched value is never replaced.
template <typename Field, typename Convert>
void take_combo(int combo, Field& field, Convert&& convert)
{
    const int item = ui::model().state(combo);
    if (item >= 0) {
        field = static_cast<Field>(convert(item));
    }
}

std::uint8_t command_of(int item)
{
    return item == 0 ? buildtree::NO_COMMAND : static_cast<std::uint8_t>(item - 1);
}

std::uint16_t word_of(int item)
{
    return item == 0 ? buildtree::NONE_WORD : static_cast<std::uint16_t>(item - 1);
}

void take_fields(UnitRecord& unit)
{
    unit.degeneration_chance =
        static_cast<std::uint8_t>(field_value(FIELD_DEGENERATION_CHANCE, 255));
    unit.hit_points = field_value(FIELD_HIT_POINTS, 65535);
    unit.sight = field_value(FIELD_SIGHT, 65535);
    unit.icon_number = static_cast<std::uint16_t>(field_value(FIELD_ICON_NUMBER, 65535));
    unit.cost = field_value(FIELD_COST, 65535);
    unit.build_time = field_value(FIELD_BUILD_TIME, 65535);
    unit.menu_priority = static_cast<std::uint8_t>(field_value(FIELD_MENU_PRIORITY, 255));
    unit.upgrades_needed = static_cast<std::uint8_t>(field_value(FIELD_UPGRADES_NEEDED, 255));
    unit.capture = static_cast<std::uint16_t>(field_value(FIELD_CAPTURE, 256));
    unit.speed = field_value(FIELD_SPEED, 65535);
    unit.turn_speed = field_value(FIELD_TURN_SPEED, 65535);
    unit.sprite_number = static_cast<std::uint16_t>(field_value(FIELD_SPRITE_NUMBER, 65535));
    unit.reload_time = field_value(FIELD_RELOAD_TIME, 65535);
    unit.shooting_range = static_cast<std::uint16_t>(field_value(FIELD_SHOOTING_RANGE, 65535));
    unit.attack = static_cast<std::uint16_t>(field_value(FIELD_ATTACK, 65535));
}

void take_combos(UnitRecord& unit)
{
    take_combo(COMBO_DEGENERATION_TYPE, unit.degeneration_type, [](int i) { return i; });
    take_combo(COMBO_ACCESS_LEVEL, unit.access_level, [](int i) { return std::max(i - 1, 0); });
    take_combo(COMBO_PLAYER_COMMAND, unit.player_command, command_of);
    take_combo(COMBO_AI_COMMAND, unit.ai_command, command_of);
    // Items "0", "8", "16", "24", "32".
    take_combo(COMBO_SIGHT_MOVING, unit.sight_moving, [](int i) { return i * 8; });
    take_combo(COMBO_MOVEMENT_TYPE, unit.movement_type, [](int i) { return i; });
    take_combo(COMBO_EARTH_DAMAGE, unit.earth_damage,
               [](int i) { return buildtree::CRATER_KINDS[static_cast<std::size_t>(i)]; });
    take_combo(COMBO_PROJECTILE, unit.projectile, word_of);
    take_combo(COMBO_SHOOT_SOUND, unit.shoot_sound, word_of);
}

void take_checks(UnitRecord& unit)
{
    unit.full_cpu = checked(CHECK_FULL_CPU);
    unit.attack_air = checked(CHECK_ATTACK_AIR);
    unit.carryall_evacuation = checked(CHECK_CARRYALL_EVACUATION);
    unit.turret_rotates = checked(CHECK_TURRET_ROTATES);
    unit.double_shoot = checked(CHECK_DOUBLE_SHOOT);
    unit.sand_impact = checked(CHECK_SAND_IMPACT);
    unit.deviator_resist = checked(CHECK_DEVIATOR_RESIST);
    unit.self_destruct = checked(CHECK_SELF_DESTRUCT);
    unit.unaccurate = checked(CHECK_UNACCURATE);
    unit.stay_on_map = checked(CHECK_STAY_ON_MAP);
    unit.footed_smash = checked(CHECK_FOOTED_SMASH);
    unit.bumpy_movement = checked(CHECK_BUMPY_MOVEMENT);
    unit.sonic_resist = checked(CHECK_SONIC_RESIST);
    unit.explode_on_death = checked(CHECK_EXPLODE_ON_DEATH);
    const int houses[6] = {CHECK_HARKONNEN, CHECK_ATREIDES,  CHECK_ORDOS,
                           CHECK_FREMEN,    CHECK_SARDAUKAR, CHECK_MERCENARY};
    for (std::size_t h = 0; h < unit.houses.size(); ++h) {
        unit.houses[h] = checked(houses[h]);
    }
    for (int i = 1; i <= buildtree::PREREQUISITE_COUNT; ++i) {
        unit.prerequisites[i] = ui::model().item_checked(LIST_PREREQUISITES, i - 1);
    }
}

bool save_record_file(UnitRecord& unit)
{
    const std::string file = unit.bin_path.substr(unit.bin_path.rfind('\\') + 1);
    // The record is checked before any value is taken: a refused Save changes nothing.
    UnitRecord edited = unit;
    take_fields(edited);
    take_combos(edited);
    take_checks(edited);
    const auto sprite_type = static_cast<std::uint16_t>(field_value(FIELD_SPRITE_TYPE, 65535));
    edited.sprite_type = static_cast<std::uint8_t>(sprite_type);
    switch (buildtree::patch_unit_record_file(edited, sprite_type)) {
    case buildtree::RecordSave::MISSING:
        ui::message_box("error | внимание!", "ошибка сохранения! файл не существует.\n\nfile is "
                                             "not exist. cant save file.");
        return false;
    case buildtree::RecordSave::WRITE_FAILED:
        ui::message_box("error | ошибка", buildtree::unwritten_tree_file_text(file, unit.bin_path));
        break;
    case buildtree::RecordSave::WRITTEN:
        break;
    }
    unit = edited;
    return true;
}

void save_name(int k)
{
    UnitRecord& unit = buildtree::state().units[k];
    if (unit.name == unit.name_loaded) {
        return;
    }
    const buildtree::Problems problems =
        buildtree::rewrite_name_line(buildtree::NameKind::UNITS, k);
    show_problems(problems);
    if (problems.empty()) {
        fill_unit_combo();
        ui::model().set_state(COMBO_DEGENERATION_TYPE, unit.degeneration_type);
    }
}

void save_behaviour(UnitRecord& unit)
{
    buildtree::State& s = buildtree::state();
    const int item = ui::model().state(COMBO_BEHAVIOUR);
    if (item >= 0 && static_cast<std::uint32_t>(item) != unit.behaviour) {
        unit.behaviour = static_cast<std::uint32_t>(item);
        s.script_ids_dirty = 1;
    }
    if (s.script_ids_dirty && !buildtree::write_unit_script_ids()) {
        ui::message_box("error | ошибка", buildtree::unwritten_tree_file_text(
                                              "script_id.asm", buildtree::SCRIPT_ID_FILE));
    }
}

} // namespace

void save_unit(int row)
{
    if (row < 0 || row >= buildtree::UNIT_COUNT) {
        return;
    }
    const int k = row + 1;
    buildtree::State& s = buildtree::state();
    if (!save_record_file(s.units[k])) {
        return;
    }
    save_name(k);
    // A list whose last write failed keeps its flag and is written again now.
    store_unit_extras(k);
    if (s.units_extras_dirty) {
        show_problems(buildtree::save_units_extras());
    }
    if (s.house_info_dirty) {
        show_problems(buildtree::save_house_info());
    }
    save_behaviour(s.units[k]);
    if (s.gfx_flags_dirty && !buildtree::write_unit_gfx_flags()) {
        ui::message_box("error | ошибка",
                        buildtree::unwritten_tree_file_text("4_units_enable_flags.asm",
                                                            buildtree::UNIT_GFX_FLAGS_FILE));
    }
}

} // namespace shell
