// The Units Save: controls into the unit's record and the lists, then every waiting file at once.
#include "shell/units/units_save.h"

#include "buildtree/record_saves.h"
#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/app/problems_view.h"
#include "shell/units/unit_form.h"
#include "shell/units/units_page.h"

#include <cstdint>

namespace shell {

bool save_unit(int row)
{
    if (row < 0 || row >= buildtree::UNIT_COUNT) {
        return false;
    }
    const int k = row + 1;
    // Whatever this Save meets, the renames it was asked to write wait for the next.
    buildtree::keep_renames_waiting(buildtree::NameKind::UNITS);
    // The record file is checked before any value is taken: a Save it refuses changes nothing.
    if (const buildtree::Problems unfit = buildtree::unit_record_unfit(k); !unfit.empty()) {
        show_problems(unfit);
        return false;
    }
    buildtree::State& s = buildtree::state();
    buildtree::UnitRecord& unit = s.units[k];
    const std::uint32_t behaviour = unit.behaviour;
    take_unit_form(unit);
    s.unit_records_pending[k] = sprite_type_word();
    if (unit.behaviour != behaviour) {
        s.script_ids_dirty = 1;
    }
    const bool renamed = unit.name != unit.name_loaded;
    buildtree::Problems refused = store_unit_extras(k);
    buildtree::StagedSave save = buildtree::stage_unit_save();
    save.refuse(std::move(refused));
    const buildtree::Problems problems = save.commit();
    show_problems(problems);
    if (!problems.empty()) {
        return false;
    }
    if (renamed) {
        fill_unit_combo();
        ui::model().set_state(COMBO_DEGENERATION_TYPE, unit.degeneration_type);
    }
    return true;
}

} // namespace shell
