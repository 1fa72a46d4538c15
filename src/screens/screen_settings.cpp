// The screens page's small setting files.
#include "screens/screen_settings.h"

#include "buildtree/asm_source.h"
#include "buildtree/ini_values.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "screens/state.h"

namespace screens {

bool intro_ship_shown(std::uint8_t value, int ship)
{
    return ship >= 0 && ship < SHIP_COUNT && (value >> ship & 1) != 0;
}

std::uint8_t with_intro_ship(std::uint8_t value, int ship, bool shown)
{
    if (ship < 0 || ship >= SHIP_COUNT) {
        return value;
    }
    const auto bit = std::uint8_t(1u << ship);
    return shown ? std::uint8_t(value | bit) : std::uint8_t(value & ~bit);
}

std::string intro_ships_line(std::uint8_t value)
{
    std::string line = "intro_ships_flag:\tdc.b\t%";
    for (int bit = 7; bit >= 0; --bit) {
        line += (value >> bit & 1) != 0 ? '1' : '0';
    }
    return line;
}

bool write_intro_ships(std::uint8_t value)
{
    // The flag's byte is changed in place, the rest of the file kept; a file without the label
    // is the one line.
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read("misc\\intro.asm");
    const buildtree::TreeTable& table = buildtree::tree_table("intro_ships_flag");
    const std::optional<std::size_t> line = source ? source->find_label(table.name) : std::nullopt;
    if (!line) {
        return buildtree::write_tree_lines("misc\\intro.asm", {intro_ships_line(value)});
    }
    const std::string written = intro_ships_line(value);
    // The changed flag is written in binary, one digit a ship, whatever the old notation.
    buildtree::TableWrite how;
    how.notation = buildtree::Notation::CALLERS_PREFIX;
    if (!buildtree::write_tree_table(*source, *line, table, {written.substr(written.find('%'))},
                                     how)
             .empty()) {
        return false;
    }
    return source->write("misc\\intro.asm");
}

std::vector<std::string> house_selects_lines()
{
    std::vector<std::string> lines;
    const State& s = state();
    for (int i = 1; i < HOUSE_RECORDS; ++i) {
        const HouseSelect& h = s.house_selects[std::size_t(i)];
        lines.push_back(h.house + "<>" + std::to_string(h.selectable != 0 ? 1 : 0) + "<>" +
                        std::to_string(h.x) + "<>" + std::to_string(h.y));
    }
    return lines;
}

bool write_house_selects()
{
    return buildtree::write_tree_lines("ZOQ\\herbs\\2_HousesSelects.txt", house_selects_lines());
}

bool save_layer_elements(int code)
{
    if (code < 0 || code >= LAYER_CODES) {
        return false;
    }
    const ScreenLayer& layer = state().screen_layers[std::size_t(code)];
    if (layer.list_path.empty()) {
        return false;
    }
    return write_element_list(layer.list_path, layer.elements);
}

bool write_layer_anim(int code, const std::string& ini_path)
{
    if (code < 0 || code >= LAYER_CODES) {
        return false;
    }
    const auto path = buildtree::resolve_tree_path(ini_path);
    if (path.empty()) {
        return false;
    }
    const ScreenLayer& layer = state().screen_layers[std::size_t(code)];
    const std::pair<const char*, int> keys[] = {{"tlscnt", layer.tlscnt},
                                                {"frmcnt", layer.frmcnt},
                                                {"tmin", layer.tmin},
                                                {"tmax", layer.tmax}};
    bool ok = true;
    for (const auto& [key, value] : keys) {
        ok = buildtree::write_ini_value(path, "Anim", key, std::to_string(value)) == 1 && ok;
    }
    return ok;
}

} // namespace screens
