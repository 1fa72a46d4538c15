// Reading the map slots from the tree's map list file.
#include "maps/map_lists.h"

#include "buildtree/asm_text.h"
#include "buildtree/build_options.h"
#include "buildtree/tree_file.h"
#include "maps/state.h"

namespace maps {

namespace {

constexpr int MAP_BLOCK_LINES = 93;
constexpr int MISSION_BLOCK_LINES = 101;

// The path field of one block line: the text after the folder name, up to its next occurrence.
std::string block_line_path(const std::string& line, std::string_view folder)
{
    std::string text = line.substr(0, line.find(';'));
    text = buildtree::trim(buildtree::remove_all(text, "\t"));
    if (text.empty()) {
        return {};
    }
    return buildtree::trim(buildtree::field_at(text, folder, 2));
}

// Reads the lines of one block into the map or mission field of the entries, in order.
void read_block(buildtree::TreeFile& file, int lines, std::string_view folder, bool mission)
{
    int slot = 0;
    for (int n = 0; n < lines; ++n) {
        const std::string path = block_line_path(file.read_line(), folder);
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
    buildtree::TreeFile file;
    if (!file.open(buildtree::resolve_tree_path(name))) {
        return;
    }
    bool maps_read = false;
    bool missions_read = false;
    while (!file.at_end()) {
        const std::string line = buildtree::trim(file.read_line());
        if (line.empty()) {
            continue;
        }
        if (!maps_read && line == "map_00:") {
            read_block(file, MAP_BLOCK_LINES, "maps\\", false);
            maps_read = true;
        } else if (!missions_read && line == "scena001:") {
            read_block(file, MISSION_BLOCK_LINES, "missions\\", true);
            missions_read = true;
        }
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
