// Each file a Units or Buildings Save writes, made from what the documents hold.
#include "buildtree/record_saves.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/unit_record.h"
#include "buildtree/unit_table.h"

#include <string>
#include <string_view>
#include <utility>

namespace buildtree {

namespace {

// A record file's new bytes, made when it can take them.
struct RecordBytes {
    RecordSave made = RecordSave::MISSING;
    std::string bytes;
};

RecordBytes unit_record_bytes(int k)
{
    const State& s = state();
    RecordBytes record;
    record.made =
        unit_record_file_bytes(s.units[k], s.unit_records_pending[k].value_or(0), record.bytes);
    return record;
}

std::uint32_t repair_mask()
{
    const auto& repairable = state().build_rules.repairable;
    std::uint32_t mask = 0;
    for (int u = 0; u < UNIT_COUNT; ++u) {
        if (repairable[static_cast<std::size_t>(u + 1)] != 0) {
            mask |= 1u << u;
        }
    }
    return mask;
}

RecordBytes building_record_bytes(int k)
{
    const BuildingRecord& building = state().buildings[static_cast<std::size_t>(k)];
    const std::filesystem::path path = resolve_tree_path(building.bin_path);
    RecordBytes record;
    if (!path.empty()) {
        record.made = building_file_bytes(path, building, k, repair_mask(), record.bytes);
    }
    return record;
}

// A record file waiting for its edit: its bytes staged, or why it cannot take them.
void stage_record(StagedSave& save, RecordBytes record, const std::string& tree_path,
                  std::size_t record_size, std::function<void()> written)
{
    save.refuse(record_refusal(record.made, tree_path, record_size));
    if (record.made == RecordSave::WRITTEN) {
        save.add(tree_path, std::move(record.bytes), std::move(written));
    }
}

void stage_house_info(StagedSave& save)
{
    if (state().house_info_dirty != 0) {
        save.add(HOUSE_INFO_FILE, state().house_info.bytes(), [] { state().house_info_dirty = 0; });
    }
}

// A file its own tables refused, named by the refusal.
void stage_or_refuse(StagedSave& save, const char* tree_path, std::string bytes,
                     const std::string& refusal, std::function<void()> written)
{
    if (!refusal.empty()) {
        save.refuse({{"error | ошибка", refusal}});
        return;
    }
    save.add(tree_path, std::move(bytes), std::move(written));
}

struct RuleFile {
    std::uint8_t bit;
    const char* tree_path;
};

constexpr RuleFile RULE_FILES[] = {
    {RULE_TURRET_DMG, TURRET_DMG_FILE},
    {RULE_CAN_BUILD, CAN_BUILD_FILE},
    {RULE_STARPORT_STOCK, STARPORT_STOCK_FILE},
};

bool is_loaded(std::uint8_t bit)
{
    const State& s = state();
    return bit == RULE_CAN_BUILD    ? s.build_rules.loaded
           : bit == RULE_TURRET_DMG ? s.turret_params.loaded
                                    : s.starport_stock.loaded;
}

void stage_rule_file(StagedSave& save, const RuleFile& file)
{
    State& s = state();
    const auto saved = [bit = file.bit] {
        std::uint8_t& pending = state().rule_files_pending;
        pending = static_cast<std::uint8_t>(pending & ~bit);
    };
    std::string refusal;
    if (file.bit == RULE_CAN_BUILD) {
        AsmSource source = can_build_source(s.build_rules, &refusal);
        std::string bytes = source.bytes();
        stage_or_refuse(save, file.tree_path, std::move(bytes), refusal,
                        [saved, source = std::move(source)] {
                            state().build_rules.source = source;
                            saved();
                        });
        return;
    }
    std::string bytes = file.bit == RULE_TURRET_DMG
                            ? turret_dmg_bytes(s.turret_params, &refusal)
                            : starport_stock_bytes(s.starport_stock, &refusal);
    stage_or_refuse(save, file.tree_path, std::move(bytes), refusal, saved);
}

} // namespace

Problems unit_record_unfit(int k)
{
    return record_refusal(unit_record_bytes(k).made, state().units[k].bin_path, UNIT_RECORD_SIZE);
}

Problems building_record_unfit(int k)
{
    return record_refusal(building_record_bytes(k).made,
                          state().buildings[static_cast<std::size_t>(k)].bin_path,
                          BUILDING_BIN_SIZE);
}

StagedSave stage_unit_save()
{
    StagedSave save;
    State& s = state();
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        if (!s.unit_records_pending[k]) {
            continue;
        }
        const std::string& path = s.units[k].bin_path;
        stage_record(save, unit_record_bytes(k), path, UNIT_RECORD_SIZE,
                     [k] { state().unit_records_pending[k].reset(); });
    }
    stage_renames(save, NameKind::UNITS);
    if (s.units_extras_dirty != 0) {
        save.add(UNITS_EXTRAS_FILE, s.units_extras.bytes(), [] { state().units_extras_dirty = 0; });
    }
    stage_house_info(save);
    if (s.script_ids_dirty != 0) {
        std::string refusal;
        std::string bytes = unit_script_ids_bytes(&refusal);
        stage_or_refuse(save, SCRIPT_ID_FILE, std::move(bytes), refusal,
                        [] { state().script_ids_dirty = 0; });
    }
    if (s.gfx_flags_dirty != 0) {
        save.add(UNIT_GFX_FLAGS_FILE, unit_gfx_flags_bytes(), [] { state().gfx_flags_dirty = 0; });
    }
    return save;
}

Problems want_rule_files(std::uint8_t wanted)
{
    Problems notices;
    std::uint8_t& pending = state().rule_files_pending;
    for (const RuleFile& file : RULE_FILES) {
        if ((wanted & file.bit) == 0) {
            continue;
        }
        if (is_loaded(file.bit)) {
            pending = static_cast<std::uint8_t>(pending | file.bit);
            continue;
        }
        const std::string name = tree_file_name(file.tree_path);
        notices.push_back({"error | ошибка", "file " + name +
                                                 " was not loaded, it is not rewritten | файл " +
                                                 name + " не был загружен и не перезаписывается"});
    }
    return notices;
}

StagedSave stage_building_save()
{
    StagedSave save;
    State& s = state();
    for (int k = 1; k <= BUILDING_COUNT; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (s.building_records_pending[at] == 0) {
            continue;
        }
        const std::string& path = s.buildings[at].bin_path;
        stage_record(save, building_record_bytes(k), path, BUILDING_BIN_SIZE,
                     [at] { state().building_records_pending[at] = 0; });
    }
    stage_renames(save, NameKind::BUILDINGS);
    for (const RuleFile& file : RULE_FILES) {
        if ((s.rule_files_pending & file.bit) != 0) {
            stage_rule_file(save, file);
        }
    }
    stage_house_info(save);
    return save;
}

void stage_renames(StagedSave& save, NameKind kind)
{
    RenamedNames renamed = renamed_names_file(kind);
    save.refuse(std::move(renamed.refusals));
    if (renamed.bytes) {
        const std::string tree_path = names_file(kind);
        std::string bytes = *renamed.bytes;
        save.add(tree_path, std::move(*renamed.bytes),
                 [kind, bytes] { renamed_names_written(kind, bytes); });
    }
}

} // namespace buildtree
