// Reading and writing misc\upgrades.asm.
#include "buildtree/upgrade_table.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"

namespace buildtree {

namespace {

constexpr std::array<const char*, UPGRADE_TABLE_COUNT + 1> TABLE_LABELS = {
    "", "PL_upgrades_tbl:", "PL_upgrades_max:", "AI_upgrades_tbl:"};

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

// The line's text before its comment with every tab and blank removed.
std::string bare_text(const std::string& line)
{
    const std::string code = line.substr(0, line.find(';'));
    return remove_all(remove_all(code, "\t"), " ");
}

void store_value_row(const std::string& text, std::uint8_t row[UPGRADE_COLUMNS + 1])
{
    const std::string values = remove_all(text, "dc.b");
    for (int column = 1; column <= UPGRADE_COLUMNS; ++column) {
        row[column] = static_cast<std::uint8_t>(read_number(field_at(values, ",", column)));
    }
}

void write_table(TreeFile& file, const UpgradeTable& table, int t)
{
    file.write_line(TABLE_LABELS[static_cast<std::size_t>(t)]);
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

void read_upgrades(TreeFile& file, UpgradeTables& tables)
{
    int table = 0;
    int row = 0;
    while (!file.at_end()) {
        const std::string text = bare_text(file.read_line());
        if (text.empty()) {
            continue;
        }
        if (text.find(':') != std::string::npos) {
            row = 0;
            for (int t = 1; t <= UPGRADE_TABLE_COUNT; ++t) {
                if (text == TABLE_LABELS[static_cast<std::size_t>(t)]) {
                    table = t;
                }
            }
        } else if (text.find("dc.b") != std::string::npos) {
            ++row;
            // The tables have room for 45 rows: further rows of a table are not kept.
            if (table != 0 && row <= UPGRADE_ROWS) {
                store_value_row(text, tables[static_cast<std::size_t>(table)].values[row].data());
            }
        }
    }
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
    TreeFile file;
    if (!file.open(resolve_tree_path(UPGRADES_FILE))) {
        return {{"error", "cant read file upgrades.asm"}};
    }
    read_upgrades(file, tables);
    state().upgrades_loaded = 1;
    return {};
}

bool write_upgrades_file()
{
    const std::filesystem::path path = resolve_tree_path(UPGRADES_FILE);
    if (path.empty() || !state().upgrades_loaded) {
        return false;
    }
    TreeFile file;
    file.create(path);
    file.write_bytes(upgrades_file_bytes(state().upgrade_tables));
    return file.commit();
}

int mission_number_from_slot(int slot)
{
    return slot >= 0 && slot <= 44 ? slot % 9 + 1 : 0;
}

} // namespace buildtree
