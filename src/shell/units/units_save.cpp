// The Units Save: controls into the unit's record, then each file under its condition.
#include "shell/units/units_save.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "buildtree/write_refusal.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/problems_view.h"
#include "shell/units/unit_form.h"
#include "shell/units/units_page.h"

#include <cstdint>

namespace shell {

namespace {

using buildtree::UnitRecord;

void show_record_missing()
{
    ui::message_box("error | внимание!", "ошибка сохранения! файл не существует.\n\nfile is "
                                         "not exist. cant save file.");
}

void show_record_short(const UnitRecord& unit)
{
    ui::message_box("error | внимание!",
                    buildtree::short_record_text(unit.bin_path, buildtree::UNIT_RECORD_SIZE, true));
}

void show_record_unwritten(const UnitRecord& unit)
{
    const std::string file = unit.bin_path.substr(unit.bin_path.rfind('\\') + 1);
    ui::message_box("error | ошибка", buildtree::unwritten_tree_file_text(file, unit.bin_path));
}

bool save_record_file(int k)
{
    buildtree::State& s = buildtree::state();
    UnitRecord& unit = s.units[k];
    // The record is checked before any value is taken: a refused Save changes nothing.
    UnitRecord edited = unit;
    take_unit_form(edited);
    const std::uint16_t sprite_type = sprite_type_word();
    auto& pending = s.unit_records_pending[k];
    switch (buildtree::patch_unit_record_file(edited, sprite_type)) {
    case buildtree::RecordSave::MISSING:
        show_record_missing();
        return false;
    case buildtree::RecordSave::SHORT:
        show_record_short(unit);
        return false;
    case buildtree::RecordSave::WRITE_FAILED:
        // The edit stays in the record, and the record pending: the next Save writes it.
        show_record_unwritten(unit);
        pending = sprite_type;
        break;
    case buildtree::RecordSave::WRITTEN:
        pending.reset();
        break;
    }
    unit = edited;
    return true;
}

// Records whose write failed before, written again by this Save.
void save_pending_records(int shown)
{
    buildtree::State& s = buildtree::state();
    for (int k = 1; k <= buildtree::UNIT_COUNT; ++k) {
        auto& pending = s.unit_records_pending[k];
        if (k == shown || !pending) {
            continue;
        }
        switch (buildtree::patch_unit_record_file(s.units[k], *pending)) {
        case buildtree::RecordSave::MISSING:
            show_record_missing();
            break;
        case buildtree::RecordSave::SHORT:
            show_record_short(s.units[k]);
            break;
        case buildtree::RecordSave::WRITE_FAILED:
            show_record_unwritten(s.units[k]);
            break;
        case buildtree::RecordSave::WRITTEN:
            pending.reset();
            break;
        }
    }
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

// The behaviour was taken with the record; units\script_id.asm holds it.
void save_behaviour(const UnitRecord& unit, std::uint32_t before)
{
    buildtree::State& s = buildtree::state();
    if (unit.behaviour != before) {
        s.script_ids_dirty = 1;
    }
    std::string refusal;
    if (s.script_ids_dirty && !buildtree::write_unit_script_ids(&refusal)) {
        ui::message_box("error | ошибка", refusal.empty()
                                              ? buildtree::unwritten_tree_file_text(
                                                    "script_id.asm", buildtree::SCRIPT_ID_FILE)
                                              : refusal);
    }
}

} // namespace

bool save_unit(int row)
{
    if (row < 0 || row >= buildtree::UNIT_COUNT) {
        return false;
    }
    const int k = row + 1;
    buildtree::State& s = buildtree::state();
    const std::uint32_t behaviour = s.units[k].behaviour;
    if (!save_record_file(k)) {
        return false;
    }
    save_pending_records(k);
    save_name(k);
    // A list whose last write failed keeps its flag and is written again now.
    show_problems(store_unit_extras(k));
    if (s.units_extras_dirty) {
        show_problems(buildtree::save_units_extras());
    }
    if (s.house_info_dirty) {
        show_problems(buildtree::save_house_info());
    }
    save_behaviour(s.units[k], behaviour);
    if (s.gfx_flags_dirty && !buildtree::write_unit_gfx_flags()) {
        ui::message_box("error | ошибка",
                        buildtree::unwritten_tree_file_text("4_units_enable_flags.asm",
                                                            buildtree::UNIT_GFX_FLAGS_FILE));
    }
    return true;
}

} // namespace shell
