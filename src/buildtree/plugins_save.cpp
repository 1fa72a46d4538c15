// The plugins window's files staged together and put in place only when every one may be written.
#include "buildtree/plugins_save.h"

#include "buildtree/plugin_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_file_set.h"
#include "buildtree/write_refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace buildtree {

namespace {

std::string unwritten_text(std::string text, std::string_view tree_path)
{
    return with_tree_reason(nothing_saved_text(std::move(text)), tree_path);
}

void add_plugin_file(TreeFileSet& files, const char* tree_path, std::string bytes)
{
    files.add(tree_path, std::move(bytes),
              unwritten_text(unwritten_plugin_file_text(tree_path), tree_path));
}

} // namespace

PluginValues plugin_values()
{
    const State& s = state();
    return {s.electro_building_id, s.palace_units, s.splurgeola_value};
}

Problems save_plugin_files(const PluginValues& values, BuildOptions* switches)
{
    const PluginValues before = plugin_values();
    TreeFileSet files;
    if (switches != nullptr) {
        files.add(std::string(BUILD_OPTIONS_FILE), build_rom_info_bytes(*switches),
                  unwritten_text("cant create build_rom_info.asm | не могу создать файл "
                                 "build_rom_info.asm",
                                 BUILD_OPTIONS_FILE));
    }
    if (values.electro_building_id != before.electro_building_id)
        add_plugin_file(files, ELECTRO_FILE, electro_file_new_bytes(values.electro_building_id));
    std::vector<std::pair<const char*, ListedTablesWrite>> tables;
    if (values.palace_units != before.palace_units)
        tables.emplace_back(PALACE_FILE, palace_file_new_bytes(values.palace_units));
    if (values.splurgeola_value != before.splurgeola_value)
        tables.emplace_back(SPLURGEOLA_FILE, splurgeola_file_new_bytes(values.splurgeola_value));
    for (auto& [tree_path, written] : tables) {
        if (!written.refusal.empty())
            return {{"Error", written.refusal}};
        add_plugin_file(files, tree_path, std::move(written.bytes));
    }
    if (const std::optional<std::string> unwritten = files.write())
        return {{"Error", *unwritten}};
    State& s = state();
    s.electro_building_id = values.electro_building_id;
    s.palace_units = values.palace_units;
    s.splurgeola_value = values.splurgeola_value;
    if (switches != nullptr)
        build_rom_info_written(*switches);
    return {};
}

} // namespace buildtree
