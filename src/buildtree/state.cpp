// The build-tree layer's state.
#include "buildtree/state.h"

#include "platform/os/process_state.h"

#include "buildtree/build_rules.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "buildtree/unit_table.h"

namespace buildtree {

namespace {
os::ProcessState<State> g_state;
} // namespace

std::array<UnitRecord, UNIT_COUNT + 1> new_unit_table()
{
    std::array<UnitRecord, UNIT_COUNT + 1> units{};
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        units[k].gfx_enable = 1;
    }
    return units;
}

State& state()
{
    return g_state.get();
}

std::vector<std::string> files_awaiting_write()
{
    const State& s = g_state.get();
    std::vector<std::string> files;
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        if (s.unit_records_pending[static_cast<std::size_t>(k)]) {
            files.push_back(s.units[static_cast<std::size_t>(k)].bin_path);
        }
    }
    for (int k = 1; k <= BUILDING_COUNT; ++k) {
        if (s.building_records_pending[static_cast<std::size_t>(k)] != 0) {
            files.push_back(s.buildings[static_cast<std::size_t>(k)].bin_path);
        }
    }
    for (const NameKind kind : {NameKind::UNITS, NameKind::BUILDINGS}) {
        if (renames_waiting(kind)) {
            files.push_back(names_file(kind));
        }
    }
    const std::pair<bool, std::string> lists[] = {
        {s.units_extras_dirty != 0, UNITS_EXTRAS_FILE},
        {s.house_info_dirty != 0, HOUSE_INFO_FILE},
        {s.script_ids_dirty != 0, SCRIPT_ID_FILE},
        {s.gfx_flags_dirty != 0, UNIT_GFX_FLAGS_FILE},
        {(s.rule_files_pending & RULE_CAN_BUILD) != 0, CAN_BUILD_FILE},
        {(s.rule_files_pending & RULE_TURRET_DMG) != 0, TURRET_DMG_FILE},
        {(s.rule_files_pending & RULE_STARPORT_STOCK) != 0, STARPORT_STOCK_FILE},
        {s.dialogs_dirty != 0, dialogs_file_name(s.lang_ru_dialogs != 0)},
        {s.passwords_dirty != 0, passwords_file_name(s.lang_ru_password != 0)},
    };
    for (const auto& [pending, file] : lists) {
        if (pending) {
            files.push_back(file);
        }
    }
    return files;
}

bool reset_state()
{
    return g_state.reset();
}

} // namespace buildtree
