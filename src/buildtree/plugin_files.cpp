// Reading and writing the plugin value files: the values are read from the bytes the sources
// assemble to, and a change replaces only the operand that holds it.
#include "buildtree/plugin_files.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace buildtree {

namespace {

const char* const PALACE_COMMENTS[2] = {" ; дворец атрейдесов, 03-труперы, 1е-ховертанк",
                                        " ; дворец фременов, 19-червь, 1d-лазертанк"};

bool open_plugin_file(TreeFile& file, const char* tree_path, const char* message,
                      Problems& problems)
{
    if (file.open(resolve_tree_path(tree_path)))
        return true;
    problems.push_back({"Error", message});
    return false;
}

// The credits the Splurgeola cheat gives, from the file's first byte as the game includes it.
std::vector<AsmValue> splurgeola_credits(const AsmSource& source)
{
    return read_tree_table_at(AsmLayout(source), source, FILE_START,
                              tree_table("splurgeola credits"));
}

// The palace file is eight words, Atreides' four then Fremen's four; a unit is the low byte of its
// word. Entries 1..4 and 6..9.
constexpr std::size_t PALACE_UNITS = 8;

std::size_t palace_entry(std::size_t k)
{
    return k < 4 ? 1 + k : 2 + k;
}

// The palace file's bytes from its first, as the game includes it.
std::vector<AsmValue> palace_bytes(const AsmSource& source)
{
    return read_tree_table_at(AsmLayout(source), source, FILE_START, tree_table("palace units"));
}

std::optional<std::uint8_t> palace_unit(const std::vector<AsmValue>& bytes, std::size_t k)
{
    if (2 * k + 1 >= bytes.size())
        return std::nullopt;
    return static_cast<std::uint8_t>(bytes[2 * k + 1].number().value_or(0));
}

Problems write_plugin_file(const char* tree_path, const std::string& bytes)
{
    TreeFile file;
    file.create(resolve_tree_path(tree_path));
    file.write_bytes(bytes);
    if (file.commit())
        return {};
    return {{"Error", unwritten_plugin_file_text(tree_path)}};
}

Problems write_plugin_file(const char* tree_path, const ListedTablesWrite& written)
{
    if (!written.refusal.empty())
        return {{"Error", written.refusal}};
    return write_plugin_file(tree_path, written.bytes);
}

std::string hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

} // namespace

Problems load_plugin_settings()
{
    State& s = state();
    TreeFile file;
    Problems problems;
    if (open_plugin_file(file, ELECTRO_FILE, "Cant read id.bin file for Electro plugin",
                         problems)) {
        const int byte = file.read_byte();
        if (byte >= 0)
            s.electro_building_id = static_cast<std::uint8_t>(byte);
    }
    if (const std::optional<AsmSource> palace = AsmSource::read(PALACE_FILE)) {
        const std::vector<AsmValue> bytes = palace_bytes(*palace);
        for (std::size_t k = 0; k < PALACE_UNITS; ++k)
            s.palace_units[palace_entry(k)] = palace_unit(bytes, k).value_or(0);
    } else {
        problems.push_back({"Error", "Cant read dvorec.asm file for Palace plugin"});
    }
    if (const std::optional<AsmSource> splurgeola = AsmSource::read(SPLURGEOLA_FILE)) {
        const std::vector<AsmValue> credits = splurgeola_credits(*splurgeola);
        s.splurgeola_value =
            credits.empty() ? 0 : static_cast<std::int32_t>(credits[0].number().value_or(0));
    } else {
        problems.push_back({"Error", "Cant read splurgeola.asm file for splurgeola plugin"});
    }
    return problems;
}

std::array<std::string, 2> palace_file_lines(const std::array<std::int16_t, 10>& units)
{
    std::array<std::string, 2> lines;
    for (int side = 0; side < 2; ++side) {
        std::string line = "\t\tdc.b\t";
        for (int k = 0; k < 4; ++k) {
            const unsigned unit = static_cast<std::uint16_t>(units[1 + 5 * side + k]) & 0xFF;
            line += std::string(k ? "," : "") + "$00,$" + hex(unit, 2);
        }
        lines[side] = line + PALACE_COMMENTS[side];
    }
    return lines;
}

