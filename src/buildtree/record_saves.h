// The files the Units and Buildings Saves write, staged as one set: every record file waiting for
// the edit its record holds, the names file with every rename, and the list and rule files whose
// values the documents changed. Once all are written, each is taken as saved; while one is
// refused, every edit stays waiting in the documents.
#pragma once

#include "buildtree/names_files.h"
#include "buildtree/problems.h"
#include "buildtree/staged_save.h"

#include <cstdint>

namespace buildtree {

// Why record k's file cannot take a Save (missing, shorter than a record); nothing when it can.
Problems unit_record_unfit(int k);
Problems building_record_unfit(int k);

// A Units Save: the unit record files waiting (`unit_records_pending`), the unit names file, and
// units_extras.asm, house_info.asm, script_id.asm and the graphics flags while they lack values.
StagedSave stage_unit_save();

// Marks the rule files `wanted` (RuleFileBit) as waiting for the next Save. One that never loaded
// is not rewritten from empty values: the box says so.
Problems want_rule_files(std::uint8_t wanted);

// A Buildings Save: the building record files waiting (`building_records_pending`), the building
// names file, the rule files waiting (`rule_files_pending`) and house_info.asm while it lacks
// values.
StagedSave stage_building_save();

// The names file of a kind with every rename its records hold (renamed_names_file), or what
// refused one.
void stage_renames(StagedSave& save, NameKind kind);

} // namespace buildtree
