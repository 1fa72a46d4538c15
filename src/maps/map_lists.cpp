// Reading the map slots from the tree's map list file.
#include "maps/map_lists.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/build_options.h"
#include "buildtree/tree_file.h"
#include "maps/state.h"

namespace maps {

namespace {

// The path an incbin line names below its folder ("maps\\" or "missions\\", with or without a
// folder in front), "\\"-separated; the folder matched without case and with either slash. ""
// when the path lies in no such folder.
std::string path_below(std::string_view file, std::string_view folder)
{
    std::string path = buildtree::replace_all(file, "/", "\\");
    for (std::size_t at = 0; at + folder.size() <= path.size(); ++at) {
        if ((at == 0 || path[at - 1] == '\\') &&
            buildtree::same_name_ignoring_case(std::string_view(path).substr(at, folder.size()),
                                               folder)) {
            return path.substr(at + folder.size());
        }
    }
    return {};
}

// Whether the assembler may take line `i`. A branch under a condition the layout cannot evaluate
// is listed as the lines stand: whether the game has it is not known.
bool assembled(const buildtree::AsmLayout& layout, std::size_t i)
{
    return layout.branch(i) != buildtree::AsmBranch::SKIPPED;
}

// The first line the assembler takes that is labelled `label`.
std::optional<std::size_t> assembled_label(const buildtree::AsmSource& source,
                                           const buildtree::AsmLayout& layout,
                                           std::string_view label)
{
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.statement(i).label == label && assembled(layout, i)) {
            return i;
        }
    }
    return std::nullopt;
}

// Reads the incbin statements the assembler takes from line `from` on into the map or mission
// field of the entries, in order, up to the line labelled `stop`. Every incbin takes its slot: one
// whose path the program cannot use leaves it without a file, so later slots never move.
void read_block(const buildtree::AsmSource& source, const buildtree::AsmLayout& layout,
                std::size_t from, std::string_view stop, std::string_view folder, bool mission)
{
    int slot = 0;
    for (std::size_t i = from; i < source.size(); ++i) {
        const buildtree::AsmStatement& statement = source.statement(i);
        if (!assembled(layout, i)) {
            continue;
        }
        if (i > from && !stop.empty() && statement.label == stop) {
            return;
        }
        if (!statement.is("incbin")) {
            continue;
        }
        // Paths past the table's end are dropped; an unsafe path empties its slot, so a Save
        // can never write outside the tree's maps and missions folders.
        const std::string path = path_below(buildtree::incbin_file(statement), folder);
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
    // The maps run from map_00 to the missions' first label; the missions from there on. Only the
    // branches the build options pick are the game's.
    const buildtree::AsmLayout layout(*source, buildtree::build_option_equates());
    if (const std::optional<std::size_t> maps = assembled_label(*source, layout, "map_00")) {
        read_block(*source, layout, *maps, "scena001", "maps\\", false);
    }
    if (const std::optional<std::size_t> missions = assembled_label(*source, layout, "scena001")) {
        read_block(*source, layout, *missions, "", "missions\\", true);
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
