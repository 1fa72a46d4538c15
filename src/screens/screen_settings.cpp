// The screens page's small setting files.
#include "screens/screen_settings.h"

#include "buildtree/asm_source.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "platform/os/profile_ini.h"
#include "screens/state.h"

#include <filesystem>
#include <optional>
#include <utility>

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

std::string unwritten_layer_file_text(const std::string& tree_path)
{
    const std::string name = tree_path.substr(tree_path.find_last_of('\\') + 1);
    return buildtree::with_tree_reason(
        buildtree::nothing_saved_text("cant write " + name + " | не могу записать " + name),
        tree_path);
}

void add_layer_files(buildtree::TreeFileSet& files, int code,
                     const std::vector<ScreenElement>& elements, const LayerAnim* anim)
{
    const std::string& list = state().screen_layers[std::size_t(code)].list_path;
    files.add(list, element_list_bytes(elements), unwritten_layer_file_text(list));
    if (anim == nullptr) {
        return;
    }
    const std::filesystem::path path = buildtree::resolve_tree_path(anim->ini_path);
    std::string ini = path.empty() ? "" : os::read_profile_file(path);
    const std::pair<const char*, int> keys[] = {{"tlscnt", anim->tlscnt},
                                                {"frmcnt", anim->frmcnt},
                                                {"tmin", anim->tmin},
                                                {"tmax", anim->tmax}};
    for (const auto& [key, value] : keys) {
        ini = os::write_profile_text(ini, "Anim", key, std::to_string(value));
    }
    files.add(anim->ini_path, std::move(ini), unwritten_layer_file_text(anim->ini_path));
}

void take_layer_anim(int code, const LayerAnim& anim)
{
    ScreenLayer& layer = state().screen_layers[std::size_t(code)];
    layer.tlscnt = anim.tlscnt;
    layer.frmcnt = anim.frmcnt;
    layer.tmin = anim.tmin;
    layer.tmax = anim.tmax;
}

buildtree::Problems save_layer(int code, const LayerAnim* anim)
{
    buildtree::TreeFileSet files;
    add_layer_files(files, code, state().screen_layers[std::size_t(code)].elements, anim);
    if (const std::optional<std::string> unwritten = files.write()) {
        return {{"error | ошибка", *unwritten}};
    }
    if (anim != nullptr) {
        take_layer_anim(code, *anim);
    }
    return {};
}

} // namespace screens
