// The upgrade limits of misc\upgrades.asm: three byte tables (player start level, player
// maximum, computer level) of 45 rows (mission and house) by 8 factory columns.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"
#include "buildtree/tree_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace buildtree {

constexpr const char* UPGRADES_FILE = "misc\\upgrades.asm";
constexpr int UPGRADE_ROWS = 45;
constexpr int UPGRADE_COLUMNS = 8;
constexpr int UPGRADE_TABLE_COUNT = 3;

// Rows 1..45 by columns 1..8 (lf, hf, hth, ix, wor, cy, wnd, brk); row and column 0 unused.
// Row r belongs to mission (r - 1) / 5 + 1 and house (r - 1) % 5 in the order harkonnen,
// atreides, ordos, fremen, sardaukar.
struct UpgradeTable {
    std::array<std::array<std::uint8_t, UPGRADE_COLUMNS + 1>, UPGRADE_ROWS + 1> values{};

    bool operator==(const UpgradeTable&) const = default;
};

// Tables 1..3 (PL_upgrades_tbl, PL_upgrades_max, AI_upgrades_tbl); entry 0 unused.
using UpgradeTables = std::array<UpgradeTable, UPGRADE_TABLE_COUNT + 1>;

// Reads the three tables of an upgrades file into `tables`: row r of a table is the r-th group of
// eight bytes the game reads from the table's label, whatever other labels stand among them
// (bytes past the 45th row are ignored, values outside the three tables are not kept).
void read_upgrades(const AsmSource& source, UpgradeTables& tables);

// Changes the file's cells whose value differs from `tables` in place (in their own notation);
// cells a short table lacks are added after its last row, a missing table at the end. When other
// data follow a short table the text returned names it and the source is not to be written; ""
// otherwise.
std::string change_upgrades(AsmSource& source, const UpgradeTables& tables);

// The bytes of the file written for `tables` where there is none (ANSI, lines ending in CR LF).
std::string upgrades_file_bytes(const UpgradeTables& tables);

// Clears the tables of the layer's state and fills them from misc\upgrades.asm. A file that
// cannot be read is reported ("cant read file upgrades.asm") and leaves them 0.
Problems load_upgrades();

// The new bytes of misc\upgrades.asm for `tables`: the file with change_upgrades, or written whole
// where there is none; or, with no bytes, the reason a table too short to take the rows the game
// reads cannot grow where other data follow it.
struct UpgradesFileBytes {
    std::string bytes;
    std::string refusal;
};
UpgradesFileBytes upgrades_new_bytes(const UpgradeTables& tables);

// Mission number 1..9 of map slot 0..44; 0 for any other slot.
int mission_number_from_slot(int slot);

} // namespace buildtree
