// Reading the map slots from the tree's map list file.
#include "maps/map_lists.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/build_options.h"
#include "buildtree/tree_file.h"
#include "maps/state.h"

namespace maps {

namespace {

// The path an incbin statement names after its folder ("maps\" or "missions\"), up to any later
// occurrence of that folder; "" for any other statement.
std::string incbin_path(const buildtree::AsmStatement& statement, std::string_view line,
                        std::string_view folder)
{
    if (!statement.is("incbin")) {
        return {};
    }
    const std::string field(statement.operand_field(line));
    const std::string name = buildtree::parse_asm_quoted(field).value_or(field);
    return buildtree::trim(buildtree::field_at(buildtree::remove_all(name, "\t"), folder, 2));
}

// Reads the incbin statements from line `from` on into the map or mission field of the entries,
// in order, up to the line labelled `stop`.
void read_block(const buildtree::AsmSource& source, std::size_t from, std::string_view stop,
                std::string_view folder, bool mission)
{
    int slot = 0;
    for (std::size_t i = from; i < source.size(); ++i) {
        if (i > from && !stop.empty() && source.statement(i).label == stop) {
            return;
        }
        const std::string path = incbin_path(source.statement(i), source.text(i), folder);
        if (path.empty()) {
            continue;
        }
        // Paths past the table's end are dropped; an unsafe path empties its slot, so a Save
        // can never write outside the tree's maps and missions folders.
        if (slot < MAP_SLOTS) {
            MapListEntry& entry = state().map_list[static_cast<std::size_t>(slot)];
            (mission ? entry.mission : entry.map) = is_safe_slot_path(path) ? path : "";
        }
        ++slot;
    }
}

bool is_name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

std::string slot_path(int slot, std::string_view option, bool mission)
{
    if (slot < 0 || slot >= MAP_SLOTS) {
        return {};
    }
    const MapListEntry& entry = state().map_list[static_cast<std::size_t>(slot)];
    const std::string& name = mission ? entry.mission : entry.map;
    if (name.empty()) {
        return {};
    }
    std::string path = buildtree::build_switch_on(option) ? "x128\\" : "";
    path += mission ? "missions\\" : "maps\\";
    return path + name;
}

} // namespace

bool is_safe_slot_path(std::string_view path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") {
            return false;
        }
        for (char c : name) {
            if (!is_name_char(c)) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

void load_map_lists(std::string_view expanded_map_option)
{
    const char* name =
        buildtree::build_switch_on(expanded_map_option) ? "maps_128.asm" : "maps_64.asm";
    const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(name);
    if (!source) {
        return;
    }
    // The maps run from map_00 to the missions' first label; the missions from there on.
    if (const std::optional<std::size_t> maps = source->find_label("map_00")) {
        read_block(*source, *maps, "scena001", "maps\\", false);
    }
    if (const std::optional<std::size_t> missions = source->find_label("scena001")) {
        read_block(*source, *missions, "", "missions\\", true);
    }
}

std::string slot_map_path(int slot, std::string_view expanded_map_option)
{
    return slot_path(slot, expanded_map_option, false);
}

std::string slot_mission_path(int slot, std::string_view expanded_map_option)
{
    return slot_path(slot, expanded_map_option, true);
}

} // namespace maps