std::string splurgeola_file_line(std::int32_t value)
{
    return "\t\tdc.l\t$" + hex(static_cast<std::uint32_t>(value), 8) +
           " ; по умолчанию 125000 кредитов, максимальное значение - 255995 в hex 03E7FB, "
           "дальше счётчик ломается";
}

ListedTablesWrite palace_file_bytes(std::string_view bytes,
                                    const std::array<std::int16_t, 10>& units)
{
    AsmSource source = AsmSource::from_bytes(bytes);
    const std::vector<AsmValue> read = palace_bytes(source);
    const TreeTable& table = tree_table("palace units");
    if (read.size() < table.count)
        return {};
    // Only the units that differ are put in: the high bytes, and units kept, stay as they are.
    std::vector<std::optional<std::string>> values(table.count);
    for (std::size_t k = 0; k < PALACE_UNITS; ++k) {
        const std::uint8_t unit = static_cast<std::uint16_t>(units[palace_entry(k)]) & 0xFF;
        if (palace_unit(read, k) != unit)
            values[2 * k + 1] = std::to_string(unit);
    }
    std::string refusal = write_tree_table(source, FILE_START, table, values, TableWrite{});
    if (!refusal.empty())
        return {"", std::move(refusal)};
    return {source.bytes(), ""};
}

ListedTablesWrite splurgeola_file_bytes(std::string_view bytes, std::int32_t value)
{
    AsmSource source = AsmSource::from_bytes(bytes);
    const std::vector<AsmValue> credits = splurgeola_credits(source);
    if (credits.empty())
        return {};
    if (static_cast<std::int32_t>(credits[0].number().value_or(0)) != value) {
        std::string refusal =
            write_tree_table(source, FILE_START, tree_table("splurgeola credits"),
                             {format_asm_number_like(credits[0].text, value)}, TableWrite{});
        if (!refusal.empty())
            return {"", std::move(refusal)};
    }
    return {source.bytes(), ""};
}

std::string electro_file_new_bytes(std::uint8_t building_id)
{
    return std::string(1, static_cast<char>(building_id));
}

ListedTablesWrite palace_file_new_bytes(const std::array<std::int16_t, 10>& units)
{
    const std::optional<AsmSource> old = AsmSource::read(PALACE_FILE);
    ListedTablesWrite written = old ? palace_file_bytes(old->bytes(), units) : ListedTablesWrite{};
    if (written.bytes.empty() && written.refusal.empty()) {
        const std::array<std::string, 2> lines = palace_file_lines(units);
        written.bytes = tree_text_bytes({lines.begin(), lines.end()});
    }
    return written;
}

ListedTablesWrite splurgeola_file_new_bytes(std::int32_t value)
{
    const std::optional<AsmSource> old = AsmSource::read(SPLURGEOLA_FILE);
    ListedTablesWrite written =
        old ? splurgeola_file_bytes(old->bytes(), value) : ListedTablesWrite{};
    if (written.bytes.empty() && written.refusal.empty())
        written.bytes = tree_line_bytes(splurgeola_file_line(value));
    return written;
}

std::string unwritten_plugin_file_text(std::string_view tree_path)
{
    if (tree_path == ELECTRO_FILE)
        return "Cant create id.bin file for Electro plugin";
    if (tree_path == PALACE_FILE)
        return "Cant create dvorec.asm file for Palace plugin";
    return "Cant create splurgeola.asm file for splurgeola plugin";
}

Problems write_electro_building_id()
{
    return write_plugin_file(ELECTRO_FILE, electro_file_new_bytes(state().electro_building_id));
}

Problems write_palace_units()
{
    return write_plugin_file(PALACE_FILE, palace_file_new_bytes(state().palace_units));
}

Problems write_splurgeola_value()
{
    return write_plugin_file(SPLURGEOLA_FILE, splurgeola_file_new_bytes(state().splurgeola_value));
}

} // namespace buildtree
