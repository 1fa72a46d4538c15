// Reading and writing the plugin value files; each file is written whole.
#include "buildtree/plugin_files.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"

#include <cstdio>

namespace buildtree {

namespace {

const char* const ELECTRO_FILE = "plugins\\poloska\\id.bin";
const char* const PALACE_FILE = "plugins\\dvorec\\dvorec.asm";
const char* const SPLURGEOLA_FILE = "plugins\\splurgeola\\splurgeola.asm";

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

// Fields 3, 5, 7 and 9 at "$" of a stripped palace line are the low bytes of the four units.
void read_palace_line(const std::string& line, std::int16_t* units)
{
    const std::string values = remove_all(strip_asm_line(line, ASM_DC_VALUES), ",");
    for (int k = 0; k < 4; ++k)
        units[k] = static_cast<std::int16_t>(read_number("$" + field_at(values, "$", 3 + 2 * k)));
}

Problems commit_or_report(const TreeFile& file, const char* message)
{
    if (file.commit())
        return {};
    return {{"Error", message}};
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
    if (open_plugin_file(file, PALACE_FILE, "Cant read dvorec.asm file for Palace plugin",
                         problems)) {
        read_palace_line(file.read_line(), &s.palace_units[1]);
        read_palace_line(file.read_line(), &s.palace_units[6]);
    }
    if (open_plugin_file(file, SPLURGEOLA_FILE,
                         "Cant read splurgeola.asm file for splurgeola plugin", problems)) {
        std::string text = remove_all(field_at(file.read_line(), ";", 1), "\t");
        text = remove_all(field_at(text, "dc.l", 2), " ");
        s.splurgeola_value = read_number(text);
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

Problems write_electro_building_id()
{
    TreeFile file;
    file.create(resolve_tree_path(ELECTRO_FILE));
    file.write_byte(state().electro_building_id);
    return commit_or_report(file, "Cant create id.bin file for Electro plugin");
}

Problems write_palace_units()
{
    TreeFile file;
    file.create(resolve_tree_path(PALACE_FILE));
    for (const std::string& line : palace_file_lines(state().palace_units))
        file.write_line(line);
    return commit_or_report(file, "Cant create dvorec.asm file for Palace plugin");
}

Problems write_splurgeola_value()
{
    TreeFile file;
    file.create(resolve_tree_path(SPLURGEOLA_FILE));
    file.write_line(splurgeola_file_line(state().splurgeola_value));
    return commit_or_report(file, "Cant create splurgeola.asm file for splurgeola plugin");
}

} // namespace buildtree
