// The Buildings Save: the record, its name and rule files marked waiting, then every waiting file
// at once.
#include "shell/buildings/buildings_save.h"

#include "buildtree/record_saves.h"
#include "buildtree/state.h"
#include "shell/app/problems_view.h"

#include <utility>

namespace shell {

std::uint8_t rule_files_of(int record)
{
    if (record == 16 || record == 17) {
        return RULE_TURRET_DMG;
    }
    if ((record >= 3 && record <= 8) || record == 11) {
        return RULE_CAN_BUILD;
    }
    return record == 12 ? RULE_STARPORT_STOCK : 0;
}

bool save_building(int record, const std::function<buildtree::Problems()>& store)
{
    if (record < 1 || record > buildtree::BUILDING_COUNT) {
        return false;
    }
    // Whatever this Save meets, the renames it was asked to write wait for the next.
    buildtree::keep_renames_waiting(buildtree::NameKind::BUILDINGS);
    // The record file is checked before any value is taken: a Save it refuses changes nothing.
    if (const buildtree::Problems unfit = buildtree::building_record_unfit(record);
        !unfit.empty()) {
        show_problems(unfit);
        return false;
    }
    buildtree::Problems refused = store ? store() : buildtree::Problems{};
    buildtree::state().building_records_pending[static_cast<std::size_t>(record)] = 1;
    show_problems(buildtree::want_rule_files(rule_files_of(record)));
    buildtree::StagedSave save = buildtree::stage_building_save();
    save.refuse(std::move(refused));
    const buildtree::Problems problems = save.commit();
    show_problems(problems);
    return problems.empty();
}

} // namespace shell
