// The Buildings Save: record file, name, rule files and house values, in that order.
#include "shell/buildings/buildings_save.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "platform/ui/dialogs.h"
#include "shell/app/problems_view.h"

#include <string>

namespace shell {

namespace {

constexpr const char* RECORD_MISSING_TEXT =
    "ошибка сохранения! файл не существует.\n\nfile is not exist. cant save file.";

struct RuleFile {
    std::uint8_t bit;
    const char* tree_path;
    const char* name;
};

constexpr RuleFile RULE_FILES[] = {
    {RULE_TURRET_DMG, buildtree::TURRET_DMG_FILE, "turret_dmg.asm"},
    {RULE_CAN_BUILD, buildtree::CAN_BUILD_FILE, "can_build.asm"},
    {RULE_STARPORT_STOCK, buildtree::STARPORT_STOCK_FILE, "starport_stock.asm"},
};

std::uint32_t repair_mask()
{
    const auto& repairable = buildtree::state().build_rules.repairable;
    std::uint32_t mask = 0;
    for (int u = 0; u < 32; ++u) {
        if (repairable[static_cast<std::size_t>(u + 1)] != 0) {
            mask |= 1u << u;
        }
    }
    return mask;
}

// Writes the record's file from the table; every result but WRITTEN shows its box.
buildtree::RecordSave write_record_file(int record)
{
    const buildtree::BuildingRecord& building =
        buildtree::state().buildings[static_cast<std::size_t>(record)];
    const std::filesystem::path path = buildtree::resolve_tree_path(building.bin_path);
    const buildtree::RecordSave result =
        path.empty() ? buildtree::RecordSave::MISSING
                     : buildtree::patch_building_file(path, building, record, repair_mask());
    switch (result) {
    case buildtree::RecordSave::WRITTEN:
        break;
    case buildtree::RecordSave::MISSING:
        ui::message_box("error | внимание!", RECORD_MISSING_TEXT);
        break;
    case buildtree::RecordSave::SHORT:
        ui::message_box(
            "error | внимание!",
            buildtree::short_record_text(building.bin_path, buildtree::BUILDING_BIN_SIZE, true));
        break;
    case buildtree::RecordSave::WRITE_FAILED:
        ui::message_box("error | ошибка",
                        buildtree::unwritten_tree_file_text(building.bin_path, building.bin_path));
        break;
    }
    return result;
}

// Records whose write failed before, written again by this Save; each stays pending until written.
void save_pending_records(int shown)
{
    auto& pending = buildtree::state().building_records_pending;
    for (int k = 1; k <= buildtree::BUILDING_COUNT; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (k != shown && pending[at] != 0 &&
            write_record_file(k) == buildtree::RecordSave::WRITTEN) {
            pending[at] = 0;
        }
    }
}

bool is_loaded(std::uint8_t bit)
{
    const buildtree::State& s = buildtree::state();
    return bit == RULE_CAN_BUILD    ? s.build_rules.loaded
           : bit == RULE_TURRET_DMG ? s.turret_params.loaded
                                    : s.starport_stock.loaded;
}

// False when not written; `refusal` then says why when the file's own tables refused it.
bool write_rule_file(const RuleFile& file, std::string& refusal)
{
    buildtree::State& s = buildtree::state();
    if (file.bit == RULE_CAN_BUILD) {
        return buildtree::write_can_build(s.build_rules, &refusal);
    }
    return file.bit == RULE_TURRET_DMG
               ? buildtree::write_turret_dmg(s.turret_params, &refusal)
               : buildtree::write_starport_stock(s.starport_stock, &refusal);
}

void save_rule_files(std::uint8_t wanted)
{
    std::uint8_t& pending = buildtree::state().rule_files_pending;
    for (const RuleFile& file : RULE_FILES) {
        if ((wanted & file.bit) == 0) {
            continue;
        }
        if (!is_loaded(file.bit)) {
            ui::message_box("error | ошибка", std::string("file ") + file.name +
                                                  " was not loaded, it is not rewritten | файл " +
                                                  file.name +
                                                  " не был загружен и не перезаписывается");
            continue;
        }
        std::string refusal;
        if (write_rule_file(file, refusal)) {
            pending = static_cast<std::uint8_t>(pending & ~file.bit);
        } else {
            pending = static_cast<std::uint8_t>(pending | file.bit);
            ui::message_box("error | ошибка", refusal.empty() ? buildtree::unwritten_tree_file_text(
                                                                    file.name, file.tree_path)
                                                              : refusal);
        }
    }
}

} // namespace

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

bool save_building(int record)
{
    if (record < 1 || record > buildtree::BUILDING_COUNT) {
        return false;
    }
    const buildtree::RecordSave result = write_record_file(record);
    if (result == buildtree::RecordSave::MISSING || result == buildtree::RecordSave::SHORT) {
        return false;
    }
    buildtree::State& s = buildtree::state();
    // A file that could not be written keeps the edit waiting in the table, as the rest of the
    // Save goes on.
    s.building_records_pending[static_cast<std::size_t>(record)] =
        result == buildtree::RecordSave::WRITE_FAILED ? 1 : 0;
    save_pending_records(record);
    const buildtree::BuildingRecord& building = s.buildings[static_cast<std::size_t>(record)];
    if (building.name != building.name_loaded) {
        show_problems(buildtree::rewrite_name_line(buildtree::NameKind::BUILDINGS, record));
    }
    save_rule_files(static_cast<std::uint8_t>(rule_files_of(record) | s.rule_files_pending));
    if (s.house_info_dirty != 0) {
        show_problems(buildtree::save_house_info());
    }
    return true;
}

} // namespace shell
