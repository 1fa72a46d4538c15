// Reading misc\upgrades.asm and changing it in place.
#include "buildtree/upgrade_table.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace buildtree {

namespace {

constexpr std::array<const char*, UPGRADE_TABLE_COUNT + 1> TABLE_LABELS = {
    "", "PL_upgrades_tbl", "PL_upgrades_max", "AI_upgrades_tbl"};
constexpr std::size_t TABLE_CELLS = UPGRADE_ROWS * UPGRADE_COLUMNS;

constexpr std::array<const char*, 5> HOUSE_SUFFIXES = {"-hark", "-atr", "-ordos", "-frem", "-sard"};

constexpr const char* COLUMN_HEADING = "\t\t;\t   lf, hf, hth, ix,wor, cy,wnd,brk";
constexpr const char* RULER =
    "; ---------------------------------------------------------------------------";

constexpr std::array<const char*, UPGRADE_TABLE_COUNT + 1> TABLE_COMMENTS = {
    "",
    "; Сколько апгрейдов даётся игроку изначально: дом, миссия, здание.",
    "; До какого уровня апгрейда можно повышать максимум:  дом, миссия, здание.",
    "; ИИ не умеет апгрейдить здания, а получает готовые апгрейды, уровень апгрейдов ИИ:  дом, "
    "миссия, здание.",
};

std::uint8_t cell_value(const AsmValue& value)
{
    return static_cast<std::uint8_t>(value.number().value_or(0));
}

std::uint8_t cell_of(const UpgradeTable& table, std::size_t cell)
{
    return table.values[cell / UPGRADE_COLUMNS + 1][cell % UPGRADE_COLUMNS + 1];
}

// Gives the file's table the values of `table`: values that differ are replaced in their own
// notation, and cells the file's table lacks are added in rows of eight after its last row. The
// refusal of write_table when other data follow a short table; "" when changed.
std::string change_table(AsmSource& source, const UpgradeTable& table, int t)
{
    const char* label = TABLE_LABELS[static_cast<std::size_t>(t)];
    const TreeTable& listed = tree_table(label);
    const std::optional<std::size_t> label_line = source.find_label(label);
    const std::size_t laid_out = label_line ? read_tree_table(source, listed).size() : 0;
    // Rows past a short table's end are added only as far as they hold something.
    std::size_t needed = laid_out;
    for (std::size_t c = laid_out; c < TABLE_CELLS; ++c) {
        if (cell_of(table, c) != 0) {
            needed = (c / UPGRADE_COLUMNS + 1) * UPGRADE_COLUMNS;
        }
    }
    if (!label_line && needed == 0) {
        return "";
    }
    std::vector<std::optional<std::string>> cells;
    for (std::size_t c = 0; c < needed; ++c) {
        cells.emplace_back(std::to_string(cell_of(table, c)));
    }
    TableWrite how;
    how.per_line = UPGRADE_COLUMNS;
    return write_tree_table(source, find_or_add_label(source, label), listed, cells, how);
}

void write_table(TreeFile& file, const UpgradeTable& table, int t)
{
    file.write_line(std::string(TABLE_LABELS[static_cast<std::size_t>(t)]) + ":");
    file.write_line(COLUMN_HEADING);
    for (int row = 1; row <= UPGRADE_ROWS; ++row) {
        std::string line = "\t\tdc.b\t";
        for (int column = 1; column <= UPGRADE_COLUMNS; ++column) {
            line += std::to_string(table.values[row][column]);
            line += column < UPGRADE_COLUMNS ? ",\t" : "";
        }
        line += "\t; mission" + std::to_string((row - 1) / 5 + 1) +
                HOUSE_SUFFIXES[static_cast<std::size_t>((row - 1) % 5)];
        file.write_line(line);
        if (row % 5 == 0) {
            file.write_line("");
        }
    }
}

} // namespace

void read_upgrades(const AsmSource& source, UpgradeTables& tables)
{
    const AsmLayout layout(source);
    for (int t = 1; t <= UPGRADE_TABLE_COUNT; ++t) {
        const std::vector<AsmValue> values =
            read_tree_table(layout, source, tree_table(TABLE_LABELS[static_cast<std::size_t>(t)]));
        // The tables have room for 45 rows: further values of a table are not kept.
        for (std::size_t cell = 0; cell < values.size() && cell < TABLE_CELLS; ++cell) {
            tables[static_cast<std::size_t>(t)]
                .values[cell / UPGRADE_COLUMNS + 1][cell % UPGRADE_COLUMNS + 1] =
                cell_value(values[cell]);
        }
    }
}

std::string change_upgrades(AsmSource& source, const UpgradeTables& tables)
{
    for (int t = 1; t <= UPGRADE_TABLE_COUNT; ++t) {
        const std::string refusal = change_table(source, tables[static_cast<std::size_t>(t)], t);
        if (!refusal.empty()) {
            return refusal;
        }
    }
    return "";
}

std::string upgrades_file_bytes(const UpgradeTables& tables)
{
    TreeFile file = TreeFile::from_bytes({});
    for (int t = 1; t <= UPGRADE_TABLE_COUNT; ++t) {
        if (t > 1) {
            file.write_line(RULER);
        }
        file.write_line(TABLE_COMMENTS[static_cast<std::size_t>(t)]);
        write_table(file, tables[static_cast<std::size_t>(t)], t);
    }
    return file.bytes();
}

Problems load_upgrades()
{
    UpgradeTables& tables = state().upgrade_tables;
    tables = UpgradeTables{};
    state().upgrades_loaded = 0;
    const std::optional<AsmSource> source = AsmSource::read(UPGRADES_FILE);
    if (!source) {
        return {{"error", "cant read file upgrades.asm"}};
    }
    read_upgrades(*source, tables);
    state().upgrades_loaded = 1;
    return {};
}

UpgradesFileBytes upgrades_new_bytes(const UpgradeTables& tables)
{
    const std::filesystem::path path = resolve_tree_path(UPGRADES_FILE);
    std::optional<AsmSource> source = path.empty() ? std::nullopt : AsmSource::read_file(path);
    if (!source) {
        return {upgrades_file_bytes(tables), ""};
    }
    std::string refused = change_upgrades(*source, tables);
    if (!refused.empty()) {
        return {"", std::move(refused)};
    }
    return {source->bytes(), ""};
}

int mission_number_from_slot(int slot)
{
    return slot >= 0 && slot <= 44 ? slot % 9 + 1 : 0;
}

} // namespace buildtree
